#include "mylog.h"

#include "resources.h"

#include <wx/clipbrd.h>
#include <wx/msgdlg.h>

namespace {
void CopyToClipboard(const wxString& text)
{
    if (wxTheClipboard->Open()) {
        wxTheClipboard->SetData(new wxTextDataObject(text));
        wxTheClipboard->Close();
    }
}
}  // namespace

void MyLogGui::DoShowSingleLogMessage(const wxString& message, const wxString& title, int style)
{
    if (style & wxICON_ERROR) {
        // "OK" sits on the Cancel button so that it is the default and
        // Enter or Escape never copies by accident.
        wxMessageDialog box(nullptr, message, title, style | wxOK | wxCANCEL | wxCANCEL_DEFAULT);
        box.SetIcon(LoadResourceIcon("programicon"));
        box.SetOKCancelLabels(wxID_COPY, wxID_OK);
        if (box.ShowModal() == wxID_OK)
            CopyToClipboard(message);
        return;
    }
    wxMessageDialog box(nullptr, message, title, style | wxOK);
    box.SetIcon(LoadResourceIcon("programicon"));
    box.ShowModal();
}

wxLog* MyAppTraits::CreateLogTarget()
{
    return new MyLogGui;
}
