#include "clirunner.h"

#include "asnobody.h"

#include "files/filenamebytes.h"

#include <wx/arrstr.h>

#include <csignal>
#include <cstdio>
#include <poll.h>
#include <pty.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Opened at start-up, before any test drops to "nobody".
const StartableProgram g_program(VANTRELL_CLI_PATH);

std::string ReadAll(int fd)
{
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(n));
    return text;
}

std::string ReadFromStart(FILE* file)
{
    std::rewind(file);
    return ReadAll(fileno(file));
}

/// Enters the absolute folder one part at a time, so that a folder deeper
/// than the system's path limit can be the working folder too.
bool EnterFolder(const wxString& folder)
{
    if (chdir("/") != 0)
        return false;
    for (const wxString& part : wxSplit(folder.Mid(1), '/', '\0'))
        if (!part.empty() && chdir(FileNameBytes(part)) != 0)
            return false;
    return true;
}

/// In the child: enters the folder, sets the variables and starts the
/// program; never returns.
[[noreturn]] void StartProgram(const std::vector<wxString>& arguments, const wxString& folder,
                               const std::vector<std::string>& environment = {})
{
    if (!folder.empty() && !EnterFolder(folder))
        _exit(127);
    for (const std::string& variable : environment) {
        const size_t equals = variable.find('=');
        if (equals == std::string::npos ||
            setenv(variable.substr(0, equals).c_str(), variable.c_str() + equals + 1, 1) != 0)
            _exit(127);
    }
    std::vector<std::string> args{VANTRELL_CLI_PATH};
    for (const wxString& arg : arguments)
        args.push_back(FileNameBytes(arg).data());
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    g_program.Exec(argv.data(), environ);
    _exit(127);
}

int ExitStatus(pid_t child)
{
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

}  // namespace

CliResult RunCli(const std::vector<wxString>& args, const std::string& input,
                 const wxString& folder, const std::vector<std::string>& environment)
{
    return RunCliWithOutputOn(args, nullptr, input, folder, environment);
}

CliResult RunCliWithOutputOn(const std::vector<wxString>& args, const char* outputFile,
                             const std::string& input, const wxString& folder,
                             const std::vector<std::string>& environment)
{
    FILE* out = outputFile ? std::fopen(outputFile, "w") : std::tmpfile();
    if (!out)
        return CliResult{};
    FILE* in = std::tmpfile();
    FILE* err = std::tmpfile();
    std::fwrite(input.data(), 1, input.size(), in);
    std::fflush(in);
    std::rewind(in);

    CliResult result;
    const pid_t child = fork();
    if (child == 0) {
        dup2(fileno(in), STDIN_FILENO);
        dup2(fileno(out), STDOUT_FILENO);
        dup2(fileno(err), STDERR_FILENO);
        StartProgram(args, folder, environment);
    }
    if (child > 0) {
        result.status = ExitStatus(child);
        if (!outputFile)
            result.out = ReadFromStart(out);
        result.err = ReadFromStart(err);
    }
    std::fclose(in);
    std::fclose(out);
    std::fclose(err);
    return result;
}

CliResult RunCliOnTerminal(const std::vector<wxString>& args, const std::string& typed,
                           bool outputOnTerminal)
{
    FILE* out = std::tmpfile();
    CliResult result;
    int terminal = -1;
    const pid_t child = forkpty(&terminal, nullptr, nullptr, nullptr);
    if (child == 0) {
        if (!outputOnTerminal)
            dup2(fileno(out), STDOUT_FILENO);
        StartProgram(args, {});
    }
    if (child > 0) {
        // The terminal holds what is typed until the program reads it.
        if (!typed.empty() && write(terminal, typed.data(), typed.size()) < 0)
            result.err = "cannot type on the terminal";
        // Reading ends with an error once the program has closed the terminal.
        result.err += ReadAll(terminal);
        close(terminal);
        result.status = ExitStatus(child);
        result.out = ReadFromStart(out);
    }
    std::fclose(out);
    return result;
}

HeldCliRun::HeldCliRun(const std::vector<wxString>& args) : m_out(std::tmpfile())
{
    m_child = forkpty(&m_terminal, nullptr, nullptr, nullptr);
    if (m_child == 0) {
        dup2(fileno(m_out), STDOUT_FILENO);
        StartProgram(args, {});
    }
}

HeldCliRun::~HeldCliRun()
{
    if (m_child > 0) {
        kill(m_child, SIGKILL);
        waitpid(m_child, nullptr, 0);
    }
    if (m_terminal >= 0)
        close(m_terminal);
    std::fclose(m_out);
}

bool HeldCliRun::ReadMore()
{
    pollfd readable{m_terminal, POLLIN, 0};
    // A bound so that a broken run fails the test instead of hanging it.
    if (poll(&readable, 1, 60'000) != 1)
        return false;
    char buffer[4096];
    // Reading ends with an error once the program has closed the terminal.
    const ssize_t n = read(m_terminal, buffer, sizeof buffer);
    if (n <= 0)
        return false;
    m_shown.append(buffer, static_cast<size_t>(n));
    return true;
}

bool HeldCliRun::ReadUntil(const std::string& text)
{
    while (m_shown.find(text) == std::string::npos)
        if (!ReadMore())
            return false;
    return true;
}

bool HeldCliRun::WaitUntilHeld()
{
    // The run's thread is the process's first; /proc tells the system call it
    // waits in, and its first argument: write(2, ...).
    const std::string path = "/proc/" + std::to_string(m_child) + "/syscall";
    const std::string held = std::to_string(SYS_write) + " 0x2 ";
    for (int tries = 0; tries < 60'000; ++tries) {
        std::string call;
        if (FILE* file = std::fopen(path.c_str(), "r")) {
            call = ReadAll(fileno(file));
            std::fclose(file);
        }
        if (call.empty())
            return false;  // the run is over
        if (call.compare(0, held.size(), held) == 0)
            return true;
        usleep(1000);
    }
    return false;
}

void HeldCliRun::Send(int signal)
{
    kill(m_child, signal);
}

HeldCliRun::Ended HeldCliRun::End()
{
    Ended ended;
    while (ReadMore()) {
    }
    ended.err = m_shown;
    // Ends a run that hangs with the terminal open; an ended one keeps its status.
    kill(m_child, SIGKILL);
    int status = 0;
    if (waitpid(m_child, &status, 0) == m_child) {
        if (WIFSIGNALED(status))
            ended.signal = WTERMSIG(status);
        if (WIFEXITED(status))
            ended.status = WEXITSTATUS(status);
    }
    m_child = -1;
    ended.out = ReadFromStart(m_out);
    return ended;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}
