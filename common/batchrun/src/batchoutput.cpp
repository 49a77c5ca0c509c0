/*
 * Takes one input through the steps every output shares, from the cheapest check to the write, and
 * supplies the load function that renders photos for a given output.
 */
#include "batchoutput.h"

#include "files/filenamebytes.h"

#include <wx/log.h>
#include <wx/translation.h>

#include <utility>

ImageOutcome BatchOutput::WriteImage(int index, const wxString& inputPath, PhotoSource& photos)
{
    if (!TakesImages())
        return ImageOutcome::StopRun;
    if (const std::optional<ImageOutcome> decided = DecideImage(inputPath))
        return *decided;
    // No text means the photo gave nothing to write: only this input is skipped, and the run goes
    // on.
    const std::optional<std::string> rendered = photos.Load(index, inputPath);
    if (!rendered)
        return ImageOutcome::Skipped;
    return WriteRendered(inputPath, *rendered);
}

LoadFunction LoadFunctionFor(const BatchOutput& output)
{
    // The lambda keeps its own copy of the render function and no reference to output.
    return [render = output.Rendering()](const wxString& inputPath, OpenedPhoto opened) {
        return LoadAndRender(inputPath, render, std::move(opened));
    };
}

void ReportOutputError(const wxString& outputPath)
{
    wxLogError(_("Error on output file: %s\n"), FileNameForMessage(outputPath));
}

void ReportInputOverwrite()
{
    wxLogError(_("Error: Cannot directly overwrite the input file while processing.\n"
                 "Please choose another Output Folder.\n"));
}
