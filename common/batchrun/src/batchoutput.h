// One kind of output of a batch run, fed one input file at a time.
#pragma once

#include "photosource.h"

#include <wx/string.h>

#include <string>

/// What became of one input file.
/// The line above each summary in the text outputs, without its line end.
inline const std::string kSummaryRuleLine(80, '=');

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

    /// Writes input number index to the output, taking it from photos,
    /// rendered, at the point where the input is to be read.
    virtual ImageOutcome WriteImage(int index, const wxString& inputPath, PhotoSource& photos) = 0;

    /// Finishes the output. False (after logging why) when what was written
    /// could not be stored, so none of its images counts as extracted.
    virtual bool Finish() = 0;

    /// How a photo is rendered for this output: the summary block unless
    /// the output says otherwise.
    virtual RenderPhoto Rendering() const { return RenderSummaryBlock; }
    /// False for a single output that was not opened (no file chosen, or it
    /// failed): it takes no image, so no input is worth reading.
    virtual bool TakesImages() const { return true; }
    /// The inputs worth loading ahead; empty when every input is written as
    /// things stand.
    virtual WorthLoadingAhead LoadAheadFilter() const { return {}; }
};

/// Loads an input and renders it as the output writes it.
LoadFunction LoadFunctionFor(const BatchOutput& output);

/// Logs that an output could not be written.
void ReportOutputError(const wxString& outputPath);

/// Logs that an output would replace an input file.
void ReportInputOverwrite();
