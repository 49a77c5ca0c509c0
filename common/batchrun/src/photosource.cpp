#include "photosource.h"

#include "files/filenamebytes.h"
#include <wxexiffile.h>

#include <wx/log.h>

std::string RenderSummaryBlock(const wxString&, const wxEXIFFile& record)
{
    std::string block;
    record.FormatSummary(block);  // only joins the lines: never false
    return block;
}

std::optional<std::string> LoadAndRender(const wxString& inputPath, RenderPhoto render)
{
    wxEXIFFile exif;
    if (!exif.Load(inputPath)) {
        wxLogError(wxS("Error on input file: %s\n"), FileNameForMessage(inputPath));
        return std::nullopt;
    }
    return render(inputPath, exif);
}
