#include "stderrlog.h"

#include "progressline.h"

StderrLog::StderrLog(bool quiet, ProgressLine& progress, FILE* stream)
    : m_quiet(quiet), m_progress(progress), m_stream(stream)
{
}

void StderrLog::DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo&)
{
    if (m_quiet && level > wxLOG_Warning)
        return;
    // Several messages end in a line feed of their own for the GUI's boxes.
    wxString text = message;
    while (text.EndsWith(wxS("\n")))
        text.RemoveLast();
    m_progress.Clear();
    std::fprintf(m_stream, "%s\n", static_cast<const char*>(text.utf8_str()));
    std::fflush(m_stream);
}
