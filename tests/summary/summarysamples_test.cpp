// Real camera files from ../shared/samples rendered end to end: every photo
// that loads gives the 43 lines in order, and a table of values read off the
// files (their stored entries and the rendering rules) checks what they say.
#include "exif/loader.h"
#include "exif/record.h"
#include "samples.h"
#include "summaryfixtures.h"

#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/tokenzr.h>

#include <vector>

namespace {

// Splits a block at each line feed. What follows the last one counts as an element too, so
// "a\nb\n" gives "a", "b" and "".
wxArrayString Lines(const wxString& block)
{
    // The zero turns off wxSplit's escape character. With its default, a backslash, a value ending
    // in one would be joined to the line after it.
    return wxSplit(block, '\n', '\0');
}

/// The label of a line: everything up to its colon.
wxString Label(const wxString& line)
{
    // The first colon counts, since values such as 18:12:22 hold more of them. The padding before
    // the colon stays in the label, and a line without a colon is returned whole, so the empty
    // rest has an empty label.
    return line.BeforeFirst(':');
}

// Compares labels only, because the values differ from photo to photo. A line that is lost, added
// or moved shows up as a wrong count or as a label at the wrong index.
TEST(SampleSummaries, EveryPhotoThatLoadsGivesTheFortyThreeLinesInOrder)
{
    REQUIRE_SAMPLES();
    // The block of a default record has the same labels as any other, so it serves as the pattern
    // for order and count.
    const wxArrayString labels = Lines(kDefaultSummary);
    ASSERT_EQ(labels.size(), 44u);  // 43 lines and the empty rest after the last line feed

    int loaded = 0;
    for (const wxString& path : SampleFiles()) {
        // A fresh record for each file, so that no value of the photo before can show up in this
        // one.
        ExifRecord record;
        {
            // Lives only to the end of this inner block, so logging is back on before the record
            // is rendered.
            wxLogNull quiet;  // files without usable Exif report why; not the subject here
            // A file that does not load is skipped without failing the test. The count checked
            // after the loop keeps a loader that refuses too much from passing unnoticed.
            if (!LoadExifRecord(path, record))
                continue;
        }
        ++loaded;
        const wxArrayString lines = Lines(SummaryBlock(record));
        // Must be an ASSERT: the loop below indexes both arrays by the size of labels, and a
        // shorter block would be read past its end. It also ends the test at the first photo with
        // a wrong count.
        ASSERT_EQ(lines.size(), labels.size()) << path;
        // Runs to index 43, where both sides are the empty rest. The message counts lines from 1.
        for (size_t i = 0; i < labels.size(); ++i)
            EXPECT_EQ(Label(lines[i]), Label(labels[i])) << path << ", line " << i + 1;
        // The loop compared this element only up to a colon, so a rest such as ":x" would have
        // passed there. Here it must be empty, which means that the block ends with a line feed.
        EXPECT_TRUE(lines.back().empty()) << path;
    }
    // Most of the samples are readable photos (SOURCES.md).
    EXPECT_GE(loaded, 45) << "photos loaded";
}

// One photo and the lines expected of it. Lines that are not listed are not checked, so a case can
// keep to what is special about its file.
struct SampleCase
{
    // Path below the samples folder, in UTF-8 because one name has a Greek letter.
    const char* file;
    // Shown in the failure trace only; no check depends on it.
    const char* why;
    // UTF-8 as well. The label is cut from the expected line itself, so its padding must match the
    // block exactly.
    std::vector<const char*> lines;  // whole lines, found by their label
};

// Values worked out from the stored entries (types, counts and raw rationals
// as listed in reference/exiv2-raw.txt, checked against the bytes) and the
// rendering rules.
const SampleCase kCases[] = {
    {"ianare/Canon_40D.jpg",
     "Intel order; focal plane resolution; GPS IFD with version only",
     {"Camera model         : Canon EOS 40D", "Software             : GIMP 2.4.5",
      "Exposure time        : 1/160 s", "F-stop               : f/7.1",
      "Exposure program     : Manual",
      "Flash used?          : 1",  // Flash 9 = fired, mode 1
      "Flash mode           : Compulsory flash firing", "Subsecond time       : 00",
      "Focal plane XRes     : 4438.356164",  // 3888000/876
      "Focal plane YRes     : 4445.969125",  // 2592000/583
      "Focal plane ResUnit  : inch", "GPS Latitude         : 0 deg (0 deg, 0 min, 0 sec ?)",
      "GPS date/time (UTC)  : "}},
    {"ianare/Fujifilm_FinePix_E500.jpg",
     "Motorola order; model padded with spaces",
     {"Camera model         : FinePix E500   ", "XResolution          : 96",
      "EXIF Image width     : 59",
      "Exposure time        : 1/80 s",  // 10/800
      "F-stop               : f/2.9", "Exposure bias        : 0 EV",
      "Flash mode           : Compulsory flash suppression",  // Flash 16
      "Lens focal length    : 4.7 mm", "Focal plane ResUnit  : cm"}},
    {"ianare/Kodak_CX7530.jpg",
     "southern latitude, eastern longitude; sizes stored as SHORT",
     {"Camera make          : EASTMAN KODAK COMPANY", "EXIF Image width     : 100",
      "EXIF Image height    : 78", "Exposure time        : 1/250 s", "F-stop               : f/4.6",
      "ISO speed            : 0",
      "Flash mode           : Auto mode",  // Flash 24
      "Lens focal length    : 16.8 mm", "35mm focal length    : 102 mm",
      "GPS Latitude         : -0.3713 deg (0 deg, 22.278 min, 0 sec S)",
      "GPS Longitude        : 36.056417 deg (36 deg, 3.385 min, 0 sec E)",
      "GPS date/time (UTC)  : "}},
    {"ianare/hdr__iphone_hdr_NO.jpg",
     "north/west with altitude, time stamp and full lens data",
     {"Exposure time        : 1/40 s", "F-stop               : f/2.2", "ISO speed            : 32",
      "Exposure bias        : 1.32643 EV",  // SRATIONAL 2946/2221
      "Metering mode        : Spot", "Lens focal length    : 4.15 mm", "Subsecond time       : 016",
      "GPS Latitude         : 40.446972 deg (40 deg, 26 min, 49.1 sec N)",
      "GPS Longitude        : -3.724753 deg (3 deg, 43 min, 29.11 sec W)",
      "GPS Altitude         : 639.587879 m",  // 105532/165
      "GPS date/time (UTC)  : 2015:04:10 18:12:22", "Lens min focal length: 4.15 mm",
      "Lens max focal length: 4.15 mm", "Lens f-stop min      : f/2.2",
      "Lens f-stop max      : f/2.2", "Lens make            : Apple",
      "Lens model           : iPhone 6 back camera 4.15mm f/2.2"}},
    {"exiftool/GoPro.jpg",
     "texts padded with zero bytes; altitude below sea level",
     {"Image description    : DCIM\\100GOPRO\\GOPR0482.JPG", "Camera make          : GoPro",
      "Camera model         : HERO6 Black", "Exposure time        : 1/1205 s",
      "Flash used?          : 0",  // Flash 32: no flash function
      "Flash mode           : unknown", "Metering mode        : Average",
      "Subject distance     : 0 m",
      "GPS Latitude         : 40.658419 deg (40 deg, 39 min, 30.30912 sec N)",
      "GPS Longitude        : -73.993354 deg (73 deg, 59 min, 36.07548 sec W)",
      "GPS Altitude         : -3.983 m", "GPS date/time (UTC)  : 2017:10:03 14:58:14"}},
    {"ianare/gps__DSCN0010.jpg",
     "north/east; seconds of the time stamp rounded down",
     {"Camera make          : NIKON",
      "Exposure time        : 1/75 s",  // 4/300
      "F-stop               : f/5.9",
      "GPS Latitude         : 43.467448 deg (43 deg, 28 min, 2.814 sec N)",
      "GPS Longitude        : 11.885127 deg (11 deg, 53 min, 6.456 sec E)",
      "GPS Altitude         : 0 m", "GPS date/time (UTC)  : 2008:10:23 14:27:07"}},  // 724/100 s
    {"pillow/exif-dpi-zerodivision.jpg",
     "resolutions with denominator 0",
     {"Camera make          : ", "Software             : Adobe Photoshop CC 2017 (Macintosh)",
      "XResolution          : 0", "YResolution          : 0", "Resolution Unit      : inch",
      "EXIF Image width     : 200"}},
    {"digicam/Polaroid__PDC 640M__POL_0132.JPG",
     "exposure just under a second; make only in the Exif IFD",
     {"Filename             : Polaroid__PDC 640M__POL_0132.JPG", "Camera make          : ",
      "Image orientation    : Undefined", "Exposure time        : 0.992 s",
      "Exposure bias        : 1.5 EV", "Lens focal length    : 7.36 mm"}},
    {"pillow/exif_gps.jpg",
     "extreme values: 2^32-1 s exposure, latitude of count 1, altitude ref 1 alone",
     {"Bits per sample      : 24",
      "XResolution          : 4.295e+09",  // precision 3
      "Resolution Unit      : Undefined", "Exposure time        : 4.294967e+09 s",
      "Exposure bias        : -1 EV",  // 2147483647/-2147483648
      "GPS Latitude         : 0 deg (0 deg, 0 min, 0 sec ?)", "GPS Altitude         : 0 m",
      "GPS date/time (UTC)  : 1999:99:99 99:99:99 00:00:00", "Lens min focal length: 1 mm",
      "Lens f-stop max      : f/1.0", "Lens make            : LensMake"}},
    {"mei/Olympus \u03BC Digital 800.JPG",
     "non-ASCII file name; exposure without exact reciprocal",
     {"Filename             : Olympus _ Digital 800.JPG",
      "Exposure time        : 1/316 s",  // 1000/316682
      "F-stop               : f/7.4", "Exposure bias        : 15.4 EV",
      "Metering mode        : CenterWeightedAverage", "Lens focal length    : 10.04 mm"}},
};

// Loads each listed photo and compares chosen lines in full, where the test above looks at labels
// alone.
TEST(SampleSummaries, ValuesReadOffTheFiles)
{
    REQUIRE_SAMPLES();
    for (const SampleCase& c : kCases) {
        // Adds the file and its purpose to every failure in this pass of the loop, which the
        // comparisons below would not name themselves.
        SCOPED_TRACE(wxString::Format("%s (%s)", c.file, c.why));
        ExifRecord record;
        // Here a photo that does not load is a failure, and it ends the test, so the cases after
        // it are not run.
        ASSERT_TRUE(LoadExifRecord(SamplePath(wxString::FromUTF8(c.file)), record));
        const wxString block = SummaryBlock(record);
        for (const char* expectedUtf8 : c.lines) {
            const wxString expected = wxString::FromUTF8(expectedUtf8);
            // For "F-stop               : f/7.1" the search uses the part before the colon, and
            // the comparison then takes the whole line. Trailing spaces count too, as in the
            // padded model name "FinePix E500   ".
            EXPECT_EQ(LineWithLabel(block, Label(expected)), expected);
        }
    }
}

}  // namespace
