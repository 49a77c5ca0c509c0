#include "crashreport.h"

#include "appsettings.h"

#include "signalstack/signalstack.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <iterator>

#include <sys/wait.h>
#include <unistd.h>

namespace {
// Filled before the handler can run: a signal handler may not allocate.
char g_reportProgram[PATH_MAX];

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
constexpr std::size_t kFatalSignalCount = std::size(kFatalSignals);

// What InstallCrashReport replaced, for RemoveCrashReport.
struct Replaced
{
    bool installed = false;
    struct sigaction handlers[kFatalSignalCount];
    // The main thread's; not a global object, so that it stays to the very
    // end of the process: a fault while static objects go still has it.
    AlternateSignalStack* signalStack = nullptr;
} g_replaced;

extern "C" void OnFatalSignal(int)
{
    RunCrashReportAndExit();
}

extern "C" void EndAfterSecondFault(int)
{
    _exit(kCrashExitCode);
}

// On the alternate stack: after a stack overflow the thread's own stack has
// no room left for the handler.
void HandleFatalSignals(void (*handler)(int), struct sigaction* previous)
{
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = handler;
    action.sa_flags = SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < kFatalSignalCount; ++i)
        sigaction(kFatalSignals[i], &action, previous ? &previous[i] : nullptr);
}

// A fault while the report is up must not end the process another way.
void EndOnAnyFurtherFault()
{
    HandleFatalSignals(EndAfterSecondFault, nullptr);
    sigset_t faults;
    sigemptyset(&faults);
    for (int signal : kFatalSignals)
        sigaddset(&faults, signal);
    // The handler we run in blocked its own signal; a blocked fault would
    // kill the process instead of reaching the new handler.
    sigprocmask(SIG_UNBLOCK, &faults, nullptr);
}
}  // namespace

void InstallCrashReport(const std::string& reportProgram)
{
    const std::size_t length = std::min(reportProgram.size(), sizeof g_reportProgram - 1);
    std::memcpy(g_reportProgram, reportProgram.data(), length);
    g_reportProgram[length] = '\0';
    if (g_replaced.installed)
        return;
    g_replaced.signalStack = new AlternateSignalStack;
    HandleFatalSignals(OnFatalSignal, g_replaced.handlers);
    g_replaced.installed = true;
}

void RemoveCrashReport()
{
    if (!g_replaced.installed)
        return;
    for (std::size_t i = 0; i < kFatalSignalCount; ++i)
        sigaction(kFatalSignals[i], &g_replaced.handlers[i], nullptr);
    delete g_replaced.signalStack;
    g_replaced.signalStack = nullptr;
    g_replaced.installed = false;
}

std::string CrashReportProgramFor(const std::string& executablePath)
{
    const std::string folder = executablePath.substr(0, executablePath.rfind('/') + 1);
    // Relative to the executable's folder, so that the installed program
    // finds its report program under any installation prefix.
    const std::string installed = folder + VANTRELL_LIBEXEC_FROM_BINDIR + "/" + kCrashReportProgram;
    if (access(installed.c_str(), X_OK) == 0)
        return installed;
    return folder + kCrashReportProgram;
}

std::string CrashReportProgramOfThisExecutable()
{
    char executable[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", executable, sizeof executable - 1);
    // Never a bare name: that would run whatever the working folder holds.
    if (length <= 0)
        return std::string();
    return CrashReportProgramFor(std::string(executable, static_cast<std::size_t>(length)));
}

void RunCrashReportAndExit()
{
    EndOnAnyFurtherFault();
    // _Fork, unlike fork, takes no lock (malloc's included), so it cannot
    // hang when the fault happened while one was held.
    const pid_t child = g_reportProgram[0] ? _Fork() : -1;
    if (child == 0) {
        // The report program gets no argument: nothing from this process's
        // command line can reach it.
        char* const arguments[] = {g_reportProgram, nullptr};
        execv(g_reportProgram, arguments);
        _exit(127);
    }
    if (child > 0) {
        int status;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }
    _exit(kCrashExitCode);
}
