// The small markup language of the PDF report: <p> with align="center" or
// "justify", <font> with size (points) and color, <b>, <br /> and the XML
// entities, parsed into a flat list of text runs and breaks.
#pragma once

#include <wx/string.h>

#include <cstdint>
#include <optional>
#include <vector>

/// How a text run looks; the font family is the document's.
struct TextStyle
{
    bool bold = false;
    double size = 10;         ///< points
    std::uint32_t color = 0;  ///< 0xRRGGBB

    bool operator==(const TextStyle& other) const
    {
        return bold == other.bold && size == other.size && color == other.color;
    }
};

enum class ParagraphAlign
{
    Left,
    Center,
    Justify
};

enum class MarkupItemKind
{
    Text,
    LineBreak,
    ParagraphStart,
    ParagraphEnd
};

struct MarkupItem
{
    MarkupItemKind kind;
    wxString text;                                ///< Text only
    TextStyle style;                              ///< Text only
    ParagraphAlign align = ParagraphAlign::Left;  ///< ParagraphStart only
};

/// The block as items in reading order, or nothing when it is not
/// well-formed or uses an element outside the language; `error` then says why.
/// Line feeds and tabs in the text become spaces.
std::optional<std::vector<MarkupItem>> ParseMarkup(const wxString& markup,
                                                   const TextStyle& outerStyle, wxString& error);
