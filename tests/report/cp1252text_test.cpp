/*
 * Runs a table of wide strings through the conversion to Windows code page 1252 and compares the
 * bytes. Characters the page lacks become question marks.
 */
#include "cp1252text.h"

#include <gtest/gtest.h>

namespace {

struct Cp1252Case
{
    const wchar_t* text;
    std::string bytes;
    const char* why;
};

// Literals are split after \xe9 because a following e would be read as another hex digit.
const Cp1252Case kCp1252Cases[] = {
    {L"Canon EOS 5D: 1/250 s", "Canon EOS 5D: 1/250 s", "ASCII passes unchanged"},
    {L"Ren\u00e9e",
     "Ren\xe9"
     "e",
     "Latin-1 letters keep their code"},
    {L"\u20ac 5 \u2013 \u201cx\u201d", "\x80 5 \x96 \x93x\x94",
     "the code page's own 0x80-0x9F range"},
    {L"\u017d\u0160\u0178", "\x8e\x8a\x9f", "more of that range"},
    {L"\u4e2d\u6587", "??", "CJK is outside the code page"},
    {L"a\u0100b", "a?b", "one character outside does not spoil the rest"},
    {L"", "", "empty"},
};

TEST(Cp1252Text, ConvertsEachCharacterOrReplacesIt)
{
    for (const Cp1252Case& c : kCp1252Cases)
        EXPECT_EQ(ToCp1252(c.text), c.bytes) << c.why;
}

}  // namespace
