// A panel that paints a picture as its background.
#pragma once

#include <wx/bitmap.h>
#include <wx/panel.h>

class PicturePanel : public wxPanel
{
public:
    PicturePanel(wxWindow* parent, const wxString& name);

    void SetImage(const wxBitmap& image);
    /// When on, the picture is scaled to fill the client area, width and
    /// height independently.
    void SetStretch(bool stretch);

private:
    void OnPaint(wxPaintEvent& event);

    wxBitmap m_image;
    bool m_stretch = false;

    wxDECLARE_CLASS(PicturePanel);
};
