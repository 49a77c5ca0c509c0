// What one batch run works on, and what it hands back.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

/// The ways a run writes its summaries.
enum OutputType : int
{
    OUTPUT_SEPARATE_TEXT = 0,    ///< one text file per image, in the output folder
    OUTPUT_SINGLE_TEXT = 1,      ///< one text file for all images, chosen by the user
    OUTPUT_SINGLE_PDF = 2,       ///< one PDF report for all images, chosen by the user
    OUTPUT_STANDARD_OUTPUT = 3,  ///< every summary on standard output (command line only)
    OUTPUT_SINGLE_CSV = 4,       ///< one CSV spreadsheet, a row per image, chosen by the user
    OUTPUT_SINGLE_XLSX = 5,      ///< one spreadsheet workbook (.xlsx), chosen by the user
    /// a workbook or, for a name ending in .csv, a CSV spreadsheet: the chosen name decides
    OUTPUT_SINGLE_SPREADSHEET = 6
};

/// Whether the type writes one file for all images, chosen by the user (a
/// spreadsheet may instead go to standard output: see csvOnStandardOutput).
inline bool IsSingleFileOutput(int outputType)
{
    return outputType == OUTPUT_SINGLE_TEXT || outputType == OUTPUT_SINGLE_PDF ||
           outputType == OUTPUT_SINGLE_CSV || outputType == OUTPUT_SINGLE_XLSX ||
           outputType == OUTPUT_SINGLE_SPREADSHEET;
}

/// The selection and options of one run.
struct BatchSettings
{
    wxArrayString inputFiles;  ///< full paths, processed in this order
    wxString outputFolder;     ///< folder of the per-image files; first start folder of the chooser
    wxString lastFolder;       ///< second start folder of the chooser
    int outputType = OUTPUT_SEPARATE_TEXT;
    bool keepDate = false;  ///< copy each input's modification time (separate text files only)
    bool csvOnStandardOutput = false;  ///< the CSV goes to standard output, not to a chosen file
    wxString creator;  ///< program name with version: the PDF report's creator and author
    /// 1: inputs are loaded in the run's thread; more: by that many loader threads ahead
    int jobs = 1;
};

/// The jobs of a run unless told otherwise: one loader thread per core, and
/// none (each photo in the run's thread) on a machine of two cores or fewer.
int DefaultJobCount();
/// The most jobs worth having: 4 loader threads per core. More only cost
/// threads that wait for the same disk and cores.
int MaxJobCount();

/// The outcome of one run.
struct BatchResult
{
    int extracted = 0;    ///< images whose summary reached their output
    int total = 0;        ///< number of input files
    wxString lastFolder;  ///< the folder the single-output chooser ended in, else unchanged
};
