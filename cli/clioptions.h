// The command line of vantrell-cli, read with the toolkit's parser.
#pragma once

#include "batchrun/batchsettings.h"

#include <wx/string.h>

#include <vector>

/// What to do with an output file that exists already.
enum class OverwriteMode
{
    Ask,  ///< ask on the terminal, file by file
    Yes,  ///< overwrite every existing output
    No,   ///< skip every input whose output exists
    Keep  ///< write numbered versions beside existing outputs
};

struct CliOptions
{
    std::vector<const char*> paths;  ///< the PATH arguments as the system gave them
    bool recursive = false;
    int outputType = OUTPUT_STANDARD_OUTPUT;
    wxString outputPath;  ///< the folder of --separate, the file of --text, --pdf or --csv
    bool keepDate = false;
    OverwriteMode overwrite = OverwriteMode::No;
    bool quiet = false;
    int jobs = 1;  ///< loader threads; 1 loads in the run's thread

    /// --csv -: the spreadsheet goes to standard output.
    bool CsvOnStandardOutput() const
    {
        return outputType == OUTPUT_SINGLE_CSV && outputPath == "-";
    }
};

/// How reading the command line ended.
enum class CommandLineResult
{
    Run,        ///< options are complete: run the batch
    Done,       ///< help or version was printed
    UsageError  ///< the error was reported on standard error
};

/// A program's arguments split the way the toolkit's parser reads them: the
/// program's name and the options with their values, and the PATHs. A run
/// names thousands of photos, so the PATHs stay the system's bytes until the
/// run lists them, instead of passing through the toolkit's start and parser.
struct CommandLineWords
{
    std::vector<char*> options;
    std::vector<const char*> paths;
};

CommandLineWords SplitCommandLine(int argc, char** argv);

/// Reads the options (with the program's name first) and takes the PATHs;
/// help and version go to standard output, errors to standard error.
/// stdinIsTerminal decides the default overwrite mode.
CommandLineResult ParseCommandLine(int argc, wxChar** argv, std::vector<const char*> paths,
                                   bool stdinIsTerminal, CliOptions& options);

/// The text of --help: options and an example for each output.
wxString HelpText();
