/*
 * Writes the rendered summary block either to a file the caller has open or to a named file of its
 * own, which starts with a byte order mark. Both ways finish rendering before anything is written
 * and then share WriteSummaryText, which adds the closing empty line.
 */
#include "exiflog.h"
#include "wxexiffile.h"

#include "crlftextfile.h"
#include "filenamebytes.h"
#include "ztfilecommon.h"

namespace {
void ReportSaveFailed(const wxString& path)
{
    LogExifError("wxEXIFFile::SaveToFile",
                 "Error saving to EXIF text file:\n" + FileNameForMessage(path));
}
}  // namespace

bool wxEXIFFile::WriteSummary(wxFFile& file) const
{
    std::string utf8;
    return FormatSummary(utf8) && WriteSummaryText(file, utf8);
}

bool wxEXIFFile::SaveToFile(wxFileName fileName) const
{
    std::string utf8;
    return FormatSummary(utf8) && SaveSummaryText(utf8, fileName);
}

bool wxEXIFFile::WriteSummaryText(wxFFile& file, const std::string& utf8)
{
    // The empty line that ends each block.
    return WriteUtf8WithCrLf(file, utf8 + '\n') && !file.Error();
}

bool wxEXIFFile::SaveSummaryText(const std::string& utf8, wxFileName fileName)
{
    const wxString path = fileName.GetFullPath();
    if (!fileName.IsOk()) {
        ReportSaveFailed(path);
        return false;
    }

    wxFFile file;
    if (!ztFileCommon::OpenRegularFileForWriting(file, path)) {
        ReportSaveFailed(path);
        return false;
    }

    const bool written =
        WriteUtf8ByteOrderMark(file) && !file.Error() && WriteSummaryText(file, utf8);
    // FlushAndClose stands first so that the file is closed even after a failed write. Buffered
    // bytes may fail only here, so success needs both results.
    if (FlushAndClose(file) && written)
        return true;

    ReportSaveFailed(path);
    return false;
}
