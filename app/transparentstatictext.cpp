#include "transparentstatictext.h"

#include <wx/dcclient.h>

wxIMPLEMENT_DYNAMIC_CLASS(TransparentStaticText, wxGenericStaticText);

TransparentStaticText::TransparentStaticText(wxWindow* parent, wxWindowID id, const wxString& label,
                                             const wxPoint& pos, const wxSize& size, long style,
                                             const wxString& name)
    : wxGenericStaticText(parent, id, label, pos, size, style, name)
{
    // Bound after the base class's own paint handler, so it runs instead.
    Bind(wxEVT_PAINT, &TransparentStaticText::OnPaint, this);
}

void TransparentStaticText::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    dc.SetFont(GetFont());
    dc.SetTextForeground(GetForegroundColour());
    const wxSize size = dc.GetSize();
    const int alignment = GetWindowStyle() & (wxALIGN_CENTRE_HORIZONTAL | wxALIGN_RIGHT |
                                              wxALIGN_BOTTOM | wxALIGN_CENTRE_VERTICAL);
    // No background: whatever the parent painted stays around the letters.
    dc.DrawLabel(GetLabel(), wxNullBitmap, wxRect(0, 0, size.x, size.y), alignment, -1);
}
