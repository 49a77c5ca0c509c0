/*
 * Turns stored EXIF numbers into the texts of the summary. The code tables return string literals,
 * which callers must not free, and give a fallback word for codes they don't list. The numeric
 * texts go through DecimalText, which keeps them independent of the locale, while the GPS text
 * combines the date stamp, converted to UTF-8, with a time rounded to whole seconds.
 */
#include "exifvaluetext.h"

#include "exif/record.h"
#include "exiftextfield.h"

#include <charconv>
#include <cmath>
#include <cstdio>

const char* OrientationText(uint16_t code)
{
    // The words name where the stored row 0 and column 0 lie in the upright picture, in that
    // order: code 6 has row 0 at the right and column 0 at the top.
    switch (code) {
    case 1:
        return "Top left";
    case 2:
        return "Top right";
    case 3:
        return "Bottom right";
    case 4:
        return "Bottom left";
    case 5:
        return "Left top";
    case 6:
        return "Right top";
    case 7:
        return "Right bottom";
    case 8:
        return "Left bottom";
    default:
        return "Undefined";
    }
}

const char* ResolutionUnitText(uint16_t code)
{
    switch (code) {
    case 2:
        return "inch";
    case 3:
        return "cm";
    case 4:
        return "mm";
    case 5:
        return "micron";
    default:
        return "Undefined";
    }
}

const char* ExposureProgramText(uint16_t code)
{
    switch (code) {
    case 1:
        return "Manual";
    case 2:
        return "Normal program";
    case 3:
        return "Aperture Priority";
    case 4:
        return "Shutter Priority";
    case 5:
        return "Creative program (biased toward depth of field)";
    case 6:
        return "Action program (biased toward fast shutter speed)";
    case 7:
        return "Portrait mode (for closeup photos with the background out of focus)";
    case 8:
        return "Landscape mode (for landscape photos with the background in focus)";
    default:
        return "Not defined";
    }
}

const char* MeteringModeText(uint16_t code)
{
    switch (code) {
    case 1:
        return "Average";
    case 2:
        return "CenterWeightedAverage";
    case 3:
        return "Spot";
    case 4:
        return "Multi-Spot";
    case 5:
        return "Multi-Segment";
    case 6:
        return "Partial";
    case 255:
        return "Other";
    default:
        return "unknown";
    }
}

const char* FlashModeText(uint16_t mode)
{
    // Expects the two bits already shifted down, as SetFlash stores them, so 0 is the one value
    // from there that gives "unknown".
    switch (mode) {
    case 1:
        return "Compulsory flash firing";
    case 2:
        return "Compulsory flash suppression";
    case 3:
        return "Auto mode";
    default:
        return "unknown";
    }
}

std::string FlashReturnText(uint16_t status)
{
    switch (status) {
    case 2:
        return "Return light not detected";
    case 3:
        return "Return light detected";
    default:
        return std::to_string(status);
    }
}

namespace {

// The digits printf's %.*f and %.*e give in the C locale, whatever locale the
// program runs in (a wxLocale may switch the decimal point to a comma), and at
// a fraction of printf's cost.
std::string DecimalText(double value, std::chars_format format, int precision)
{
    char buffer[512];  // room for any double with the few decimals used here
    const std::to_chars_result end =
        std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
    // to_chars writes no terminating NUL, so the string is built from the end pointer. If the
    // number did not fit, the result is empty.
    return std::string(buffer, end.ec == std::errc() ? end.ptr : buffer);
}

}  // namespace

std::string FormatNumber(double value, int precision)
{
    // Zero is handled first because it would otherwise count as below 0.001 and come out in
    // exponent form.
    if (value == 0.0)
        return "0";

    const double magnitude = std::fabs(value);
    // Both limits themselves stay in fixed notation. With precision 6, 0.0005 gives
    // "5.000000e-04".
    if (magnitude < 0.001 || magnitude > 1e7)
        return DecimalText(value, std::chars_format::scientific, precision);

    std::string text = DecimalText(value, std::chars_format::fixed, precision);
    // Without a decimal point the zeros are significant, and trimming would turn "100" into "1".
    // With precision 6, 72 goes from "72.000000" through "72." to "72", and 2.5 ends as "2.5".
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    return text;
}

std::string FNumberText(double fNumber)
{
    return "f/" + DecimalText(fNumber, std::chars_format::fixed, 1);
}

std::string ExposureTimeText(double seconds)
{
    // Zero seconds gives an infinite reciprocal, which the next test catches before any rounding.
    const double reciprocal = 1.0 / seconds;
    if (!std::isfinite(reciprocal))
        return "1/0 s";

    // 1/99 s is stored as a rational whose reciprocal comes out a hair below 99.
    const double nearest = std::round(reciprocal);
    // The tolerance grows with the denominator. 1 s counts as exact and gives "1/1 s", while 0.6 s
    // has the reciprocal 1.67 and is written as "0.6 s".
    const bool exactFraction = nearest >= 1.0 && std::fabs(reciprocal - nearest) <= 1e-9 * nearest;
    if (!exactFraction && seconds > 0.5)
        return FormatNumber(seconds, 6) + " s";

    // Inexact times up to 0.5 s have their denominator cut, not rounded: 0.4 s has the reciprocal
    // 2.5 and gives "1/2 s".
    const double denominator = exactFraction ? nearest : std::trunc(reciprocal);
    return "1/" + DecimalText(denominator, std::chars_format::fixed, 0) + " s";
}

std::string GpsDateTimeText(const ExifGpsInfo& gps)
{
    std::string text;
    AppendTextField(text, gps.dateStamp);
    // A date without a time still prints " 00:00:00"; the text is left out only when both are
    // missing.
    const bool hasTime = gps.timeHour > 0 || gps.timeMinute > 0 || gps.timeSecond > 0;
    if (gps.dateStamp.empty() && !hasTime)
        return text;

    // Halves are rounded up by hand because printf typically rounds ties to even: 12.5 becomes 13
    // here, where %.0f would give 12.
    double second = std::floor(gps.timeSecond);
    if (gps.timeSecond - second >= 0.5)
        second += 1;
    char buffer[1024];  // room for three of any double as whole numbers
    // Hours and minutes are floored first, or %.0f would round 10.7 minutes up to 11. With no
    // decimals printed, the locale's decimal point cannot appear.
    std::snprintf(buffer, sizeof buffer, " %02.0f:%02.0f:%02.0f", std::floor(gps.timeHour),
                  std::floor(gps.timeMinute), second);
    return text + buffer;
}
