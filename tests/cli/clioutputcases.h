// The outputs of vantrell-cli as rows of a table, for the tests that run
// each of them the same way: against the engine, with several jobs.
#pragma once

#include "batchrun/batchsettings.h"

#include <wx/string.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

struct CliOutput
{
    const char* name;
    const char* option;  ///< "" for standard output
    const char* target;  ///< what the option names: "-", or a name in the work folder
    int outputType;      ///< the engine's output type it writes
};

inline void PrintTo(const CliOutput& output, std::ostream* os)
{
    *os << output.name;
}

inline const CliOutput kStandardOutput{"StandardOutput", "", "", OUTPUT_STANDARD_OUTPUT};
/// The outputs that write files: what the engine writes for the GUI too.
inline const CliOutput kFileOutputs[] = {
    {"Separate", "--separate", "out", OUTPUT_SEPARATE_TEXT},
    {"Text", "--text", "all.txt", OUTPUT_SINGLE_TEXT},
    {"Pdf", "--pdf", "all.pdf", OUTPUT_SINGLE_PDF},
    {"Csv", "--csv", "all.csv", OUTPUT_SINGLE_CSV},
};
inline const CliOutput kCsvOnStandardOutput{"CsvOnStandardOutput", "--csv", "-", OUTPUT_SINGLE_CSV};

/// The output's target in the folder ("-" stays "-"); empty for standard output.
wxString TargetIn(const CliOutput& output, const wxString& folder);

/// Makes a fresh target: removes what is there and, for a folder output,
/// creates the folder.
void PrepareTarget(const CliOutput& output, const wxString& target);

/// The option and its target, then the inputs.
std::vector<wxString> CliArgs(const CliOutput& output, const wxString& target,
                              const std::vector<wxString>& inputs);

/// The files the output wrote at target, by name, a PDF without its creation
/// date and document ID; none for standard output.
std::vector<std::pair<wxString, std::string>> WrittenFiles(const CliOutput& output,
                                                           const wxString& target);
