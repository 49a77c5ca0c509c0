/*
 * Loads images and their EXIF summaries for a batch run and logs input and output errors.
 */
#include "batchoutput.h"

#include "batchrunhost.h"

#include <wxexiffile.h>

#include <wx/log.h>

bool LoadInputImage(const wxString& inputPath, wxEXIFFile& exif)
{
    if (exif.Load(inputPath))
        return true;
    wxLogError("Error on input file: %s\n", inputPath);
    return false;
}

bool LoadSummary(const wxString& inputPath, wxString& text)
{
    wxEXIFFile exif;
    // FormatSummary is not reached when loading failed; LoadInputImage has logged that already.
    return LoadInputImage(inputPath, exif) && exif.FormatSummary(text);
}

void ReportOutputError(const wxString& outputPath)
{
    wxLogError("Error on output file: %s\n", outputPath);
}

void ReportInputOverwrite(BatchRunHost& host)
{
    // Expects a busy host: the busy state is lifted for the message, then restored.
    host.EndBusy();
    wxLogError("Error: Cannot directly overwrite the input file while processing.\n"
               "Please choose another Output Folder.\n");
    host.BeginBusy();
}
