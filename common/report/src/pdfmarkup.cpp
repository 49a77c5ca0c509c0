/*
 * ParseMarkup wraps the block in a root element, lets the wxWidgets XML parser build a tree, and
 * has MarkupFlattener walk it depth first. Styles go down the recursion as arguments, while items
 * are appended to one shared list, which gives reading order. A failure sets the error text and
 * returns false up through the callers, so a partly filled list is not handed out. Unusable
 * attribute values are not errors: they leave the inherited style or left alignment.
 */
#include "pdfmarkup.h"

#include <wx/log.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>

namespace {

// Deeper nesting than any report needs is refused rather than risking the
// stack on hostile input.
constexpr int kMaxDepth = 64;

struct NamedColor
{
    const char* name;
    std::uint32_t rgb;
};

// The toolkit's colour database values for the common names.
constexpr NamedColor kNamedColors[] = {
    {"black", 0x000000}, {"white", 0xFFFFFF},  {"red", 0xFF0000},  {"green", 0x00FF00},
    {"blue", 0x0000FF},  {"yellow", 0xFFFF00}, {"cyan", 0x00FFFF}, {"magenta", 0xFF00FF},
    {"gray", 0x808080},  {"grey", 0x808080},
};

// Gives nothing for an empty, unknown or malformed colour, so that FontStyle keeps the inherited
// one.
std::optional<std::uint32_t> ParseColor(const wxString& text)
{
    if (text.StartsWith("#")) {
        const wxString hex = text.Mid(1);
        unsigned long rgb = 0;
        // The length and digits are tested first because ToULong also accepts a prefix: "#0x12AB"
        // has six characters after the # but is refused here.
        if (hex.length() == 6 &&
            hex.find_first_not_of("0123456789abcdefABCDEF") == wxString::npos &&
            hex.ToULong(&rgb, 16))
            return static_cast<std::uint32_t>(rgb);
        return std::nullopt;
    }
    for (const NamedColor& color : kNamedColors)
        if (text.IsSameAs(color.name, false))
            return color.rgb;
    return std::nullopt;
}

ParagraphAlign ParseAlign(const wxString& text)
{
    if (text == "center")
        return ParagraphAlign::Center;
    if (text == "justify")
        return ParagraphAlign::Justify;
    return ParagraphAlign::Left;
}

class MarkupFlattener
{
public:
    explicit MarkupFlattener(wxString& error) : m_error(error) {}

    bool Children(const wxXmlNode& parent, const TextStyle& style, int depth)
    {
        // Children of the root have depth 0 and each nested element adds one, so the content of a
        // 64th level is still read and that of a 65th is refused.
        if (depth > kMaxDepth)
            return Fail("elements nested too deeply");
        for (const wxXmlNode* node = parent.GetChildren(); node; node = node->GetNext())
            if (!Node(*node, style, depth))
                return false;
        return true;
    }

    std::vector<MarkupItem> TakeItems() { return std::move(m_items); }

private:
    bool Node(const wxXmlNode& node, const TextStyle& style, int depth)
    {
        switch (node.GetType()) {
        case wxXML_TEXT_NODE:
        case wxXML_CDATA_SECTION_NODE:
            AddText(node.GetContent(), style);
            return true;
        case wxXML_ELEMENT_NODE:
            return Element(node, style, depth);
        default:  // comments and processing instructions draw nothing
            return true;
        }
    }

    bool Element(const wxXmlNode& node, const TextStyle& style, int depth)
    {
        const wxString& name = node.GetName();
        if (name == "br") {
            if (node.GetChildren())
                return Fail("<br> with content");
            m_items.push_back({MarkupItemKind::LineBreak, {}, style});
            return true;
        }
        if (name == "b") {
            // A copy, so text after the closing tag goes back to the outer style.
            TextStyle bold = style;
            bold.bold = true;
            return Children(node, bold, depth + 1);
        }
        if (name == "font")
            return Children(node, FontStyle(node, style), depth + 1);
        if (name == "p") {
            MarkupItem start{MarkupItemKind::ParagraphStart, {}, style};
            start.align = ParseAlign(node.GetAttribute("align"));
            m_items.push_back(start);
            if (!Children(node, style, depth + 1))
                return false;
            m_items.push_back({MarkupItemKind::ParagraphEnd, {}, style});
            return true;
        }
        return Fail(wxString::Format("unknown element <%s>", name));
    }

    static TextStyle FontStyle(const wxXmlNode& node, TextStyle style)
    {
        double size = 0;
        // ToCDouble expects a decimal point whatever the locale. A missing attribute is an empty
        // string, which fails to convert and leaves the size alone.
        if (node.GetAttribute("size").ToCDouble(&size) && size > 0)
            style.size = size;
        if (std::optional<std::uint32_t> color = ParseColor(node.GetAttribute("color")))
            style.color = *color;
        return style;
    }

    void AddText(wxString text, const TextStyle& style)
    {
        for (wxString::iterator it = text.begin(); it != text.end(); ++it)
            if (*it == '\n' || *it == '\r' || *it == '\t')
                *it = ' ';
        // Equal neighbours are joined, so text split by a CDATA section or by tags that change
        // nothing remains one item. Breaks and paragraph marks keep texts apart.
        if (!m_items.empty() && m_items.back().kind == MarkupItemKind::Text &&
            m_items.back().style == style)
            m_items.back().text += text;
        else
            m_items.push_back({MarkupItemKind::Text, text, style});
    }

    bool Fail(const wxString& reason)
    {
        m_error = reason;
        return false;
    }

    // Belongs to the caller of ParseMarkup and is written only on failure.
    wxString& m_error;
    std::vector<MarkupItem> m_items;
};

}  // namespace

std::optional<std::vector<MarkupItem>> ParseMarkup(const wxString& markup,
                                                   const TextStyle& outerStyle, wxString& error)
{
    // HTML's empty <br> is accepted too, although XML would see it unclosed.
    wxString xml = markup;
    xml.Replace("<br>", "<br/>");
    // XML allows a single root element, but a block may hold plain text or several elements side
    // by side.
    wxStringInputStream input("<markup>" + xml + "</markup>");
    wxXmlDocument document;
    {
        // The XML parser reports its errors as user-visible log errors; a
        // malformed block is only worth a debug line.
        wxLogNull quiet;
        // Without this flag the parser drops text nodes that hold only white space, and the space
        // between two separately tagged words would be lost.
        if (!document.Load(input, "UTF-8", wxXMLDOC_KEEP_WHITESPACE_NODES)) {
            error = "not well-formed markup";
            return std::nullopt;
        }
    }
    MarkupFlattener flattener(error);
    if (!flattener.Children(*document.GetRoot(), outerStyle, 0))
        return std::nullopt;
    return flattener.TakeItems();
}
