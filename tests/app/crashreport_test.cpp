// The crash report: the box of the report program, and a process meeting any
// fatal fault (signal, abort, stack overflow, escaped exception, in the main
// thread or in a loader thread of the batch run) that starts the report
// program without arguments and ends with code 3.
#include "crashreport.h"
#include "crashreportbox.h"
#include "guitesting.h"
#include "tempdir.h"

#include "loadahead.h"

#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include <csignal>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <sys/resource.h>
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

void RaiseAccessViolation()
{
    raise(SIGSEGV);
}

// Each call keeps a buffer that is read after the inner call returns, so the
// compiler can neither drop the frame nor turn the recursion into a loop.
[[gnu::noinline]] unsigned Recurse(unsigned depth)
{
    volatile char frame[512];
    frame[depth % sizeof frame] = static_cast<char>(depth);
    if (depth == 0)  // only after wrapping around: never
        return 0;
    return Recurse(depth + 1) + frame[depth % sizeof frame];
}

void OverflowTheStack()
{
    // A bounded stack, so that the overflow comes soon even where the
    // stack size is unlimited.
    const rlimit limit{1 << 20, RLIM_INFINITY};
    setrlimit(RLIMIT_STACK, &limit);
    Recurse(1);
}

// The toolkit hands every window, timer and idle event to the program's
// handlers through SafelyProcessEvent.
void ThrowFromAnEventHandler()
{
    wxEvtHandler handler;
    handler.Bind(wxEVT_BUTTON, [](wxCommandEvent&) { throw std::runtime_error("from a handler"); });
    wxCommandEvent click(wxEVT_BUTTON);
    handler.SafelyProcessEvent(click);
}

// As the toolkit's entry point does with an exception that left the main
// loop or start-up.
void ThrowOutOfTheMainLoop()
{
    try {
        throw std::runtime_error("out of the main loop");
    } catch (...) {
        wxTheApp->OnUnhandledException();
    }
}

/// The fault in a loader thread, while it loads a photo ahead of the run.
template <void (*Fault)()>
void InALoaderThread()
{
    wxArrayString inputs;
    inputs.Add("first.jpg");
    inputs.Add("second.jpg");
    auto faultWhileLoading = [](const wxString& path, OpenedPhoto) -> std::optional<std::string> {
        if (path == "first.jpg")
            Fault();
        return std::nullopt;
    };
    std::unique_ptr<LoadAhead> loaders = LoadAhead::Start(inputs, 2, {}, faultWhileLoading);
    if (loaders)
        loaders->Load(0, inputs[0]);  // waits for the loader that faults
}

struct FaultCase
{
    const char* name;
    void (*cause)();
};

void PrintTo(const FaultCase& fault, std::ostream* out)
{
    *out << fault.name;
}

const FaultCase kFatalFaults[] = {
    {"AccessViolation", RaiseAccessViolation},
    {"Abort", [] { abort(); }},
    {"Terminate", [] { std::terminate(); }},
    {"StackOverflow", OverflowTheStack},
    {"ExceptionFromAnEventHandler", ThrowFromAnEventHandler},
    {"ExceptionOutOfTheMainLoop", ThrowOutOfTheMainLoop},
    {"AccessViolationInALoaderThread", InALoaderThread<RaiseAccessViolation>},
    // Needs the loader thread's own alternate signal stack.
    {"StackOverflowInALoaderThread", InALoaderThread<OverflowTheStack>},
};

/// Meets a fatal fault in a child of this process, with the program's crash
/// report installed, and returns the child's wait status.
int StatusOfCrashedChild(const wxString& reportProgram, void (*cause)() = RaiseAccessViolation)
{
    const pid_t child = fork();
    if (child == 0) {
        InstallCrashReport(reportProgram.utf8_string());
        cause();
        _exit(0);  // not reached when the fault is handled
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

class FatalFault : public testing::TestWithParam<FaultCase>
{
};
}  // namespace

TEST(CrashReport, BoxSaysTheProgramCrashed)
{
    wxTEST_DIALOG(ShowCrashReportBox(), ExpectCrashBox());
}

TEST_P(FatalFault, RunsTheReportProgramAndEndsWithCode3)
{
    TempDir dir;
    const wxString program =
        WriteReportProgram(dir, "echo \"$#\" > \"" + dir.File("arguments").utf8_string() + "\"\n");
    const int status = StatusOfCrashedChild(program, GetParam().cause);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), kCrashExitCode);
    EXPECT_EQ(ReadFileBytes(dir.File("arguments")), "0\n")
        << "report program run without arguments";
}

INSTANTIATE_TEST_SUITE_P(CrashReport, FatalFault, testing::ValuesIn(kFatalFaults),
                         [](const testing::TestParamInfo<FaultCase>& info) {
                             return info.param.name;
                         });

TEST(CrashReport, AFaultWhileTheReportIsUpStillEndsWithCode3)
{
    TempDir dir;
    // The report program faults its parent, then stays up a while; the
    // parent must end at once, not when the report closes.
    const std::string finished = dir.File("finished").utf8_string();
    const wxString program =
        WriteReportProgram(dir, "kill -SEGV $PPID\nsleep 3\ntouch \"" + finished + "\"\n");
    const int status = StatusOfCrashedChild(program);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), kCrashExitCode);
    EXPECT_FALSE(wxFileExists(finished)) << "waited for the report instead of ending";
    // Let the orphaned report end before its folder goes.
    for (int waited = 0; waited < 50 && !wxFileExists(finished); ++waited)
        usleep(100 * 1000);
}

// The package puts the GUI in usr/bin and its report program in
// usr/libexec/vantrell; a build tree has both in one folder.
struct ReportProgramLayout
{
    const char* name;
    const char* reportProgram;  // created under the root
    mode_t mode;
    const char* expected;  // found for root/usr/bin/vantrell
};

const ReportProgramLayout kReportProgramLayouts[] = {
    {"Installed", "usr/libexec/vantrell/vantrell-crashreport", 0755,
     "usr/bin/../libexec/vantrell/vantrell-crashreport"},
    {"BuildTree", "usr/bin/vantrell-crashreport", 0755, "usr/bin/vantrell-crashreport"},
    // A file that cannot run is no report program.
    {"InstalledNotExecutable", "usr/libexec/vantrell/vantrell-crashreport", 0644,
     "usr/bin/vantrell-crashreport"},
};

TEST(CrashReport, FindsTheReportProgramWhereThePackageOrTheBuildPutsIt)
{
    for (const ReportProgramLayout& layout : kReportProgramLayouts) {
        SCOPED_TRACE(layout.name);
        TempDir dir;
        const std::string root = dir.Path().utf8_string() + "/";
        ASSERT_TRUE(wxFileName::Mkdir(root + "usr/bin", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        ASSERT_TRUE(
            wxFileName::Mkdir(root + "usr/libexec/vantrell", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        const wxString program = dir.Write(layout.reportProgram, "#!/bin/sh\n");
        chmod(program.fn_str(), layout.mode);
        EXPECT_EQ(CrashReportProgramFor(root + "usr/bin/vantrell"), root + layout.expected);
    }
}

TEST(CrashReport, NoReportProgramStillEndsWithCode3)
{
    TempDir dir;
    const int status = StatusOfCrashedChild(dir.File("no-such-program"));
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), kCrashExitCode);
}
