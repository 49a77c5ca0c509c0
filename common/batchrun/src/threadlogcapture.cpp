#include "threadlogcapture.h"

#include <wx/thread.h>
#include <wx/time.h>

ThreadLogCapture::ThreadLogCapture()
    : m_owner(std::this_thread::get_id()), m_previous(wxLog::SetThreadActiveTarget(this))
{
    // The main thread's target is the process's: this would take its place.
    wxASSERT_MSG(!wxThread::IsMain(), "a thread log capture in the main thread");
}

void ThreadLogCapture::CheckThread() const
{
    wxASSERT_MSG(std::this_thread::get_id() == m_owner,
                 "a thread log capture used outside the thread that created it");
}

ThreadLogCapture::~ThreadLogCapture()
{
    CheckThread();
    wxLog::SetThreadActiveTarget(m_previous);
}

std::vector<LoggedMessage> ThreadLogCapture::Take()
{
    CheckThread();
    std::vector<LoggedMessage> messages;
    messages.swap(m_messages);
    return messages;
}

void ThreadLogCapture::Discard()
{
    CheckThread();
    m_messages.clear();
}

void ThreadLogCapture::DoLogRecord(wxLogLevel level, const wxString& message,
                                   const wxLogRecordInfo& info)
{
    m_messages.push_back(
        {level, message.ToStdWstring(), info.filename, info.line, info.func, info.component});
}

void ReplayMessages(const std::vector<LoggedMessage>& messages)
{
    for (const LoggedMessage& message : messages) {
        // As wxLogger does, asked now: whether the run's thread logs this level.
        if (!wxLog::IsLevelEnabled(message.level, wxASCII_STR(message.component)))
            continue;
        // A new record of this thread and moment, stamped as wxLogger stamps
        // it; the text already carries anything the toolkit added to it (a
        // system error's description), so the record carries no extra data.
        wxLogRecordInfo info(message.file, message.line, message.function, message.component);
        info.timestampMS = wxGetUTCTimeMillis().GetValue();
#if WXWIN_COMPATIBILITY_3_0
        info.timestamp = info.timestampMS / 1000;
#endif
        wxLog::OnLog(message.level, wxString(message.text), info);
    }
}
