/*
 * Escapes text for markup; EscapeAmpersands must run before EscapeLessThan, or the "&lt;" made
 * there turns into "&amp;lt;".
 */
#include "files/markupescaping.h"

wxString EscapeAmpersands(const wxString& text)
{
    wxString escaped = text;
    escaped.Replace("&", "&amp;");
    escaped.Replace("&amp;amp;", "&amp;");  // text that was escaped already
    return escaped;
}

wxString EscapeLessThan(const wxString& text)
{
    wxString escaped = text;
    escaped.Replace("<", "&lt;");
    return escaped;
}
