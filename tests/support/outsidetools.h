// Runs the outside programs that read the program's outputs back (poppler-
// utils, qpdf, Python): the one way the tests start such a program.
#pragma once

#include <wx/string.h>

#include <string>
#include <vector>

struct ToolResult
{
    int exitCode = -1;
    std::string output;  ///< standard output and standard error together
};

/// Runs a program with its arguments (no shell quoting needed).
ToolResult RunTool(const std::vector<wxString>& arguments);
