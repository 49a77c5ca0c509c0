// Locating the Exif block in a file image: start and end markers, the
// marker walk to the Exif APP1 segment with its fallback byte search, and
// the APP1 length rules.
#include "exiftestutil.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// The Make text acts as a label: rows holding several Exif blocks give each its own, and the
// decoded value tells which block the parser chose.
TiffBlock MakeOnly(const std::string& make)
{
    TiffBlock tiff;
    tiff.ifd0.push_back(Ascii(0x010F, make));
    return tiff;
}

// A segment whose payload happens to hold an FF E1 pair.
std::string App0Holding(const std::string& bytes)
{
    // A walk that steps over the segment by its length does not see the pair, while a search byte
    // by byte stops at it. This difference is what the rows using it test.
    return Segment(0xE0, std::string("JFIF\0", 5) + bytes);
}

// Holds the finished file image, unlike TiffCase, as these rows vary the order and lengths of
// segments rather than fields within the block.
struct JpegCase
{
    const char* why;
    std::string file;
    int code;
    // Compared in error rows as well, where it is empty: a file rejected here must not leave a
    // Make behind.
    std::string make;  ///< expected m_make
};

std::string TruncatedWithThumbnail()
{
    // The APP1 length promises more than the file holds; the only FF D9 is
    // the one ending the thumbnail inside the Exif data.
    TiffBlock tiff = MakeOnly("Cut");
    tiff.trailer = std::string("\xFF\xD8thumb\xFF\xD9", 9);
    // Built once just to measure it; the segment returned below is built again with the false
    // length.
    std::string app1 = ExifApp1(tiff);
    // The length field counts itself and the payload but not the 2 marker bytes, so size - 2 is
    // the true value and the segment claims 1000 bytes more than exist.
    const uint16_t declared = static_cast<uint16_t>(app1.size() - 2 + 1000);
    // No end marker is appended. The thumbnail's FF D9 thus becomes the image end, the declared
    // segment reaches past it, and the result is corrupt.
    return Soi() + ExifApp1(tiff, declared);
}

// The count moves the end of the value against the end of the block: 6 fits exactly, while 7 is
// one byte too many, which drops the entry but not the whole parse.
std::string DataEndingAtImageEnd(uint32_t count)
{
    // The only out-of-line value is the last thing in the file, and its final
    // bytes are the end-of-image marker: the block ends exactly where it does.
    TiffBlock tiff;
    // Six bytes exceed the 4-byte value field, so the text is stored out of line. Its own FF D9
    // serves as the file's end marker, which is why no Eoi() follows.
    tiff.ifd0.push_back(Bytes(0x010F, TIFF_ASCII, std::string("abcd\xFF\xD9", 6)).WithCount(count));
    return Soi() + ExifApp1(tiff);
}

// The smallest APP1 length accepted is 16: 2 for the length field, 6 for the signature and 8 for
// the TIFF header, so 15 is corrupt. The stray FF E1 rows follow the same rule. Length 0x0020 is
// 32 and fits thanks to the 40 filler bytes, so the missing signature decides and gives no Exif;
// length 2 is too small and gives corrupt. An Exif segment behind the start of scan is out of the
// walk's reach and is found by the byte search.
const JpegCase kJpegCases[] = {
    {"shorter than 4 bytes", std::string("\xFF\xD8\xFF", 3), EXIF_ERR_NO_JPEG, ""},
    {"no start marker", Jpeg({App0Jfif(), ExifApp1(MakeOnly("A")), Eoi()}), EXIF_ERR_NO_JPEG, ""},
    {"no end marker anywhere", Jpeg({Soi(), ExifApp1(MakeOnly("A")), Scan()}), EXIF_ERR_NO_JPEG, ""},
    {"start and end only", Jpeg({Soi(), Eoi()}), EXIF_ERR_NO_EXIF, ""},
    {"bytes after the last end marker are ignored",
     ExifJpeg(MakeOnly("Tail")) + std::string("padding\xFF\xD8\0", 10), EXIF_OK, "Tail"},
    {"JFIF only", Jpeg({Soi(), App0Jfif(), Scan(), Eoi()}), EXIF_ERR_NO_EXIF, ""},
    {"XMP APP1 only", Jpeg({Soi(), XmpApp1("<x:xmpmeta/>"), Scan(), Eoi()}), EXIF_ERR_NO_EXIF, ""},
    {"XMP APP1 stored before the Exif APP1",
     Jpeg({Soi(), App0Jfif(), XmpApp1("<x:xmpmeta/>"), ExifApp1(MakeOnly("Second")), Scan(), Eoi()}),
     EXIF_OK, "Second"},
    {"FF E1 inside an earlier segment, Exif APP1 after it",
     Jpeg({Soi(), App0Holding(std::string("\xFF\xE1\x00\x20zz", 6)), ExifApp1(MakeOnly("Walked")),
           Scan(), Eoi()}),
     EXIF_OK, "Walked"},
    {"no Exif APP1: a stray FF E1 whose length fits gives the byte search's 1983",
     Jpeg({Soi(), App0Holding(std::string("\xFF\xE1\x00\x20zz", 6)), Scan(), std::string(40, 'x'), Eoi()}),
     EXIF_ERR_NO_EXIF, ""},
    {"no Exif APP1: a stray FF E1 with a short length gives the byte search's 1985",
     Jpeg({Soi(), App0Holding(std::string("\xFF\xE1\x00\x02zz", 6)), Scan(), Eoi()}), EXIF_ERR_CORRUPT, ""},
    {"broken marker structure before the Exif APP1: the byte search still finds it",
     Jpeg({Soi(), std::string("junk"), ExifApp1(MakeOnly("Found")), Scan(), Eoi()}), EXIF_OK, "Found"},
    {"fill bytes before a marker are skipped by the walk",
     Jpeg({Soi(), std::string("\xFF\xFF", 2), App0Holding(std::string("\xFF\xE1\x00\x02", 4)),
           ExifApp1(MakeOnly("Filled")), Scan(), Eoi()}),
     EXIF_OK, "Filled"},
    {"start of image repeated, then XMP and Exif: the repeat has no length to follow",
     Jpeg({Soi(), Soi(), XmpApp1("<x:xmpmeta/>"), ExifApp1(MakeOnly("Repeated")), Scan(), Eoi()}), EXIF_OK,
     "Repeated"},
    {"the walk stops at the start of scan",
     Jpeg({Soi(), Scan(), ExifApp1(MakeOnly("Late")), Eoi()}), EXIF_OK, "Late"},
    {"only the first of two Exif APP1 segments counts",
     Jpeg({Soi(), ExifApp1(MakeOnly("One")), ExifApp1(MakeOnly("Two")), Scan(), Eoi()}), EXIF_OK, "One"},
    {"MPO of two images: the first image's Exif",
     ExifJpeg(MakeOnly("Left")) + ExifJpeg(MakeOnly("Right")), EXIF_OK, "Left"},
    {"APP1 length 15", Jpeg({Soi(), ExifApp1(MakeOnly("A"), 15), Scan(), Eoi()}), EXIF_ERR_CORRUPT, ""},
    {"APP1 length reaching beyond the last end marker",
     Jpeg({Soi(), ExifApp1(MakeOnly("A"), 0xFFF0), Eoi()}), EXIF_ERR_CORRUPT, ""},
    {"truncated photo whose only FF D9 ends the thumbnail", TruncatedWithThumbnail(), EXIF_ERR_CORRUPT, ""},
    {"data ending exactly at the end of the block", DataEndingAtImageEnd(6), EXIF_OK,
     std::string("abcd\xFF\xD9", 6)},
    {"data one byte beyond the end of the block", DataEndingAtImageEnd(7), EXIF_OK, ""},
};

class ParseJpegTest : public testing::TestWithParam<JpegCase>
{
};

// Both checks are EXPECT, so a wrong code still shows which Make was decoded, often the quickest
// hint at which segment was taken.
TEST_P(ParseJpegTest, CodeAndMake)
{
    const JpegCase& c = GetParam();
    ParseOutcome outcome = ParseFile(c.file);
    EXPECT_EQ(outcome.code, c.code) << c.why;
    EXPECT_EQ(outcome.record.m_make, c.make) << c.why;
}

INSTANTIATE_TEST_SUITE_P(Cases, ParseJpegTest, testing::ValuesIn(kJpegCases));

TEST(ParseJpeg, MissingImageIsNotJpeg)
{
    wxEXIFFile record;
    // A missing image is reported as no JPEG, whereas ParseExif given a null block reports no
    // Exif.
    EXPECT_EQ(record.ParseJpeg(nullptr, 100), EXIF_ERR_NO_JPEG);
}

TEST(ParseJpeg, ClearsValuesOfAnEarlierImage)
{
    // One record is reused on purpose; a fresh one for each image could not show leftovers.
    wxEXIFFile record;
    const std::string first = ExifJpeg(CameraBlock(ByteOrder::Intel));
    const std::string second = ExifJpeg(MakeOnly("Fresh"));
    ASSERT_EQ(record.ParseJpeg(reinterpret_cast<const unsigned char*>(first.data()),
                               static_cast<uint32_t>(first.size())),
              EXIF_OK);
    ASSERT_EQ(record.ParseJpeg(reinterpret_cast<const unsigned char*>(second.data()),
                               static_cast<uint32_t>(second.size())),
              EXIF_OK);
    // The second image holds just a Make, so any other field surviving from the camera block, the
    // model for instance, makes the record differ from one parsed afresh.
    EXPECT_EQ(RecordFields(record), RecordFields(ParseFile(second).record));
}

}  // namespace
