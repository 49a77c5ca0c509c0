// Hostile Exif data, one row per case: entry counts and offsets at the edges
// of their ranges (offsets of 2^32 - 1 must not wrap to the block start),
// data and directories that end exactly at the block or one byte past it,
// directories that point at themselves or at their parent, APP1 lengths at
// the limits, and files that are no JPEG at all. Expected codes and values
// follow from the bytes each row builds.
#include "casename.h"
#include "parsefixtures.h"

#include <jpegbuilder.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr uint32_t k2Pow31 = 0x80000000u;
constexpr uint32_t kMax32 = 0xFFFFFFFFu;
constexpr size_t kIfd0CountAt = 8;  // TIFF offset of IFD0, where the builder puts it

using Field = std::string (*)(const wxEXIFFile&);
std::string Make(const wxEXIFFile& r) { return r.m_make; }
std::string Orientation(const wxEXIFFile& r) { return std::to_string(r.m_orientation); }
std::string ExposureTime(const wxEXIFFile& r) { return std::to_string(r.m_exposureTime); }
std::string LensModel(const wxEXIFFile& r) { return r.m_lens.lensModel; }
std::string GpsDate(const wxEXIFFile& r) { return r.m_gps.dateStamp; }

/// IFD0 (make first, then orientation), an Exif IFD and a GPS IFD; the
/// make shows whether IFD0 was decoded before a later step failed.
TiffBlock Witness()
{
    TiffBlock tiff(ByteOrder::Intel);
    tiff.ifd0 = {Ascii(0x010F, "Witness"), Short(0x0112, {6})};
    tiff.exif = {Rational(0x829A, {{1, 250}})};
    tiff.gps = {Ascii(0x001D, "2024:01:02")};
    return tiff;
}

std::string PhotoOfTiff(const std::string& tiff)
{
    return Jpeg({Soi(), Segment(0xE1, std::string("Exif\0\0", 6) + tiff), Scan(), Eoi()});
}

/// The TIFF bytes with a little-endian number stored over them at `pos`.
std::string Put(std::string tiff, size_t pos, uint32_t value, unsigned width)
{
    for (unsigned i = 0; i < width; ++i)
        tiff[pos + i] = static_cast<char>(value >> (8 * i) & 0xFF);
    return tiff;
}

std::string WithIfd0Count(uint16_t count) { return PhotoOfTiff(Put(Witness().Bytes(), kIfd0CountAt, count, 2)); }
std::string WithExifCount(uint16_t count)
{
    const TiffBlock tiff = Witness();
    return PhotoOfTiff(Put(tiff.Bytes(), tiff.ExifIfdOffset(), count, 2));
}
std::string WithGpsCount(uint16_t count)
{
    const TiffBlock tiff = Witness();
    return PhotoOfTiff(Put(tiff.Bytes(), tiff.GpsIfdOffset(), count, 2));
}

std::string WithIfd0Offset(uint32_t offset)
{
    TiffBlock tiff = Witness();
    tiff.storedIfd0Offset = offset;
    return ExifJpeg(tiff);
}
std::string WithExifPointer(uint32_t offset)
{
    TiffBlock tiff = Witness();
    tiff.exifPointer.valueField = offset;
    return ExifJpeg(tiff);
}
std::string WithGpsPointer(uint32_t offset)
{
    TiffBlock tiff = Witness();
    tiff.gpsPointer.valueField = offset;
    return ExifJpeg(tiff);
}

/// A photo with the make stored as given, in IFD0 alone.
std::string WithMakeEntry(const TiffEntry& make)
{
    TiffBlock tiff(ByteOrder::Intel);
    tiff.ifd0 = {make};
    return ExifJpeg(tiff);
}
std::string WithOrientationEntry(const TiffEntry& orientation)
{
    TiffBlock tiff(ByteOrder::Intel);
    tiff.ifd0 = {orientation};
    return ExifJpeg(tiff);
}

/// IFD0 of one entry (make "abc", in its value field) at TIFF offset 10,
/// followed by 2 - overshoot zero bytes and the file's final FF D9: with
/// overshoot 0 its next-directory offset ends exactly at the block end.
std::string DirectoryAtBlockEnd(size_t overshoot)
{
    std::string tiff("II\x2A\x00\x0A\x00\x00\x00", 8);
    tiff += std::string(2, '\0');                                        // filler
    tiff += std::string("\x01\x00", 2);                                  // one entry
    tiff += std::string("\x0F\x01\x02\x00\x04\x00\x00\x00" "abc\0", 12);  // make, ASCII, 4
    tiff += std::string(2 - overshoot, '\0');                           // next offset, then FF D9
    return Soi() + Segment(0xE1, std::string("Exif\0\0", 6) + tiff) + Eoi();
}

/// An ASCII entry of `count` bytes whose data would end `overshoot` bytes
/// past the block end (0: its last byte is the last byte of the file),
/// in the Exif IFD or the GPS IFD.
struct TailData
{
    std::string file;
    std::string text;  ///< what the entry holds when it is read: the file's last bytes
};

std::string PhotoWithTextEntry(bool gps, uint16_t tag, uint32_t count, uint32_t offset)
{
    TiffBlock tiff(ByteOrder::Intel);
    tiff.ifd0 = {Ascii(0x010F, "Witness")};
    std::vector<TiffEntry>& directory = gps ? tiff.gps : tiff.exif;
    directory.push_back(RawEntry(tag, TIFF_ASCII, count, offset));
    return Soi() + ExifApp1(tiff) + Eoi();
}

TailData EntryAtTail(bool gps, uint16_t tag, uint32_t count, uint32_t overshoot)
{
    // The block starts after SOI and the APP1 marker and length; TIFF offsets count 6 bytes into it.
    const size_t blockLength = PhotoWithTextEntry(gps, tag, count, 0).size() - 6;
    const auto offset = static_cast<uint32_t>(blockLength - 6 - count + overshoot);
    const std::string file = PhotoWithTextEntry(gps, tag, count, offset);
    std::string text = file.substr(file.size() - count);
    if (!text.empty() && text.back() == '\0')
        text.pop_back();
    return {file, text};
}

/// The Exif IFD holds pointer entries to itself and to IFD0; the GPS IFD one
/// to the Exif IFD. None of them is followed.
std::string NestedPointersBack()
{
    TiffBlock tiff = Witness();
    const uint32_t exifAt = tiff.ExifIfdOffset();
    tiff.exif.push_back(RawEntry(0x8769, TIFF_LONG, 1, exifAt));
    tiff.exif.push_back(RawEntry(0x8825, TIFF_LONG, 1, 8));
    tiff.gps.push_back(RawEntry(0x8769, TIFF_LONG, 1, exifAt));
    return ExifJpeg(tiff);
}

std::string Ifd0NextPointingAtItself()
{
    const TiffBlock tiff = Witness();
    const size_t nextAt = kIfd0CountAt + 2 + 12 * 4;  // make, orientation and the two pointers
    return PhotoOfTiff(Put(tiff.Bytes(), nextAt, 8, 4));
}

std::string WithApp1Length(uint16_t length, size_t padding = 0)
{
    TiffBlock tiff = Witness();
    tiff.trailer = std::string(padding, '\0');
    return Jpeg({Soi(), ExifApp1(tiff, length), Scan(), Eoi()});
}

struct HostileCase
{
    const char* why;
    std::function<std::string()> file;
    int code;
    Field field;
    std::string expected;
};

// Built on first use, once the program runs: some expectations are read off
// the files the builder makes.
const std::vector<HostileCase>& Cases()
{
    static const std::vector<HostileCase> cases = {
        // Directory entry counts (16-bit: 0, 1 and the largest).
        {"IFD0 count 0: nothing decoded", [] { return WithIfd0Count(0); }, EXIF_OK, Make, ""},
        {"IFD0 count 1: the make only", [] { return WithIfd0Count(1); }, EXIF_OK, Orientation, "0"},
        {"IFD0 count 0xFFFF", [] { return WithIfd0Count(0xFFFF); }, EXIF_ERR_CORRUPT, Make, ""},
        {"Exif IFD count 0", [] { return WithExifCount(0); }, EXIF_OK, ExposureTime, std::to_string(0.0)},
        {"Exif IFD count 1", [] { return WithExifCount(1); }, EXIF_OK, ExposureTime, std::to_string(1.0 / 250)},
        {"Exif IFD count 0xFFFF: IFD0 values stay", [] { return WithExifCount(0xFFFF); }, EXIF_ERR_CORRUPT, Make,
         "Witness"},
        {"GPS IFD count 0xFFFF: IFD0 values stay", [] { return WithGpsCount(0xFFFF); }, EXIF_ERR_CORRUPT, Make,
         "Witness"},

        // Directory offsets. At 0 and 1 the TIFF header is read as a count ("II"
        // = 0x4949 entries); 2^31 and 2^32 - 1 lie beyond any block, and 2^32 - 1
        // + 6 wrapped to 32 bits would be block position 5.
        {"IFD0 offset 0", [] { return WithIfd0Offset(0); }, EXIF_ERR_CORRUPT, Make, ""},
        {"IFD0 offset 1", [] { return WithIfd0Offset(1); }, EXIF_ERR_CORRUPT, Make, ""},
        {"IFD0 offset 2^31", [] { return WithIfd0Offset(k2Pow31); }, EXIF_ERR_CORRUPT, Make, ""},
        {"IFD0 offset 2^32 - 1", [] { return WithIfd0Offset(kMax32); }, EXIF_ERR_CORRUPT, Make, ""},
        {"Exif IFD pointer 0", [] { return WithExifPointer(0); }, EXIF_ERR_CORRUPT, Make, "Witness"},
        {"Exif IFD pointer 1", [] { return WithExifPointer(1); }, EXIF_ERR_CORRUPT, Make, "Witness"},
        {"Exif IFD pointer 2^31: absent", [] { return WithExifPointer(k2Pow31); }, EXIF_OK, GpsDate, "2024:01:02"},
        {"Exif IFD pointer 2^32 - 1: absent", [] { return WithExifPointer(kMax32); }, EXIF_OK, GpsDate,
         "2024:01:02"},
        {"GPS IFD pointer 0", [] { return WithGpsPointer(0); }, EXIF_ERR_CORRUPT, ExposureTime,
         std::to_string(1.0 / 250)},
        {"GPS IFD pointer 1", [] { return WithGpsPointer(1); }, EXIF_ERR_CORRUPT, Make, "Witness"},
        {"GPS IFD pointer 2^31: absent", [] { return WithGpsPointer(k2Pow31); }, EXIF_OK, GpsDate, ""},
        {"GPS IFD pointer 2^32 - 1: absent", [] { return WithGpsPointer(kMax32); }, EXIF_OK, GpsDate, ""},

        // Value offsets and counts of an entry. At offset 0 the eight bytes are
        // the TIFF header "II", 42, offset 8; at 1 they run on into IFD0's count.
        {"make data at offset 0", [] { return WithMakeEntry(Ascii(0x010F, "Witness").WithValueField(0)); }, EXIF_OK,
         Make, std::string("II\x2A\x00\x08\x00\x00", 7)},
        {"make data at offset 1", [] { return WithMakeEntry(Ascii(0x010F, "Witness").WithValueField(1)); }, EXIF_OK,
         Make, std::string("I\x2A\x00\x08\x00\x00\x00\x01", 8)},
        {"make data at offset 2^31", [] { return WithMakeEntry(Ascii(0x010F, "Witness").WithValueField(k2Pow31)); },
         EXIF_OK, Make, ""},
        {"make data at offset 2^32 - 1",
         [] { return WithMakeEntry(Ascii(0x010F, "Witness").WithValueField(kMax32)); }, EXIF_OK, Make, ""},
        {"make count 0", [] { return WithMakeEntry(Bytes(0x010F, TIFF_ASCII, "ab").WithCount(0)); }, EXIF_OK, Make,
         ""},
        {"make count 1", [] { return WithMakeEntry(Bytes(0x010F, TIFF_ASCII, "ab").WithCount(1)); }, EXIF_OK, Make,
         "a"},
        {"make count 2^31", [] { return WithMakeEntry(Ascii(0x010F, "Witness").WithCount(k2Pow31)); }, EXIF_OK, Make,
         ""},
        {"make count 2^32 - 1", [] { return WithMakeEntry(Ascii(0x010F, "Witness").WithCount(kMax32)); }, EXIF_OK,
         Make, ""},
        {"SHORT count 2: the first value", [] { return WithOrientationEntry(Short(0x0112, {6, 1})); }, EXIF_OK,
         Orientation, "6"},
        // 2^31 SHORTs are 2^32 bytes, which is 0 in 32 bits: the value field would be read.
        {"SHORT count 2^31", [] { return WithOrientationEntry(Short(0x0112, {6}).WithCount(k2Pow31)); }, EXIF_OK,
         Orientation, "0"},
        {"SHORT count 2^32 - 1", [] { return WithOrientationEntry(Short(0x0112, {6}).WithCount(kMax32)); }, EXIF_OK,
         Orientation, "0"},

        // Data and directories that end exactly at the block end, or one byte past it.
        {"IFD0 ending exactly at the block end", [] { return DirectoryAtBlockEnd(0); }, EXIF_OK, Make, "abc"},
        {"IFD0 ending one byte past the block", [] { return DirectoryAtBlockEnd(1); }, EXIF_ERR_CORRUPT, Make,
         ""},
        {"Exif IFD text ending exactly at the block end", [] { return EntryAtTail(false, 0xA434, 9, 0).file; },
         EXIF_OK, LensModel, EntryAtTail(false, 0xA434, 9, 0).text},
        {"Exif IFD text ending one byte past the block", [] { return EntryAtTail(false, 0xA434, 9, 1).file; },
         EXIF_OK, LensModel, ""},
        {"GPS date ending exactly at the block end", [] { return EntryAtTail(true, 0x001D, 11, 0).file; }, EXIF_OK,
         GpsDate, EntryAtTail(true, 0x001D, 11, 0).text},
        {"GPS date ending one byte past the block", [] { return EntryAtTail(true, 0x001D, 11, 1).file; }, EXIF_OK,
         GpsDate, ""},

        // Directories that point at themselves or at their parent: pointers
        // are followed from IFD0 only, once each.
        {"Exif IFD pointer naming IFD0", [] { return WithExifPointer(8); }, EXIF_OK, ExposureTime,
         std::to_string(0.0)},
        {"GPS IFD pointer naming IFD0", [] { return WithGpsPointer(8); }, EXIF_OK, GpsDate, ""},
        {"Exif and GPS IFDs pointing at themselves and back", NestedPointersBack, EXIF_OK, GpsDate, "2024:01:02"},
        {"IFD0's next directory is IFD0", Ifd0NextPointingAtItself, EXIF_OK, Make, "Witness"},

        // APP1 lengths; the block runs to the end of the image, not of the segment.
        {"APP1 length 0", [] { return WithApp1Length(0); }, EXIF_ERR_CORRUPT, Make, ""},
        {"APP1 length 1", [] { return WithApp1Length(1); }, EXIF_ERR_CORRUPT, Make, ""},
        {"APP1 length 15", [] { return WithApp1Length(15); }, EXIF_ERR_CORRUPT, Make, ""},
        {"APP1 length 16", [] { return WithApp1Length(16); }, EXIF_OK, Make, "Witness"},
        {"APP1 length 65535 beyond the end", [] { return WithApp1Length(65535); }, EXIF_ERR_CORRUPT, Make, ""},
        {"APP1 length 65535 within the file", [] { return WithApp1Length(65535, 70000); }, EXIF_OK, Make, "Witness"},

        // Files that are no JPEG, or barely one.
        {"0-byte file", [] { return std::string(); }, EXIF_ERR_NO_JPEG, Make, ""},
        {"all 0xFF", [] { return std::string(4096, '\xFF'); }, EXIF_ERR_NO_JPEG, Make, ""},
        {"start marker, then all 0xFF", [] { return Soi() + std::string(4096, '\xFF'); }, EXIF_ERR_NO_JPEG, Make, ""},
        {"start and end marker only", [] { return Soi() + Eoi(); }, EXIF_ERR_NO_EXIF, Make, ""},
        // The length field is the end marker itself: 0xFFD9 bytes in a 6-byte file.
        {"APP1 marker squeezed between start and end", [] { return Soi() + "\xFF\xE1" + Eoi(); }, EXIF_ERR_CORRUPT,
         Make, ""},
    };
    return cases;
}

class HostileExif : public testing::TestWithParam<HostileCase>
{
};

TEST_P(HostileExif, DefinedResultAndRenderableRecord)
{
    const HostileCase& c = GetParam();
    const ParsedImage parsed = ParseExactCopy(c.file());
    EXPECT_EQ(c.code, parsed.code) << c.why;
    EXPECT_EQ(c.expected, c.field(parsed.record)) << c.why;
    EXPECT_TRUE(RendersFullBlock(parsed.record)) << c.why;
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileExif, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<HostileCase>& info) { return CaseName(info.param.why); });

}  // namespace
