/*
 * Keeps one bitmap and a stretch flag; the setters store a value and ask for a repaint, and
 * OnPaint draws from both.
 */
#include "picturepanel.h"

#include <wx/dcclient.h>

wxIMPLEMENT_CLASS(PicturePanel, wxPanel);

PicturePanel::PicturePanel(wxWindow* parent, const wxString& name)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, name)
{
    Bind(wxEVT_PAINT, &PicturePanel::OnPaint, this);
}

void PicturePanel::SetImage(const wxBitmap& image)
{
    if (!image.IsSameAs(m_image))
        m_image = image;
    Refresh();
}

void PicturePanel::SetStretch(bool stretch)
{
    m_stretch = stretch;
    Refresh();
}

void PicturePanel::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    dc.SetBackground(GetBackgroundColour());
    dc.Clear();
    if (!m_image.IsOk())
        return;

    const wxSize client = GetClientSize();
    const int width = m_image.GetWidth();
    const int height = m_image.GetHeight();
    // A 400x300 client area and a 200x100 picture give factors 2.0 and 3.0; the size checks keep
    // zero out of the divisions.
    if (m_stretch && width > 0 && height > 0)
        dc.SetUserScale(double(client.x) / width, double(client.y) / height);
    dc.DrawBitmap(m_image, 0, 0, false);
    dc.SetUserScale(1.0, 1.0);
}
