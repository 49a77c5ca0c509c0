/*
 * Stores rendered summaries as text, either as one block in a file the caller has open or as a
 * complete file of its own. Only the latter starts with a byte order mark, so blocks can follow
 * one another in an open file.
 */
#include "exif/textwriter.h"

#include "exiflog.h"

#include "files/crlftextfile.h"
#include "files/filenamebytes.h"

namespace {
void ReportSaveFailed(const wxString& path)
{
    LogExifError("SaveSummaryText", "Error saving to EXIF text file:\n" + FileNameForMessage(path));
}
}  // namespace

bool WriteSummaryText(wxFFile& file, const std::string& utf8)
{
    // The empty line that ends each block.
    return WriteUtf8WithCrLf(file, utf8 + '\n') && !file.Error();
}

bool SaveSummaryText(const std::string& utf8, wxFileName& fileName,
                     AtomicOutputFile::Existing existing, const std::optional<timespec>& modified,
                     const NameTakenHandler& nameTaken)
{
    if (!fileName.IsOk()) {
        ReportSaveFailed(fileName.GetFullPath());
        return false;
    }

    AtomicOutputFile file;
    if (!file.Open(fileName.GetFullPath(), AtomicOutputFile::OtherEntry::Refuse, existing)) {
        // Open has already logged its reason; this adds which summary file was lost.
        ReportSaveFailed(fileName.GetFullPath());
        return false;
    }
    if (modified)
        file.SetModificationTime(*modified);
    const bool written = WriteUtf8ByteOrderMark(file.File()) && !file.File().Error() &&
                         WriteSummaryText(file.File(), utf8);
    // Each summary is small and cheap to make again: no wait for the disk.
    AtomicOutputFile::Placed placed = written ? file.Commit(AtomicOutputFile::Durability::Cached)
                                              : AtomicOutputFile::Placed::Failed;
    // The finished temporary file survives NameTaken, so a retry only names it anew, with whatever
    // fileName holds after the handler agreed. Without a handler, or once it declines, the save
    // fails and the destructor removes the file.
    while (placed == AtomicOutputFile::Placed::NameTaken && nameTaken && nameTaken(fileName)) {
        file.TakeOtherName(fileName.GetFullPath());
        placed = file.Commit(AtomicOutputFile::Durability::Cached);
    }
    if (placed == AtomicOutputFile::Placed::Done)
        return true;

    ReportSaveFailed(fileName.GetFullPath());
    return false;
}
