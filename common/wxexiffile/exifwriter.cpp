#include "crlftextfile.h"
#include "exiflog.h"
#include "wxexiffile.h"

#include "ztfilecommon.h"


namespace {
void ReportSaveFailed(const wxString& path)
{
    LogExifError("wxEXIFFile::SaveToFile", "Error saving to EXIF text file:\n" + path);
}
}  // namespace

bool wxEXIFFile::WriteSummary(wxFFile& file) const
{
    wxString text;
    if (!FormatSummary(text))
        return false;
    text += '\n';  // the empty line that ends each block
    return WriteTextWithCrLf(file, text) && !file.Error();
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
    if (!file.Open(path, "w"))
    {
        ztFileCommon::OpenFailedMessage(path);
        ReportSaveFailed(path);
        return false;
    }

    // The final flush and close are checked too: a disk that is full or
    // failing often refuses only the data still buffered.
    const bool written = WriteUtf8ByteOrderMark(file) && !file.Error() && WriteSummary(file) &&
                         file.Flush();
    const bool closed = file.Close();
    if (!closed)
        file.Detach();  // wxFFile keeps the stream that fclose has freed: never close it twice
    if (written && closed)
        return true;

    ReportSaveFailed(path);
    return false;
}
