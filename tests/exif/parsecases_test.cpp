// The parser's edge cases, one row each: a file image built with the test
// builder, the result ParseJpeg gives and the fields it must leave, and why the
// row is there. Expected values follow from the bytes each row builds. Every
// row is parsed from a heap copy of exactly its size, so that AddressSanitizer
// sees a read one byte past the end, and its record, whatever state the parse
// left it in, must still render a full summary block. Adding a case is adding
// a row.
#include "exactparse.h"
#include "jpegbuilder.h"
#include "photos.h"
#include "recordfields.h"

#include <casename.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr uint32_t k2Pow31 = 0x80000000u;
constexpr uint32_t kMax32 = 0xFFFFFFFFu;
constexpr size_t kIfd0CountAt = 8;  // TIFF offset of IFD0, where the builder puts it

using FileImage = std::function<std::string()>;

/// The plainest photo carrying the TIFF block the function builds.
FileImage Photo(std::function<TiffBlock()> build)
{
    return [build] { return ExifJpeg(build()); };
}

TiffBlock Block(std::vector<TiffEntry> ifd0, std::vector<TiffEntry> exif = {})
{
    TiffBlock tiff;
    tiff.ifd0 = std::move(ifd0);
    tiff.exif = std::move(exif);
    return tiff;
}

/// The make "Make" in IFD0 and the given Exif IFD entries.
TiffBlock ExifOnly(std::vector<TiffEntry> exif)
{
    return Block({Ascii(0x010F, "Make")}, std::move(exif));
}

/// What ExifOnly leaves when its Exif IFD is not read.
const FieldTexts kMakeOnly = {{"make", "Make"}, {"intelByteOrder", "1"}, {"exposureTime", "0"}};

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

// A segment whose payload happens to hold the given bytes, an FF E1 pair say.
std::string App0Holding(const std::string& bytes)
{
    return Segment(0xE0, std::string("JFIF\0", 5) + bytes);
}

std::string TruncatedWithThumbnail()
{
    // The APP1 length promises more than the file holds; the only FF D9 is
    // the one ending the thumbnail inside the Exif data.
    TiffBlock tiff = MakeOnly("Cut");
    tiff.trailer = std::string("\xFF\xD8thumb\xFF\xD9", 9);
    std::string app1 = ExifApp1(tiff);
    const uint16_t declared = static_cast<uint16_t>(app1.size() - 2 + 1000);
    return Soi() + ExifApp1(tiff, declared);
}

std::string DataEndingAtImageEnd(uint32_t count)
{
    // The only out-of-line value is the last thing in the file, and its final
    // bytes are the end-of-image marker: the block ends exactly where it does.
    TiffBlock tiff;
    tiff.ifd0.push_back(Bytes(0x010F, TIFF_ASCII, std::string("abcd\xFF\xD9", 6)).WithCount(count));
    return Soi() + ExifApp1(tiff);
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

std::string WithIfd0Count(uint16_t count)
{
    return PhotoOfTiff(Put(Witness().Bytes(), kIfd0CountAt, count, 2));
}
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

/// A photo with just this entry, in IFD0.
std::string WithIfd0Entry(const TiffEntry& entry)
{
    TiffBlock tiff(ByteOrder::Intel);
    tiff.ifd0 = {entry};
    return ExifJpeg(tiff);
}

/// IFD0 of one entry (make "abc", in its value field) at TIFF offset 10,
/// followed by 2 - overshoot zero bytes and the file's final FF D9: with
/// overshoot 0 its next-directory offset ends exactly at the block end.
std::string DirectoryAtBlockEnd(size_t overshoot)
{
    std::string tiff("II\x2A\x00\x0A\x00\x00\x00", 8);
    tiff += std::string(2, '\0');        // filler
    tiff += std::string("\x01\x00", 2);  // one entry
    tiff += std::string("\x0F\x01\x02\x00\x04\x00\x00\x00"
                        "abc\0",
                        12);                   // make, ASCII, 4
    tiff += std::string(2 - overshoot, '\0');  // next offset, then FF D9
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
    // The block starts after SOI and the APP1 marker and length; TIFF offsets count 6 bytes into
    // it.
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

struct ParseCase
{
    const char* why;
    FileImage file;
    ParseResult result;
    FieldTexts fields;  ///< expected texts of the named fields
};

// Built on first use, once the program runs: some expectations are read off
// the files the builder makes.
const std::vector<ParseCase>& Cases()
{
    static const std::vector<ParseCase> cases = {
        // Files that are no JPEG, or barely one.
        {"0-byte file", [] { return std::string(); }, ParseResult::NoJpeg, {{"make", ""}}},
        {"shorter than 4 bytes",
         [] { return std::string("\xFF\xD8\xFF", 3); },
         ParseResult::NoJpeg,
         {{"make", ""}}},
        {"all 0xFF", [] { return std::string(4096, '\xFF'); }, ParseResult::NoJpeg, {{"make", ""}}},
        {"start marker, then all 0xFF",
         [] { return Soi() + std::string(4096, '\xFF'); },
         ParseResult::NoJpeg,
         {{"make", ""}}},
        {"no start marker",
         [] {
             return Jpeg({App0Jfif(), ExifApp1(MakeOnly("A")), Eoi()});
         },
         ParseResult::NoJpeg,
         {{"make", ""}}},
        {"no end marker anywhere",
         [] {
             return Jpeg({Soi(), ExifApp1(MakeOnly("A")), Scan()});
         },
         ParseResult::NoJpeg,
         {{"make", ""}}},
        {"start and end marker only",
         [] { return Soi() + Eoi(); },
         ParseResult::NoExif,
         {{"make", ""}}},
        // The length field is the end marker itself: 0xFFD9 bytes in a 6-byte file.
        {"APP1 marker squeezed between start and end",
         [] { return Soi() + "\xFF\xE1" + Eoi(); },
         ParseResult::Corrupt,
         {{"make", ""}}},
        {"bytes after the last end marker are ignored",
         [] { return ExifJpeg(MakeOnly("Tail")) + std::string("padding\xFF\xD8\0", 10); },
         ParseResult::Ok,
         {{"make", "Tail"}}},

        // Finding the Exif APP1 segment: the marker walk, then a byte search.
        {"JFIF only",
         [] {
             return Jpeg({Soi(), App0Jfif(), Scan(), Eoi()});
         },
         ParseResult::NoExif,
         {{"make", ""}}},
        {"XMP APP1 only",
         [] {
             return Jpeg({Soi(), XmpApp1("<x:xmpmeta/>"), Scan(), Eoi()});
         },
         ParseResult::NoExif,
         {{"make", ""}}},
        {"XMP APP1 stored before the Exif APP1",
         [] {
             return Jpeg({Soi(), App0Jfif(), XmpApp1("<x:xmpmeta/>"), ExifApp1(MakeOnly("Second")),
                          Scan(), Eoi()});
         },
         ParseResult::Ok,
         {{"make", "Second"}}},
        {"FF E1 inside an earlier segment, Exif APP1 after it",
         [] {
             return Jpeg({Soi(), App0Holding(std::string("\xFF\xE1\x00\x20zz", 6)),
                          ExifApp1(MakeOnly("Walked")), Scan(), Eoi()});
         },
         ParseResult::Ok,
         {{"make", "Walked"}}},
        {"no Exif APP1: a stray FF E1 whose length fits gives the byte search's 1983",
         [] {
             return Jpeg({Soi(), App0Holding(std::string("\xFF\xE1\x00\x20zz", 6)), Scan(),
                          std::string(40, 'x'), Eoi()});
         },
         ParseResult::NoExif,
         {{"make", ""}}},
        {"no Exif APP1: a stray FF E1 with a short length gives the byte search's 1985",
         [] {
             return Jpeg({Soi(), App0Holding(std::string("\xFF\xE1\x00\x02zz", 6)), Scan(), Eoi()});
         },
         ParseResult::Corrupt,
         {{"make", ""}}},
        {"broken marker structure before the Exif APP1: the byte search still finds it",
         [] {
             return Jpeg({Soi(), std::string("junk"), ExifApp1(MakeOnly("Found")), Scan(), Eoi()});
         },
         ParseResult::Ok,
         {{"make", "Found"}}},
        {"fill bytes before a marker are skipped by the walk",
         [] {
             return Jpeg({Soi(), std::string("\xFF\xFF", 2),
                          App0Holding(std::string("\xFF\xE1\x00\x02", 4)),
                          ExifApp1(MakeOnly("Filled")), Scan(), Eoi()});
         },
         ParseResult::Ok,
         {{"make", "Filled"}}},
        {"start of image repeated, then XMP and Exif: the repeat has no length to follow",
         [] {
             return Jpeg({Soi(), Soi(), XmpApp1("<x:xmpmeta/>"), ExifApp1(MakeOnly("Repeated")),
                          Scan(), Eoi()});
         },
         ParseResult::Ok,
         {{"make", "Repeated"}}},
        {"the walk stops at the start of scan",
         [] {
             return Jpeg({Soi(), Scan(), ExifApp1(MakeOnly("Late")), Eoi()});
         },
         ParseResult::Ok,
         {{"make", "Late"}}},
        {"only the first of two Exif APP1 segments counts",
         [] {
             return Jpeg(
                 {Soi(), ExifApp1(MakeOnly("One")), ExifApp1(MakeOnly("Two")), Scan(), Eoi()});
         },
         ParseResult::Ok,
         {{"make", "One"}}},
        {"MPO of two images: the first image's Exif",
         [] { return ExifJpeg(MakeOnly("Left")) + ExifJpeg(MakeOnly("Right")); },
         ParseResult::Ok,
         {{"make", "Left"}}},

        // APP1 lengths; the block runs to the end of the image, not of the segment.
        {"APP1 length 0", [] { return WithApp1Length(0); }, ParseResult::Corrupt, {{"make", ""}}},
        {"APP1 length 1", [] { return WithApp1Length(1); }, ParseResult::Corrupt, {{"make", ""}}},
        {"APP1 length 15", [] { return WithApp1Length(15); }, ParseResult::Corrupt, {{"make", ""}}},
        {"APP1 length 16",
         [] { return WithApp1Length(16); },
         ParseResult::Ok,
         {{"make", "Witness"}}},
        {"APP1 length 65535 reaching beyond the last end marker",
         [] { return WithApp1Length(65535); },
         ParseResult::Corrupt,
         {{"make", ""}}},
        {"APP1 length 65535 within the file",
         [] { return WithApp1Length(65535, 70000); },
         ParseResult::Ok,
         {{"make", "Witness"}}},
        {"truncated photo whose only FF D9 ends the thumbnail",
         TruncatedWithThumbnail,
         ParseResult::Corrupt,
         {{"make", ""}}},
        {"make data ending exactly at the end of the block",
         [] { return DataEndingAtImageEnd(6); },
         ParseResult::Ok,
         {{"make", std::string("abcd\xFF\xD9", 6)}}},
        {"make data one byte beyond the end of the block",
         [] { return DataEndingAtImageEnd(7); },
         ParseResult::Ok,
         {{"make", ""}}},

        // The TIFF header.
        {"byte order MI",
         Photo([] {
             TiffBlock t = ExifOnly({});
             t.byteOrderMark = "MI";
             return t;
         }),
         ParseResult::ByteOrder,
         {{"make", ""}}},
        {"magic 0x002B",
         Photo([] {
             TiffBlock t = ExifOnly({});
             t.magic = 0x2B;
             return t;
         }),
         ParseResult::Corrupt,
         {{"make", ""}}},

        // IFD0 offsets. At 0 and 1 the TIFF header is read as a count ("II" =
        // 0x4949 entries, beyond the block); 2^31 and 2^32 - 1 lie beyond any
        // block, and 2^32 - 1 + 6 wrapped to 32 bits would be block position 5.
        {"IFD0 offset 0", [] { return WithIfd0Offset(0); }, ParseResult::Corrupt, {{"make", ""}}},
        {"IFD0 offset 1", [] { return WithIfd0Offset(1); }, ParseResult::Corrupt, {{"make", ""}}},
        {"IFD0 offset just beyond the block",
         Photo([] {
             TiffBlock t = ExifOnly({});
             t.storedIfd0Offset = 5000;
             return t;
         }),
         ParseResult::Corrupt,
         {{"make", ""}}},
        {"IFD0 offset 2^31",
         [] { return WithIfd0Offset(k2Pow31); },
         ParseResult::Corrupt,
         {{"make", ""}}},
        {"IFD0 offset 2^32 - 6: offset + 6 wraps to 0 in 32 bits",
         Photo([] {
             TiffBlock t = ExifOnly({});
             t.storedIfd0Offset = 0xFFFFFFFA;
             return t;
         }),
         ParseResult::Corrupt,
         {{"make", ""}}},
        {"IFD0 offset 2^32 - 1",
         [] { return WithIfd0Offset(kMax32); },
         ParseResult::Corrupt,
         {{"make", ""}}},

        // Directory entry counts (16-bit: 0, 1 and the largest).
        {"IFD0 count 0: nothing decoded",
         [] { return WithIfd0Count(0); },
         ParseResult::Ok,
         {{"make", ""}}},
        {"IFD0 count 1: the make only",
         [] { return WithIfd0Count(1); },
         ParseResult::Ok,
         {{"make", "Witness"}, {"orientation", "0"}}},
        {"IFD0 count 0xFFFF",
         [] { return WithIfd0Count(0xFFFF); },
         ParseResult::Corrupt,
         {{"make", ""}}},
        {"Exif IFD count 0",
         [] { return WithExifCount(0); },
         ParseResult::Ok,
         {{"exposureTime", "0"}}},
        {"Exif IFD count 1",
         [] { return WithExifCount(1); },
         ParseResult::Ok,
         {{"exposureTime", "0.004"}}},
        {"Exif IFD count 0xFFFF: IFD0 values stay",
         [] { return WithExifCount(0xFFFF); },
         ParseResult::Corrupt,
         {{"make", "Witness"}, {"orientation", "6"}, {"exposureTime", "0"}}},
        {"GPS IFD count 0xFFFF: IFD0 values stay",
         [] { return WithGpsCount(0xFFFF); },
         ParseResult::Corrupt,
         {{"make", "Witness"}}},

        // Exif and GPS IFD pointers: bounds, types, repeats.
        {"Exif IFD pointer 0",
         [] { return WithExifPointer(0); },
         ParseResult::Corrupt,
         {{"make", "Witness"}}},
        {"Exif IFD pointer 1",
         [] { return WithExifPointer(1); },
         ParseResult::Corrupt,
         {{"make", "Witness"}}},
        {"Exif IFD pointer just beyond the block: skipped", Photo([] {
             TiffBlock t = ExifOnly({Rational(0x829A, {{1, 8}})});
             t.exifPointer.WithValueField(9000);
             return t;
         }),
         ParseResult::Ok, kMakeOnly},
        {"Exif IFD pointer 2^31: absent",
         [] { return WithExifPointer(k2Pow31); },
         ParseResult::Ok,
         {{"gps.dateStamp", "2024:01:02"}}},
        {"Exif IFD pointer 2^32 - 6: no wrap to the block start", Photo([] {
             TiffBlock t = ExifOnly({Rational(0x829A, {{1, 8}})});
             t.exifPointer.WithValueField(0xFFFFFFFA);
             return t;
         }),
         ParseResult::Ok, kMakeOnly},
        {"Exif IFD pointer 2^32 - 1: absent",
         [] { return WithExifPointer(kMax32); },
         ParseResult::Ok,
         {{"gps.dateStamp", "2024:01:02"}}},
        {"GPS IFD pointer 0",
         [] { return WithGpsPointer(0); },
         ParseResult::Corrupt,
         {{"exposureTime", "0.004"}}},
        {"GPS IFD pointer 1",
         [] { return WithGpsPointer(1); },
         ParseResult::Corrupt,
         {{"make", "Witness"}}},
        {"GPS IFD pointer 2^31: absent",
         [] { return WithGpsPointer(k2Pow31); },
         ParseResult::Ok,
         {{"gps.dateStamp", ""}}},
        {"GPS IFD pointer 2^32 - 1: absent",
         [] { return WithGpsPointer(kMax32); },
         ParseResult::Ok,
         {{"gps.dateStamp", ""}}},
        {"Exif IFD pointer of type 13 is invalid: the directory counts as absent", Photo([] {
             TiffBlock t = ExifOnly({Rational(0x829A, {{1, 8}})});
             t.exifPointer.WithType(13);
             return t;
         }),
         ParseResult::Ok, kMakeOnly},
        {"Exif IFD pointer of type ASCII is followed",
         Photo([] {
             TiffBlock t = ExifOnly({Rational(0x829A, {{1, 8}})});
             t.exifPointer.WithType(TIFF_ASCII);
             return t;
         }),
         ParseResult::Ok,
         {{"exposureTime", "0.125"}}},
        {"Exif IFD pointer of type SLONG is followed",
         Photo([] {
             TiffBlock t = ExifOnly({Rational(0x829A, {{1, 8}})});
             t.exifPointer.WithType(TIFF_SLONG);
             return t;
         }),
         ParseResult::Ok,
         {{"exposureTime", "0.125"}}},
        {"Exif IFD pointer of type SRATIONAL is followed, even with a count running past the block",
         Photo([] {
             TiffBlock t = ExifOnly({Rational(0x829A, {{1, 8}})});
             t.exifPointer.WithType(TIFF_SRATIONAL).WithCount(0x10000000);
             return t;
         }),
         ParseResult::Ok,
         {{"exposureTime", "0.125"}}},
        {"GPS IFD pointer of type SRATIONAL is followed, even with a count running past the block",
         Photo([] {
             TiffBlock t = ExifOnly({});
             t.gps.push_back(Ascii(0x0001, "S"));
             t.gpsPointer.WithType(TIFF_SRATIONAL).WithCount(1000);
             return t;
         }),
         ParseResult::Ok,
         {{"gps.latRef", "S"}}},
        {"a later pointer entry replaces an earlier one",
         Photo([] {
             TiffBlock t = ExifOnly({Rational(0x829A, {{1, 8}})});
             t.ifd0.insert(t.ifd0.begin(), Long(0x8769, {9000}));
             return t;
         }),
         ParseResult::Ok,
         {{"exposureTime", "0.125"}}},

        // Directories that point at themselves or at their parent: pointers
        // are followed from IFD0 only, once each.
        {"Exif IFD pointer naming IFD0",
         [] { return WithExifPointer(8); },
         ParseResult::Ok,
         {{"exposureTime", "0"}}},
        {"GPS IFD pointer naming IFD0",
         [] { return WithGpsPointer(8); },
         ParseResult::Ok,
         {{"gps.dateStamp", ""}}},
        {"Exif and GPS IFDs pointing at themselves and back",
         NestedPointersBack,
         ParseResult::Ok,
         {{"gps.dateStamp", "2024:01:02"}}},
        {"IFD0's next directory is IFD0",
         Ifd0NextPointingAtItself,
         ParseResult::Ok,
         {{"make", "Witness"}}},

        // Value offsets and counts of an entry. At offset 0 the eight bytes are
        // the TIFF header "II", 42, offset 8; at 1 they run on into IFD0's count.
        {"make data at offset 0",
         [] { return WithIfd0Entry(Ascii(0x010F, "Witness").WithValueField(0)); },
         ParseResult::Ok,
         {{"make", std::string("II\x2A\x00\x08\x00\x00", 7)}}},
        {"make data at offset 1",
         [] { return WithIfd0Entry(Ascii(0x010F, "Witness").WithValueField(1)); },
         ParseResult::Ok,
         {{"make", std::string("I\x2A\x00\x08\x00\x00\x00\x01", 8)}}},
        {"make data at offset 2^31",
         [] { return WithIfd0Entry(Ascii(0x010F, "Witness").WithValueField(k2Pow31)); },
         ParseResult::Ok,
         {{"make", ""}}},
        {"make data at offset 2^32 - 6: no wrap",
         [] { return WithIfd0Entry(Ascii(0x010F, "Wrapped").WithValueField(0xFFFFFFFA)); },
         ParseResult::Ok,
         {{"make", ""}}},
        {"make data at offset 2^32 - 1",
         [] { return WithIfd0Entry(Ascii(0x010F, "Witness").WithValueField(kMax32)); },
         ParseResult::Ok,
         {{"make", ""}}},
        {"make count 0",
         [] { return WithIfd0Entry(Bytes(0x010F, TIFF_ASCII, "ab").WithCount(0)); },
         ParseResult::Ok,
         {{"make", ""}}},
        {"make count 1",
         [] { return WithIfd0Entry(Bytes(0x010F, TIFF_ASCII, "ab").WithCount(1)); },
         ParseResult::Ok,
         {{"make", "a"}}},
        {"make count 2^31",
         [] { return WithIfd0Entry(Ascii(0x010F, "Witness").WithCount(k2Pow31)); },
         ParseResult::Ok,
         {{"make", ""}}},
        {"make count 2^32 - 1: invalid entry, nothing allocated, the next entry read",
         Photo([] {
             return Block({Ascii(0x010F, "Huge").WithCount(kMax32), Ascii(0x0110, "After")});
         }),
         ParseResult::Ok,
         {{"make", ""}, {"model", "After"}}},
        {"SHORT count 2: the first value",
         [] {
             return WithIfd0Entry(Short(0x0112, {6, 1}));
         },
         ParseResult::Ok,
         {{"orientation", "6"}}},
        // 2^31 SHORTs are 2^32 bytes, which is 0 in 32 bits: the value field would be read.
        {"SHORT count 2^31",
         [] { return WithIfd0Entry(Short(0x0112, {6}).WithCount(k2Pow31)); },
         ParseResult::Ok,
         {{"orientation", "0"}}},
        {"SHORT count 2^32 - 1",
         [] { return WithIfd0Entry(Short(0x0112, {6}).WithCount(kMax32)); },
         ParseResult::Ok,
         {{"orientation", "0"}}},
        {"rational count 2^29: size 2^32 must not wrap to 0",
         Photo([] {
             return Block({Rational(0x011A, {{72, 1}}).WithCount(0x20000000)});
         }),
         ParseResult::Ok,
         {{"xResolution", "0"}}},

        // Data and directories that end exactly at the block end, or one byte past it.
        {"IFD0 ending exactly at the block end",
         [] { return DirectoryAtBlockEnd(0); },
         ParseResult::Ok,
         {{"make", "abc"}}},
        {"IFD0 ending one byte past the block",
         [] { return DirectoryAtBlockEnd(1); },
         ParseResult::Corrupt,
         {{"make", ""}}},
        {"Exif IFD text ending exactly at the block end",
         [] { return EntryAtTail(false, 0xA434, 9, 0).file; },
         ParseResult::Ok,
         {{"lens.lensModel", EntryAtTail(false, 0xA434, 9, 0).text}}},
        {"Exif IFD text ending one byte past the block",
         [] { return EntryAtTail(false, 0xA434, 9, 1).file; },
         ParseResult::Ok,
         {{"lens.lensModel", ""}}},
        {"GPS date ending exactly at the block end",
         [] { return EntryAtTail(true, 0x001D, 11, 0).file; },
         ParseResult::Ok,
         {{"gps.dateStamp", EntryAtTail(true, 0x001D, 11, 0).text}}},
        {"GPS date ending one byte past the block",
         [] { return EntryAtTail(true, 0x001D, 11, 1).file; },
         ParseResult::Ok,
         {{"gps.dateStamp", ""}}},

        // Value types and decoding rules.
        {"IFD0 only: Exif, GPS and lens fields keep their defaults",
         Photo([] { return ExifOnly({}); }),
         ParseResult::Ok,
         {{"make", "Make"},
          {"intelByteOrder", "1"},
          {"exposureTime", "0"},
          {"gps.latRef", "?"},
          {"gps.lonRef", "?"},
          {"lens.lensModel", ""}}},
        {"unsupported type 13 on a decoded tag",
         Photo([] { return Block({Short(0x0112, {6}).WithType(13)}); }),
         ParseResult::Ok,
         {{"orientation", "0"}}},
        {"ASCII of count 4 is read from the value field",
         Photo([] { return Block({Ascii(0x010F, "abc")}); }),
         ParseResult::Ok,
         {{"make", "abc"}}},
        {"ASCII ending in two zero bytes keeps one",
         Photo([] { return Block({Bytes(0x010F, TIFF_ASCII, std::string("abcd\0\0", 6))}); }),
         ParseResult::Ok,
         {{"make", std::string("abcd\0", 5)}}},
        {"ASCII without a terminating zero keeps all bytes",
         Photo([] { return Block({Bytes(0x010F, TIFF_ASCII, "Nikon")}); }),
         ParseResult::Ok,
         {{"make", "Nikon"}}},
        {"ASCII of count 0 gives an empty text and replaces an earlier one",
         Photo([] {
             return Block({Ascii(0x010F, "First"), Bytes(0x010F, TIFF_ASCII, "")});
         }),
         ParseResult::Ok,
         {{"make", ""}}},
        {"a later entry with the same tag overwrites",
         Photo([] {
             return Block({Ascii(0x010F, "First"), Ascii(0x010F, "Second")});
         }),
         ParseResult::Ok,
         {{"make", "Second"}}},
        {"SHORT of count 0 is skipped",
         Photo([] {
             return Block({Short(0x0112, {3}), Short(0x0112, {})});
         }),
         ParseResult::Ok,
         {{"orientation", "3"}}},
        {"types other than the listed one are skipped",
         Photo([] {
             return Block({Long(0x0112, {6}), Bytes(0x011A, TIFF_ASCII, "72"), Short(0x010F, {1}),
                           Rational(0x0128, {{2, 1}})});
         }),
         ParseResult::Ok,
         {{"orientation", "0"}, {"xResolution", "0"}, {"make", ""}, {"resolutionUnit", "0"}}},
        {"a rational with denominator 0 gives 0.0",
         Photo([] {
             return Block({Rational(0x011A, {{72, 0}})});
         }),
         ParseResult::Ok,
         {{"xResolution", "0"}}},
        {"rationals are unsigned",
         Photo([] {
             return Block({Rational(0x011A, {{0xFFFFFFFF, 1}})});
         }),
         ParseResult::Ok,
         {{"xResolution", "4294967295"}}},
        {"image size as SHORT (widened) and as LONG",
         Photo([] {
             return ExifOnly({Short(0xA002, {4000}), Long(0xA003, {70000})});
         }),
         ParseResult::Ok,
         {{"imageWidth", "4000"}, {"imageHeight", "70000"}}},
        {"flash 0x0019: fired, mode 3",
         Photo([] { return ExifOnly({Short(0x9209, {0x0019})}); }),
         ParseResult::Ok,
         {{"flashFired", "1"},
          {"flashReturn", "0"},
          {"flashMode", "3"},
          {"flashNoFunction", "0"},
          {"flashRedEye", "0"}}},
        {"flash 0x0066: return 3, no function, red eye",
         Photo([] { return ExifOnly({Short(0x9209, {0x0066})}); }),
         ParseResult::Ok,
         {{"flashFired", "0"},
          {"flashReturn", "3"},
          {"flashMode", "0"},
          {"flashNoFunction", "1"},
          {"flashRedEye", "1"}}},
        {"LensSpecification: min focal, max focal, F at min, F at max",
         Photo([] {
             return ExifOnly({Rational(0xA432, {{24, 1}, {70, 1}, {28, 10}, {4, 1}, {9, 1}})});
         }),
         ParseResult::Ok,
         {{"lens.minFocalLength", "24"},
          {"lens.maxFocalLength", "70"},
          {"lens.fNumberMinFocal", "2.8"},
          {"lens.fNumberMaxFocal", "4"}}},
        {"LensSpecification with two rationals leaves the F-numbers 0",
         Photo([] {
             return ExifOnly({Rational(0xA432, {{24, 1}, {70, 1}})});
         }),
         ParseResult::Ok,
         {{"lens.maxFocalLength", "70"},
          {"lens.fNumberMinFocal", "0"},
          {"lens.fNumberMaxFocal", "0"}}},
        {"lens tags stored as SHORT are skipped",
         Photo([] {
             return ExifOnly({Short(0xA432, {24, 70, 3, 4}), Short(0xA434, {1})});
         }),
         ParseResult::Ok,
         {{"lens.minFocalLength", "0"}, {"lens.lensModel", ""}}},
        {"exposure bias and shutter speed as SRATIONAL keep their sign",
         Photo([] {
             return ExifOnly({SRational(0x9204, {{-2, 3}}), SRational(0x9201, {{-5, 2}})});
         }),
         ParseResult::Ok,
         {{"exposureBias", NumberText(-2.0 / 3.0)}, {"shutterSpeedValue", "-2.5"}}},
        {"exposure bias and shutter speed as RATIONAL are read unsigned",
         Photo([] {
             return ExifOnly({Rational(0x9204, {{1, 3}}), Rational(0x9201, {{0xFFFFFFFF, 1}})});
         }),
         ParseResult::Ok,
         {{"exposureBias", NumberText(1.0 / 3.0)}, {"shutterSpeedValue", "4294967295"}}},
        {"SRATIONAL with denominator 0 gives 0.0; negative denominators divide",
         Photo([] {
             return ExifOnly({SRational(0x9204, {{-2, 0}}), SRational(0x9201, {{3, -2}})});
         }),
         ParseResult::Ok,
         {{"exposureBias", "0"}, {"shutterSpeedValue", "-1.5"}}},
        {"other tags stored as SRATIONAL are skipped",
         Photo([] {
             return ExifOnly({SRational(0x829D, {{28, 10}})});
         }),
         ParseResult::Ok,
         {{"fNumber", "0"}}},
    };
    return cases;
}

void PrintTo(const ParseCase& c, std::ostream* out)
{
    *out << c.why;
}

class ParseCases : public testing::TestWithParam<ParseCase>
{
};

TEST_P(ParseCases, CodeFieldsAndAFullSummary)
{
    const ParseCase& c = GetParam();
    const ParsedImage parsed = ParseExactCopy(c.file());
    EXPECT_EQ(c.result, parsed.result) << c.why;
    EXPECT_EQ(c.fields, FieldsNamedIn(parsed.record, c.fields)) << c.why;
    EXPECT_TRUE(RendersFullBlock(parsed.record)) << c.why;
}

INSTANTIATE_TEST_SUITE_P(Rows, ParseCases, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<ParseCase>& info) {
                             return CaseName(info.param.why);
                         });

}  // namespace
