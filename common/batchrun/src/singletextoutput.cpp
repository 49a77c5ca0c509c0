#include "singletextoutput.h"

#include "exif/textwriter.h"
#include "files/crlftextfile.h"

#include <string>

bool SingleTextOutput::Open(const wxString& path)
{
    m_path = path;
    if (!m_file.Open(path, AtomicOutputFile::OtherEntry::WriteInPlace))
        return false;
    if (WriteUtf8ByteOrderMark(m_file.File()) && !m_file.File().Error())
        return true;
    m_file.Abandon();
    return false;
}

ImageOutcome SingleTextOutput::WriteRendered(const wxString&, const std::string& summary)
{
    // Each image starts a new printed page; a break after the last image
    // would end the file with an empty page.
    static const std::string pageBreak = "\f\n";
    static const std::string ruleLine = kSummaryRuleLine + "\n";
    if (m_imageWritten)
        WriteUtf8WithCrLf(m_file.File(), pageBreak);
    m_imageWritten = true;
    WriteUtf8WithCrLf(m_file.File(), ruleLine);
    if (!WriteSummaryText(m_file.File(), summary)) {
        ReportOutputError(m_path);
        m_failureReported = true;
        return ImageOutcome::StopRun;
    }
    return ImageOutcome::Extracted;
}

bool SingleTextOutput::Finish()
{
    if (!m_file.IsOpened())
        return true;
    // A stream in error may have lost earlier blocks too. The report is one
    // file a user waits for: it is on the disk before the run says so.
    if (m_file.Commit(AtomicOutputFile::Durability::Synced) == AtomicOutputFile::Placed::Done)
        return true;
    if (!m_failureReported)
        ReportOutputError(m_path);
    return false;
}
