// Decoding the TIFF block: header, directory bounds (including offsets and
// counts near 2^32), the IFD0 and Exif IFD tables and their type rules.
#include "exiftestutil.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Check = std::function<void(const wxEXIFFile&)>;

// One row of the table: a block to build, the code parsing it must return, and an optional look at
// the record. The record is examined on failure codes too, because a corrupt Exif IFD still leaves
// the IFD0 values in place.
struct TiffCase
{
    // Put into the failure messages, since the generated test names carry just a row number.
    const char* why;
    // A function rather than a finished block, so a row can alter single fields in a few
    // statements, and the block is built when its test runs instead of during static
    // initialisation.
    std::function<TiffBlock()> build;
    int code;
    // Null where the return code is all that matters; the test body tests for that before calling
    // it.
    Check check;
};

// Takes the entry lists by value and moves them in, so rows can pass braced lists. Header fields
// and pointers keep the defaults of TiffBlock, which a row may then override.
TiffBlock Block(std::vector<TiffEntry> ifd0, std::vector<TiffEntry> exif = {})
{
    TiffBlock tiff;
    tiff.ifd0 = std::move(ifd0);
    tiff.exif = std::move(exif);
    return tiff;
}

// The single Make entry in IFD0 is a witness: when a row damages the Exif IFD or its pointer, a
// decoded Make shows that IFD0 itself was still read.
TiffBlock ExifOnly(std::vector<TiffEntry> exif)
{
    return Block({Ascii(0x010F, "Make")}, std::move(exif));
}

const Check kMakeOnly = [](const wxEXIFFile& r) {
    EXPECT_EQ(r.m_make, "Make");
    EXPECT_TRUE(r.m_intelByteOrder);
    EXPECT_EQ(r.m_exposureTime, 0.0);
};

// Offsets count from the TIFF header, which sits 6 bytes into the block behind the Exif signature.
// Adding 6 to 0xFFFFFFFA in 32 bits gives 0, which would pass a plain bounds check, hence the rows
// near 2^32. An IFD0 offset of 0 makes the byte order mark II double as the entry count: 0x4949 is
// 18761 entries of 12 bytes, 225132 bytes in all. A bad IFD0 is an error, whereas an unreachable
// Exif IFD is skipped.
const TiffCase kTiffCases[] = {
    {"byte order MI", [] { TiffBlock t = ExifOnly({}); t.byteOrderMark = "MI"; return t; },
     EXIF_ERR_BYTE_ORDER, nullptr},
    {"magic 0x002B", [] { TiffBlock t = ExifOnly({}); t.magic = 0x2B; return t; }, EXIF_ERR_CORRUPT, nullptr},
    {"IFD0 offset beyond the block", [] { TiffBlock t = ExifOnly({}); t.storedIfd0Offset = 5000; return t; },
     EXIF_ERR_CORRUPT, nullptr},
    {"IFD0 offset 2^32 - 6: offset + 6 wraps to 0 in 32 bits",
     [] { TiffBlock t = ExifOnly({}); t.storedIfd0Offset = 0xFFFFFFFA; return t; }, EXIF_ERR_CORRUPT, nullptr},
    {"IFD0 offset 2^32 - 1",
     [] { TiffBlock t = ExifOnly({}); t.storedIfd0Offset = 0xFFFFFFFF; return t; }, EXIF_ERR_CORRUPT, nullptr},
    {"IFD0 entry count beyond the block",
     [] { TiffBlock t = ExifOnly({}); t.storedIfd0Offset = 0; return t; }, EXIF_ERR_CORRUPT, nullptr},
    {"IFD0 only: Exif, GPS and lens fields keep their defaults", [] { return ExifOnly({}); }, EXIF_OK,
     [](const wxEXIFFile& r) {
         kMakeOnly(r);
         // The question mark is the default for a missing reference, so it cannot be confused with
         // a real letter such as the S in the GPS pointer row below.
         EXPECT_EQ(r.m_gps.latRef, '?');
         EXPECT_EQ(r.m_gps.lonRef, '?');
         EXPECT_EQ(r.m_lens.lensModel, "");
     }},
    {"Exif IFD pointer beyond the block: skipped",
     [] { TiffBlock t = ExifOnly({Rational(0x829A, {{1, 8}})}); t.exifPointer.WithValueField(9000); return t; },
     EXIF_OK, kMakeOnly},
    {"Exif IFD pointer 2^32 - 6: no wrap to the block start",
     [] { TiffBlock t = ExifOnly({Rational(0x829A, {{1, 8}})}); t.exifPointer.WithValueField(0xFFFFFFFA); return t; },
     EXIF_OK, kMakeOnly},
    {"Exif IFD count beyond the block: corrupt, IFD0 values stay",
     [] {
         // The pointer names a count of 65535 stored behind everything else.
         TiffBlock t = ExifOnly({Rational(0x829A, {{1, 8}})});
         // The size must be taken before the trailer is set. At this point it equals the offset at
         // which the trailer's first byte will land; taken afterwards, it would point behind the
         // count instead of at it.
         t.exifPointer.WithValueField(static_cast<uint32_t>(t.Bytes().size()));
         // FF FF reads as 65535 in either byte order, and that many 12-byte entries need 786420
         // bytes, more than an APP1 segment can hold. The explicit length 4 keeps the zero bytes,
         // where a plain literal would end at the first of them. Unlike a pointer outside the
         // block, a readable count that cannot fit is reported as corrupt.
         t.trailer = std::string("\xFF\xFF\0\0", 4);
         return t;
     },
     EXIF_ERR_CORRUPT, kMakeOnly},
    {"Exif IFD pointer of type 13 is invalid: the directory counts as absent",
     [] { TiffBlock t = ExifOnly({Rational(0x829A, {{1, 8}})}); t.exifPointer.WithType(13); return t; },
     EXIF_OK, kMakeOnly},
    {"Exif IFD pointer of type ASCII is followed",
     [] { TiffBlock t = ExifOnly({Rational(0x829A, {{1, 8}})}); t.exifPointer.WithType(TIFF_ASCII); return t; },
     EXIF_OK, [](const wxEXIFFile& r) { EXPECT_EQ(r.m_exposureTime, 0.125); }},
    {"Exif IFD pointer of type SLONG is followed",
     [] { TiffBlock t = ExifOnly({Rational(0x829A, {{1, 8}})}); t.exifPointer.WithType(TIFF_SLONG); return t; },
     EXIF_OK, [](const wxEXIFFile& r) { EXPECT_EQ(r.m_exposureTime, 0.125); }},
    {"Exif IFD pointer of type SRATIONAL is followed, even with a count running past the block",
     [] {
         TiffBlock t = ExifOnly({Rational(0x829A, {{1, 8}})});
         // At 8 bytes per SRATIONAL this count claims 2^31 bytes. A data entry with such a size is
         // dropped, but a pointer's value field is taken as the offset itself, so its count does
         // not matter as long as the type is a valid one.
         t.exifPointer.WithType(TIFF_SRATIONAL).WithCount(0x10000000);
         return t;
     },
     EXIF_OK, [](const wxEXIFFile& r) { EXPECT_EQ(r.m_exposureTime, 0.125); }},
    {"GPS IFD pointer of type SRATIONAL is followed, even with a count running past the block",
     [] {
         TiffBlock t = ExifOnly({});
         // One reference letter is enough to show that the GPS directory was read, because the
         // field would otherwise stay at its question mark.
         t.gps.push_back(Ascii(0x0001, "S"));
         // 1000 values of 8 bytes claim 8000 bytes, far more than this small block holds. The
         // offset in the value field is left intact.
         t.gpsPointer.WithType(TIFF_SRATIONAL).WithCount(1000);
         return t;
     },
     EXIF_OK, [](const wxEXIFFile& r) { EXPECT_EQ(r.m_gps.latRef, 'S'); }},
    {"a later pointer entry replaces an earlier one",
     [] {
         TiffBlock t = ExifOnly({Rational(0x829A, {{1, 8}})});
         // Placed in front, so the unusable offset 9000 is met before the working pointer. If the
         // first one were kept, the exposure time would stay 0.0 instead of becoming 0.125.
         t.ifd0.insert(t.ifd0.begin(), Long(0x8769, {9000}));
         return t;
     },
     EXIF_OK, [](const wxEXIFFile& r) { EXPECT_EQ(r.m_exposureTime, 0.125); }},
    {"data offset 2^32 - 6: no wrap", [] { return Block({Ascii(0x010F, "Wrapped").WithValueField(0xFFFFFFFA)}); },
     EXIF_OK, [](const wxEXIFFile& r) { EXPECT_EQ(r.m_make, ""); }},
    {"count 2^32 - 1: invalid entry, nothing allocated",
     [] { return Block({Ascii(0x010F, "Huge").WithCount(0xFFFFFFFF), Ascii(0x0110, "After")}); }, EXIF_OK,
     [](const wxEXIFFile& r) {
         EXPECT_EQ(r.m_make, "");
         // The entry behind the rejected one must still be decoded: a bad entry costs its own
         // value, not the rest of the directory.
         EXPECT_EQ(r.m_model, "After");
     }},
    {"rational count 2^29: size 2^32 must not wrap to 0",
     [] { return Block({Rational(0x011A, {{72, 1}}).WithCount(0x20000000)}); }, EXIF_OK,
     [](const wxEXIFFile& r) { EXPECT_EQ(r.m_xResolution, 0.0); }},
    {"unsupported type 13 on a decoded tag", [] { return Block({Short(0x0112, {6}).WithType(13)}); }, EXIF_OK,
     [](const wxEXIFFile& r) { EXPECT_EQ(r.m_orientation, 0); }},
    {"ASCII of count 4 is read from the value field", [] { return Block({Ascii(0x010F, "abc")}); }, EXIF_OK,
     [](const wxEXIFFile& r) { EXPECT_EQ(r.m_make, "abc"); }},
    {"ASCII ending in two zero bytes keeps one",
     [] { return Block({Bytes(0x010F, TIFF_ASCII, std::string("abcd\0\0", 6))}); }, EXIF_OK,
     [](const wxEXIFFile& r) { EXPECT_EQ(r.m_make, std::string("abcd\0", 5)); }},
    {"ASCII without a terminating zero keeps all bytes",
     [] { return Block({Bytes(0x010F, TIFF_ASCII, "Nikon")}); }, EXIF_OK,
     [](const wxEXIFFile& r) { EXPECT_EQ(r.m_make, "Nikon"); }},
    {"ASCII of count 0 gives an empty text and replaces an earlier one",
     [] { return Block({Ascii(0x010F, "First"), Bytes(0x010F, TIFF_ASCII, "")}); }, EXIF_OK,
     [](const wxEXIFFile& r) { EXPECT_EQ(r.m_make, ""); }},
    {"a later entry with the same tag overwrites",
     [] { return Block({Ascii(0x010F, "First"), Ascii(0x010F, "Second")}); }, EXIF_OK,
     [](const wxEXIFFile& r) { EXPECT_EQ(r.m_make, "Second"); }},
    {"SHORT of count 0 is skipped",
     [] { return Block({Short(0x0112, {3}), Short(0x0112, {})}); }, EXIF_OK,
     [](const wxEXIFFile& r) { EXPECT_EQ(r.m_orientation, 3); }},
    {"types other than the listed one are skipped",
     [] {
         // In Intel order the first two value bytes of LONG 6 are the same as those of SHORT 6, so
         // a decoder that ignored the type would report orientation 6 and fail the check for 0.
         return Block({Long(0x0112, {6}), Bytes(0x011A, TIFF_ASCII, "72"), Short(0x010F, {1}),
                       Rational(0x0128, {{2, 1}})});
     },
     EXIF_OK,
     [](const wxEXIFFile& r) {
         EXPECT_EQ(r.m_orientation, 0);
         EXPECT_EQ(r.m_xResolution, 0.0);
         EXPECT_EQ(r.m_make, "");
         EXPECT_EQ(r.m_resolutionUnit, 0);
     }},
    {"a rational with denominator 0 gives 0.0",
     [] { return Block({Rational(0x011A, {{72, 0}})}); }, EXIF_OK,
     [](const wxEXIFFile& r) { EXPECT_EQ(r.m_xResolution, 0.0); }},
    {"rationals are unsigned", [] { return Block({Rational(0x011A, {{0xFFFFFFFF, 1}})}); }, EXIF_OK,
     [](const wxEXIFFile& r) { EXPECT_EQ(r.m_xResolution, 4294967295.0); }},
    {"image size as SHORT (widened) and as LONG",
     [] { return ExifOnly({Short(0xA002, {4000}), Long(0xA003, {70000})}); }, EXIF_OK,
     [](const wxEXIFFile& r) {
         EXPECT_EQ(r.m_imageWidth, 4000u);
         // 70000 does not fit in 16 bits. Reading just the low half would give 4464, so this value
         // proves that a LONG is taken whole.
         EXPECT_EQ(r.m_imageHeight, 70000u);
     }},
    {"flash 0x0019: fired, mode 3", [] { return ExifOnly({Short(0x9209, {0x0019})}); }, EXIF_OK,
     [](const wxEXIFFile& r) {
         // 0x0019 is binary 001 1001: bit 0 is fired, bits 1-2 the return value, bits 3-4 the
         // mode, bit 5 no function and bit 6 red eye. Bits 3 and 4 are both set, giving mode 3.
         EXPECT_EQ(r.m_flashFired, 1);
         EXPECT_EQ(r.m_flashReturn, 0);
         EXPECT_EQ(r.m_flashMode, 3);
         EXPECT_EQ(r.m_flashNoFunction, 0);
         EXPECT_EQ(r.m_flashRedEye, 0);
     }},
    {"flash 0x0066: return 3, no function, red eye",
     [] { return ExifOnly({Short(0x9209, {0x0066})}); }, EXIF_OK,
     [](const wxEXIFFile& r) {
         // 0x0066 sets bits 1, 2, 5 and 6, exactly those of the low seven that 0x0019 leaves
         // clear. Between them the two rows see each flash bit both set and clear, so a wrong
         // shift or mask shows up in one of them.
         EXPECT_EQ(r.m_flashFired, 0);
         EXPECT_EQ(r.m_flashReturn, 3);
         EXPECT_EQ(r.m_flashMode, 0);
         EXPECT_EQ(r.m_flashNoFunction, 1);
         EXPECT_EQ(r.m_flashRedEye, 1);
     }},
    {"LensSpecification: min focal, max focal, F at min, F at max",
     [] { return ExifOnly({Rational(0xA432, {{24, 1}, {70, 1}, {28, 10}, {4, 1}, {9, 1}})}); }, EXIF_OK,
     [](const wxEXIFFile& r) {
         EXPECT_EQ(r.m_lens.minFocalLength, 24.0);
         EXPECT_EQ(r.m_lens.maxFocalLength, 70.0);
         // 28/10 can be compared exactly with 2.8, since IEEE division rounds to the same nearest
         // double as the literal. The fifth rational in the row is surplus and must not disturb
         // the first four.
         EXPECT_EQ(r.m_lens.fNumberMinFocal, 2.8);
         EXPECT_EQ(r.m_lens.fNumberMaxFocal, 4.0);
     }},
    {"LensSpecification with two rationals leaves the F-numbers 0",
     [] { return ExifOnly({Rational(0xA432, {{24, 1}, {70, 1}})}); }, EXIF_OK,
     [](const wxEXIFFile& r) {
         EXPECT_EQ(r.m_lens.maxFocalLength, 70.0);
         // The count decides how many fields are filled. The bytes behind the second rational
         // belong to something else and must not be taken for F-numbers.
         EXPECT_EQ(r.m_lens.fNumberMinFocal, 0.0);
         EXPECT_EQ(r.m_lens.fNumberMaxFocal, 0.0);
     }},
    {"lens tags stored as SHORT are skipped",
     [] { return ExifOnly({Short(0xA432, {24, 70, 3, 4}), Short(0xA434, {1})}); }, EXIF_OK,
     [](const wxEXIFFile& r) {
         EXPECT_EQ(r.m_lens.minFocalLength, 0.0);
         EXPECT_EQ(r.m_lens.lensModel, "");
     }},
    {"exposure bias and shutter speed as SRATIONAL keep their sign",
     [] { return ExifOnly({SRational(0x9204, {{-2, 3}}), SRational(0x9201, {{-5, 2}})}); }, EXIF_OK,
     [](const wxEXIFFile& r) {
         // -2/3 has no exact double, so the expected value is written as the same division and
         // rounds identically.
         EXPECT_EQ(r.m_exposureBias, -2.0 / 3.0);
         EXPECT_EQ(r.m_shutterSpeedValue, -2.5);
     }},
    {"exposure bias and shutter speed as RATIONAL are read unsigned",
     [] { return ExifOnly({Rational(0x9204, {{1, 3}}), Rational(0x9201, {{0xFFFFFFFF, 1}})}); }, EXIF_OK,
     [](const wxEXIFFile& r) {
         EXPECT_EQ(r.m_exposureBias, 1.0 / 3.0);
         // The stored type selects the signedness: the same bits read as SRATIONAL would give
         // -1.0.
         EXPECT_EQ(r.m_shutterSpeedValue, 4294967295.0);
     }},
    {"SRATIONAL with denominator 0 gives 0.0; negative denominators divide",
     [] { return ExifOnly({SRational(0x9204, {{-2, 0}}), SRational(0x9201, {{3, -2}})}); }, EXIF_OK,
     [](const wxEXIFFile& r) {
         EXPECT_EQ(r.m_exposureBias, 0.0);
         // 3/-2 must be -1.5. With the denominator taken as unsigned it would be 3/4294967294,
         // close to zero.
         EXPECT_EQ(r.m_shutterSpeedValue, -1.5);
     }},
    {"other tags stored as SRATIONAL are skipped",
     [] { return ExifOnly({SRational(0x829D, {{28, 10}})}); }, EXIF_OK,
     [](const wxEXIFFile& r) { EXPECT_EQ(r.m_fNumber, 0.0); }},
};

// Carries no state of its own; it exists to bind the TEST_P body to the TiffCase rows.
class ParseExifTest : public testing::TestWithParam<TiffCase>
{
};

// Wraps the block in a complete JPEG, so each row also passes through the marker search and not
// just the TIFF decoding. EXPECT rather than ASSERT on the code lets the field check still run and
// report when the code is wrong.
TEST_P(ParseExifTest, CodeAndFields)
{
    const TiffCase& c = GetParam();
    ParseOutcome outcome = ParseFile(ExifJpeg(c.build()));
    EXPECT_EQ(outcome.code, c.code) << c.why;
    // Calling an empty std::function throws std::bad_function_call, so rows with a null check have
    // to be left out here.
    if (c.check) {
        // The EXPECT lines inside a check do not know their row; the trace adds its description to
        // each failure they report.
        SCOPED_TRACE(c.why);
        c.check(outcome.record);
    }
}

// Tests are numbered by position in the table, so inserting a row renumbers those behind it.
INSTANTIATE_TEST_SUITE_P(Cases, ParseExifTest, testing::ValuesIn(kTiffCases));

// Calls ParseExif directly to set the block length to the byte. The cases sit on either side of
// the 6-byte signature and of the 8-byte TIFF header that follows it.
TEST(ParseExif, ShortBlocks)
{
    wxEXIFFile record;
    // All calls share one record, which is fine because just the return codes are compared.
    const auto parse = [&](const std::string& block) {
        return record.ParseExif(reinterpret_cast<const unsigned char*>(block.data()),
                                static_cast<uint32_t>(block.size()));
    };
    // The length claims 100 bytes, so the null pointer has to be noticed before anything is read.
    EXPECT_EQ(record.ParseExif(nullptr, 100), EXIF_ERR_NO_EXIF);
    EXPECT_EQ(parse(std::string("Exif\0", 5)), EXIF_ERR_NO_EXIF);
    // Long enough at 6 + 8 = 14 bytes, but the sixth signature byte is 1 instead of 0. Without the
    // signature this is not an Exif block at all, rather than a damaged one.
    EXPECT_EQ(parse(std::string("Exif\0\1II*\0\x08\0\0\0", 14)), EXIF_ERR_NO_EXIF);
    // The signature is complete but just 7 of the 8 header bytes follow. From here on the block
    // counts as Exif, so the shortage is corruption.
    EXPECT_EQ(parse(std::string("Exif\0\0II*\0\x08\0\0", 13)), EXIF_ERR_CORRUPT);
}

TEST(ParseExif, ByteOrderSymmetry)
{
    // The same entries in either byte order give the same record.
    ParseOutcome intel = ParseFile(ExifJpeg(CameraBlock(ByteOrder::Intel)));
    ParseOutcome motorola = ParseFile(ExifJpeg(CameraBlock(ByteOrder::Motorola)));
    // Asserted first, because two parses failing alike could leave equal records and let the
    // comparison below pass.
    ASSERT_EQ(intel.code, EXIF_OK);
    ASSERT_EQ(motorola.code, EXIF_OK);
    EXPECT_TRUE(intel.record.m_intelByteOrder);
    // The flag is the one intended difference between the records. RecordFields has to leave it
    // out, or the comparison on the next line could not hold.
    EXPECT_FALSE(motorola.record.m_intelByteOrder);
    EXPECT_EQ(RecordFields(intel.record), RecordFields(motorola.record));
}

// Uses Motorola order; ByteOrderSymmetry carries the result over to Intel order. Doubles are
// compared exactly, so expected values that do not terminate are written as quotients that round
// the same way as the decoder's division.
TEST(ParseExif, EveryDecodedTag)
{
    // Expected values written out from CameraBlock's entries and the rules.
    const wxEXIFFile r = ParseFile(ExifJpeg(CameraBlock(ByteOrder::Motorola))).record;
    EXPECT_EQ(r.m_bitsPerSample, 8);
    EXPECT_EQ(r.m_imageDescription, "Harbour at dusk");
    EXPECT_EQ(r.m_make, "Canon");
    EXPECT_EQ(r.m_model, "Canon EOS 5D Mark III");
    EXPECT_EQ(r.m_orientation, 6);
    EXPECT_EQ(r.m_xResolution, 72.0);
    EXPECT_EQ(r.m_yResolution, 300.0);
    EXPECT_EQ(r.m_resolutionUnit, 2);
    EXPECT_EQ(r.m_software, "Firmware 1.2.3");
    EXPECT_EQ(r.m_dateTime, "2023:09:01 17:21:05");
    EXPECT_EQ(r.m_copyright, "Tyler");
    EXPECT_EQ(r.m_exposureTime, 1.0 / 125);
    EXPECT_EQ(r.m_fNumber, 5.6);
    EXPECT_EQ(r.m_exposureProgram, 2);
    EXPECT_EQ(r.m_isoSpeed, 320);
    EXPECT_EQ(r.m_dateTimeOriginal, "2023:09:01 17:21:06");
    EXPECT_EQ(r.m_dateTimeDigitized, "2023:09:01 17:21:07");
    EXPECT_EQ(r.m_shutterSpeedValue, 7.0);
    EXPECT_EQ(r.m_exposureBias, -1.0 / 3);
    EXPECT_EQ(r.m_subjectDistance, 3.7);
    EXPECT_EQ(r.m_meteringMode, 5);
    EXPECT_EQ(r.m_flashFired, 1);
    EXPECT_EQ(r.m_flashMode, 3);
    EXPECT_EQ(r.m_focalLength, 135.0);
    EXPECT_EQ(r.m_subSecTimeOriginal, "64");
    EXPECT_EQ(r.m_imageWidth, 5760u);
    EXPECT_EQ(r.m_imageHeight, 3840u);
    // About 3942.505, a quotient without a short decimal form, so it is not written as a literal.
    EXPECT_EQ(r.m_lens.focalPlaneXResolution, 5760000.0 / 1461);
    EXPECT_EQ(r.m_lens.focalPlaneYResolution, 3840000.0 / 972);
    EXPECT_EQ(r.m_lens.focalPlaneResolutionUnit, 2);
    EXPECT_EQ(r.m_focalLength35mm, 135);
    EXPECT_EQ(r.m_lens.minFocalLength, 28.0);
    EXPECT_EQ(r.m_lens.maxFocalLength, 135.0);
    EXPECT_EQ(r.m_lens.fNumberMinFocal, 3.5);
    EXPECT_EQ(r.m_lens.fNumberMaxFocal, 5.6);
    EXPECT_EQ(r.m_lens.lensMake, "Canon");
    EXPECT_EQ(r.m_lens.lensModel, "EF28-135mm f/3.5-5.6 IS USM");
    // 33 degrees, 51 minutes and 36 seconds make 33 + 0.85 + 0.01 = 33.86, negative for south.
    // Keep the order of the additions: the comparison is exact, and adding the terms differently
    // can change the last bit.
    EXPECT_EQ(r.m_gps.latitude, -(51.0 / 60 + 33 + 36.0 / 3600));
    EXPECT_EQ(r.m_gps.longitude, -(39.0 / 60 + 70));
    // Exif keeps the sign of the altitude in a separate reference tag; a negative result means
    // below sea level.
    EXPECT_EQ(r.m_gps.altitude, -12.5);
    EXPECT_EQ(r.m_gps.dateStamp, "2023:09:01");
    EXPECT_EQ(r.m_gps.dop, 2.3);
    EXPECT_EQ(r.m_gps.timeSecond, 5.0);
    // No tag fills the file name, so parsing leaves it empty.
    EXPECT_EQ(r.m_fileName, "");
}

}  // namespace
