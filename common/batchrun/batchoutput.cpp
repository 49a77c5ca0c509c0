/*
 * Loads one photo at a time into summary text and words the error messages for outputs; both
 * LoadSummary overloads share one template, which leaves logging a failed load to LoadInputImage.
 */
#include "batchoutput.h"

#include <filenamebytes.h>
#include <wxexiffile.h>

#include <wx/log.h>

bool LoadInputImage(const wxString& inputPath, wxEXIFFile& exif)
{
    if (exif.Load(inputPath))
        return true;
    wxLogError(wxS("Error on input file: %s\n"), FileNameForMessage(inputPath));
    return false;
}

namespace {
template <typename Text>
bool LoadAndFormat(const wxString& inputPath, Text& text)
{
    wxEXIFFile exif;
    // A record that failed to load is never formatted; when FormatSummary returns false, no
    // message is added here.
    return LoadInputImage(inputPath, exif) && exif.FormatSummary(text);
}
}  // namespace

bool LoadSummary(const wxString& inputPath, wxString& text)
{
    return LoadAndFormat(inputPath, text);
}

bool LoadSummary(const wxString& inputPath, std::string& utf8)
{
    return LoadAndFormat(inputPath, utf8);
}

void ReportOutputError(const wxString& outputPath)
{
    // StderrLog strips the trailing line feed and writes its own.
    wxLogError("Error on output file: %s\n", FileNameForMessage(outputPath));
}

void ReportInputOverwrite()
{
    wxLogError("Error: Cannot directly overwrite the input file while processing.\n"
               "Please choose another Output Folder.\n");
}
