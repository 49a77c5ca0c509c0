/*
 * Turns an input path into the text an output writes, by loading the photo into a record and
 * handing that to the given render function.
 */
#include "photosource.h"

#include "exif/loader.h"
#include "exif/record.h"
#include "exif/summary.h"
#include "files/filenamebytes.h"

#include <wx/log.h>
#include <wx/translation.h>

#include <utility>

std::string RenderSummaryBlock(const wxString&, const ExifRecord& record)
{
    return RenderSummary(record);
}

std::optional<std::string> LoadAndRender(const wxString& inputPath, RenderPhoto render,
                                         OpenedPhoto opened)
{
    // Local to the call, so concurrent loads share no record.
    ExifRecord exif;
    if (!LoadExifRecord(inputPath, exif, std::move(opened))) {
        wxLogError(_("Error on input file: %s\n"), FileNameForMessage(inputPath));
        return std::nullopt;
    }
    return render(inputPath, exif);
}
