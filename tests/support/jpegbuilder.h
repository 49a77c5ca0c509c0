// Builds small JPEG files in memory, segment by segment, so that every test
// shows the bytes of its case.
//
//   TiffBlock tiff(ByteOrder::Motorola);
//   tiff.ifd0.push_back(Ascii(0x010F, "Canon"));
//   tiff.exif.push_back(Rational(0x829D, {{28, 10}}));
//   tiff.gps.push_back(Ascii(0x0001, "S"));
//   std::string file = Jpeg({Soi(), XmpApp1("<x/>"), ExifApp1(tiff), Eoi()});
//
// A TiffBlock lays out its directories one after another (IFD0 at offset 8,
// then the Exif IFD, then the GPS IFD) and puts every value longer than four
// bytes into a data area behind them. The pointer entries 0x8769 and 0x8825 are
// appended to IFD0 automatically while the Exif or GPS directory has entries.
// Every stored number (count, value field, pointer type, header fields) can be
// overridden, so a test can write exactly the inconsistency it is about.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

enum class ByteOrder
{
    Intel,
    Motorola
};

/// TIFF field types.
enum : uint16_t
{
    TIFF_BYTE = 1,
    TIFF_ASCII = 2,
    TIFF_SHORT = 3,
    TIFF_LONG = 4,
    TIFF_RATIONAL = 5,
    TIFF_UNDEFINED = 7,
    TIFF_SLONG = 9,
    TIFF_SRATIONAL = 10
};

/// One directory entry as the builder will store it.
struct TiffEntry
{
    uint16_t tag = 0;
    uint16_t type = 0;
    /// Stored count; the factories set the number of values.
    uint32_t count = 0;
    /// The values as words of wordSize bytes; a rational is two 4-byte words.
    std::vector<uint32_t> words;
    uint8_t wordSize = 1;
    /// Stored value field; when set, the values are not written anywhere.
    std::optional<uint32_t> valueField;
    /// TIFF offset at which to place values longer than 4 bytes (default: the
    /// data area behind the directories).
    std::optional<uint32_t> dataOffset;

    TiffEntry& WithCount(uint32_t stored)
    {
        count = stored;
        return *this;
    }
    TiffEntry& WithValueField(uint32_t stored)
    {
        valueField = stored;
        return *this;
    }
    TiffEntry& WithType(uint16_t stored)
    {
        type = stored;
        return *this;
    }
    TiffEntry& DataAt(uint32_t offset)
    {
        dataOffset = offset;
        return *this;
    }
};

/// ASCII text; a NUL terminator is appended (the count includes it).
TiffEntry Ascii(uint16_t tag, const std::string& text);
/// Bytes exactly as given, of any byte-sized type (ASCII without added NUL,
/// BYTE, UNDEFINED).
TiffEntry Bytes(uint16_t tag, uint16_t type, const std::string& bytes);
TiffEntry Short(uint16_t tag, std::initializer_list<uint16_t> values);
TiffEntry Long(uint16_t tag, std::initializer_list<uint32_t> values);
TiffEntry Rational(uint16_t tag, std::initializer_list<std::pair<uint32_t, uint32_t>> values);
TiffEntry SRational(uint16_t tag, std::initializer_list<std::pair<int32_t, int32_t>> values);
/// An entry given only by its four stored fields (no values anywhere).
TiffEntry RawEntry(uint16_t tag, uint16_t type, uint32_t count, uint32_t valueField);

/// The TIFF block of an Exif APP1 segment (the bytes after "Exif", 0, 0).
struct TiffBlock
{
    explicit TiffBlock(ByteOrder order = ByteOrder::Intel);

    ByteOrder order;
    std::string byteOrderMark;  ///< "II" or "MM" by default
    uint16_t magic = 42;
    /// Stored IFD0 offset; IFD0 itself is always placed at offset 8.
    std::optional<uint32_t> storedIfd0Offset;
    std::vector<TiffEntry> ifd0;
    std::vector<TiffEntry> exif;
    std::vector<TiffEntry> gps;
    /// Templates of the pointer entries appended to IFD0; their value field is
    /// filled in unless set explicitly.
    TiffEntry exifPointer;
    TiffEntry gpsPointer;
    /// Bytes appended after the data area.
    std::string trailer;

    /// TIFF offsets at which the directories are placed.
    uint32_t ExifIfdOffset() const;
    uint32_t GpsIfdOffset() const;

    std::string Bytes() const;
};

// JPEG pieces, joined with Jpeg({...}).
std::string Soi();
std::string Eoi();
/// A marker segment: FF, marker, big-endian length (payload + 2, or as given).
std::string Segment(uint8_t marker, const std::string& payload,
                    std::optional<uint16_t> storedLength = std::nullopt);
std::string App0Jfif();
std::string XmpApp1(const std::string& packet);
/// APP1 with "Exif", 0, 0 and the TIFF block.
std::string ExifApp1(const TiffBlock& tiff, std::optional<uint16_t> storedLength = std::nullopt);
/// A start of scan followed by a few bytes of entropy-coded data.
std::string Scan();
std::string Jpeg(std::initializer_list<std::string> pieces);

/// SOI, Exif APP1, scan, EOI: the plainest photo carrying this TIFF block.
/// An MPO file is two such photos one after another.
std::string ExifJpeg(const TiffBlock& tiff);
