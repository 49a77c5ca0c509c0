#include "csvoutput.h"

#include "files/filenamebytes.h"

#include "batchrun/csvrow.h"

#include "exif/record.h"
#include "files/crlftextfile.h"

#include <wx/log.h>
#include <wx/translation.h>

#include <cerrno>

namespace {
std::string RenderCsvRow(const wxString& inputPath, const ExifRecord& record)
{
    return CsvPhotoRow(FileNameAsText(inputPath), record);
}
}  // namespace

CsvOutput::CsvOutput(FILE* stream, const wxString& name) : m_stream(stream), m_name(name)
{
    Write(CsvHeaderRow());
}

bool CsvOutput::Open(const wxString& path)
{
    m_name = path;
    if (!m_file.Open(path, AtomicOutputFile::OtherEntry::WriteInPlace))
        return false;
    m_stream = m_file.File().fp();
    if (WriteUtf8ByteOrderMark(m_file.File()) && Write(CsvHeaderRow()))
        return true;
    ReportFailureOnce();
    m_file.Abandon();  // what was written is reported lost already
    m_stream = nullptr;
    return false;
}

ImageOutcome CsvOutput::WriteRendered(const wxString&, const std::string& row)
{
    return Write(row) ? ImageOutcome::Extracted : ImageOutcome::StopRun;
}

RenderPhoto CsvOutput::Rendering() const
{
    return RenderCsvRow;
}

bool CsvOutput::Finish()
{
    if (!m_stream)
        return true;
    // A full or failing disk often refuses only what is still buffered.
    // A spreadsheet file is on the disk before the run says it is written.
    const bool stored = m_file.IsOpened() ? m_file.Commit(AtomicOutputFile::Durability::Synced) ==
                                                AtomicOutputFile::Placed::Done
                                          : std::fflush(m_stream) == 0 && !std::ferror(m_stream);
    m_stream = nullptr;
    if (!stored)
        ReportFailureOnce();
    return stored;
}

bool CsvOutput::Write(const std::string& bytes)
{
    if (std::fwrite(bytes.data(), 1, bytes.size(), m_stream) == bytes.size())
        return true;
    // The system's reason first, as the text outputs give it.
    if (!m_failureReported)
        wxLogSysError(errno, _("Write error on file '%s'"), FileNameForMessage(m_name));
    ReportFailureOnce();
    return false;
}

void CsvOutput::ReportFailureOnce()
{
    if (!m_failureReported)
        ReportOutputError(m_name);
    m_failureReported = true;
}
