// Modal dialogs in GUI tests are answered by wxWidgets' own testing hooks.
// This header makes a failed or unexpected dialog fail the current gtest test
// and answers an unexpected dialog with Cancel instead of really showing it.
// Include it instead of <wx/testing.h>.
#pragma once

#include <gtest/gtest.h>
#include <wx/defs.h>
#include <wx/dialog.h>
#include <wx/msgdlg.h>

class GTestModalHook;
#undef wxTEST_DIALOG_HOOK_CLASS
#define wxTEST_DIALOG_HOOK_CLASS GTestModalHook

#include <wx/testing.h>

class GTestModalHook : public wxTestingModalHook
{
public:
    GTestModalHook(const char* file, int line, const char* func)
        : wxTestingModalHook(file, line, func), m_file(file), m_line(line)
    {
    }

protected:
    int Enter(wxDialog* dialog) override
    {
        int result = wxTestingModalHook::Enter(dialog);
        return result == wxID_NONE ? wxID_CANCEL : result;
    }

    void ReportFailure(const wxString& message) override
    {
        ADD_FAILURE_AT(m_file, m_line) << message.utf8_string();
    }

private:
    const char* m_file;
    int m_line;
};

/// Starts the toolkit with the application object that the test binary
/// declared (wxIMPLEMENT_APP_NO_MAIN), runs every test and shuts down.
/// GTK gets a throw-away home folder so that tests never touch the user's.
/// Listing the tests (test discovery) needs no display.
int RunGuiTests(int argc, char** argv, bool callOnInit = true);
