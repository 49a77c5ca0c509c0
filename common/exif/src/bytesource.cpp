/*
 * Supplies the bytes of a file image, either straight from memory or read on demand from an open
 * descriptor. The descriptor variant keeps two buffers: a head that grows forward from offset 0
 * when Reach asks for more than it holds, and a tail that Tail grows backward from the end. Where
 * the two overlap, the head is filled from the tail.
 */
#include "bytesource.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <unistd.h>

namespace {

// The first read holds the marker segments before the Exif segment of most
// files, and the whole of a small file.
constexpr uint32_t kFirstHeadRead = 4 * 1024;

}  // namespace

size_t ReadFileBytes(int fd, uint64_t offset, unsigned char* bytes, size_t count)
{
    size_t done = 0;
    while (done < count) {
        // pread may deliver fewer bytes than asked, so the loop goes on behind what has arrived; 0
        // means the end of the file.
        const ssize_t got =
            pread(fd, bytes + done, count - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += static_cast<size_t>(got);
    }
    return done;
}

MemoryByteSource::MemoryByteSource(const unsigned char* data, uint32_t size) : ByteSource(size)
{
    SetReached(data, size);
}

const unsigned char* MemoryByteSource::Tail(uint32_t start)
{
    return Data() + start;
}

bool MemoryByteSource::Extend(uint64_t)
{
    return false;  // everything is reached from the start
}

FileByteSource::FileByteSource(int fd, uint32_t size)
    : ByteSource(size), m_fd(fd), m_tailStart(size)
{
}

bool FileByteSource::ReadAt(uint64_t offset, unsigned char* bytes, uint32_t count)
{
    if (ReadFileBytes(m_fd, offset, bytes, count) == count)
        return true;
    SetReadFailed();
    return false;
}

bool FileByteSource::Extend(uint64_t end)
{
    // An end beyond the image fails without setting the failure flag, so ReadFailed still tells a
    // bad offset from a failed read.
    if (end > Size())
        return false;
    // In a 10000-byte file, a first request for 100 bytes gives a target and capacity of 4096; a
    // later one for 5000 raises the capacity to 6144 but fills only 5000.
    const auto target =
        static_cast<uint32_t>(std::max<uint64_t>(end, std::min(Size(), kFirstHeadRead)));
    if (target > m_headCapacity) {
        // Growing by at least half keeps a parse that reaches ever further
        // from copying the head over and over.
        const uint32_t capacity =
            std::min(Size(), std::max(target, m_headCapacity + m_headCapacity / 2));
        std::unique_ptr<unsigned char[]> grown(new (std::nothrow) unsigned char[capacity]);
        if (!grown) {
            SetReadFailed();
            return false;
        }
        m_headCapacity = capacity;
        if (m_headSize > 0)
            std::memcpy(grown.get(), m_head.get(), m_headSize);
        m_head = std::move(grown);
    }
    // What the tail already holds is copied, not read again.
    const uint32_t readEnd = std::max(m_headSize, std::min(target, m_tailStart));
    if (!ReadAt(m_headSize, m_head.get() + m_headSize, readEnd - m_headSize))
        return false;
    if (target > readEnd)
        std::memcpy(m_head.get() + readEnd, m_tail.get() + (readEnd - m_tailStart),
                    target - readEnd);
    m_headSize = target;
    SetReached(m_head.get(), m_headSize);
    return true;
}

bool FileByteSource::ExtendTail(uint32_t start)
{
    const uint32_t had = Size() - m_tailStart;
    std::unique_ptr<unsigned char[]> grown(new (std::nothrow) unsigned char[Size() - start]);
    if (!grown) {
        SetReadFailed();
        return false;
    }
    // The old bytes go to the back of the larger buffer, leaving only the gap before them to be
    // read.
    if (had > 0)
        std::memcpy(grown.get() + (m_tailStart - start), m_tail.get(), had);
    m_tail = std::move(grown);
    if (!ReadAt(start, m_tail.get(), m_tailStart - start))
        return false;
    m_tailStart = start;
    return true;
}

const unsigned char* FileByteSource::Tail(uint32_t start)
{
    if (start < m_tailStart && !ExtendTail(start))
        return nullptr;
    return m_tail.get() + (start - m_tailStart);
}
