#include "fifowatch.h"

#include <chrono>
#include <fcntl.h>
#include <unistd.h>

namespace {
// Far longer than any run of a few photos takes; a run that opens the FIFO
// and waits fails its test after this instead of hanging it.
constexpr std::chrono::seconds kPatience{5};

int OpenReader(const std::string& path)
{
    // Non-blocking: a reader's open does not wait for a writer.
    return open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}
}  // namespace

FifoWatch::FifoWatch(const wxString& path, Reader reader) : m_path(path.fn_str())
{
    if (reader == Reader::Waiting) {
        m_reader = OpenReader(m_path);
        return;
    }
    m_rescuer = std::thread([this] {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (!m_stop.wait_for(lock, kPatience, [this] { return m_stopped; }))
            m_reader = OpenReader(m_path);
    });
}

FifoWatch::~FifoWatch()
{
    Stop();
}

std::string FifoWatch::Stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopped = true;
    }
    m_stop.notify_all();
    if (m_rescuer.joinable())
        m_rescuer.join();

    std::string written;
    if (m_reader < 0)
        return written;
    char buffer[4096];
    for (ssize_t n; (n = read(m_reader, buffer, sizeof buffer)) > 0;)
        written.append(buffer, static_cast<size_t>(n));
    close(m_reader);
    m_reader = -1;
    return written;
}
