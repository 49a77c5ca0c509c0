#include "guitesting.h"

#include "tempdir.h"

#include "files/filenamebytes.h"

#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstdlib>
#include <string>

namespace {
void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg)
{
    ADD_FAILURE_AT(file.utf8_str(), line)
        << "wx assertion failed in " << func << ": " << cond << " " << msg;
}

/// Points GTK's files at the folder instead of the user's home.
void UseThrowAwayHome(const TempDir& folder)
{
    if (folder.Path().empty())
        return;
    const std::string base = FileNameBytes(folder.Path()).data();
    setenv("HOME", base.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (base + "/.config").c_str(), 1);
    setenv("XDG_CACHE_HOME", (base + "/.cache").c_str(), 1);
    setenv("XDG_DATA_HOME", (base + "/.local/share").c_str(), 1);
    setenv("GSETTINGS_BACKEND", "memory", 1);
    setenv("NO_AT_BRIDGE", "1", 1);
}
}  // namespace

int RunGuiTests(int argc, char** argv, bool callOnInit)
{
    // Every program a test starts writes the English texts the tests compare.
    setenv("LC_ALL", "C", 1);
    unsetenv("LANGUAGE");
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    // Removed when the tests are done, whatever their outcome.
    const TempDir home("vantrell-gui-home");
    UseThrowAwayHome(home);
    if (!wxEntryStart(argc, argv)) {
        fprintf(stderr, "cannot start the toolkit: no display (run under xvfb-run -a)\n");
        return 1;
    }
    InstallFileNameConversion();
    wxSetAssertHandler(FailOnAssert);
    if (callOnInit && !wxTheApp->CallOnInit()) {
        wxEntryCleanup();
        return 1;
    }
    int result = RUN_ALL_TESTS();
    // A message still pending would otherwise be shown in a real modal box
    // at shutdown, which nobody answers.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
