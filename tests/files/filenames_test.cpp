/*
 * Runs the name cleaning, the two markup escapes and the two trimming helpers over tables of
 * examples. The first three share one signature, so a single table can hold a pointer to the
 * function beside each input and expected text, and one loop runs them all. The trimming helpers
 * change their argument in place and take a set of characters, so they have a table of their own.
 */
#include "files/filenamecleaning.h"
#include "files/markupescaping.h"

#include "files/filenamebytes.h"

#include <gtest/gtest.h>

namespace {
struct TextCase
{
    const char* operation;
    wxString (*apply)(const wxString&);
    wxString input;
    wxString expected;
    const char* why;
};

// 246 letters and 4 characters of extension make 250. Cutting at 200 falls inside the letters,
// which is why the expected name has no extension.
const wxString k250 = wxString('x', 246) + ".txt";

// Characters are replaced before the ends are trimmed: four Cyrillic letters and "._-x.txt" become
// "____._-x.txt", then "x.txt". EscapeAmpersands recognizes only "&amp;" as already escaped, so
// text that needs both escapes must go through it before EscapeLessThan; the other way round "<"
// would end as "&amp;lt;".
const TextCase kTextCases[] = {
    {"clean", PortableFileName, "IMG 0001.JPG.exifdata.txt", "IMG_0001.JPG.exifdata.txt",
     "spaces become underscores"},
    {"clean", PortableFileName, wxString::FromUTF8("été.jpg.exifdata.txt"), "t_.jpg.exifdata.txt",
     "accented letters become '_', the leading one is trimmed"},
    {"clean", PortableFileName, " -_ _- ", "", "only spaces, dashes and underscores"},
    {"clean", PortableFileName, "a:b/c\td.txt", "a-b-cd.txt", "colon and slash, tab dropped"},
    {"clean", PortableFileName, "a/b\\c:d*e?f\"g<h>i|j", "a-b-c-d-e-f-g-h-i-j",
     "all nine reserved characters"},
    {"clean", PortableFileName, wxString("a\x01\x1f") + wxUniChar(127) + "b", "ab",
     "control characters and DEL are dropped"},
    {"clean", PortableFileName, "-_name_-.txt_-", "name_-.txt", "only the ends are trimmed"},
    {"clean", PortableFileName, k250, wxString('x', 200), "cut to 200, extension lost"},
    {"clean", PortableFileName, wxString::FromUTF8("x\xF0\x9F\x98\x80y.jpg"), "x__y.jpg",
     "outside the BMP: two UTF-16 units, two underscores"},
    {"clean", PortableFileName, FileNameFromBytes("a\xFF\xFE.jpg"), "a__.jpg",
     "a byte that is not part of valid UTF-8 is one character"},
    {"clean", PortableFileName, wxString::FromUTF8("Фото.jpg.exifdata.txt"), "jpg.exifdata.txt",
     "a name that was not hidden must not become hidden"},
    {"clean", PortableFileName, wxString::FromUTF8("Фото._-x.txt"), "x.txt",
     "dots, dashes and underscores in front are trimmed together"},
    {"clean", PortableFileName, ".hidden.jpg.exifdata.txt", ".hidden.jpg.exifdata.txt",
     "a hidden name stays hidden"},
    {"clean", PortableFileName, "Trip $HOME ~.jpg", "Trip_$HOME_~.jpg",
     "'$' and '~' are ordinary characters"},
    {"amp", EscapeAmpersands, "A & B", "A &amp; B", "plain ampersand"},
    {"amp", EscapeAmpersands, "A &amp; B", "A &amp; B", "already escaped: not doubled"},
    {"amp", EscapeAmpersands, "&lt;&&", "&amp;lt;&amp;&amp;", "other entities are escaped"},
    {"amp", EscapeAmpersands, "", "", "empty text"},
    {"lt", EscapeLessThan, "1 < 2 > 0", "1 &lt; 2 > 0", "'>' stays"},
    {"lt", EscapeLessThan, "<<", "&lt;&lt;", "every '<'"},
    {"lt", EscapeLessThan, "", "", "empty text"},
};
}  // namespace

TEST(FileNameText, CleaningAndEscapingExamples)
{
    for (const TextCase& c : kTextCases) {
        // Many rows share a function, so the trace gives the function's short name and the reason
        // of the row that failed.
        SCOPED_TRACE(std::string(c.operation) + ": " + c.why);
        EXPECT_EQ(c.apply(c.input), c.expected);
    }
}

TEST(FileNameText, TrimmingRemovesOnlyCharactersOfTheSet)
{
    struct Case
    {
        // chars is a set, not a prefix: "_-" empties "-_-", whatever the order of its characters.
        std::string text, chars, leading, trailing;
    };
    const Case cases[] = {
        {"__a_b__", "_", "a_b__", "__a_b"},
        {"-_-", "_-", "", ""},
        {"_a_", "", "_a_", "_a_"},  // an empty set removes nothing
        {"", "_", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " / " + c.chars);
        // Each function gets its own copy, since the first call would otherwise shorten the text
        // the second one sees.
        std::string leading = c.text;
        TrimLeadingChars(leading, c.chars);
        EXPECT_EQ(leading, c.leading);
        std::string trailing = c.text;
        TrimTrailingChars(trailing, c.chars);
        EXPECT_EQ(trailing, c.trailing);
    }
}
