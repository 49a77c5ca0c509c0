#include "recordfields.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

struct RecordField
{
    const char* name;
    std::string (*text)(const wxEXIFFile&);
};

std::string Character(char c)
{
    return std::string(1, c);
}

// Every member of the record, in declaration order; the macros make each
// field's name its member's, so the two cannot drift apart.
#define TEXT(member)                                                                               \
    {                                                                                              \
#member, [](const wxEXIFFile& r) { return r.m_##member; }                                  \
    }
#define NUMBER(member)                                                                             \
    {                                                                                              \
#member, [](const wxEXIFFile& r) { return NumberText(r.m_##member); }                      \
    }
#define GPS(member, as)                                                                            \
    {                                                                                              \
        "gps." #member, [](const wxEXIFFile& r) { return as(r.m_gps.member); }                     \
    }
#define LENS(member, as)                                                                           \
    {                                                                                              \
        "lens." #member, [](const wxEXIFFile& r) { return as(r.m_lens.member); }                   \
    }
std::string Same(const std::string& text)
{
    return text;
}

const RecordField kFields[] = {
    NUMBER(intelByteOrder),
    TEXT(imageDescription),
    TEXT(make),
    TEXT(model),
    NUMBER(orientation),
    NUMBER(bitsPerSample),
    TEXT(software),
    TEXT(dateTime),
    TEXT(dateTimeOriginal),
    TEXT(dateTimeDigitized),
    TEXT(subSecTimeOriginal),
    TEXT(copyright),
    NUMBER(exposureTime),
    NUMBER(fNumber),
    NUMBER(exposureProgram),
    NUMBER(isoSpeed),
    NUMBER(shutterSpeedValue),
    NUMBER(exposureBias),
    NUMBER(subjectDistance),
    NUMBER(focalLength),
    NUMBER(focalLength35mm),
    NUMBER(flashFired),
    NUMBER(flashReturn),
    NUMBER(flashMode),
    NUMBER(meteringMode),
    NUMBER(imageWidth),
    NUMBER(imageHeight),
    TEXT(fileName),
    NUMBER(xResolution),
    NUMBER(yResolution),
    NUMBER(resolutionUnit),
    NUMBER(flashNoFunction),
    NUMBER(flashRedEye),
    GPS(latitude, NumberText),
    GPS(longitude, NumberText),
    GPS(altitude, NumberText),
    GPS(altitudeRef, NumberText),
    GPS(dop, NumberText),
    GPS(dateStamp, Same),
    GPS(timeHour, NumberText),
    GPS(timeMinute, NumberText),
    GPS(timeSecond, NumberText),
    GPS(latDegrees, NumberText),
    GPS(latMinutes, NumberText),
    GPS(latSeconds, NumberText),
    GPS(latRef, Character),
    GPS(lonDegrees, NumberText),
    GPS(lonMinutes, NumberText),
    GPS(lonSeconds, NumberText),
    GPS(lonRef, Character),
    GPS(latitudeRead, NumberText),
    GPS(longitudeRead, NumberText),
    GPS(altitudeRead, NumberText),
    LENS(fNumberMinFocal, NumberText),
    LENS(fNumberMaxFocal, NumberText),
    LENS(minFocalLength, NumberText),
    LENS(maxFocalLength, NumberText),
    LENS(focalPlaneXResolution, NumberText),
    LENS(focalPlaneYResolution, NumberText),
    LENS(focalPlaneResolutionUnit, NumberText),
    LENS(lensMake, Same),
    LENS(lensModel, Same),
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
    if (value == std::trunc(value) && std::fabs(value) < 1e15) {
        std::snprintf(text, sizeof text, "%.0f", value);
        return text;
    }
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(text, sizeof text, "%.*g", precision, value);
        if (std::strtod(text, nullptr) == value)
            break;
    }
    return text;
}

FieldTexts RecordFields(const wxEXIFFile& record)
{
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
        std::string actual = "(no such field)";
        for (const RecordField& field : kFields)
            if (name == field.name)
                actual = field.text(record);
        fields.emplace_back(name, actual);
    }
    return fields;
}
