#include "files/ztfilecommon.h"

wxString ztFileCommon::EscapeAmpersands(const wxString& text)
{
    wxString escaped = text;
    escaped.Replace("&", "&amp;");
    escaped.Replace("&amp;amp;", "&amp;");  // text that was escaped already
    return escaped;
}

wxString ztFileCommon::EscapeLessThan(const wxString& text)
{
    wxString escaped = text;
    escaped.Replace("<", "&lt;");
    return escaped;
}
