#include "readhints.h"

#include "files/filenamebytes.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Photos ahead of the run: enough for the disk to sort its seeks.
constexpr int kWindow = 16;
// The bytes the parse of a typical photo reads, its Exif segment.
constexpr off_t kHeadBytes = 64 * 1024;
// Once photos are found cached, at most one in this many is probed.
constexpr int kWidestSpacing = 64;

/// Whether the file's first page is in the page cache: asked of a mapping,
/// so that a probe reads nothing the run itself would not.
bool FirstPageCached(int fd)
{
    void* page = mmap(nullptr, 1, PROT_READ, MAP_SHARED, fd, 0);
    if (page == MAP_FAILED)
        return true;  // nothing to tell: no hint
    unsigned char resident = 0;
    const bool cached = mincore(page, 1, &resident) == 0 && (resident & 1) != 0;
    munmap(page, 1);
    return cached;
}

/// Starts reading the file's head unless it is cached. True when it was.
bool HintHead(const wxString& path)
{
    const wxCharBuffer name = FileNameBytes(path);
    struct stat seen;
    // A device or pipe is not opened: opening one can have side effects.
    if (stat(name, &seen) != 0 || !S_ISREG(seen.st_mode) || seen.st_size == 0)
        return true;
    const int fd = open(name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return true;
    const bool cached = FirstPageCached(fd);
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
