#include "messageboxlog.h"

#include "accessiblename.h"
#include "resources.h"

#include <wx/clipbrd.h>
#include <wx/eventfilter.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>

namespace {
void CopyToClipboard(const wxString& text)
{
    if (wxTheClipboard->Open()) {
        wxTheClipboard->SetData(new wxTextDataObject(text));
        wxTheClipboard->Close();
    }
}

/// Names the Details list of every dialog that starts while it lives. The
/// toolkit's box for several messages is private to it: its start is the
/// one moment the program sees it.
class DetailsListNamer : public wxEventFilter
{
public:
    DetailsListNamer() { wxEvtHandler::AddFilter(this); }
    ~DetailsListNamer() override { wxEvtHandler::RemoveFilter(this); }

    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_INIT_DIALOG)
            if (auto* dialog = dynamic_cast<wxWindow*>(event.GetEventObject()))
                NameListsIn(*dialog);
        return Event_Skip;
    }

private:
    static void NameListsIn(wxWindow& window)
    {
        for (wxWindow* child : window.GetChildren()) {
            if (auto* list = dynamic_cast<wxListCtrl*>(child))
                SetAccessibleName(*list, _("Message details"), AccessibleRole::List);
            else
                NameListsIn(*child);
        }
    }
};
}  // namespace

void MessageBoxLog::Flush()
{
    // Only the box for several messages has the list; one message is shown
    // in a message box.
    if (m_aMessages.size() < 2) {
        wxLogGui::Flush();
        return;
    }
    DetailsListNamer namer;
    wxLogGui::Flush();
}

void MessageBoxLog::DoShowSingleLogMessage(const wxString& message, const wxString& title,
                                           int style)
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

wxLog* MessageBoxLogTraits::CreateLogTarget()
{
    return new MessageBoxLog;
}
