#include "exif/openedphoto.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

/// Opens name for reading. A FIFO that took the name since it was examined
/// is opened without waiting for a writer, and a terminal does not become
/// the controlling one.
int OpenForReading(const char* name)
{
    return open(name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

/// The size of the open file when it is the regular file `seen` described
/// before it was opened, not whatever was swapped in under its name
/// meanwhile; negative otherwise.
int64_t SizeIfFileSeen(int fd, const struct stat& seen)
{
    struct stat opened;
    if (fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_dev != seen.st_dev ||
        opened.st_ino != seen.st_ino)
        return -1;
    return opened.st_size;
}

}  // namespace

OpenedPhoto::~OpenedPhoto()
{
    if (m_fd >= 0)
        close(m_fd);
}

OpenedPhoto::OpenedPhoto(OpenedPhoto&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_size(other.m_size), m_failure(other.m_failure),
      m_error(other.m_error)
{
}

OpenedPhoto& OpenedPhoto::operator=(OpenedPhoto&& other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0)
            close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
        m_size = other.m_size;
        m_failure = other.m_failure;
        m_error = other.m_error;
    }
    return *this;
}

OpenedPhoto OpenedPhoto::Open(const char* name)
{
    // Through links, as the open goes.
    struct stat seen;
    if (stat(name, &seen) != 0) {
        // A folder on the way that may not be searched hides a name that
        // may well exist: only ENOENT and ENOTDIR say it is not there.
        if (errno == ENOENT || errno == ENOTDIR)
            return OpenedPhoto(Failure::NotFound);
        return OpenedPhoto(Failure::StatFailed, errno);
    }
    if (!S_ISREG(seen.st_mode))
        return OpenedPhoto(Failure::NotRegular);
    const int fd = OpenForReading(name);
    if (fd < 0)
        return OpenedPhoto(Failure::OpenFailed);
    const int64_t size = SizeIfFileSeen(fd, seen);
    if (size < 0) {
        close(fd);
        return OpenedPhoto(Failure::NotRegular);
    }
    return {fd, size};
}
