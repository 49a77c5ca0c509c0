// The log target of the command line: each message on standard error in the
// words the GUI shows, one line (or more) per message, nothing added.
#pragma once

#include <wx/log.h>

#include <cstdio>

class ProgressLine;

class StderrLog : public wxLog
{
public:
    /// quiet: show warnings and errors only. progress: cleared before each message.
    StderrLog(bool quiet, ProgressLine& progress, FILE* stream = stderr);

protected:
    void DoLogRecord(wxLogLevel level, const wxString& message,
                     const wxLogRecordInfo& info) override;

private:
    bool m_quiet;
    ProgressLine& m_progress;
    FILE* m_stream;
};
