/*
 * Turns a decoded EXIF record into name and text pairs that tests can compare and print, and
 * builds the TIFF block of a typical camera photo for them to parse. One constant table ties each
 * field name to a function that reads the member as text. RecordFields walks that table from top
 * to bottom, while FieldsNamedIn follows the caller's list and looks up each name in it. Both
 * share the same converters, so equal values give equal text.
 */
#include "exiftestutil.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

struct RecordField
{
    const char* name;
    std::string (*text)(const wxEXIFFile&);
};

// A NUL character gives a string of length one, not an empty one, so expected text for such a
// field must hold the NUL too.
std::string Character(char c)
{
    return std::string(1, c);
}

// Every member of the record, in declaration order; the macros make each
// field's name its member's, so the two cannot drift apart.
#define TEXT(member) {#member, [](const wxEXIFFile& r) { return r.m_##member; }}
// NumberText takes a double, so flags and integers are converted on the way in: true becomes "1".
#define NUMBER(member) {#member, [](const wxEXIFFile& r) { return NumberText(r.m_##member); }}
#define GPS(member, as) {"gps." #member, [](const wxEXIFFile& r) { return as(r.m_gps.member); }}
#define LENS(member, as) {"lens." #member, [](const wxEXIFFile& r) { return as(r.m_lens.member); }}
std::string Same(const std::string& text) { return text; }

const RecordField kFields[] = {
    NUMBER(intelByteOrder),
    TEXT(imageDescription), TEXT(make), TEXT(model), NUMBER(orientation), NUMBER(bitsPerSample),
    TEXT(software), TEXT(dateTime), TEXT(dateTimeOriginal), TEXT(dateTimeDigitized),
    TEXT(subSecTimeOriginal), TEXT(copyright), NUMBER(exposureTime), NUMBER(fNumber),
    NUMBER(exposureProgram), NUMBER(isoSpeed), NUMBER(shutterSpeedValue), NUMBER(exposureBias),
    NUMBER(subjectDistance), NUMBER(focalLength), NUMBER(focalLength35mm), NUMBER(flashFired),
    NUMBER(flashReturn), NUMBER(flashMode), NUMBER(meteringMode), NUMBER(imageWidth),
    NUMBER(imageHeight), TEXT(fileName), NUMBER(xResolution), NUMBER(yResolution),
    NUMBER(resolutionUnit), NUMBER(flashNoFunction), NUMBER(flashRedEye),
    GPS(latitude, NumberText), GPS(longitude, NumberText), GPS(altitude, NumberText),
    GPS(altitudeRef, NumberText), GPS(dop, NumberText), GPS(dateStamp, Same),
    GPS(timeHour, NumberText), GPS(timeMinute, NumberText), GPS(timeSecond, NumberText),
    GPS(latDegrees, NumberText), GPS(latMinutes, NumberText), GPS(latSeconds, NumberText),
    GPS(latRef, Character), GPS(lonDegrees, NumberText), GPS(lonMinutes, NumberText),
    GPS(lonSeconds, NumberText), GPS(lonRef, Character), GPS(latitudeRead, NumberText),
    GPS(longitudeRead, NumberText), GPS(altitudeRead, NumberText),
    LENS(fNumberMinFocal, NumberText), LENS(fNumberMaxFocal, NumberText),
    LENS(minFocalLength, NumberText), LENS(maxFocalLength, NumberText),
    LENS(focalPlaneXResolution, NumberText), LENS(focalPlaneYResolution, NumberText),
    LENS(focalPlaneResolutionUnit, NumberText), LENS(lensMake, Same), LENS(lensModel, Same),
};
#undef TEXT
#undef NUMBER
#undef GPS
#undef LENS

}  // namespace

std::string NumberText(double value)
{
    // Whole numbers in full; others with %g at the lowest precision that
    // reads back exactly: "0.004", not 0.0040000000000000001.
    char text[32];
    // Without this branch 5760000 would come out as "5.76e+06". The 1e15 limit keeps the text to
    // 15 digits and a sign, well inside the buffer.
    if (value == std::trunc(value) && std::fabs(value) < 1e15) {
        std::snprintf(text, sizeof text, "%.0f", value);
        return text;
    }
    // 5.6 gives "6" at precision 1, which reads back as 6, then "5.6" at precision 2, which
    // matches. Seventeen digits are enough for any finite double; NaN equals nothing, so it runs
    // through all the rounds and keeps the last text.
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(text, sizeof text, "%.*g", precision, value);
        if (std::strtod(text, nullptr) == value)
            break;
    }
    return text;
}

FieldTexts RecordFields(const wxEXIFFile& record)
{
    // Byte order is left out so that the same photo built in Intel and Motorola order gives equal
    // lists.
    FieldTexts fields;
    for (const RecordField& field : kFields)
        if (std::string(field.name) != "intelByteOrder")
            fields.emplace_back(field.name, field.text(record));
    return fields;
}

FieldTexts FieldsNamedIn(const wxEXIFFile& record, const FieldTexts& expected)
{
    FieldTexts fields;
    for (const auto& [name, text] : expected) {
        // A misspelt name keeps this text and so fails the comparison instead of dropping out of
        // it.
        std::string actual = "(no such field)";
        for (const RecordField& field : kFields)
            if (name == field.name)
                actual = field.text(record);
        fields.emplace_back(name, actual);
    }
    return fields;
}

// Callers edit the returned block: one replaces the 0x010F entry in ifd0, another clears gps and
// appends its own 0x8825 pointer. Tags ascend within each directory, and 0x8825 still sorts after
// the last one here.
TiffBlock CameraBlock(ByteOrder order)
{
    TiffBlock tiff(order);
    // The three date tags lie one second apart, 05 here and 06 and 07 in the Exif directory, so a
    // mix-up shows.
    tiff.ifd0 = {
        Short(0x0102, {8, 8, 8}),
        Ascii(0x010E, "Harbour at dusk"),
        Ascii(0x010F, "Canon"),
        Ascii(0x0110, "Canon EOS 5D Mark III"),
        Short(0x0112, {6}),
        Rational(0x011A, {{72, 1}}),
        Rational(0x011B, {{300, 1}}),
        Short(0x0128, {2}),
        Ascii(0x0131, "Firmware 1.2.3"),
        Ascii(0x0132, "2023:09:01 17:21:05"),
        Ascii(0x8298, "Tyler"),
    };
    // Flash 0x0019 is binary 11001: bit 0 set means fired, bits 1-2 give return 0 and bits 3-4
    // give mode 3.
    tiff.exif = {
        Rational(0x829A, {{1, 125}}),
        Rational(0x829D, {{56, 10}}),
        Short(0x8822, {2}),
        Short(0x8827, {320}),
        Ascii(0x9003, "2023:09:01 17:21:06"),
        Ascii(0x9004, "2023:09:01 17:21:07"),
        SRational(0x9201, {{458752, 65536}}),
        SRational(0x9204, {{-1, 3}}),
        Rational(0x9206, {{37, 10}}),
        Short(0x9207, {5}),
        Short(0x9209, {0x0019}),
        Rational(0x920A, {{135, 1}}),
        Ascii(0x9291, "64"),
        Long(0xA002, {5760}),
        Short(0xA003, {3840}),
        Rational(0xA20E, {{5760000, 1461}}),
        Rational(0xA20F, {{3840000, 972}}),
        Short(0xA210, {2}),
        Short(0xA405, {135}),
        Rational(0xA432, {{28, 1}, {135, 1}, {35, 10}, {56, 10}}),
        Ascii(0xA433, "Canon"),
        Ascii(0xA434, "EF28-135mm f/3.5-5.6 IS USM"),
    };
    // Latitude is 33 + 51/60 + 36/3600 = 33.86, negative for S; longitude is 70.65, negative for
    // W. Altitude reference 1 turns 12.5 into -12.5.
    tiff.gps = {
        Ascii(0x0001, "S"),
        Rational(0x0002, {{33, 1}, {51, 1}, {3600, 100}}),
        Ascii(0x0003, "W"),
        Rational(0x0004, {{70, 1}, {39, 1}, {0, 1}}),
        Bytes(0x0005, TIFF_BYTE, std::string(1, '\x01')),
        Rational(0x0006, {{125, 10}}),
        Rational(0x0007, {{17, 1}, {21, 1}, {5, 1}}),
        Rational(0x000B, {{23, 10}}),
        Ascii(0x001D, "2023:09:01"),
    };
    return tiff;
}
