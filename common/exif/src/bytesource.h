// The bytes of a file image as the parser sees them: read on demand, from
// the start (the head) and from the end (the tail), so that a photo's
// compressed image data, which the parser never touches, is mostly never
// read. One source reads an open file, one holds a file image in memory.
#pragma once

#include <cstdint>
#include <memory>

class ByteSource
{
public:
    virtual ~ByteSource() = default;

    /// The size of the file image in bytes.
    uint32_t Size() const { return m_size; }

    /// Makes the first `end` bytes readable through Data(). False when `end`
    /// lies beyond the image or the bytes could not be read (see ReadFailed).
    bool Reach(uint64_t end) { return end <= m_reached || Extend(end); }

    /// The bytes from the start of the image that have been reached. The
    /// pointer is valid until the next call of Reach.
    const unsigned char* Data() const { return m_data; }

    /// How many bytes from the start Data() holds.
    uint64_t Reached() const { return m_reached; }

    /// Makes the bytes from `start` to the end of the image readable and
    /// returns them; nullptr when they could not be read (see ReadFailed).
    /// The pointer is valid until the next call of Tail.
    virtual const unsigned char* Tail(uint32_t start) = 0;

    /// True once a read of the file failed or came short.
    bool ReadFailed() const { return m_readFailed; }

protected:
    explicit ByteSource(uint32_t size) : m_size(size) {}

    /// Reads at least up to `end` (within the size) and calls SetReached.
    virtual bool Extend(uint64_t end) = 0;
    void SetReached(const unsigned char* data, uint64_t reached)
    {
        m_data = data;
        m_reached = reached;
    }
    void SetReadFailed() { m_readFailed = true; }

private:
    uint32_t m_size;
    const unsigned char* m_data = nullptr;
    uint64_t m_reached = 0;
    bool m_readFailed = false;
};

/// A whole file image that is already in memory: a file the loader read at
/// once after its reads on demand failed, and the bytes given to ParseJpeg.
/// Everything is reached from the start; nothing is copied.
class MemoryByteSource : public ByteSource
{
public:
    MemoryByteSource(const unsigned char* data, uint32_t size);
    const unsigned char* Tail(uint32_t start) override;

protected:
    bool Extend(uint64_t end) override;
};

/// An open file read by offset, without seeks: the head from the start as far
/// as the parse needs, and a few kilobytes at the end for the image's end.
class FileByteSource : public ByteSource
{
public:
    FileByteSource(int fd, uint32_t size);
    const unsigned char* Tail(uint32_t start) override;

protected:
    bool Extend(uint64_t end) override;

private:
    bool ReadAt(uint64_t offset, unsigned char* bytes, uint32_t count);
    /// Extends the tail back to `start`.
    bool ExtendTail(uint32_t start);

    int m_fd;
    std::unique_ptr<unsigned char[]> m_head;  ///< the file's first bytes
    uint32_t m_headSize = 0;
    uint32_t m_headCapacity = 0;
    std::unique_ptr<unsigned char[]> m_tail;  ///< the file's last bytes, from m_tailStart
    uint32_t m_tailStart;
};

/// Reads count bytes of the open file from offset on, whatever its position;
/// fewer only at the end of the file or on an error. Returns how many.
size_t ReadFileBytes(int fd, uint64_t offset, unsigned char* bytes, size_t count);
