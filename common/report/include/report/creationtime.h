// The moment a document says it was made. Debian's reproducible builds
// convention: SOURCE_DATE_EPOCH, when set, stands for "now", so that the same
// photos give byte-identical documents.
#pragma once

#include <ctime>

/// SOURCE_DATE_EPOCH (seconds since 1970, UTC) when it is set to a number
/// the calendar can show; otherwise the current time.
std::time_t DocumentCreationTime();
