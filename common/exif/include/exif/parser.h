// The parser: a JPEG file image in, the EXIF record and a named result out.
#pragma once

#include "exif/record.h"

#include <cstdint>

/// How a parse ended. The numbers of the failures are the codes users and
/// the regression inputs have always seen.
enum class ParseResult
{
    Ok = 0,
    NoJpeg = 1982,     ///< no JPEG start marker, or no end marker
    NoExif = 1983,     ///< no APP1 Exif segment
    ByteOrder = 1984,  ///< TIFF byte order neither "II" nor "MM"
    Corrupt = 1985     ///< Exif header found, but the data is inconsistent
};

/// Locates the Exif block in a whole JPEG file image and parses it into the
/// record. Once the image's start and end markers are found, the record is
/// reset first; a failure after that leaves what was decoded before it.
ParseResult ParseJpeg(const unsigned char* data, uint32_t size, ExifRecord& record);

/// The result's name as the regression inputs write it ("Ok", "NoExif");
/// nullptr for a value that is none of the results.
const char* ParseResultName(ParseResult result);

/// The text of a failure as the program reports it ("No EXIF header found
/// in JPEG file."); an empty text for Ok, nullptr for a value that is none
/// of the results. Wide, so that the many messages of a batch of failed
/// files need no conversion through the locale.
const wchar_t* ParseResultMessage(ParseResult result);
