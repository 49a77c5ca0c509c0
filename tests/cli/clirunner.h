// Runs vantrell-cli as a separate process, the way a shell or script does.
#pragma once

#include <wx/string.h>

#include <cstdio>
#include <string>
#include <sys/types.h>
#include <vector>

struct CliResult
{
    int status = -1;  ///< exit status; -1 when the process did not exit normally
    std::string out;  ///< standard output
    std::string err;  ///< standard error
};

/// Runs the program with standard input (holding input), output and error on
/// files, in folder (the current one when empty), with the variables of
/// environment ("LC_ALL=C", ...) set on top of this process's. Each argument
/// is passed as the bytes of a file name.
CliResult RunCli(const std::vector<wxString>& args, const std::string& input = {},
                 const wxString& folder = {}, const std::vector<std::string>& environment = {});

/// Runs the program with standard input and standard error on a terminal
/// (a pseudo-terminal) and standard output on a file, or on the terminal too
/// with outputOnTerminal; typed is what the user types there. err is what the
/// terminal showed, typing echoed, with each line feed shown as CR LF.
CliResult RunCliOnTerminal(const std::vector<wxString>& args, const std::string& typed = {},
                           bool outputOnTerminal = false);

/// A run with standard output on a file and standard error on a terminal
/// that the test reads only when it asks. The progress line, written for each
/// photo, fills the terminal's buffer and holds a long run there, still
/// running, until the test reads on: no timing decides what the run has done.
class HeldCliRun
{
public:
    explicit HeldCliRun(const std::vector<wxString>& args);
    /// Ends a run still going (SIGKILL) and waits for it.
    ~HeldCliRun();
    HeldCliRun(const HeldCliRun&) = delete;
    HeldCliRun& operator=(const HeldCliRun&) = delete;

    /// Reads the terminal until it shows text; false when the run ended, or
    /// showed nothing for a minute, before.
    bool ReadUntil(const std::string& text);
    /// Waits until the run's thread waits to write to the full terminal;
    /// false when the run ended, or a minute passed, before.
    bool WaitUntilHeld();
    void Send(int signal);

    struct Ended
    {
        int signal = 0;   ///< the signal that ended the process, 0 when it exited
        int status = -1;  ///< exit status when it exited
        std::string out;  ///< standard output
        std::string err;  ///< what the terminal showed
    };
    /// Reads on until the program ends, and waits for it.
    Ended End();

private:
    /// Reads what the terminal shows next; false at the end.
    bool ReadMore();

    pid_t m_child = -1;
    int m_terminal = -1;
    FILE* m_out;
    std::string m_shown;
};

/// The lines of a text, without their line feeds.
std::vector<std::string> Lines(const std::string& text);
