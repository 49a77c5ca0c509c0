// The application object: start-up, the texts of the About box and the
// busy cursor of the batch run.
#pragma once

#include <wx/app.h>
#include <wx/cursor.h>
#include <wx/translation.h>

class MainApp : public wxApp
{
public:
    bool OnInit() override;
    // A C++ exception that leaves an event handler or the main loop is a
    // crash like a fatal signal: the report box, then exit code 3.
    bool OnExceptionInMainLoop() override;
    void OnUnhandledException() override;

    const wxString m_progName = "Vantrell";
    const wxString m_vendor = "Torvane Software";
    const wxString m_progNameVersion = VANTRELL_NAME_VERSION;
    const wxString m_rightsNotice = wxTRANSLATE("Copyright (c) 2026 Torvane Software");
    const wxString m_licence = wxTRANSLATE("Released under the MIT License.");
    wxCursor m_busyCursor;  ///< set by OnInit

protected:
    wxAppTraits* CreateTraits() override;
};

wxDECLARE_APP(MainApp);
