// A static text that paints only its letters, so that the picture of the
// panel behind it shows through.
#pragma once

#include <wx/generic/stattextg.h>

// Built on the toolkit's generic static text: a native GTK label never
// reaches a paint handler of ours.
class TransparentStaticText : public wxGenericStaticText
{
public:
    TransparentStaticText() = default;
    TransparentStaticText(wxWindow* parent, wxWindowID id, const wxString& label,
                          const wxPoint& pos = wxDefaultPosition,
                          const wxSize& size = wxDefaultSize, long style = 0,
                          const wxString& name = wxASCII_STR(wxStaticTextNameStr));

    virtual void OnPaint(wxPaintEvent& event);

private:
    wxDECLARE_DYNAMIC_CLASS(TransparentStaticText);
};
