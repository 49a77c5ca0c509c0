// One kind of output of a batch run, fed one input file at a time.
#pragma once

#include <wx/string.h>

#include <string>

class wxEXIFFile;

/// What became of one input file.
enum class ImageOutcome
{
    Extracted,  ///< its summary reached the output: count it
    Skipped,    ///< not written (reported where needed); go on with the next
    StopRun     ///< a failure that ends the whole run
};

class BatchOutput
{
public:
    virtual ~BatchOutput() = default;

    /// Writes the summary of input number index (of total) to the output.
    virtual ImageOutcome WriteImage(int index, int total, const wxString& inputPath) = 0;

    /// Finishes the output. False (after logging why) when what was written
    /// could not be stored, so none of its images counts as extracted.
    virtual bool Finish() = 0;
};

/// Loads an input into a fresh record; on failure logs the input error too.
bool LoadInputImage(const wxString& inputPath, wxEXIFFile& exif);

/// Loads an input and renders its summary block; false when either fails
/// (a load failure is logged).
bool LoadSummary(const wxString& inputPath, wxString& text);
/// The same with the block as UTF-8 bytes.
bool LoadSummary(const wxString& inputPath, std::string& utf8);

/// Logs that an output could not be written.
void ReportOutputError(const wxString& outputPath);

/// Logs that an output would replace an input file.
void ReportInputOverwrite();
