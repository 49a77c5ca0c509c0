#include "readhints.h"

#include "files/filenamebytes.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

// Photos ahead of the run: enough for the disk to sort its seeks.
constexpr int kWindow = 16;
// The bytes the parse of a typical photo reads, its Exif segment.
constexpr off_t kHeadBytes = 64 * 1024;
// Once photos are found cached, at most one in this many is probed.
constexpr int kWidestSpacing = 64;

/// Starts reading the file's head unless it is cached. A read that must not
/// wait fails on a page that is not cached, and starts reading it as well.
/// True when the head was found cached.
bool HintHead(const wxString& path)
{
    const wxCharBuffer name = FileNameBytes(path);
    struct stat seen;
    // A device or pipe is not opened: opening one can have side effects.
    if (stat(name, &seen) != 0 || !S_ISREG(seen.st_mode))
        return true;
    const int fd = open(name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return true;
    char first;
    iovec bytes{&first, 1};
    const bool cached = preadv2(fd, &bytes, 1, 0, RWF_NOWAIT) >= 0;
    if (!cached)
        posix_fadvise(fd, 0, kHeadBytes, POSIX_FADV_WILLNEED);
    close(fd);
    return cached;
}

}  // namespace

void ReadHints::Before(int index)
{
    const int end = std::min(static_cast<int>(m_inputs.size()), index + kWindow + 1);
    for (; m_next < end; ++m_next) {
        if (m_skip > 0) {
            --m_skip;
            continue;
        }
        m_spacing = HintHead(m_inputs[static_cast<size_t>(m_next)])
                        ? std::min(2 * m_spacing, kWidestSpacing)
                        : 1;
        m_skip = m_spacing - 1;
    }
}
