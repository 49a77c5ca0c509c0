#include "readhints.h"

#include "files/filenamebytes.h"

#include <algorithm>
#include <fcntl.h>
#include <sys/mman.h>
#include <utility>

namespace {

// The bytes the parse of a typical photo reads, its Exif segment.
constexpr off_t kHeadBytes = 64 * 1024;
// The page with the end of the image, read for photos whose Exif segment
// holds no end marker.
constexpr off_t kTailBytes = 4 * 1024;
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

/// Starts reading the photo's head and its last page unless it is cached.
/// True when it was (or there is nothing to read).
bool HintReads(const OpenedPhoto& photo)
{
    if (!photo.IsOpen() || photo.Size() == 0 || FirstPageCached(photo.Descriptor()))
        return true;
    posix_fadvise(photo.Descriptor(), 0, kHeadBytes, POSIX_FADV_WILLNEED);
    if (photo.Size() > kHeadBytes)
        posix_fadvise(photo.Descriptor(), std::max(kHeadBytes, photo.Size() - kTailBytes),
                      kTailBytes, POSIX_FADV_WILLNEED);
    return false;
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
        OpenedPhoto photo = OpenedPhoto::Open(FileNameBytes(m_inputs[static_cast<size_t>(m_next)]));
        const bool cached = HintReads(photo);
        m_spacing = cached ? std::min(2 * m_spacing, kWidestSpacing) : 1;
        m_skip = m_spacing - 1;
        // A photo read from the cache is opened again at its turn, as
        // without hints; one being fetched stays open for its load.
        if (!cached)
            m_opened[static_cast<size_t>(m_next) % m_opened.size()] = {m_next, std::move(photo)};
    }
}

OpenedPhoto ReadHints::Take(int index)
{
    Opened& opened = m_opened[static_cast<size_t>(index) % m_opened.size()];
    if (opened.index != index)
        return {};
    opened.index = -1;
    return std::move(opened.photo);
}
