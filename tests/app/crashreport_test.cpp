// The crash report: the box of the report program, and a crashing process
// that starts the report program without arguments and ends with code 3.
#include "crashreport.h"
#include "crashreportbox.h"
#include "guitesting.h"
#include "tempdir.h"

#include <wx/app.h>
#include <wx/filefn.h>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
class ExpectCrashBox : public wxExpectModalBase<wxMessageDialog, ExpectCrashBox>
{
protected:
    int OnInvoked(wxMessageDialog* box) const override
    {
        EXPECT_EQ(box->GetMessage(), "Program has crashed and will terminate.");
        EXPECT_EQ(box->GetCaption(), "Vantrell");
        const long style = box->GetMessageDialogStyle();
        EXPECT_EQ(style & wxICON_MASK, wxICON_ERROR);
        EXPECT_TRUE(style & wxOK);
        EXPECT_FALSE(style & (wxCANCEL | wxYES_NO));
        return wxID_OK;
    }
};

/// A stand-in report program: a shell script with the given body.
wxString WriteReportProgram(const TempDir& dir, const std::string& body)
{
    const wxString path = dir.Write("report.sh", "#!/bin/sh\n" + body);
    chmod(path.fn_str(), 0755);
    return path;
}

/// Crashes a child of this process the way the program crashes, with the
/// program's fatal-signal handling, and returns its wait status.
int StatusOfCrashedChild(const wxString& reportProgram)
{
    const pid_t child = fork();
    if (child == 0) {
        PrepareCrashReport(reportProgram.utf8_string());
        wxHandleFatalExceptions(true);
        raise(SIGSEGV);
        _exit(0);  // not reached when the handler works
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}
}  // namespace

TEST(CrashReport, BoxSaysTheProgramCrashed)
{
    wxTEST_DIALOG(ShowCrashReportBox(), ExpectCrashBox());
}

TEST(CrashReport, CrashRunsTheReportProgramAndEndsWithCode3)
{
    TempDir dir;
    const wxString program =
        WriteReportProgram(dir, "echo \"$#\" > \"" + dir.File("arguments").utf8_string() + "\"\n");
    const int status = StatusOfCrashedChild(program);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), kCrashExitCode);
    EXPECT_EQ(ReadFileBytes(dir.File("arguments")), "0\n") << "report program run without arguments";
}

TEST(CrashReport, AFaultWhileTheReportIsUpStillEndsWithCode3)
{
    TempDir dir;
    // The report program faults its parent, then stays up a while; the
    // parent must end at once, not when the report closes.
    const std::string finished = dir.File("finished").utf8_string();
    const wxString program = WriteReportProgram(
        dir, "kill -SEGV $PPID\nsleep 3\ntouch \"" + finished + "\"\n");
    const int status = StatusOfCrashedChild(program);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), kCrashExitCode);
    EXPECT_FALSE(wxFileExists(finished)) << "waited for the report instead of ending";
    // Let the orphaned report end before its folder goes.
    for (int waited = 0; waited < 50 && !wxFileExists(finished); ++waited)
        usleep(100 * 1000);
}

TEST(CrashReport, NoReportProgramStillEndsWithCode3)
{
    TempDir dir;
    const int status = StatusOfCrashedChild(dir.File("no-such-program"));
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), kCrashExitCode);
}
