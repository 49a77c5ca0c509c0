// Runs vantrell-cli as a separate process, the way a shell or script does.
#pragma once

#include <wx/string.h>

#include <string>
#include <vector>

struct CliResult
{
    int status = -1;  ///< exit status; -1 when the process did not exit normally
    std::string out;  ///< standard output
    std::string err;  ///< standard error
};

/// Runs the program with standard input (holding input), output and error on
/// files, in folder (the current one when empty; entered part by part, so it
/// may be deeper than the system's path limit), with the variables of
/// environment ("LC_ALL=C", ...) set on top of this process's. Each argument
/// is passed as the bytes of a file name.
CliResult RunCli(const std::vector<wxString>& args, const std::string& input = {},
                 const wxString& folder = {}, const std::vector<std::string>& environment = {});

/// As RunCli, with standard output on the named file or device (its bytes
/// are not read back: out stays empty).
CliResult RunCliWithOutputOn(const std::vector<wxString>& args, const char* outputFile,
                             const std::string& input = {}, const wxString& folder = {},
                             const std::vector<std::string>& environment = {});

/// Runs the program with standard input and standard error on a terminal
/// (a pseudo-terminal) and standard output on a file, or on the terminal too
/// with outputOnTerminal; typed is what the user types there. err is what the
/// terminal showed, typing echoed, with each line feed shown as CR LF.
CliResult RunCliOnTerminal(const std::vector<wxString>& args, const std::string& typed = {},
                           bool outputOnTerminal = false);

/// The lines of a text, without their line feeds.
std::vector<std::string> Lines(const std::string& text);
