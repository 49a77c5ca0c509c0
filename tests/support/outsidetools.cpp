/*
 * Joins the arguments into one quoted shell command, runs it and returns its exit code with all it
 * printed.
 */
#include "outsidetools.h"

#include <cstdio>
#include <sys/wait.h>

namespace {

std::string ShellQuoted(const wxString& argument)
{
    std::string quoted = "'";
    // A quote inside closes the string, adds an escaped quote and reopens it: it's becomes
    // 'it'\''s'.
    for (char c : argument.utf8_string())
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

ToolResult RunTool(const std::vector<wxString>& arguments)
{
    std::string command;
    for (const wxString& argument : arguments)
        command += ShellQuoted(argument) + " ";
    // Standard error joins the pipe, since popen hands over standard output alone.
    command += "2>&1";

    ToolResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return result;
    char buffer[4096];
    for (size_t got; (got = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        result.output.append(buffer, got);
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}
