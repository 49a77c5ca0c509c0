// Decoding of the record's text fields: UTF-8 when valid, else Windows-1252.
#include "exiftextfield.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Starts from an empty string, so the result is exactly what AppendTextField added.
std::string Decoded(const std::string& field)
{
    std::string utf8;
    AppendTextField(utf8, field);
    return utf8;
}

TEST(TextField, StopsAtFirstNulAndKeepsEverythingElse)
{
    // The length is given because a plain literal would end at its first NUL, and the bytes behind
    // it would never reach the decoder: 5 letters and 3 NULs make 8.
    EXPECT_EQ(Decoded(std::string("Canon\0\0\0", 8)), "Canon");
    EXPECT_EQ(Decoded(std::string("Canon\0junk", 10)), "Canon");
    EXPECT_EQ(Decoded("Canon   "), "Canon   ");
    EXPECT_EQ(Decoded(std::string("\0Canon", 6)), "");
    EXPECT_EQ(Decoded(""), "");
}

// Stored bytes and the UTF-8 they must become; why is printed on failure.
struct DecodeCase
{
    std::string stored;
    std::string utf8;
    const char* why;
};

// Where the bytes are not valid UTF-8, each one is decoded by itself. E0 80 80 becomes U+00E0 and
// two euro signs, since 80 is the euro in Windows-1252: C3 A0, E2 82 AC, E2 82 AC.
TEST(TextField, ValidUtf8UnchangedOtherwiseWindows1252)
{
    const DecodeCase cases[] = {
        {"Caf\xC3\xA9", "Caf\xC3\xA9", "UTF-8 e acute passes through"},
        {"\xE2\x82\xAC 5", "\xE2\x82\xAC 5", "UTF-8 euro sign passes through"},
        {"\xF0\x9F\x93\xB7", "\xF0\x9F\x93\xB7", "four-byte UTF-8 (camera emoji)"},
        {"Caf\xE9", "Caf\xC3\xA9", "Windows-1252 e acute"},
        {"\x80 5", "\xE2\x82\xAC 5", "Windows-1252 euro sign"},
        {"\xA9 Ann", "\xC2\xA9 Ann", "Windows-1252 copyright sign"},
        {"\x93quoted\x94", "\xE2\x80\x9Cquoted\xE2\x80\x9D", "Windows-1252 curly quotes"},
        {"\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D",
         "bytes Windows-1252 leaves undefined keep their value"},
        {"\xFF", "\xC3\xBF", "last byte"},
        {"Caf\xC3", "Caf\xC3\x83", "UTF-8 sequence cut short"},
        {"\xC0\x80", "\xC3\x80\xE2\x82\xAC", "overlong NUL is not UTF-8"},
        {"\xE0\x80\x80", "\xC3\xA0\xE2\x82\xAC\xE2\x82\xAC", "overlong three-byte form"},
        {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC", "encoded surrogate is not UTF-8"},
        {"\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC",
         "beyond U+10FFFF is not UTF-8"},
    };
    for (const DecodeCase& c : cases)
        EXPECT_EQ(Decoded(c.stored), c.utf8) << c.why;
}

// The label already in the string must survive, as only the decoded field is added: E9 arrives
// behind it as C3 A9.
TEST(TextField, AppendsToWhatIsThere)
{
    std::string utf8 = "Camera make          : ";
    AppendTextField(utf8, "Caf\xE9");
    EXPECT_EQ(utf8, "Camera make          : Caf\xC3\xA9");
}

}  // namespace
