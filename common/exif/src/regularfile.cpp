/*
 * Opens files without blocking and matches them by device and inode; closing the descriptor stays
 * the caller's job throughout.
 */
#include "regularfile.h"

#include <fcntl.h>

int OpenForReading(const char* name)
{
    return open(name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

int64_t SizeIfFileSeen(int fd, const struct stat& seen)
{
    struct stat opened;
    if (fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_dev != seen.st_dev ||
        opened.st_ino != seen.st_ino)
        return -1;
    return opened.st_size;
}
