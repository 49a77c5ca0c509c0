#include "exiflog.h"
#include "wxexiffile.h"

#include "crlftextfile.h"
#include "filenamebytes.h"
#include "ztfilecommon.h"

namespace {
void ReportSaveFailed(const wxString& path)
{
    LogExifError("wxEXIFFile::SaveToFile", "Error saving to EXIF text file:\n" + FileNameForMessage(path));
}
}  // namespace

bool wxEXIFFile::WriteSummary(wxFFile& file) const
{
    std::string utf8;
    if (!FormatSummary(utf8))
        return false;
    utf8 += '\n';  // the empty line that ends each block
    return WriteUtf8WithCrLf(file, utf8) && !file.Error();
}

bool wxEXIFFile::SaveToFile(wxFileName fileName) const
{
    const wxString path = fileName.GetFullPath();
    if (!fileName.IsOk())
    {
        ReportSaveFailed(path);
        return false;
    }

    wxFFile file;
    if (!ztFileCommon::OpenRegularFileForWriting(file, path))
    {
        ReportSaveFailed(path);
        return false;
    }

    const bool written = WriteUtf8ByteOrderMark(file) && !file.Error() && WriteSummary(file);
    if (FlushAndClose(file) && written)
        return true;

    ReportSaveFailed(path);
    return false;
}
