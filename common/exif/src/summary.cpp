// The summary block: 43 labelled lines, every one written whatever the image
// carried, so blocks of many images line up.
#include "exif/summary.h"
#include "exif/record.h"
#include "exif/summarylines.h"
#include "exiftextfield.h"
#include "exifvaluetext.h"

#include <algorithm>
#include <cassert>
#include <string>

namespace {

/// "<decimal> deg (<degrees> deg, <minutes> min, <seconds> sec <reference>)"
/// The reference byte is shown as stored, decoded like a one-byte text field.
void AppendGpsPosition(std::string& utf8, double decimal, double degrees, double minutes,
                       double seconds, char reference)
{
    utf8 += FormatNumber(decimal, 6);
    utf8 += " deg (";
    utf8 += FormatNumber(degrees, 6);
    utf8 += " deg, ";
    utf8 += FormatNumber(minutes, 6);
    utf8 += " min, ";
    utf8 += FormatNumber(seconds, 6);
    utf8 += " sec ";
    // The count of 1 makes a one-byte string whatever the byte is, so a NUL reference also reaches
    // AppendTextField as one stored byte and not as an empty text.
    AppendTextField(utf8, std::string(1, reference));
    utf8 += ')';
}

/// A measured value with six decimals at most, and its unit.
void AppendMeasure(std::string& utf8, double value, const char* unit)
{
    utf8 += FormatNumber(value, 6);
    // The unit must bring its own leading space, as " EV" does, since nothing is put between it
    // and the number.
    utf8 += unit;
}

using Record = ExifRecord;
using Text = std::string;

// One row of the table below. Its index is the line number that the public functions take, so
// moving a row renumbers the lines for every caller. appendValue is a plain function pointer, so
// the lambdas in the table cannot capture anything: the record and the buffer reach them as
// arguments.
struct SummaryLine
{
    // Padded to 23 characters, so that the values start in one column: "Filename" is followed by
    // 13 spaces before its colon, "Lens min focal length" by none. A new label has to keep that
    // width.
    const char* label;
    bool photoText;  ///< the value begins with text from the photo or its name
    void (*appendValue)(const Record& record, Text& utf8);
};

// Names for the photoText flag. Only the start of the value counts: a GPS position ends with a
// reference byte from the photo, yet it is marked kOwnText because it begins with a formatted
// number.
constexpr bool kPhotoText = true;
constexpr bool kOwnText = false;

// Each value is appended straight into the caller's buffer: a formatted print
// per line cost as much as the parse.
const SummaryLine kLines[kSummaryLineCount] = {
    {"Filename             : ", kPhotoText,
     [](const Record& r, Text& v) { AppendTextField(v, r.fileName); }},
    {"Camera make          : ", kPhotoText,
     [](const Record& r, Text& v) { AppendTextField(v, r.make); }},
    {"Camera model         : ", kPhotoText,
     [](const Record& r, Text& v) { AppendTextField(v, r.model); }},
    {"Software             : ", kPhotoText,
     [](const Record& r, Text& v) { AppendTextField(v, r.software); }},
    {"Image description    : ", kPhotoText,
     [](const Record& r, Text& v) { AppendTextField(v, r.imageDescription); }},
    {"Image orientation    : ", kOwnText,
     [](const Record& r, Text& v) { v += OrientationText(r.orientation); }},
    {"Image copyright      : ", kPhotoText,
     [](const Record& r, Text& v) { AppendTextField(v, r.copyright); }},
    {"Bits per sample      : ", kOwnText,
     [](const Record& r, Text& v) { v += std::to_string(r.bitsPerSample); }},
    {"XResolution          : ", kOwnText,
     [](const Record& r, Text& v) { v += FormatNumber(r.xResolution, 3); }},
    {"YResolution          : ", kOwnText,
     [](const Record& r, Text& v) { v += FormatNumber(r.yResolution, 3); }},
    {"Resolution Unit      : ", kOwnText,
     [](const Record& r, Text& v) { v += ResolutionUnitText(r.resolutionUnit); }},
    {"EXIF Image width     : ", kOwnText,
     [](const Record& r, Text& v) { v += std::to_string(r.imageWidth); }},
    {"EXIF Image height    : ", kOwnText,
     [](const Record& r, Text& v) { v += std::to_string(r.imageHeight); }},
    {"Image date/time      : ", kPhotoText,
     [](const Record& r, Text& v) { AppendTextField(v, r.dateTime); }},
    {"Original date/time   : ", kPhotoText,
     [](const Record& r, Text& v) { AppendTextField(v, r.dateTimeOriginal); }},
    {"Digitize date/time   : ", kPhotoText,
     [](const Record& r, Text& v) { AppendTextField(v, r.dateTimeDigitized); }},
    {"Subsecond time       : ", kPhotoText,
     [](const Record& r, Text& v) { AppendTextField(v, r.subSecTimeOriginal); }},
    {"Exposure time        : ", kOwnText,
     [](const Record& r, Text& v) { v += ExposureTimeText(r.exposureTime); }},
    {"F-stop               : ", kOwnText,
     [](const Record& r, Text& v) { v += FNumberText(r.fNumber); }},
    {"Exposure program     : ", kOwnText,
     [](const Record& r, Text& v) { v += ExposureProgramText(r.exposureProgram); }},
    {"ISO speed            : ", kOwnText,
     [](const Record& r, Text& v) { v += std::to_string(r.isoSpeed); }},
    {"Subject distance     : ", kOwnText,
     [](const Record& r, Text& v) { AppendMeasure(v, r.subjectDistance, " m"); }},
    {"Exposure bias        : ", kOwnText,
     [](const Record& r, Text& v) { AppendMeasure(v, r.exposureBias, " EV"); }},
    {"Flash used?          : ", kOwnText,
     [](const Record& r, Text& v) { v += std::to_string(r.flashFired); }},
    {"Flash returned light : ", kOwnText,
     [](const Record& r, Text& v) { v += FlashReturnText(r.flashReturn); }},
    {"Flash mode           : ", kOwnText,
     [](const Record& r, Text& v) { v += FlashModeText(r.flashMode); }},
    {"Metering mode        : ", kOwnText,
     [](const Record& r, Text& v) { v += MeteringModeText(r.meteringMode); }},
    {"Lens focal length    : ", kOwnText,
     [](const Record& r, Text& v) { AppendMeasure(v, r.focalLength, " mm"); }},
    {"35mm focal length    : ", kOwnText,
     [](const Record& r, Text& v) { v += std::to_string(r.focalLength35mm) + " mm"; }},
    {"GPS Latitude         : ", kOwnText,
     [](const Record& r, Text& v) {
         // The decimal position and the degrees, minutes and seconds are separate fields of the
         // record; neither form is worked out from the other here.
         const ExifGpsInfo& g = r.gps;
         AppendGpsPosition(v, g.latitude, g.latDegrees, g.latMinutes, g.latSeconds, g.latRef);
     }},
    {"GPS Longitude        : ", kOwnText,
     [](const Record& r, Text& v) {
         const ExifGpsInfo& g = r.gps;
         AppendGpsPosition(v, g.longitude, g.lonDegrees, g.lonMinutes, g.lonSeconds, g.lonRef);
     }},
    {"GPS Altitude         : ", kOwnText,
     [](const Record& r, Text& v) { AppendMeasure(v, r.gps.altitude, " m"); }},
    {"GPS Precision (DOP)  : ", kOwnText,
     [](const Record& r, Text& v) { v += FormatNumber(r.gps.dop, 6); }},
    {"GPS date/time (UTC)  : ", kPhotoText,
     [](const Record& r, Text& v) { v += GpsDateTimeText(r.gps); }},
    {"Lens min focal length: ", kOwnText,
     [](const Record& r, Text& v) { AppendMeasure(v, r.lens.minFocalLength, " mm"); }},
    {"Lens max focal length: ", kOwnText,
     [](const Record& r, Text& v) { AppendMeasure(v, r.lens.maxFocalLength, " mm"); }},
    {"Lens f-stop min      : ", kOwnText,
     [](const Record& r, Text& v) { v += FNumberText(r.lens.fNumberMinFocal); }},
    {"Lens f-stop max      : ", kOwnText,
     [](const Record& r, Text& v) { v += FNumberText(r.lens.fNumberMaxFocal); }},
    {"Lens make            : ", kPhotoText,
     [](const Record& r, Text& v) { AppendTextField(v, r.lens.lensMake); }},
    {"Lens model           : ", kPhotoText,
     [](const Record& r, Text& v) { AppendTextField(v, r.lens.lensModel); }},
    {"Focal plane XRes     : ", kOwnText,
     [](const Record& r, Text& v) { v += FormatNumber(r.lens.focalPlaneXResolution, 6); }},
    {"Focal plane YRes     : ", kOwnText,
     [](const Record& r, Text& v) { v += FormatNumber(r.lens.focalPlaneYResolution, 6); }},
    {"Focal plane ResUnit  : ", kOwnText,
     [](const Record& r, Text& v) { v += ResolutionUnitText(r.lens.focalPlaneResolutionUnit); }},
};

// The single way into the table for the functions that take a line number. Valid numbers run from
// 0 to kSummaryLineCount - 1; keeping to them is the caller's duty, as the assert is compiled out
// when NDEBUG is defined.
const SummaryLine& Line(int line)
{
    assert(line >= 0 && line < kSummaryLineCount);
    return kLines[line];
}

bool IsAscii(char c)
{
    // Where char is signed, the byte 0xC3 is -61 and would pass as less than 0x80 without the
    // cast.
    return static_cast<unsigned char>(c) < 0x80;
}

}  // namespace

// Returns the label with its padding, colon and final space. It points to a string literal, so it
// stays valid for the whole run and must not be freed.
const char* SummaryLineLabel(int line)
{
    return Line(line).label;
}

std::string SummaryLineName(int line)
{
    std::string name = Line(line).label;
    // Cuts after the last character that is neither a space nor a colon, so "ISO speed
    // : " becomes "ISO speed"; spaces inside the name stay. A label of nothing but spaces and
    // colons would give an empty name, as npos + 1 wraps to 0.
    name.erase(name.find_last_not_of(" :") + 1);
    return name;
}

// The answer belongs to the line and not to a record: it is the same when the photo left the field
// empty.
bool SummaryLineShowsPhotoText(int line)
{
    return Line(line).photoText;
}

// Appends the bare value, without label or line feed, and keeps what the buffer already holds.
// RenderSummary calls the same row functions, so a value reads the same in both.
void AppendSummaryValue(const ExifRecord& record, int line, std::string& utf8)
{
    Line(line).appendValue(record, utf8);
}

std::string RenderSummary(const ExifRecord& record)
{
    std::string utf8;
    // The 43 labels and line feeds take 43 * 24 = 1032 bytes, which leaves about 1000 for the
    // values. Longer texts only make the string grow.
    utf8.reserve(2048);
    for (const SummaryLine& line : kLines) {
        utf8 += line.label;
        line.appendValue(record, utf8);
        utf8 += '\n';
    }
    return utf8;
}

wxString SummaryText(const std::string& utf8)
{
    // wx's UTF-8 decoder costs more than all the rendering; pure ASCII, the
    // usual case, only needs widening.
    const bool ascii = std::all_of(utf8.begin(), utf8.end(), IsAscii);
    // Copying byte by byte is right only below 0x80, where a UTF-8 byte equals its code point; "é"
    // is stored as C3 A9 and would turn into two wrong characters. A single such byte sends the
    // whole text through FromUTF8, which returns an empty string when the input is not valid
    // UTF-8.
    return ascii ? wxString(std::wstring(utf8.begin(), utf8.end())) : wxString::FromUTF8(utf8);
}
