#include "files/ztfilecommon.h"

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

const wxString k250 = wxString('x', 246) + ".txt";

const TextCase kTextCases[] = {
    {"clean", ztFileCommon::MakeValidFileName, "IMG 0001.JPG.exifdata.txt",
     "IMG_0001.JPG.exifdata.txt", "spaces become underscores"},
    {"clean", ztFileCommon::MakeValidFileName, wxString::FromUTF8("été.jpg.exifdata.txt"),
     "t_.jpg.exifdata.txt", "accented letters become '_', the leading one is trimmed"},
    {"clean", ztFileCommon::MakeValidFileName, " -_ _- ", "",
     "only spaces, dashes and underscores"},
    {"clean", ztFileCommon::MakeValidFileName, "a:b/c\td.txt", "a-b-cd.txt",
     "colon and slash, tab dropped"},
    {"clean", ztFileCommon::MakeValidFileName, "a/b\\c:d*e?f\"g<h>i|j", "a-b-c-d-e-f-g-h-i-j",
     "all nine reserved characters"},
    {"clean", ztFileCommon::MakeValidFileName, wxString("a\x01\x1f") + wxUniChar(127) + "b", "ab",
     "control characters and DEL are dropped"},
    {"clean", ztFileCommon::MakeValidFileName, "-_name_-.txt_-", "name_-.txt",
     "only the ends are trimmed"},
    {"clean", ztFileCommon::MakeValidFileName, k250, wxString('x', 200),
     "cut to 200, extension lost"},
    {"clean", ztFileCommon::MakeValidFileName, wxString::FromUTF8("x\xF0\x9F\x98\x80y.jpg"),
     "x__y.jpg", "outside the BMP: two UTF-16 units, two underscores"},
    {"clean", ztFileCommon::MakeValidFileName, FileNameFromBytes("a\xFF\xFE.jpg"), "a__.jpg",
     "a byte that is not part of valid UTF-8 is one character"},
    {"clean", ztFileCommon::MakeValidFileName, wxString::FromUTF8("Фото.jpg.exifdata.txt"),
     "jpg.exifdata.txt", "a name that was not hidden must not become hidden"},
    {"clean", ztFileCommon::MakeValidFileName, wxString::FromUTF8("Фото._-x.txt"), "x.txt",
     "dots, dashes and underscores in front are trimmed together"},
    {"clean", ztFileCommon::MakeValidFileName, ".hidden.jpg.exifdata.txt",
     ".hidden.jpg.exifdata.txt", "a hidden name stays hidden"},
    {"clean", ztFileCommon::MakeValidFileName, "Trip $HOME ~.jpg", "Trip_$HOME_~.jpg",
     "'$' and '~' are ordinary characters"},
    {"amp", ztFileCommon::EscapeAmpersands, "A & B", "A &amp; B", "plain ampersand"},
    {"amp", ztFileCommon::EscapeAmpersands, "A &amp; B", "A &amp; B",
     "already escaped: not doubled"},
    {"amp", ztFileCommon::EscapeAmpersands, "&lt;&&", "&amp;lt;&amp;&amp;",
     "other entities are escaped"},
    {"amp", ztFileCommon::EscapeAmpersands, "", "", "empty text"},
    {"lt", ztFileCommon::EscapeLessThan, "1 < 2 > 0", "1 &lt; 2 > 0", "'>' stays"},
    {"lt", ztFileCommon::EscapeLessThan, "<<", "&lt;&lt;", "every '<'"},
    {"lt", ztFileCommon::EscapeLessThan, "", "", "empty text"},
};
}  // namespace

TEST(FileNameText, CleaningAndEscapingExamples)
{
    for (const TextCase& c : kTextCases) {
        SCOPED_TRACE(std::string(c.operation) + ": " + c.why);
        EXPECT_EQ(c.apply(c.input), c.expected);
    }
}

TEST(FileNameText, TrimmingRemovesOnlyCharactersOfTheSet)
{
    struct Case
    {
        wxString text, chars, leading, trailing;
    };
    const Case cases[] = {
        {"__a_b__", "_", "a_b__", "__a_b"},
        {"-_-", "_-", "", ""},
        {"_a_", "", "_a_", "_a_"},  // an empty set removes nothing
        {"", "_", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.utf8_string() + " / " + c.chars.utf8_string());
        wxString leading = c.text;
        ztFileCommon::TrimLeadingChars(leading, c.chars);
        EXPECT_EQ(leading, c.leading);
        wxString trailing = c.text;
        ztFileCommon::TrimTrailingChars(trailing, c.chars);
        EXPECT_EQ(trailing, c.trailing);
    }
}
