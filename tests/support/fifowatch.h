// Keeps a test from hanging on a FIFO that the code under test opens for
// writing: such an open waits until a reader comes. The watch is that
// reader, at once or only once the code has taken too long, and it keeps
// whatever was written into the FIFO.
#pragma once

#include <wx/string.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

class FifoWatch
{
public:
    enum class Reader
    {
        Waiting,     ///< a reader is there from the start
        OnlyIfStuck  ///< a reader comes only after a few seconds
    };

    FifoWatch(const wxString& path, Reader reader);
    ~FifoWatch();
    FifoWatch(const FifoWatch&) = delete;
    FifoWatch& operator=(const FifoWatch&) = delete;

    /// Ends the watch; returns the bytes written into the FIFO, if any.
    std::string Stop();

private:
    std::string m_path;
    int m_reader = -1;
    bool m_stopped = false;
    std::mutex m_mutex;
    std::condition_variable m_stop;
    std::thread m_rescuer;
};
