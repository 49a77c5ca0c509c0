// The loader's steps below the path: parsing an open file, and the message
// of a failed parse.
#pragma once

#include "exif/parser.h"

#include <cstdint>

/// Parses the open file into the record, reading what the parse needs, and
/// logs any failure. Reads go by offset: the file's position does not matter.
bool LoadOpenFile(int fd, ExifRecord& record);

/// The same for a file whose size is known (its fstat's), without a seek.
bool LoadOpenFile(int fd, int64_t size, ExifRecord& record);

/// Logs the message of a failed parse; nothing for ParseResult::Ok.
void LogParseError(ParseResult result);
