// The summary block: 43 labelled lines, every one written whatever the image
// carried, so blocks of many images line up.
#include "exiftextfield.h"
#include "exifvaluetext.h"
#include "wxexiffile.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace {

// Formatting each line as a wxString costs several times more than the rest
// of a photo's processing; the block is built as UTF-8 bytes instead and
// converted once.
class SummaryBuilder
{
public:
    SummaryBuilder() { m_utf8.reserve(2048); }

    [[gnu::format(printf, 2, 3)]] void Line(const char* format, ...)
    {
        va_list args;
        va_start(args, format);
        AppendFormatted(format, args);
        va_end(args);
    }

    /// A label followed by a text field of the record and a line feed.
    void TextLine(const char* label, const std::string& field)
    {
        m_utf8 += label;
        AppendTextField(m_utf8, field);
        m_utf8 += '\n';
    }

    wxString Text() const
    {
        // wx's UTF-8 decoder costs more than all the formatting; pure ASCII,
        // the usual case, only needs widening.
        const bool ascii = std::all_of(m_utf8.begin(), m_utf8.end(),
                                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        return ascii ? wxString(std::wstring(m_utf8.begin(), m_utf8.end()))
                     : wxString::FromUTF8(m_utf8);
    }

private:
    void AppendFormatted(const char* format, va_list args)
    {
        char line[256];
        va_list retry;
        va_copy(retry, args);
        const int length = std::vsnprintf(line, sizeof line, format, args);
        if (length >= 0 && static_cast<size_t>(length) < sizeof line)
            m_utf8.append(line, length);
        else if (length > 0)  // a line that huge values made longer
        {
            const size_t start = m_utf8.size();
            m_utf8.resize(start + length + 1);
            std::vsnprintf(&m_utf8[start], length + 1, format, retry);
            m_utf8.resize(start + length);
        }
        va_end(retry);
    }

    std::string m_utf8;
};

}  // namespace

bool wxEXIFFile::FormatSummary(wxString& text) const
{
    SummaryBuilder block;
    block.TextLine("Filename             : ", m_fileName);
    block.TextLine("Camera make          : ", m_make);
    block.TextLine("Camera model         : ", m_model);
    block.TextLine("Software             : ", m_software);
    block.TextLine("Image description    : ", m_imageDescription);
    block.Line("Image orientation    : %s\n", OrientationText(m_orientation));
    block.TextLine("Image copyright      : ", m_copyright);
    block.Line("Bits per sample      : %d\n", m_bitsPerSample);
    block.Line("XResolution          : %s\n", FormatNumber(m_xResolution, 3).c_str());
    block.Line("YResolution          : %s\n", FormatNumber(m_yResolution, 3).c_str());
    block.Line("Resolution Unit      : %s\n", ResolutionUnitText(m_resolutionUnit));
    block.Line("EXIF Image width     : %u\n", m_imageWidth);
    block.Line("EXIF Image height    : %u\n", m_imageHeight);
    block.TextLine("Image date/time      : ", m_dateTime);
    block.TextLine("Original date/time   : ", m_dateTimeOriginal);
    block.TextLine("Digitize date/time   : ", m_dateTimeDigitized);
    block.TextLine("Subsecond time       : ", m_subSecTimeOriginal);
    block.Line("Exposure time        : %s\n", ExposureTimeText(m_exposureTime).c_str());
    block.Line("F-stop               : %s\n", FNumberText(m_fNumber).c_str());
    block.Line("Exposure program     : %s\n", ExposureProgramText(m_exposureProgram));
    block.Line("ISO speed            : %d\n", m_isoSpeed);
    block.Line("Subject distance     : %s m\n", FormatNumber(m_subjectDistance, 6).c_str());
    block.Line("Exposure bias        : %s EV\n", FormatNumber(m_exposureBias, 6).c_str());
    block.Line("Flash used?          : %d\n", m_flashFired);
    block.Line("Flash returned light : %s\n", FlashReturnText(m_flashReturn).c_str());
    block.Line("Flash mode           : %s\n", FlashModeText(m_flashMode));
    block.Line("Metering mode        : %s\n", MeteringModeText(m_meteringMode));
    block.Line("Lens focal length    : %s mm\n", FormatNumber(m_focalLength, 6).c_str());
    block.Line("35mm focal length    : %u mm\n", m_focalLength35mm);
    block.Line("GPS Latitude         : %s deg (%s deg, %s min, %s sec %c)\n",
               FormatNumber(m_gps.latitude, 6).c_str(), FormatNumber(m_gps.latDegrees, 6).c_str(),
               FormatNumber(m_gps.latMinutes, 6).c_str(), FormatNumber(m_gps.latSeconds, 6).c_str(),
               m_gps.latRef);
    block.Line("GPS Longitude        : %s deg (%s deg, %s min, %s sec %c)\n",
               FormatNumber(m_gps.longitude, 6).c_str(), FormatNumber(m_gps.lonDegrees, 6).c_str(),
               FormatNumber(m_gps.lonMinutes, 6).c_str(), FormatNumber(m_gps.lonSeconds, 6).c_str(),
               m_gps.lonRef);
    block.Line("GPS Altitude         : %s m\n", FormatNumber(m_gps.altitude, 6).c_str());
    block.Line("GPS Precision (DOP)  : %s\n", FormatNumber(m_gps.dop, 6).c_str());
    block.Line("GPS date/time (UTC)  : %s\n", GpsDateTimeText(m_gps).c_str());
    block.Line("Lens min focal length: %s mm\n", FormatNumber(m_lens.minFocalLength, 6).c_str());
    block.Line("Lens max focal length: %s mm\n", FormatNumber(m_lens.maxFocalLength, 6).c_str());
    block.Line("Lens f-stop min      : %s\n", FNumberText(m_lens.fNumberMinFocal).c_str());
    block.Line("Lens f-stop max      : %s\n", FNumberText(m_lens.fNumberMaxFocal).c_str());
    block.TextLine("Lens make            : ", m_lens.lensMake);
    block.TextLine("Lens model           : ", m_lens.lensModel);
    block.Line("Focal plane XRes     : %s\n", FormatNumber(m_lens.focalPlaneXResolution, 6).c_str());
    block.Line("Focal plane YRes     : %s\n", FormatNumber(m_lens.focalPlaneYResolution, 6).c_str());
    block.Line("Focal plane ResUnit  : %s\n", ResolutionUnitText(m_lens.focalPlaneResolutionUnit));
    text = block.Text();
    return true;
}
