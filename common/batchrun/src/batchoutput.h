// One kind of output of a batch run, fed one input file at a time.
#pragma once

#include "photosource.h"

#include <wx/string.h>

#include <optional>
#include <string>

/// The line above each summary in the text outputs, without its line end.
inline const std::string kSummaryRuleLine(80, '=');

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

    /// Writes input number index to the output: decides, takes the photo
    /// from photos (rendered) only when it is to be written, and writes it.
    /// The one place that loads: every input at most once, in order, as
    /// the loaders need it.
    ImageOutcome WriteImage(int index, const wxString& inputPath, PhotoSource& photos);

    /// Decided before the input is read: nothing when it is to be written;
    /// otherwise what became of it (the reason logged where needed).
    virtual std::optional<ImageOutcome> DecideImage(const wxString&) { return std::nullopt; }
    /// Writes the input's rendered photo as DecideImage decided.
    virtual ImageOutcome WriteRendered(const wxString& inputPath, const std::string& rendered) = 0;

    /// Finishes the output. False (after logging why) when what was written
    /// could not be stored, so none of its images counts as extracted.
    virtual bool Finish() = 0;

    /// How a photo is rendered for this output: the summary block unless
    /// the output says otherwise.
    virtual RenderPhoto Rendering() const { return RenderSummaryBlock; }
    /// False for a single output that was not opened (no file chosen, or it
    /// failed): it takes no image, so the run ends at the first input and no
    /// input is worth reading.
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
