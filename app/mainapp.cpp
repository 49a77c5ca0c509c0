#include "mainapp.h"

#include "aboutdialog.h"
#include "crashreport.h"
#include "mainframe.h"
#include "messageboxlog.h"

#include "files/filenamebytes.h"
#include "language/userlanguage.h"

#include <wx/convauto.h>
#include <wx/log.h>

bool MainApp::OnInit()
{
    // The base OnInit is not called: every argument is a path, never an
    // option, as a file manager passes the files it opens with us.
    SetUpUserLanguage("vantrell", InstalledCatalogFolder());
    InstallFileNameConversion();
    InstallCrashReport(CrashReportProgramOfThisExecutable());
    wxConvAuto::SetFallbackEncoding(wxFONTENCODING_SYSTEM);
    SetVendorName(m_vendor);
    SetVendorDisplayName(m_vendor);
    SetAppName(m_progName);
    SetAppDisplayName(m_progName);

    auto* frame = new MainFrame;
    SetTopWindow(frame);
    m_busyCursor = *wxHOURGLASS_CURSOR;
    wxLog::FlushActive();

    AboutDialog splash(frame, m_progName, m_progNameVersion, _(m_rightsNotice), _(m_licence));
    splash.m_splash = true;
    splash.ShowModal();
    frame->Show();
    wxArrayString paths = argv.GetArguments();
    paths.RemoveAt(0);
    if (!paths.empty())
        frame->TakeCommandLinePaths(paths);
    return true;
}

bool MainApp::OnExceptionInMainLoop()
{
    RunCrashReportAndExit();
}

void MainApp::OnUnhandledException()
{
    RunCrashReportAndExit();
}

wxAppTraits* MainApp::CreateTraits()
{
    return new MessageBoxLogTraits;
}
