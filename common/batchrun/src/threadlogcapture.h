// Messages logged in a loader thread, kept until the run's thread shows them
// at the point where it would have logged them itself.
#pragma once

#include <wx/log.h>

#include <string>
#include <vector>

/// One message as logged, in plain standard types: nothing of wxString's
/// shared conversion buffers crosses from one thread to the other.
struct LoggedMessage
{
    wxLogLevel level;
    std::wstring text;
    // Where it was logged: string literals of the program, valid everywhere.
    const char* file;
    int line;
    const char* function;
    const char* component;
};

/// The log target of the thread that creates it, for as long as it lives.
/// Create it in a thread other than the main one before any toolkit call
/// that may log: until then a message would go to the main thread's queue.
class ThreadLogCapture : public wxLog
{
public:
    ThreadLogCapture();
    ~ThreadLogCapture() override;
    ThreadLogCapture(const ThreadLogCapture&) = delete;
    ThreadLogCapture& operator=(const ThreadLogCapture&) = delete;

    /// The messages logged since the last call, in order.
    std::vector<LoggedMessage> Take();

protected:
    void DoLogRecord(wxLogLevel level, const wxString& message,
                     const wxLogRecordInfo& info) override;

private:
    wxLog* m_previous;
    std::vector<LoggedMessage> m_messages;
};

/// Logs the messages again, in the calling thread, through the active log
/// target: the same levels, texts and origins as when they were captured.
void ReplayMessages(const std::vector<LoggedMessage>& messages);
