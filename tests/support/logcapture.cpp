/*
 * Installs itself as wxLog's active target and restores the previous target and level on
 * destruction, so nested captures must end in reverse order.
 */
#include "logcapture.h"

LogCapture::LogCapture()
    : m_previous(wxLog::SetActiveTarget(this)), m_previousLevel(wxLog::GetLogLevel())
{
    // Lets messages of the most detailed levels through as well.
    wxLog::SetLogLevel(wxLOG_Max);
    DisableTimestamp();
}

LogCapture::~LogCapture()
{
    wxLog::SetActiveTarget(m_previous);
    wxLog::SetLogLevel(m_previousLevel);
}

std::vector<wxString> LogCapture::Errors() const
{
    std::vector<wxString> errors;
    for (const CapturedLog& record : m_records)
        if (record.level == wxLOG_Error)
            errors.push_back(record.message);
    return errors;
}

void LogCapture::DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo& info)
{
    m_records.push_back({level, msg, wxString::FromUTF8(info.func ? info.func : "")});
}
