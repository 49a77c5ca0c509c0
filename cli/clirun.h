// One invocation of vantrell-cli, from the arguments to the exit status.
#pragma once

#include <wx/chartype.h>

#include <vector>

/// Exit status of a run: every file extracted, some failed or skipped, or the
/// command line was wrong.
enum ExitStatus : int
{
    EXIT_ALL_EXTRACTED = 0,
    EXIT_SOME_NOT_EXTRACTED = 1,
    EXIT_USAGE_ERROR = 2
};

/// Runs the command line with the toolkit already initialized: the program's
/// name and options decoded as file names (DecodedArguments), the PATHs as
/// the system gave them (SplitCommandLine).
int RunCommandLine(int argc, wxChar** argv, std::vector<const char*> paths);
