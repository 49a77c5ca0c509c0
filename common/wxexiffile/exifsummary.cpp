// The summary block: 43 labelled lines, every one written whatever the image
// carried, so blocks of many images line up.
#include "exiftextfield.h"
#include "exifvaluetext.h"
#include "wxexiffile.h"

#include <algorithm>
#include <string>

namespace {

// The block is built as UTF-8 bytes, each line by appending its label and
// value texts: a formatted print per line cost as much as the parse.
class SummaryBuilder
{
public:
    explicit SummaryBuilder(std::string& utf8) : m_utf8(utf8)
    {
        m_utf8.clear();
        m_utf8.reserve(2048);
    }

    /// A label, its value (with a unit when given) and a line feed.
    template <typename Value>
    void Line(const char* label, const Value& value, const char* unit = "")
    {
        m_utf8 += label;
        m_utf8 += value;
        m_utf8 += unit;
        m_utf8 += '\n';
    }

    /// A label followed by a text field of the record and a line feed.
    void TextLine(const char* label, const std::string& field)
    {
        m_utf8 += label;
        AppendTextField(m_utf8, field);
        m_utf8 += '\n';
    }

private:
    std::string& m_utf8;
};

/// "<decimal> deg (<degrees> deg, <minutes> min, <seconds> sec <reference>)"
/// The reference byte is shown as stored, decoded like a one-byte text field.
std::string GpsPositionText(double decimal, double degrees, double minutes, double seconds,
                            char reference)
{
    std::string text = FormatNumber(decimal, 6) + " deg (" + FormatNumber(degrees, 6) +
                       " deg, " + FormatNumber(minutes, 6) + " min, " +
                       FormatNumber(seconds, 6) + " sec ";
    AppendTextField(text, std::string(1, reference));
    return text + ")";
}

bool IsAscii(char c)
{
    return static_cast<unsigned char>(c) < 0x80;
}

}  // namespace

bool wxEXIFFile::FormatSummary(std::string& utf8) const
{
    SummaryBuilder block(utf8);
    block.TextLine("Filename             : ", m_fileName);
    block.TextLine("Camera make          : ", m_make);
    block.TextLine("Camera model         : ", m_model);
    block.TextLine("Software             : ", m_software);
    block.TextLine("Image description    : ", m_imageDescription);
    block.Line("Image orientation    : ", OrientationText(m_orientation));
    block.TextLine("Image copyright      : ", m_copyright);
    block.Line("Bits per sample      : ", std::to_string(m_bitsPerSample));
    block.Line("XResolution          : ", FormatNumber(m_xResolution, 3));
    block.Line("YResolution          : ", FormatNumber(m_yResolution, 3));
    block.Line("Resolution Unit      : ", ResolutionUnitText(m_resolutionUnit));
    block.Line("EXIF Image width     : ", std::to_string(m_imageWidth));
    block.Line("EXIF Image height    : ", std::to_string(m_imageHeight));
    block.TextLine("Image date/time      : ", m_dateTime);
    block.TextLine("Original date/time   : ", m_dateTimeOriginal);
    block.TextLine("Digitize date/time   : ", m_dateTimeDigitized);
    block.TextLine("Subsecond time       : ", m_subSecTimeOriginal);
    block.Line("Exposure time        : ", ExposureTimeText(m_exposureTime));
    block.Line("F-stop               : ", FNumberText(m_fNumber));
    block.Line("Exposure program     : ", ExposureProgramText(m_exposureProgram));
    block.Line("ISO speed            : ", std::to_string(m_isoSpeed));
    block.Line("Subject distance     : ", FormatNumber(m_subjectDistance, 6), " m");
    block.Line("Exposure bias        : ", FormatNumber(m_exposureBias, 6), " EV");
    block.Line("Flash used?          : ", std::to_string(m_flashFired));
    block.Line("Flash returned light : ", FlashReturnText(m_flashReturn));
    block.Line("Flash mode           : ", FlashModeText(m_flashMode));
    block.Line("Metering mode        : ", MeteringModeText(m_meteringMode));
    block.Line("Lens focal length    : ", FormatNumber(m_focalLength, 6), " mm");
    block.Line("35mm focal length    : ", std::to_string(m_focalLength35mm), " mm");
    block.Line("GPS Latitude         : ", GpsPositionText(m_gps.latitude, m_gps.latDegrees,
                                                          m_gps.latMinutes, m_gps.latSeconds,
                                                          m_gps.latRef));
    block.Line("GPS Longitude        : ", GpsPositionText(m_gps.longitude, m_gps.lonDegrees,
                                                          m_gps.lonMinutes, m_gps.lonSeconds,
                                                          m_gps.lonRef));
    block.Line("GPS Altitude         : ", FormatNumber(m_gps.altitude, 6), " m");
    block.Line("GPS Precision (DOP)  : ", FormatNumber(m_gps.dop, 6));
    block.Line("GPS date/time (UTC)  : ", GpsDateTimeText(m_gps));
    block.Line("Lens min focal length: ", FormatNumber(m_lens.minFocalLength, 6), " mm");
    block.Line("Lens max focal length: ", FormatNumber(m_lens.maxFocalLength, 6), " mm");
    block.Line("Lens f-stop min      : ", FNumberText(m_lens.fNumberMinFocal));
    block.Line("Lens f-stop max      : ", FNumberText(m_lens.fNumberMaxFocal));
    block.TextLine("Lens make            : ", m_lens.lensMake);
    block.TextLine("Lens model           : ", m_lens.lensModel);
    block.Line("Focal plane XRes     : ", FormatNumber(m_lens.focalPlaneXResolution, 6));
    block.Line("Focal plane YRes     : ", FormatNumber(m_lens.focalPlaneYResolution, 6));
    block.Line("Focal plane ResUnit  : ", ResolutionUnitText(m_lens.focalPlaneResolutionUnit));
    return true;
}

bool wxEXIFFile::FormatSummary(wxString& text) const
{
    std::string utf8;
    if (!FormatSummary(utf8))
        return false;
    // wx's UTF-8 decoder costs more than all the rendering; pure ASCII, the
    // usual case, only needs widening.
    const bool ascii = std::all_of(utf8.begin(), utf8.end(), IsAscii);
    text = ascii ? wxString(std::wstring(utf8.begin(), utf8.end())) : wxString::FromUTF8(utf8);
    return true;
}
