/*
 * Parses small pieces of report markup and compares the resulting items with a compact text form,
 * so that a whole item list fits in one string of the case table. Well-formed blocks must give the
 * expected paragraphs, breaks and styled text. Broken or too deeply nested blocks must give no
 * items at all.
 */
#include "pdfmarkup.h"

#include <gtest/gtest.h>

namespace {

// Items written compactly: P<align> for a paragraph start, /P, BR, and
// text as [b?size#color]"text".
std::string Describe(const std::vector<MarkupItem>& items)
{
    std::string out;
    for (const MarkupItem& item : items) {
        // A space goes between items only, so an empty list gives an empty string, as the last
        // case expects.
        if (!out.empty())
            out += " ";
        switch (item.kind) {
        case MarkupItemKind::ParagraphStart:
            out += item.align == ParagraphAlign::Center    ? "P<center>"
                   : item.align == ParagraphAlign::Justify ? "P<justify>"
                                                           : "P<left>";
            break;
        case MarkupItemKind::ParagraphEnd:
            out += "/P";
            break;
        case MarkupItemKind::LineBreak:
            out += "BR";
            break;
        case MarkupItemKind::Text:
            // Bold 12 pt red text "b" reads [b12#FF0000]"b": %g drops needless decimals, and the
            // colour is printed as six hex digits.
            out += wxString::Format("[%s%g#%06X]\"%s\"", item.style.bold ? "b" : "",
                                    item.style.size, item.style.color, item.text)
                       .utf8_string();
            break;
        }
    }
    return out;
}

struct MarkupCase
{
    const char* markup;
    const char* items;
    const char* why;
};

// Text runs of equal style come out as one item: the two font elements with unreadable attributes
// change nothing, so a and b join to "ab". In the nested font case each closing tag brings back
// the style in force before its opening tag, size and colour together.
const MarkupCase kWellFormed[] = {
    {"<p>a  b   c</p>", "P<left> [10#000000]\"a  b   c\" /P", "runs of spaces stay"},
    {"<p align=\"center\">x</p><p align=\"justify\">y</p>",
     "P<center> [10#000000]\"x\" /P P<justify> [10#000000]\"y\" /P", "alignments"},
    {"<p align=\"right\">x</p>", "P<left> [10#000000]\"x\" /P", "other alignments are left"},
    {"a<br />b<br>c<br/>d",
     "[10#000000]\"a\" BR [10#000000]\"b\" BR [10#000000]\"c\" BR [10#000000]\"d\"",
     "three spellings of the line break"},
    {"&amp; &lt; &gt; &quot; &apos; &#233; &#x4E2D;",
     "[10#000000]\"& < > \" ' \xc3\xa9 \xe4\xb8\xad\"", "named and numeric entities"},
    {"<font size=\"12\" color=\"red\">a<b>b<font size=\"8\" color=\"#00ff80\">c</font>d</b>e</font>f",
     "[12#FF0000]\"a\" [b12#FF0000]\"b\" [b8#00FF80]\"c\" [b12#FF0000]\"d\" [12#FF0000]\"e\" "
     "[10#000000]\"f\"",
     "closing elements restore the outer font and colour"},
    {"<font color=\"nonsense\" size=\"x\">a</font><font color=\"#12345\">b</font>",
     "[10#000000]\"ab\"", "unreadable attributes keep the outer look"},
    {"<p>line\none\ttab</p>", "P<left> [10#000000]\"line one tab\" /P",
     "line feeds and tabs are spaces"},
    {"<p></p>", "P<left> /P", "empty paragraph"},
    {"", "", "empty block"},
};

TEST(PdfMarkup, ReadsTheElementsAndEntitiesOfTheReport)
{
    TextStyle outer;  // Helvetica-sized 10 pt, black, regular
    for (const MarkupCase& c : kWellFormed) {
        wxString error;
        const auto items = ParseMarkup(wxString::FromUTF8(c.markup), outer, error);
        ASSERT_TRUE(items.has_value()) << c.why << ": " << error;
        // The items are dereferenced only after the assertion above, which stops the test when
        // parsing was refused.
        EXPECT_EQ(Describe(*items), c.items) << c.why;
    }
}

TEST(PdfMarkup, RefusesBlocksThatAreNotWellFormed)
{
    // Each entry breaks the form in its own way, such as a missing or crossed closing tag, a bare
    // & or <, or an entity that is not among the supported ones.
    const char* const kBroken[] = {
        "<p>unclosed",
        "<p><b>crossed</p></b>",
        "<i>unknown element</i>",
        "a & b",
        "1 < 2",
        "&nbsp;",
        "<br>text</br>",
        "</p>",
    };
    for (const char* markup : kBroken) {
        wxString error;
        EXPECT_FALSE(ParseMarkup(markup, TextStyle{}, error).has_value()) << markup;
        // A refusal must also say why, so an empty error text fails too.
        EXPECT_FALSE(error.empty()) << markup;
    }
}

TEST(PdfMarkup, RefusesNestingDeeperThanAnyReport)
{
    // Every tag is closed in the right order, which leaves the depth of 1,000 as the only ground
    // for refusal.
    wxString deep;
    for (int i = 0; i < 1000; ++i)
        deep += "<b>";
    deep += "x";
    for (int i = 0; i < 1000; ++i)
        deep += "</b>";
    wxString error;
    EXPECT_FALSE(ParseMarkup(deep, TextStyle{}, error).has_value());
}

}  // namespace
