// Messages logged in a loader thread, kept until the run's thread shows them
// at the point where it would have logged them itself.
#pragma once

#include <wx/log.h>

#include <string>
#include <thread>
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
/// It asserts that it is created outside the main thread and used only in
/// the thread that created it.
class ThreadLogCapture : public wxLog
{
public:
    ThreadLogCapture();
    ~ThreadLogCapture() override;
    ThreadLogCapture(const ThreadLogCapture&) = delete;
    ThreadLogCapture& operator=(const ThreadLogCapture&) = delete;

    /// The messages logged since the last Take or Discard, in order.
    std::vector<LoggedMessage> Take();
    /// Drops the messages logged since the last Take or Discard.
    void Discard();

protected:
    void DoLogRecord(wxLogLevel level, const wxString& message,
                     const wxLogRecordInfo& info) override;

private:
    /// Asserts that the calling thread is the one that created this.
    void CheckThread() const;

    const std::thread::id m_owner;
    wxLog* m_previous;
    std::vector<LoggedMessage> m_messages;
};

/// Logs the messages again, in the calling thread, through the active log
/// target: the same levels, texts and origins as when they were captured.
void ReplayMessages(const std::vector<LoggedMessage>& messages);
