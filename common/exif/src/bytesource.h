// The bytes of a JPEG file image as the parser sees them: read on demand, so
// that a photo's compressed image data, which the parser never touches, is
// mostly never read. One source reads an open file, one holds memory.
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

    /// Position just past the image's last FF D9 (end of image) pair; 0 when
    /// there is none after the start marker.
    virtual uint32_t ImageEnd() = 0;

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

/// A whole file image in memory (tests, the fuzzer, the benchmarks).
class MemoryByteSource : public ByteSource
{
public:
    MemoryByteSource(const unsigned char* data, uint32_t size);
    uint32_t ImageEnd() override;

protected:
    bool Extend(uint64_t end) override;
};

/// An open file read by offset, without seeks: the head from the start as far
/// as the parse needs, and a few kilobytes at the end for the image's end.
class FileByteSource : public ByteSource
{
public:
    FileByteSource(int fd, uint32_t size);
    uint32_t ImageEnd() override;

    /// Bytes read from the file so far.
    uint64_t BytesRead() const { return m_bytesRead; }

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
    uint64_t m_bytesRead = 0;
};

/// Reads count bytes of the open file from offset on, whatever its position;
/// fewer only at the end of the file or on an error. Returns how many.
size_t ReadFileBytes(int fd, uint64_t offset, unsigned char* bytes, size_t count);
