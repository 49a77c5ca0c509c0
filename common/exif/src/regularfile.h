// Opening a photo's file without side effects, and telling that the file
// opened is the regular file examined before.
#pragma once

#include <cstdint>
#include <sys/stat.h>

/// Opens name for reading. A FIFO that took the name since it was examined
/// is opened without waiting for a writer, and a terminal does not become
/// the controlling one. Negative on failure, with errno set.
int OpenForReading(const char* name);

/// The size of the open file when it is the regular file `seen` described
/// before it was opened, not whatever was swapped in under its name
/// meanwhile; negative otherwise.
int64_t SizeIfFileSeen(int fd, const struct stat& seen);
