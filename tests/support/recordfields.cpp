#include "recordfields.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// A field's text: texts as stored, a GPS reference as its character, every
// number (the flags included) through NumberText.
std::string FieldText(const std::string& text)
{
    return text;
}

std::string FieldText(char reference)
{
    return std::string(1, reference);
}

template <typename Number>
std::string FieldText(Number number)
{
    return NumberText(static_cast<double>(number));
}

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

FieldTexts RecordFields(const ExifRecord& record)
{
    FieldTexts fields;
    ForEachExifField(record, [&](const std::string& name, const auto& value) {
        if (name != "intelByteOrder")
            fields.emplace_back(name, FieldText(value));
    });
    return fields;
}

FieldTexts FieldsNamedIn(const ExifRecord& record, const FieldTexts& expected)
{
    FieldTexts fields;
    for (const auto& named : expected) {
        std::string actual = "(no such field)";
        ForEachExifField(record, [&](const std::string& field, const auto& value) {
            if (field == named.first)
                actual = FieldText(value);
        });
        fields.emplace_back(named.first, actual);
    }
    return fields;
}
