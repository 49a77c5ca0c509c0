/*
 * Gives each parse result its name for code and its message for people. Both public functions go
 * through one search of a constant table, so the two texts of a result cannot drift apart.
 */
#include "exif/parser.h"

#include <iterator>

namespace {

struct ResultText
{
    ParseResult result;
    const char* name;
    const wchar_t* message;
};

// With five rows, the check below needs Corrupt to lie three above NoJpeg: 2 + 3 = 5. It compares
// counts only, so a duplicated row would pass.
const ResultText kResults[] = {
    {ParseResult::Ok, "Ok", L""},
    {ParseResult::NoJpeg, "NoJpeg", L"No JPEG markers, invalid JPEG file."},
    {ParseResult::NoExif, "NoExif", L"No EXIF header found in JPEG file."},
    {ParseResult::ByteOrder, "ByteOrder",
     L"Byte alignment specified in EXIF file unknown (not Motorola or Intel)."},
    {ParseResult::Corrupt, "Corrupt", L"EXIF header found, but data corrupted."},
};
// One row per value of ParseResult, from Ok to the last failure.
static_assert(std::size(kResults) == 2 + static_cast<int>(ParseResult::Corrupt) -
                                         static_cast<int>(ParseResult::NoJpeg),
              "every parse result needs its name and message");

const ResultText* Find(ParseResult result)
{
    for (const ResultText& row : kResults)
        if (row.result == result)
            return &row;
    // A value without a row gives null, unlike Ok, whose message is an empty string.
    return nullptr;
}

}  // namespace

const char* ParseResultName(ParseResult result)
{
    const ResultText* row = Find(result);
    return row ? row->name : nullptr;
}

const wchar_t* ParseResultMessage(ParseResult result)
{
    const ResultText* row = Find(result);
    return row ? row->message : nullptr;
}
