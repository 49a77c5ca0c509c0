#include "csvtext.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

/// A field holding any of these is quoted. One comparison a byte: a search
/// for any of a set of characters costs several for each.
bool NeedsQuotes(const std::string& field)
{
    return std::any_of(field.begin(), field.end(),
                       [](char c) { return c == ',' || c == '"' || c == '\r' || c == '\n'; });
}

void AppendCsvField(std::string& out, const std::string& field)
{
    if (!NeedsQuotes(field)) {
        out += field;
        return;
    }
    out += '"';
    for (const char c : field) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

}  // namespace

void AppendCsvRow(std::string& out, const std::vector<std::string>& fields)
{
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out += ',';
        AppendCsvField(out, fields[i]);
    }
    out += "\r\n";
}

std::string FormulaSafe(const std::string& text)
{
    // Spreadsheets that trim spaces on import see what follows them first.
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos ||
        std::string("=+-@\t\r").find(text[first]) == std::string::npos)
        return text;
    return '\'' + text;
}

std::string PlainNumber(double value)
{
    if (!std::isfinite(value))
        return std::string();
    // to_chars, unlike printf, ignores the locale: always a decimal point.
    char buffer[400];  // a double's 309 integer digits, the point and 6 decimals
    const std::to_chars_result end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    std::string text(buffer, end.ptr);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    // What rounds away to nothing is 0, whichever side it came from.
    return text == "-0" ? "0" : text;
}
