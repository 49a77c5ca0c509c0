// The words and number texts of the summary: coded EXIF values in words, the
// number formatter, the exposure time and the GPS date and time. Results are
// UTF-8 (the tables plain ASCII) so the summary can be built in one buffer.
#pragma once

#include <cstdint>
#include <string>

struct ExifGpsInfo;

const char* OrientationText(uint16_t code);
/// Used for both the image and the focal plane resolution unit.
const char* ResolutionUnitText(uint16_t code);
const char* ExposureProgramText(uint16_t code);
const char* MeteringModeText(uint16_t code);
/// mode: flash bits 3 and 4.
const char* FlashModeText(uint16_t mode);
/// status: flash bits 1 and 2; 0 and 1 print as the number.
std::string FlashReturnText(uint16_t status);

/// Fixed notation without trailing zeros; exponent form (mantissa kept whole)
/// below 0.001 and above 1e7. precision: decimals, 1 or more.
std::string FormatNumber(double value, int precision);

/// "f/2.8": one decimal, so a missing F-number shows as "f/0.0".
std::string FNumberText(double fNumber);

/// "1/N s" for exposures of 1 s and shorter, the seconds for longer ones;
/// "1/0 s" when no exposure time is stored.
std::string ExposureTimeText(double seconds);

/// The GPS date stamp followed by " hh:mm:ss", or empty when neither a date
/// nor a time other than midnight is stored. Not normalised (59.5 s gives 60).
std::string GpsDateTimeText(const ExifGpsInfo& gps);
