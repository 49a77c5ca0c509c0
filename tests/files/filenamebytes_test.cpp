// The one rule for names: any bytes are kept exactly, a stray byte shows as
// one character, and messages escape control characters.
#include "files/filenamebytes.h"

#include "tempdir.h"

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filefn.h>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

// Takes the length from the buffer instead of searching for a terminator, so an extra or missing
// byte at the end shows up in the comparison.
std::string BytesOf(const wxString& path)
{
    const wxCharBuffer bytes = FileNameBytes(path);
    return std::string(bytes.data(), bytes.length());
}

struct NameCase
{
    std::string bytes;
    // wxString counts a character beyond the BMP as one here, while the ASCII form writes one '_'
    // for each UTF-16 unit: the emoji between "a" and "b" gives 3 characters but "a__b".
    size_t characters;    ///< how many characters the name reads as
    // Bytes below 0x80 stay as they are, control characters included; only the other characters
    // become '_'.
    std::string ascii;    ///< AsciiFileName
    // Like the ASCII form, but C0 controls, DEL and C1 controls are written as octal escapes.
    std::string summary;  ///< SummaryFileName
    // Valid text stays readable. Stray bytes and control characters appear as a backslash and
    // three octal digits for each byte, so 0xFF gives \377 and the two bytes C2 9B give \302\233.
    std::string shown;    ///< FileNameForMessage, as UTF-8
    const char* why;
};

const NameCase kNames[] = {
    {"IMG_0001.JPG", 12, "IMG_0001.JPG", "IMG_0001.JPG", "IMG_0001.JPG", "ASCII stays as it is"},
    {"caf\xC3\xA9 \xCE\xA9", 6, "caf_ _", "caf_ _", "caf\xC3\xA9 \xCE\xA9", "letters beyond ASCII"},
    {"a\xF0\x9F\x98\x80"
     "b",
     3, "a__b", "a__b",
     "a\xF0\x9F\x98\x80"
     "b",
     "beyond the BMP: two UTF-16 units"},
    {"a\xFF"
     "b",
     3, "a_b", "a_b", "a\\377b", "a stray byte"},
    {"\xC3", 1, "_", "_", "\\303", "a sequence cut short"},
    {"\xE2\x82"
     "x",
     3, "__x", "__x", "\\342\\202x", "each byte of a cut sequence"},
    {"\xC0\xAF", 2, "__", "__", "\\300\\257", "an overlong slash"},
    {"\xED\xA0\x80", 3, "___", "___", "\\355\\240\\200", "an encoded surrogate"},
    {"\xF4\x90\x80\x80", 4, "____", "____", "\\364\\220\\200\\200", "beyond U+10FFFF"},
    {"\xFE\xBF\xA5\x9A\x8F\x90\xA9", 7, "_______", "_______", "\\376\\277\\245\\232\\217\\220\\251",
     "what wx's own lossy converter reads as one character"},
    {"\xF4\x80\x82\x80", 4, "____", "____", "\\364\\200\\202\\200",
     "a character where the stand-ins live"},
    {"\xF4\x80\x81\x81", 1, "__", "__", "\xF4\x80\x81\x81", "a private character just below them"},
    {"e\x1B]0;title\x07.jpg", 15, "e\x1B]0;title\x07.jpg", "e\\033]0;title\\007.jpg",
     "e\\033]0;title\\007.jpg",
     "a terminal escape: kept in the ASCII name, escaped in the summary and messages"},
    {"a\nb\tc\x7F", 6, "a\nb\tc\x7F", "a\\012b\\011c\\177", "a\\012b\\011c\\177",
     "C0 controls and DEL: a line feed would split the summary's Filename line"},
    {"\xC2\x9B"
     "2J",
     3, "_2J", "_2J", "\\302\\2332J", "a C1 control (CSI)"},
    {"back\\slash", 10, "back\\slash", "back\\slash", "back\\slash", "a backslash stays"},
};

TEST(FileNameBytes, NamesReadAsTextAndGiveBackTheirBytes)
{
    for (const NameCase& c : kNames) {
        SCOPED_TRACE(c.why);
        // The name is passed as a C string and would end at a zero byte; no entry of the table
        // contains one.
        const wxString name = FileNameFromBytes(c.bytes.c_str());
        EXPECT_EQ(name.length(), c.characters);
        EXPECT_EQ(BytesOf(name), c.bytes);
        EXPECT_EQ(AsciiFileName(name), c.ascii);
        EXPECT_EQ(SummaryFileName(name), c.summary);
        EXPECT_EQ(FileNameForMessage(name).utf8_string(), c.shown);
    }
}

// Text of several lines needs its tabs and line feeds, so these two pass here, although
// FileNameForMessage escapes them. A carriage return is still escaped, as \015.
TEST(FileNameBytes, TextForTerminalEscapesControlsButTabsAndLineFeeds)
{
    const std::pair<std::string, std::string> cases[] = {
        {"Canon\tEOS\nline two\n", "Canon\tEOS\nline two\n"},  // layout kept
        {"X\x1b]0;t\x07\x1b[2J", "X\\033]0;t\\007\\033[2J"},   // title, bell, clear screen
        {"cr\rnul\x01"
         "del\x7f",
         "cr\\015nul\\001del\\177"},  // C0 but tab and LF, DEL
        {"csi\xc2\x9b"
         "2J",
         "csi\\302\\2332J"},                                       // C1 as UTF-8
        {"caf\xc3\xa9 \xe2\x82\xac", "caf\xc3\xa9 \xe2\x82\xac"},  // other text as it is
        {"a\xff"
         "b",
         "a\\377b"},  // a stray byte
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(TextForTerminal(text), shown);
}

// EF BF BD is U+FFFD in UTF-8. This form is always valid UTF-8 for these inputs but loses the
// bytes: the cut sequence E2 82 becomes two identical characters. Control characters are not
// escaped.
TEST(FileNameBytes, AsTextEachStrayByteIsOneReplacementCharacter)
{
    const std::pair<std::string, std::string> cases[] = {
        {"caf\xC3\xA9 \x1B.jpg", "caf\xC3\xA9 \x1B.jpg"},  // valid text as it is, controls too
        {"a\xFF"
         "b",
         "a\xEF\xBF\xBD"
         "b"},
        {"\xE2\x82"
         "x",
         "\xEF\xBF\xBD\xEF\xBF\xBD"
         "x"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(FileNameAsText(FileNameFromBytes(bytes.c_str())), text);
}

TEST(FileNameBytes, EveryShortByteStringSurvivesTheRoundTrip)
{
    // All two-byte strings, and three- and four-byte ones from the bytes at
    // the edges of the UTF-8 classes.
    const unsigned char edges[] = {0x01, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xC1, 0xC2,
                                   0xDF, 0xE0, 0xED, 0xEF, 0xF0, 0xF4, 0xF5, 0xF8, 0xFE, 0xFF};
    // Counts every lost string, while only the first five are printed, so a broken conversion does
    // not flood the output with up to 268767 failures.
    int failures = 0;
    const auto check = [&](const std::string& bytes) {
        // The counter goes up only when the bytes differ, because && skips its right side
        // otherwise.
        if (BytesOf(FileNameFromBytes(bytes.c_str())) != bytes && ++failures <= 5)
            ADD_FAILURE() << "bytes lost: " << ::testing::PrintToString(bytes);
    };
    // Both loops start at 1, since a zero byte would end the C string early.
    for (int first = 1; first < 256; ++first)
        for (int second = 1; second < 256; ++second)
            check({static_cast<char>(first), static_cast<char>(second)});
    // The 21 edge bytes give 9261 strings of three bytes and 194481 of four; trying all values at
    // these lengths would take far too long.
    for (unsigned char a : edges)
        for (unsigned char b : edges)
            for (unsigned char c : edges) {
                check({static_cast<char>(a), static_cast<char>(b), static_cast<char>(c)});
                for (unsigned char d : edges)
                    check({static_cast<char>(a), static_cast<char>(b), static_cast<char>(c),
                           static_cast<char>(d)});
            }
    EXPECT_EQ(failures, 0);
}

TEST(FileNameBytes, StrayBytesAreTheOnlyStandIns)
{
    // These are the lowest and the highest stray byte, as anything below 0x80 is ASCII and valid
    // by itself.
    const wxString stray = FileNameFromBytes("\x80\xFF");
    EXPECT_TRUE(IsStrayByte(stray[0]));
    EXPECT_TRUE(IsStrayByte(stray[1]));
    for (const char* text :
         {"a", "\xC3\xA9", "\xF0\x9F\x98\x80", "\xF4\x80\x81\x81", "\xF4\x8F\xBF\xBF"})
        EXPECT_FALSE(IsStrayByte(FileNameFromBytes(text)[0])) << ::testing::PrintToString(text);
}

TEST(FileNameBytes, ArgumentsAreDecodedAsFileNames)
{
    char program[] = "vantrell-cli";
    char name[] = "caf\xC3\xA9\xFF.jpg";
    // The array ends in a null pointer that the count of 2 leaves out, like the argv of main.
    char* argv[] = {program, name, nullptr};
    DecodedArguments arguments(2, argv);
    wxChar** decoded = arguments.Get();
    EXPECT_EQ(wxString(decoded[0]), "vantrell-cli");
    EXPECT_EQ(BytesOf(decoded[1]), name);
    // The decoded array keeps the closing null pointer, for code that walks it without a count.
    EXPECT_EQ(decoded[2], nullptr);
}

TEST(FileNameBytes, TheToolkitsFileFunctionsUseTheSameBytes)
{
    // The test program installs the conversion at start-up, as both programs do.
    TempDir dir;
    const std::string raw = BytesOf(dir.Path()) + "/caf\xC3\xA9\xFF.jpg";
    // The file is made with the system call, so its name on disk holds exactly these bytes
    // whatever the toolkit's conversion does.
    const int fd = open(raw.c_str(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, "x", 1), 1);
    close(fd);

    wxString listed;
    // The new folder holds a single entry, so the first one listed must be this file.
    ASSERT_TRUE(wxDir(dir.Path()).GetFirst(&listed));
    EXPECT_EQ(listed, FileNameFromBytes("caf\xC3\xA9\xFF.jpg"));
    // The listed name goes back into a path, so the lines below show that a name read from a
    // folder opens the same file again.
    const wxString path = dir.File(listed);
    EXPECT_TRUE(wxFileExists(path));
    wxFFile file(path, "rb");
    EXPECT_TRUE(file.IsOpened());
    EXPECT_EQ(file.Length(), 1);
}

}  // namespace
