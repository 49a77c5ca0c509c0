/*
 * Turns descriptions of directory entries into TIFF bytes and wraps them in JPEG segments. The
 * factories keep values as 32-bit words, so byte order matters first when TiffBlock::Bytes runs.
 * That method works out the directory offsets, then has one TiffWriter emit header, IFD0, Exif and
 * GPS in that order while long values gather aside for Finish to add. The offsets are right as
 * long as the size arithmetic agrees with what the writer emits.
 */
#include "jpegbuilder.h"

#include <map>

namespace {

constexpr uint16_t kExifPointerTag = 0x8769;
constexpr uint16_t kGpsPointerTag = 0x8825;
constexpr uint32_t kIfd0Offset = 8;

// The count is passed separately because it can differ from the number of words, as it does for
// rationals.
TiffEntry MakeEntry(uint16_t tag, uint16_t type, uint8_t wordSize, std::vector<uint32_t> words,
                    uint32_t count)
{
    TiffEntry entry;
    entry.tag = tag;
    entry.type = type;
    entry.count = count;
    entry.wordSize = wordSize;
    entry.words = std::move(words);
    return entry;
}

// A two-byte entry count, 12 bytes per entry and a four-byte next-directory offset: three entries
// take 2 + 36 + 4 = 42 bytes.
uint32_t DirectorySize(size_t entries)
{
    return static_cast<uint32_t>(2 + 12 * entries + 4);
}

void Append(std::string& out, uint32_t value, unsigned width, ByteOrder order)
{
    for (unsigned i = 0; i < width; ++i) {
        // For 0x1234 in two bytes, Intel shifts by 0 then 8 (34 12), Motorola by 8 then 0 (12 34).
        unsigned shift = order == ByteOrder::Intel ? 8 * i : 8 * (width - 1 - i);
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
    }
}

std::string EncodeValues(const TiffEntry& entry, ByteOrder order)
{
    std::string bytes;
    for (uint32_t word : entry.words)
        Append(bytes, word, entry.wordSize, order);
    return bytes;
}

// Writes the directories and collects the out-of-line values: those without
// an explicit place go to the data area that starts at dataStart.
class TiffWriter
{
public:
    TiffWriter(ByteOrder order, uint32_t dataStart) : m_order(order), m_dataStart(dataStart) {}

    void Directory(const std::vector<TiffEntry>& entries)
    {
        Append(m_out, static_cast<uint32_t>(entries.size()), 2, m_order);
        for (const TiffEntry& entry : entries)
            Entry(entry);
        Append(m_out, 0, 4, m_order);  // no next directory
    }

    // The data area has to follow the directories directly, since the offsets already written
    // count from m_dataStart. Explicitly placed values come afterwards and overwrite whatever lies
    // at their offset; a gap before a farther one is filled with zeros.
    std::string Finish(const std::string& trailer)
    {
        m_out += m_dataArea;
        for (const auto& [offset, bytes] : m_placed) {
            if (m_out.size() < offset + bytes.size())
                m_out.resize(offset + bytes.size(), '\0');
            m_out.replace(offset, bytes.size(), bytes);
        }
        return m_out + trailer;
    }

    std::string& Out() { return m_out; }

private:
    void Entry(const TiffEntry& entry)
    {
        Append(m_out, entry.tag, 2, m_order);
        Append(m_out, entry.type, 2, m_order);
        Append(m_out, entry.count, 4, m_order);
        // An explicit field wins over the words, which are then not encoded.
        if (entry.valueField) {
            Append(m_out, *entry.valueField, 4, m_order);
            return;
        }
        std::string values = EncodeValues(entry, m_order);
        // Up to four bytes sit in the field itself, left-aligned in both byte orders: a Motorola
        // short of 1 becomes 00 01 00 00.
        if (values.size() <= 4) {
            values.resize(4, '\0');
            m_out += values;
            return;
        }
        // NextDataOffset may pad the data area, so it must run before the values are appended.
        uint32_t offset = entry.dataOffset ? *entry.dataOffset : NextDataOffset();
        if (entry.dataOffset)
            m_placed[offset] = values;
        else
            m_dataArea += values;
        Append(m_out, offset, 4, m_order);
    }

    // Word-aligned, as TIFF writers do.
    uint32_t NextDataOffset()
    {
        // With 7 bytes gathered and a start of 50, one byte of padding makes the next offset 58.
        // The start is even because the header and the directories have even sizes.
        if (m_dataArea.size() % 2)
            m_dataArea.push_back('\0');
        return m_dataStart + static_cast<uint32_t>(m_dataArea.size());
    }

    ByteOrder m_order;
    uint32_t m_dataStart;
    std::string m_out;
    std::string m_dataArea;
    std::map<uint32_t, std::string> m_placed;
};

}  // namespace

TiffEntry Ascii(uint16_t tag, const std::string& text)
{
    return Bytes(tag, TIFF_ASCII, text + std::string(1, '\0'));
}

TiffEntry Bytes(uint16_t tag, uint16_t type, const std::string& bytes)
{
    // A char above 0x7F may be sign-extended in its word; with a word size of 1 just its low byte
    // is written, so it comes out unchanged.
    return MakeEntry(tag, type, 1, std::vector<uint32_t>(bytes.begin(), bytes.end()),
                     static_cast<uint32_t>(bytes.size()));
}

TiffEntry Short(uint16_t tag, std::initializer_list<uint16_t> values)
{
    return MakeEntry(tag, TIFF_SHORT, 2, std::vector<uint32_t>(values.begin(), values.end()),
                     static_cast<uint32_t>(values.size()));
}

TiffEntry Long(uint16_t tag, std::initializer_list<uint32_t> values)
{
    return MakeEntry(tag, TIFF_LONG, 4, std::vector<uint32_t>(values),
                     static_cast<uint32_t>(values.size()));
}

TiffEntry Rational(uint16_t tag, std::initializer_list<std::pair<uint32_t, uint32_t>> values)
{
    std::vector<uint32_t> words;
    for (const auto& [numerator, denominator] : values) {
        words.push_back(numerator);
        words.push_back(denominator);
    }
    // The count is in pairs, not words: {{28, 10}} stores two words, 8 bytes, with a count of 1.
    return MakeEntry(tag, TIFF_RATIONAL, 4, std::move(words), static_cast<uint32_t>(values.size()));
}

TiffEntry SRational(uint16_t tag, std::initializer_list<std::pair<int32_t, int32_t>> values)
{
    std::vector<uint32_t> words;
    for (const auto& [numerator, denominator] : values) {
        // The cast keeps the two's complement bits, so -1 is stored as FFFFFFFF.
        words.push_back(static_cast<uint32_t>(numerator));
        words.push_back(static_cast<uint32_t>(denominator));
    }
    return MakeEntry(tag, TIFF_SRATIONAL, 4, std::move(words),
                     static_cast<uint32_t>(values.size()));
}

TiffEntry RawEntry(uint16_t tag, uint16_t type, uint32_t count, uint32_t valueField)
{
    return MakeEntry(tag, type, 1, {}, count).WithValueField(valueField);
}

// The zeros in the pointer entries are placeholders that Ifd0WithPointers replaces with the
// computed offsets.
TiffBlock::TiffBlock(ByteOrder byteOrder)
    : order(byteOrder), byteOrderMark(byteOrder == ByteOrder::Intel ? "II" : "MM"),
      exifPointer(Long(kExifPointerTag, {0})), gpsPointer(Long(kGpsPointerTag, {0}))
{
}

namespace {

// Works on a copy, so ifd0 stays as the test filled it and Bytes can be called again. The pointers
// go last; nothing is sorted by tag.
std::vector<TiffEntry> Ifd0WithPointers(const TiffBlock& tiff)
{
    std::vector<TiffEntry> entries = tiff.ifd0;
    auto addPointer = [&](const TiffEntry& pointer, uint32_t offset) {
        entries.push_back(pointer);
        if (!pointer.valueField)
            entries.back().valueField = offset;
    };
    if (!tiff.exif.empty())
        addPointer(tiff.exifPointer, tiff.ExifIfdOffset());
    if (!tiff.gps.empty())
        addPointer(tiff.gpsPointer, tiff.GpsIfdOffset());
    return entries;
}

size_t PointerCount(const TiffBlock& tiff)
{
    return (tiff.exif.empty() ? 0 : 1) + (tiff.gps.empty() ? 0 : 1);
}

}  // namespace

uint32_t TiffBlock::ExifIfdOffset() const
{
    // The pointers must be counted although ifd0 does not hold them: one entry plus both pointers
    // makes 42 bytes, so Exif starts at 8 + 42 = 50.
    return kIfd0Offset + DirectorySize(ifd0.size() + PointerCount(*this));
}

// An empty Exif directory is not written and takes no space, so GPS then follows IFD0 directly.
uint32_t TiffBlock::GpsIfdOffset() const
{
    return ExifIfdOffset() + (exif.empty() ? 0 : DirectorySize(exif.size()));
}

std::string TiffBlock::Bytes() const
{
    uint32_t dataStart = GpsIfdOffset() + (gps.empty() ? 0 : DirectorySize(gps.size()));
    TiffWriter writer(order, dataStart);
    std::string& header = writer.Out();
    // The mark has to stay two bytes long: with the magic and the IFD0 offset it fills the 8 bytes
    // that the computed offsets assume.
    header += byteOrderMark;
    Append(header, magic, 2, order);
    Append(header, storedIfd0Offset.value_or(kIfd0Offset), 4, order);
    writer.Directory(Ifd0WithPointers(*this));
    if (!exif.empty())
        writer.Directory(exif);
    if (!gps.empty())
        writer.Directory(gps);
    return writer.Finish(trailer);
}

std::string Soi()
{
    return std::string("\xFF\xD8", 2);
}

std::string Eoi()
{
    return std::string("\xFF\xD9", 2);
}

std::string Segment(uint8_t marker, const std::string& payload,
                    std::optional<uint16_t> storedLength)
{
    std::string segment{'\xFF', static_cast<char>(marker)};
    // The length counts its own two bytes but not the marker, so a 14-byte payload stores 16; the
    // field can state payloads of up to 65533 bytes. It is big-endian whatever the TIFF block
    // uses.
    Append(segment, storedLength.value_or(static_cast<uint16_t>(payload.size() + 2)), 2,
           ByteOrder::Motorola);
    return segment + payload;
}

std::string App0Jfif()
{
    // The explicit length keeps the embedded NULs, at which a plain C string would end.
    return Segment(0xE0, std::string("JFIF\0\x01\x01\x00\x00\x01\x00\x01\x00\x00", 14));
}

std::string XmpApp1(const std::string& packet)
{
    // The 29 bytes include the NUL that ends the identifier.
    return Segment(0xE1, std::string("http://ns.adobe.com/xap/1.0/\0", 29) + packet);
}

std::string ExifApp1(const TiffBlock& tiff, std::optional<uint16_t> storedLength)
{
    return Segment(0xE1, std::string("Exif\0\0", 6) + tiff.Bytes(), storedLength);
}

std::string Scan()
{
    // Three components, then a little entropy-coded data with a stuffed FF.
    return Segment(0xDA, std::string("\x03\x01\x00\x02\x11\x03\x11\x00\x3F\x00", 10)) +
           std::string("\x12\x34\xFF\x00\x56", 5);
}

std::string Jpeg(std::initializer_list<std::string> pieces)
{
    std::string file;
    for (const std::string& piece : pieces)
        file += piece;
    return file;
}

std::string ExifJpeg(const TiffBlock& tiff)
{
    return Jpeg({Soi(), ExifApp1(tiff), Scan(), Eoi()});
}
