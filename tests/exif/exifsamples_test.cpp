// Every photo of the shared sample set with its expected result: the key
// values read off the file's bytes by the rules, or the exact message.
// (exiftool's readings in samples/reference agree except where its README
// lists a legitimate difference: missing GPS prints 0, S/W negative, pointer
// types, NUL padding kept.)
#include "exif/loader.h"
#include "exif/parser.h"
#include "exif/record.h"
#include "logcapture.h"
#include "samples.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

std::string Padded(const char* text, size_t nuls)
{
    return text + std::string(nuls, '\0');
}

struct SampleCase
{
    const char* file;
    ParseResult result;
    std::string make;
    std::string model;
    uint16_t orientation;
    std::string dateTimeOriginal;
    double fNumber;
    uint16_t isoSpeed;
    double latitude;
    double longitude;
};

SampleCase Fails(const char* file, ParseResult result)
{
    return {file, result, "", "", 0, "", 0.0, 0, 0.0, 0.0};
}

const SampleCase kSamples[] = {
    // zero-byte file (1982)
    Fails("billcosta/00-empty-file.jpg", ParseResult::NoJpeg),
    // five JPEGs concatenated (Fujifilm W1, MM)
    {"billcosta/03-cat-stack.jpg", ParseResult::Ok, "FUJIFILM", "FinePix REAL 3D W1", 1,
     "2015:06:13 21:20:16", 8.0, 100, 0.0, 0.0},
    // Canon 5D Mk III II; orientation 6; LensSpecification/LensModel; FocalPlane
    {"digicam/Canon__EOS5D-MIII___K6A7946.JPG", ParseResult::Ok, "Canon", "Canon EOS 5D Mark III",
     6, "2023:09:01 17:21:05", 5.6, 320, 0.0, 0.0},
    // HP; tags 0xA432-0xA434 stored as SHORT (pre-standard use; the program must skip them)
    {"digicam/HP__Photosmart M417__HPIM0005.JPG", ParseResult::Ok, "Hewlett-Packard",
     "Photosmart M417", 1, "2021:06:25 10:16:42", 2.91, 100, 0.0, 0.0},
    // Kodak MM; ISO only in MakerNotes
    {"digicam/Kodak__DC280__KODAK_PC__DCIM__100DC280__DCP_4385.JPG", ParseResult::Ok,
     "EASTMAN KODAK COMPANY", "KODAK DC280 ZOOM DIGITAL CAMERA", 1, "2021:03:11 19:04:58", 3.0, 0,
     0.0, 0.0},
    // Make/Model/Orientation stored in the Exif IFD, none in IFD0
    {"digicam/Polaroid__PDC 640M__POL_0132.JPG", ParseResult::Ok, "", "", 0, "", 2.8, 0, 0.0, 0.0},
    // Sony ILCE-6400 II; LensSpecification/LensModel; MPF; 2.7 MB
    {"digicam/Sony__A6400__DSC00007.JPG", ParseResult::Ok, "SONY", "ILCE-6400", 1,
     "2024:07:19 09:14:31", 1.8, 100, 0.0, 0.0},
    // Sony Mavica JFIF only, no Exif (1983)
    Fails("digicam/Sony__FD88__MY_PHOTO__E-MAIL__MVC-008E.JPG", ParseResult::NoExif),
    // Casio MM; ISO only in MakerNotes
    {"exiftool/Casio2.jpg", ParseResult::Ok, "CASIO COMPUTER CO.,LTD ", "EX-Z3  ", 1,
     "2003:06:18 16:54:37", 3.9, 0, 0.0, 0.0},
    // first APP1 is an XMP extension segment (1983)
    Fails("exiftool/ExtendedXMP.jpg", ParseResult::NoExif),
    // GoPro MM; GPS N/W, altitude below sea level (ref 1)
    {"exiftool/GoPro.jpg", ParseResult::Ok, Padded("GoPro", 24), Padded("HERO6 Black", 18), 1,
     "2017:10:03 10:58:29", 2.8, 100, 40.65841919997222, -73.99335429997222},
    // Google Pixel 8 Pro II; LensMake/LensModel without LensSpecification; GPS N/W
    {"exiftool/Google.jpg", ParseResult::Ok, "Google", "Pixel 8 Pro", 1, "2023:10:06 22:53:51",
     1.68, 1160, 40.40006944444444, -3.714647222222222},
    // Olympus II (u760,S760)
    {"exiftool/Olympus2.jpg", ParseResult::Ok, "OLYMPUS IMAGING CORP.  ", "u760,S760       ", 1,
     "2007:02:16 15:09:13", 16.0, 80, 0.0, 0.0},
    // Panasonic II
    {"exiftool/Panasonic.jpg", ParseResult::Ok, "Panasonic", "DMC-FZ3", 1, "2004:08:28 15:55:46",
     4.0, 80, 0.0, 0.0},
    // Pentax MM
    {"exiftool/Pentax.jpg", ParseResult::Ok, "PENTAX Corporation ", "PENTAX K10D        ", 8,
     "2008:03:02 12:01:23", 13.0, 100, 0.0, 0.0},
    // Ricoh MM; GPS DOP; copyright
    {"exiftool/Ricoh2.jpg", ParseResult::Ok, "RICOH      ", "Caplio Pro G3  ", 1,
     "2006:05:26 11:48:48", 5.5, 125, 42.034575, -0.5075027777777777},
    // Sigma II
    {"exiftool/Sigma.jpg", ParseResult::Ok, "SIGMA", "SIGMA SD10", 1, "2003:11:27 10:31:34", 8.0,
     100, 0.0, 0.0},
    // 65 bytes, no FF D9 (1982)
    Fails("exiv2/1-string-format.jpg", ParseResult::NoJpeg),
    // PNG with eXIf chunk (non-JPEG)
    Fails("exiv2/1343_exif.png", ParseResult::NoJpeg),
    // Canon S5 IS MM; GPS N/W, altitude ref 1
    {"exiv2/FurnaceCreekInn.jpg", ParseResult::Ok, "Canon", "Canon PowerShot S5 IS", 1,
     "2008:05:08 09:54:28", 4.0, 80, 36.44833333333333, -116.85499999999999},
    // XMP first APP1 (1983)
    Fails("exiv2/exiv2-bug1040.jpg", ParseResult::NoExif),
    // Exif tags stored in IFD0, no Exif IFD
    {"exiv2/exiv2-bug479.jpg", ParseResult::Ok, "", "", 0, "", 0.0, 0, 0.0, 0.0},
    // first FF E1 inside another segment; IFD0 does not fit (1985)
    Fails("exiv2/issue_1881_poc.jpg", ParseResult::Corrupt),
    // TIFF (MM) data named .jpg (1982)
    Fails("exiv2/issue_2320_poc.jpg", ParseResult::NoJpeg),
    // APP1 reaches past the last FF D9 (1985); bad entry formats
    Fails("exiv2/issue_3455_sigma_print0x0008_empty.jpg", ParseResult::Corrupt),
    // Nikon D800 MM; MPF; GPS N/E + altitude
    {"exiv2/pr_1994_poc2.jpg", ParseResult::Ok, "NIKON CORPORATION", "NIKON D800", 1,
     "2012:10:31 14:52:33", 7.1, 200, 47.8318, 12.988056666666667},
    // Canon II; FocalPlane res; SubSec; GPS IFD holding only the version
    {"ianare/Canon_40D.jpg", ParseResult::Ok, "Canon", "Canon EOS 40D", 1, "2008:05:30 15:56:01",
     7.1, 100, 0.0, 0.0},
    // Fujifilm MM
    {"ianare/Fujifilm_FinePix_E500.jpg", ParseResult::Ok, "FUJIFILM", "FinePix E500   ", 1,
     "2006:08:17 09:24:48", 2.9, 100, 0.0, 0.0},
    // Kodak II; GPS south/east
    {"ianare/Kodak_CX7530.jpg", ParseResult::Ok, "EASTMAN KODAK COMPANY",
     "KODAK CX7530 ZOOM DIGITAL CAMERA", 1, "2005:08:13 09:47:23", 4.6, 0, -0.37129999999999996,
     36.056416666666664},
    // Nikon II; description
    {"ianare/Nikon_COOLPIX_P1.jpg", ParseResult::Ok, "NIKON", "COOLPIX P1", 1,
     "2008:03:07 09:55:46", 6.0, 50, 0.0, 0.0},
    // Samsung; copyright; odd model text
    {"ianare/Samsung_Digimax_i50_MP3.jpg", ParseResult::Ok, "Samsung Techwin",
     "<Digimax i50 MP3, Samsung #1 MP3>", 1, "2006:08:15 17:50:57", 3.5, 150, 0.0, 0.0},
    // Ricoh MM; copyright
    {"ianare/exif-org__ricoh-rdc5300.jpg", ParseResult::Ok, "RICOH      ", "RDC-5300       ", 1,
     "2000:05:31 21:50:40", 0.0, 0, 0.0, 0.0},
    // Sony MM
    {"ianare/exif-org__sony-d700.jpg", ParseResult::Ok, Padded("SONY", 1), Padded("DSC-D700", 1), 1,
     "1998:12:01 14:22:36", 0.0, 200, 0.0, 0.0},
    // Nikon P6000; GPS north/east, date/time
    {"ianare/gps__DSCN0010.jpg", ParseResult::Ok, "NIKON", "COOLPIX P6000", 1,
     "2008:10:22 16:28:39", 5.9, 64, 43.46744833333334, 11.885126666663888},
    // Apple MM; GPS north/west + altitude; LensSpecification/LensMake/LensModel; 2 MB
    {"ianare/hdr__iphone_hdr_NO.jpg", ParseResult::Ok, "Apple", "iPhone 6", 1,
     "2015:04:10 20:12:23", 2.2, 32, 40.44697222222222, -3.724752777777778},
    // XMP-only first APP1 (1983)
    Fails("ianare/invalid__image01088.jpg", ParseResult::NoExif),
    // long ImageDescription; copyright; no make
    {"ianare/long_description.jpg", ParseResult::Ok, "", "", 1, "", 0.0, 0, 0.0, 0.0},
    // MM orientation 4
    {"ianare/orientation__landscape_4.jpg", ParseResult::Ok, "", "", 4, "", 0.0, 0, 0.0, 0.0},
    // MM orientation 5, no make
    {"ianare/orientation__landscape_5.jpg", ParseResult::Ok, "", "", 5, "", 0.0, 0, 0.0, 0.0},
    // MM orientation 2
    {"ianare/orientation__portrait_2.jpg", ParseResult::Ok, "", "", 2, "", 0.0, 0, 0.0, 0.0},
    // Exif IFD pointer stored with wrong type
    {"ianare/tests__30-type_error.jpg", ParseResult::Ok, "", "", 0, "2013:07:05 03:18:27", 0.0, 0,
     0.0, 0.0},
    // empty GPS IFD; MPF APP2
    {"ianare/tests__45-gps_ifd.jpg", ParseResult::Ok, "Polyphony Digital Inc.", "Gran Turismo 5", 1,
     "2012:06:23 06:55:49", 45.0, 0, 0.0, 0.0},
    // Samsung SM-G930F MM; GPS DOP; zero-length string
    {"ianare/tests__67-0_length_string.jpg", ParseResult::Ok, "samsung", "SM-G930F", 1, "", 0.0, 0,
     51.025, 7.591944444444444},
    // Nikon D70s; LensSpecification + LensModel; GPS N/E + altitude
    {"ianare/tests__87_OSError.jpg", ParseResult::Ok, "NIKON CORPORATION", "NIKON D70s", 1,
     "2005:12:14 14:39:47", 29.0, 1000, 43.78559443333333, 11.234619433333334},
    // XMP APP1 first, Exif APP1 second: a plain search for the first FF E1 finds no Exif; exiftool
    // reads the Exif
    {"ianare/xmp__no_exif.jpg", ParseResult::Ok, "", "", 1, "", 0.0, 0, 0.0, 0.0},
    // Apple MM; GPS N/E; space in name
    {"mei/Apple iPhone 4.jpg", ParseResult::Ok, "Apple", "iPhone 4", 1, "2011:01:13 14:33:39", 2.8,
     500, 41.853, 12.488833333333334},
    // Canon stored MM; LensInfo misplaced in IFD0
    {"mei/Canon EOS REBEL T3i.jpg", ParseResult::Ok, "Canon", "Canon EOS REBEL T3i", 1,
     "2014:03:05 05:28:09", 14.0, 400, 0.0, 0.0},
    // first APP1 is Casio QVCI with length 14 (1985)
    Fails("mei/Casio QV-7000SX.jpg", ParseResult::Corrupt),
    // Fujifilm; GPS N/W without altitude; parentheses in name
    {"mei/FujiFilm FinePixS1Pro (1).jpg", ParseResult::Ok, "FUJIFILM", "FinePixS1Pro", 1,
     "2002:07:13 15:58:28", 0.640234375, 0, 54.989666666666665, -1.9141666666666666},
    // HTC MM; GPS N/E + altitude
    {"mei/HTC Desire.jpg", ParseResult::Ok, "HTC", "HTC Desire", 1, "2011:05:06 09:59:48", 0.0, 53,
     45.50066666666667, 9.110333333333333},
    // fuzzed: a stray FF E1 after the header parses as an Exif block; exiftool sees no Exif
    {"mei/ImageTestSuite__3ef05501315073d9d4e1c6b654d99ac0.jpg", ParseResult::Ok, "", "", 0, "",
     0.0, 0, 0.0, 0.0},
    // fuzzed: first FF E1 lies inside the APP0 segment (1983)
    Fails("mei/ImageTestSuite__5633ed9d0eb700d0093bf85d86a95ebf.jpg", ParseResult::NoExif),
    // fuzzed: bad TIFF magic (1985)
    Fails("mei/ImageTestSuite__8e5e74dbf9b68a322fbb9512db837329.jpg", ParseResult::Corrupt),
    // fuzzed: Exif present but no FF D9 anywhere (1982)
    Fails("mei/ImageTestSuite__fd44dc63fa7bdd12ee34fc602231ef02.jpg", ParseResult::NoJpeg),
    // Canon EOS-1D MM
    {"mei/Issue 122.jpg", ParseResult::Ok, "Canon", "Canon EOS-1D", 1, "2002:01:19 16:47:42", 2.8,
     400, 0.0, 0.0},
    // Apple iPhone XR, 2.8 KB, full lens + GPS data
    {"mei/Issue 508.jpg", ParseResult::Ok, "Apple", "iPhone XR", 0, "2020:09:02 18:52:42", 1.8, 25,
     43.85946944444444, 15.503283333333334},
    // Minolta; exposure time and F-number only in MakerNotes
    {"mei/Minolta DiMAGE 5.jpg", ParseResult::Ok, "Minolta Co., Ltd.", "DiMAGE 5", 1,
     "2001:09:01 11:14:24", 0.0, 100, 0.0, 0.0},
    // Nikon D1X II; ISO only in MakerNotes; SubSec; copyright
    {"mei/Nikon D1X.jpg", ParseResult::Ok, "NIKON CORPORATION", "NIKON D1X", 0,
     "2003:08:06 18:04:34", 4.8, 0, 0.0, 0.0},
    // non-ASCII file name, upper-case .JPG; GPS IFD without position
    {"mei/Olympus μ Digital 800.JPG", ParseResult::Ok, "Digital", "Digital Cam", 1,
     "2006:04:26 00:26:14", 7.4, 100, 0.0, 0.0},
    // trail camera, no Make; DateTimeOriginal only in MakerNotes
    {"mei/Reconyx HC500 firmware 3.3.0.jpg", ParseResult::Ok, "", "", 0, "", 0.0, 50, 0.0, 0.0},
    // no APP1 at all (1983)
    Fails("mei/Sony Cybershot (7).jpg", ParseResult::NoExif),
    // truncated: only FF D9 is the thumbnail one inside APP1 (1985); ImageDescription in ExifIFD
    Fails("mei/User Comment Encoding.jpg", ParseResult::Corrupt),
    // Xiaomi; empty GPS IFD
    {"pillow/empty_gps_ifd.jpg", ParseResult::Ok, "Xiaomi", "Redmi Note 9S", 6,
     "2020:07:27 14:46:48", 1.79, 25600, 0.0, 0.0},
    // X/Y resolution with zero denominator
    {"pillow/exif-dpi-zerodivision.jpg", ParseResult::Ok, "", "", 1, "", 0.0, 0, 0.0, 0.0},
    // GPS altitude ref 1 without position; LensSpecification 1/1/1/1
    {"pillow/exif_gps.jpg", ParseResult::Ok, "Make", "XXX-XXX", 0, "2099:09:29 10:10:10", 0.0, 0,
     0.0, 0.0},
    // Exif IFD pointer of type ASCII
    {"pillow/exif_typeerror.jpg", ParseResult::Ok, "", "", 0, "2010:07:11 13:53:00", 0.0, 0, 0.0,
     0.0},
    // MPO, Apple iPhone 14 Pro Max; lens tags
    {"pillow/frame_size.mpo", ParseResult::Ok, "Apple", "iPhone 14 Pro Max", 1,
     "2025:09:07 14:16:43", 1.78, 640, 0.0, 0.0},
    // JFIF only, no Exif (1983)
    Fails("pillow/hopper.jpg", ParseResult::NoExif),
    // II orientation 3
    {"pillow/hopper_orientation_3.jpg", ParseResult::Ok, "", "", 3, "", 0.0, 0, 0.0, 0.0},
    // II orientation 7
    {"pillow/hopper_orientation_7.jpg", ParseResult::Ok, "", "", 7, "", 0.0, 0, 0.0, 0.0},
    // II orientation 8
    {"pillow/hopper_orientation_8.jpg", ParseResult::Ok, "", "", 8, "", 0.0, 0, 0.0, 0.0},
    // first FF E1 pair lies inside an ICC APP2 segment (1983)
    Fails("pillow/icc_profile_big.jpg", ParseResult::NoExif),
    // TIFF byte order FF FF (1984)
    Fails("pillow/invalid-exif.jpg", ParseResult::ByteOrder),
    // two Exif APP1 segments
    {"pillow/multiple_exif.jpg", ParseResult::Ok, "", "", 0, "", 0.0, 0, 0.0, 0.0},
    // MPO, Nintendo 3DS, MM
    {"pillow/sugarshack.mpo", ParseResult::Ok, "Nintendo", "Nintendo 3DS", 0, "2014:03:02 14:17:39",
     0.0, 0, 0.0, 0.0},
    // APP1 length 15 (1985)
    Fails("pillow/truncated_exif_dpi.jpg", ParseResult::Corrupt),
    // no FF D9 (1982)
    Fails("pillow/truncated_jpeg.jpg", ParseResult::NoJpeg),
    // Google Pixel 6 II; GPS N/E + altitude; MPF gain map
    {"pillow/ultrahdr.jpg", ParseResult::Ok, "Google", "Pixel 6", 1, "2024:05:07 09:33:04", 1.85,
     89, 30.62765, 119.73876666666666},
};

const std::map<ParseResult, wxString> kMessages = {
    {ParseResult::NoJpeg, "EXIF PARSE ERROR - No JPEG markers, invalid JPEG file."},
    {ParseResult::NoExif, "EXIF PARSE ERROR - No EXIF header found in JPEG file."},
    {ParseResult::ByteOrder,
     "EXIF PARSE ERROR - Byte alignment specified in EXIF file unknown (not Motorola or Intel)."},
    {ParseResult::Corrupt, "EXIF PARSE ERROR - EXIF header found, but data corrupted."},
};

class SampleTest : public testing::TestWithParam<SampleCase>
{
};

TEST_P(SampleTest, ExpectedResult)
{
    REQUIRE_SAMPLES();
    const SampleCase& c = GetParam();
    LogCapture capture;
    ExifRecord record;
    const bool loaded = LoadExifRecord(SamplePath(wxString::FromUTF8(c.file)), record);
    if (c.result != ParseResult::Ok) {
        EXPECT_FALSE(loaded);
        ASSERT_EQ(capture.Errors().size(), 1u);
        EXPECT_EQ(capture.Errors()[0], kMessages.at(c.result));
        return;
    }
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(capture.Records().empty());
    EXPECT_EQ(record.make, c.make);
    EXPECT_EQ(record.model, c.model);
    EXPECT_EQ(record.orientation, c.orientation);
    EXPECT_EQ(record.dateTimeOriginal, c.dateTimeOriginal);
    EXPECT_DOUBLE_EQ(record.fNumber, c.fNumber);
    EXPECT_EQ(record.isoSpeed, c.isoSpeed);
    EXPECT_DOUBLE_EQ(record.gps.latitude, c.latitude);
    EXPECT_DOUBLE_EQ(record.gps.longitude, c.longitude);
}

INSTANTIATE_TEST_SUITE_P(Photos, SampleTest, testing::ValuesIn(kSamples));

TEST(Samples, TableCoversEveryFile)
{
    REQUIRE_SAMPLES();
    std::set<wxString> listed;
    for (const SampleCase& c : kSamples)
        listed.insert(wxString::FromUTF8(c.file));
    std::set<wxString> present;
    for (const wxString& path : SampleFiles())
        present.insert(path.Mid(SamplesDir().length() + 1));
    EXPECT_EQ(listed, present);
}

TEST(Samples, FurtherValues)
{
    REQUIRE_SAMPLES();
    wxLogNull quiet;
    const auto load = [](const char* file) {
        ExifRecord record;
        EXPECT_TRUE(LoadExifRecord(SamplePath(wxString::FromUTF8(file)), record)) << file;
        return record;
    };
    // LensSpecification, 0xA432 (stored order min focal, max focal, F at min, F at max).
    const ExifRecord nikon = load("ianare/tests__87_OSError.jpg");
    EXPECT_EQ(nikon.lens.minFocalLength, 18.0);
    EXPECT_EQ(nikon.lens.maxFocalLength, 70.0);
    EXPECT_EQ(nikon.lens.fNumberMinFocal, 3.5);
    EXPECT_EQ(nikon.lens.fNumberMaxFocal, 4.5);
    EXPECT_FALSE(nikon.lens.lensModel.empty());
    // Exposure bias stored as SRATIONAL -7/10 and +7/10.
    EXPECT_DOUBLE_EQ(load("exiftool/Olympus2.jpg").exposureBias, -0.7);
    EXPECT_DOUBLE_EQ(load("exiftool/Pentax.jpg").exposureBias, 0.7);
    // Altitude reference 1: below sea level.
    EXPECT_DOUBLE_EQ(load("exiv2/FurnaceCreekInn.jpg").gps.altitude, -14.28);
    // Resolution 72/0.
    EXPECT_EQ(load("pillow/exif-dpi-zerodivision.jpg").xResolution, 0.0);
    // Lens tags stored as SHORT are skipped.
    EXPECT_EQ(load("digicam/HP__Photosmart M417__HPIM0005.JPG").lens.minFocalLength, 0.0);
    // One underscore for the non-ASCII character of the name.
    EXPECT_EQ(load("mei/Olympus \xCE\xBC Digital 800.JPG").fileName, "Olympus _ Digital 800.JPG");
    // The first Exif APP1 of two; its description holds an FF E1 pair.
    EXPECT_EQ(load("pillow/multiple_exif.jpg").imageDescription, std::string("first\xFF\xE1\x00\x0F"
                                                                             "Exi",
                                                                             12));
    EXPECT_FALSE(load("ianare/xmp__no_exif.jpg").intelByteOrder);
    EXPECT_EQ(load("ianare/xmp__no_exif.jpg").software, "Adobe Photoshop CC (Macintosh)");
}

}  // namespace
