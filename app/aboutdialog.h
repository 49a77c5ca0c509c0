// The About box, which also serves as the start-up splash screen.
#pragma once

#include <wx/dialog.h>
#include <wx/timer.h>

#include <memory>

class TransparentStaticText;
class wxButton;
class PicturePanel;
class wxSizer;

class AboutDialog : public wxDialog
{
public:
    /// buildSuffix follows the build line, extra is a line of its own before
    /// the licence; the program's own builds have neither.
    AboutDialog(wxWindow* parent, const wxString& name, const wxString& nameVersion,
                const wxString& notice, const wxString& licence,
                const wxString& buildSuffix = wxString(), const wxString& extra = wxString());

    /// The build line under the name: platform and character set, then the
    /// build suffix when there is one.
    static wxString BuildLine(const wxString& buildSuffix);

    /// Splash mode, set between construction and ShowModal: no button,
    /// centred on the screen, ends by itself with wxID_OK after a second.
    bool m_splash = false;

private:
    void CreateControls();
    TransparentStaticText* AddLabel(const wxString& text, const wxColour& colour, int points,
                                    wxFontWeight weight, long style = 0);
    void OnInitDialog(wxInitDialogEvent& event);
    void OnTimer(wxTimerEvent& event);

    PicturePanel* m_panel = nullptr;
    std::unique_ptr<wxTimer> m_timer;  ///< the splash timer, gone once it has fired
    wxButton* m_okButton = nullptr;
    wxString m_buildLine;
    wxString m_nameVersion;
    wxString m_notice;
    wxString m_licenceLine;
    wxString m_extraLine;

    wxDECLARE_EVENT_TABLE();
};
