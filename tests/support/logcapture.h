// Records every message logged while it is alive, in place of the active
// log target, so tests can check the exact words, order and level.
#pragma once

#include <wx/log.h>

#include <vector>

struct CapturedLog
{
    wxLogLevel level;
    wxString message;
    wxString function;  ///< the function name the log record carries
};

class LogCapture : public wxLog
{
public:
    LogCapture();
    ~LogCapture() override;

    const std::vector<CapturedLog>& Records() const { return m_records; }
    /// Messages logged at error level, in order.
    std::vector<wxString> Errors() const;
    void Clear() { m_records.clear(); }

protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo& info) override;

private:
    wxLog* m_previous;
    wxLogLevel m_previousLevel;
    std::vector<CapturedLog> m_records;
};
