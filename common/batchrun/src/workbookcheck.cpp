/*
 * Walks a ZIP file from its end: the end record leads to the directory, each directory entry to a
 * local header, and that to the packed data. InflatePart unpacks the data piece by piece and hands
 * each piece to a PartText, which keeps only the text's edges and its tag counts, so a large sheet
 * never has to be in memory whole. The first thing that does not match ends the check with false.
 */
#include "workbookcheck.h"

#include <zlib.h>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <vector>

namespace {

uint32_t Read16(const unsigned char* at)
{
    return at[0] | at[1] << 8;
}

// Little-endian, as ZIP stores its numbers: the bytes 50 4b 05 06 read as 0x06054b50. The top byte
// is widened to unsigned first, since shifting 0x80 by 24 would not fit an int.
uint32_t Read32(const unsigned char* at)
{
    return at[0] | at[1] << 8 | at[2] << 16 | static_cast<uint32_t>(at[3]) << 24;
}

// Owns the descriptor. A file that could not be opened has size 0 and fails each read, so callers
// need no separate test for it.
class ReadOnlyFile
{
public:
    explicit ReadOnlyFile(const std::string& path) : m_fd(open(path.c_str(), O_RDONLY | O_CLOEXEC))
    {
    }
    ~ReadOnlyFile()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    // A short read counts as a failure. pread takes its own offset, so the seek in Size does not
    // disturb it.
    bool Read(uint64_t offset, void* into, size_t size) const
    {
        return m_fd >= 0 &&
               pread(m_fd, into, size, static_cast<off_t>(offset)) == static_cast<ssize_t>(size);
    }
    uint64_t Size() const
    {
        return m_fd >= 0 ? static_cast<uint64_t>(lseek(m_fd, 0, SEEK_END)) : 0;
    }

private:
    int m_fd;
};

/// What the inflated text of one part shows: its start, its end and how
/// often the worksheet's row and cell tags occur.
class PartText
{
public:
    // Pieces must come in the order of the text; they may be of any size, even empty.
    void Add(const char* data, size_t size)
    {
        if (m_head.size() < 256)
            m_head.append(data, std::min(size, 256 - m_head.size()));
        // Tags cut between two pieces are counted once the rest arrives;
        // one wholly in the carried bytes was counted with the last piece.
        std::string text = m_carry;
        text.append(data, size);
        // With "<ro" carried and "w r=" arriving, the tag starts at 0 and ends at 5, past the 3
        // carried bytes, so it counts now.
        m_rows += Count(text, "<row ", m_carry.size());
        m_cells += Count(text, "<c ", m_carry.size());
        // Four bytes are one less than the longer tag, "<row ": enough to complete any cut tag,
        // too few to hold that one whole.
        m_carry = text.substr(text.size() - std::min<size_t>(text.size(), 4));
        m_tail = (m_tail + std::string(data, size));
        if (m_tail.size() > 256)
            m_tail.erase(0, m_tail.size() - 256);
    }

    /// Begins with the declaration and ends with its root element's end tag.
    bool IsWholeXml() const
    {
        if (m_head.rfind("<?xml", 0) != 0)
            return false;
        // The first tag after the declaration is taken as the root: "<worksheet xmlns" makes the
        // expected end "</worksheet>". Line ends and spaces after it are allowed.
        const size_t root = m_head.find('<', m_head.find("?>"));
        if (root == std::string::npos)
            return false;
        const size_t nameEnd = m_head.find_first_of(" >/", root + 1);
        const std::string endTag = "</" + m_head.substr(root + 1, nameEnd - root - 1) + ">";
        const size_t last = m_tail.find_last_not_of("\r\n ");
        return last != std::string::npos && last + 1 >= endTag.size() &&
               m_tail.compare(last + 1 - endTag.size(), endTag.size(), endTag) == 0;
    }
    uint64_t Rows() const { return m_rows; }
    uint64_t Cells() const { return m_cells; }

private:
    /// Occurrences of tag in text that end past its first `counted` bytes.
    static uint64_t Count(const std::string& text, const char* tag, size_t counted)
    {
        const size_t length = std::strlen(tag);
        uint64_t count = 0;
        for (size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + 1))
            count += at + length > counted ? 1 : 0;
        return count;
    }

    std::string m_head, m_tail, m_carry;
    uint64_t m_rows = 0, m_cells = 0;
};

/// Inflates one stored part into text; false when it is damaged.
bool InflatePart(const ReadOnlyFile& file, uint64_t dataOffset, uint64_t packedSize,
                 uint32_t method, uint64_t size, uint32_t crc, PartText& text)
{
    z_stream stream{};
    // Negative window bits mean raw deflate data, since ZIP parts carry no zlib header. A part
    // packed with any other method, or merely stored, is refused.
    if (method != Z_DEFLATED || inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return false;
    std::vector<unsigned char> in(64 * 1024), out(64 * 1024);
    uint32_t check = crc32(0, nullptr, 0);
    uint64_t produced = 0, consumed = 0;
    int status = Z_OK;
    while (status == Z_OK) {
        if (stream.avail_in == 0 && consumed < packedSize) {
            const size_t piece =
                static_cast<size_t>(std::min<uint64_t>(in.size(), packedSize - consumed));
            // Leaving the loop here keeps the status at Z_OK, which the final test does not accept
            // as an end.
            if (!file.Read(dataOffset + consumed, in.data(), piece))
                break;
            consumed += piece;
            stream.next_in = in.data();
            stream.avail_in = static_cast<uInt>(piece);
        }
        stream.next_out = out.data();
        stream.avail_out = static_cast<uInt>(out.size());
        status = inflate(&stream, Z_NO_FLUSH);
        const size_t got = out.size() - stream.avail_out;
        // No progress and no output: the packed data ran out before the stream's end, so another
        // round would change nothing.
        if (status == Z_BUF_ERROR && got == 0)
            break;
        if (status == Z_BUF_ERROR)
            status = Z_OK;
        check = crc32(check, out.data(), static_cast<uInt>(got));
        produced += got;
        text.Add(reinterpret_cast<const char*>(out.data()), got);
    }
    inflateEnd(&stream);
    // The stream must end by itself and also give the directory's size and checksum.
    return status == Z_STREAM_END && produced == size && check == crc;
}

}  // namespace

bool WorkbookIsWhole(const std::string& path, uint64_t rows, uint64_t cells)
{
    const ReadOnlyFile file(path);
    const uint64_t size = file.Size();
    // The end-of-directory record, without a comment.
    std::array<unsigned char, 22> end{};
    // The size is compared first because the unsigned subtraction would wrap for a shorter file.
    if (size < end.size() || !file.Read(size - end.size(), end.data(), end.size()) ||
        Read32(end.data()) != 0x06054b50)
        return false;
    const uint32_t entries = Read16(end.data() + 10);
    uint64_t entry = Read32(end.data() + 16);
    bool sheetSeen = false;
    for (uint32_t i = 0; i < entries; ++i) {
        std::array<unsigned char, 46> header{};
        if (!file.Read(entry, header.data(), header.size()) || Read32(header.data()) != 0x02014b50)
            return false;
        const uint32_t nameSize = Read16(header.data() + 28);
        std::string name(nameSize, '\0');
        if (!file.Read(entry + header.size(), name.data(), nameSize))
            return false;
        const uint64_t local = Read32(header.data() + 42);
        std::array<unsigned char, 30> localHeader{};
        if (!file.Read(local, localHeader.data(), localHeader.size()) ||
            Read32(localHeader.data()) != 0x04034b50)
            return false;
        // The name and extra field lengths come from the local header, as its extra field may
        // differ in length from the directory's. The sizes and checksum below come from the
        // directory entry.
        const uint64_t data = local + localHeader.size() + Read16(localHeader.data() + 26) +
                              Read16(localHeader.data() + 28);
        // A new one for each part, so that the counts are the worksheet's alone.
        PartText text;
        if (!InflatePart(file, data, Read32(header.data() + 20), Read16(header.data() + 10),
                         Read32(header.data() + 24), Read32(header.data() + 16), text) ||
            !text.IsWholeXml())
            return false;
        if (name == "xl/worksheets/sheet1.xml") {
            sheetSeen = true;
            // The rows include the header: WorkbookOutput::Finish passes its last row's index plus
            // one.
            if (text.Rows() != rows || text.Cells() != cells)
                return false;
        }
        // Entries vary in length: 46 bytes, then name, extra field and comment. For
        // "xl/worksheets/sheet1.xml" with neither of the last two the step is 46 + 24 = 70.
        entry += header.size() + nameSize + Read16(header.data() + 30) + Read16(header.data() + 32);
    }
    // Whole parts are not enough: a directory without the worksheet, or with no entries, fails.
    return sheetSeen;
}
