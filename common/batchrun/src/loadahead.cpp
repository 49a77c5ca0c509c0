#include "loadahead.h"

#include "batchrun/interruptsignals.h"

#include "files/filenamebytes.h"
#include "signalstack/signalstack.h"

#include <wx/thread.h>

#include <algorithm>
#include <mutex>
#include <sys/stat.h>

namespace {

/// The file's size, as the bound on what loading it may hold; 0 when it
/// cannot be examined (the load then reports why).
uint64_t LoadedBytesBound(const wxString& path)
{
    struct stat info;
    if (stat(FileNameBytes(path), &info) != 0)
        return 0;
    return static_cast<uint64_t>(info.st_size);
}

}  // namespace

class LoadAhead::LoaderThread : public wxThread
{
public:
    explicit LoaderThread(LoadAhead& loadAhead)
        : wxThread(wxTHREAD_JOINABLE), m_loadAhead(loadAhead)
    {
    }

private:
    ExitCode Entry() override
    {
        m_loadAhead.RunLoaderThread();
        return nullptr;
    }

    LoadAhead& m_loadAhead;
};

std::unique_ptr<LoadAhead> LoadAhead::Start(const wxArrayString& inputs, int loaders,
                                            WorthLoadingAhead filter, LoadFunction load)
{
    std::unique_ptr<LoadAhead> loadAhead(
        new LoadAhead(inputs, loaders, std::move(filter), std::move(load)));
    for (int i = 0; i < loaders; ++i) {
        auto thread = std::make_unique<LoaderThread>(*loadAhead);
        if (thread->Run() != wxTHREAD_NO_ERROR)
            break;
        loadAhead->m_threads.push_back(std::move(thread));
    }
    if (loadAhead->m_threads.empty())
        return nullptr;
    return loadAhead;
}

LoadAhead::LoadAhead(const wxArrayString& inputs, int loaders, WorthLoadingAhead filter,
                     LoadFunction load)
    : m_inputs(inputs), m_total(static_cast<int>(inputs.size())), m_filter(std::move(filter)),
      m_load(std::move(load)), m_slots(static_cast<size_t>(loaders) * kPhotosPerLoader)
{
    for (size_t i = 0; i < m_slots.size(); ++i)
        Assign(m_slots[i], static_cast<int>(i));
}

LoadAhead::~LoadAhead()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_room.notify_all();
    m_admission.notify_all();
    for (const std::unique_ptr<LoaderThread>& thread : m_threads)
        thread->Wait();
}

void LoadAhead::Assign(Slot& slot, int index)
{
    slot = Slot();
    if (index >= m_total)
        return;
    slot.index = index;
    slot.path = m_inputs[index].ToStdWstring();
}

std::optional<std::string> LoadAhead::Load(int index, const wxString& inputPath)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    Slot& slot = SlotOf(index);
    m_runWaitsFor = index;
    m_photoReady.wait(lock, [this] { return RunMayGo(); });
    m_runWaitsFor = -1;
    if (slot.state == Slot::State::NotAhead) {
        lock.unlock();
        return m_load(inputPath, {});
    }
    std::optional<std::string> rendered = std::move(slot.rendered);
    const std::vector<LoggedMessage> messages = std::move(slot.messages);
    m_bytesHeld -= slot.bytes;
    slot.state = Slot::State::Taken;
    Unlock(lock, true);

    ReplayMessages(messages);
    return rendered;
}

void LoadAhead::Release(int index)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    Slot& slot = SlotOf(index);
    // A photo still loading gives its data back when it is done.
    if (slot.state == Slot::State::Loaded)
        m_bytesHeld -= slot.bytes;
    Assign(slot, index + Window());
    m_firstUnreleased = index + 1;
    m_nextToClaim = std::max(m_nextToClaim, m_firstUnreleased);  // the run is past it
    Unlock(lock, true);
}

bool LoadAhead::InterruptedBefore(int index) const
{
    // The run only ever waits for the first input it has not released, and
    // after an interrupt it stops once that one is done.
    return index > m_firstUnreleased && InterruptSignals::Received() != 0;
}

bool LoadAhead::IsReady(const Slot& slot)
{
    return slot.state == Slot::State::Loaded || slot.state == Slot::State::NotAhead;
}

bool LoadAhead::RunMayGo() const
{
    if (m_runWaitsFor < 0 || !IsReady(SlotOf(m_runWaitsFor)))
        return false;
    if (m_loading == 0)
        return true;
    int ready = 1;
    while (ready < Window() / 2 && IsReady(SlotOf(m_runWaitsFor + ready)))
        ++ready;
    return ready == Window() / 2;
}

void LoadAhead::Unlock(std::unique_lock<std::mutex>& lock, bool admissionMayGo)
{
    // A thread is woken only when it can do a good part of its work: every
    // wake-up costs two context switches, as much as a photo's load. So the
    // run waits, once behind, until half the window is ready or nothing is
    // loading, and the loaders, once the window is full, until half is free.
    const bool room = m_waitingForRoom > 0 && m_nextToClaim - m_firstUnreleased <= Window() / 2;
    const bool admission = admissionMayGo && m_waitingForAdmission > 0;
    const bool run = RunMayGo();
    lock.unlock();
    if (room)
        m_room.notify_all();
    if (admission)
        m_admission.notify_all();
    if (run)
        m_photoReady.notify_one();
}

template <typename Ready>
void LoadAhead::Wait(std::condition_variable& condition, int& waiting,
                     std::unique_lock<std::mutex>& lock, Ready ready)
{
    ++waiting;
    condition.wait(lock, ready);
    --waiting;
}

void LoadAhead::RunLoaderThread()
{
    // First of all: a fault in this thread must still reach the crash report,
    // and its messages must not go to the main thread's queue.
    const AlternateSignalStack signalStack;
    ThreadLogCapture log;
    LoadPhotos(log);
}

void LoadAhead::LoadPhotos(ThreadLogCapture& log)
{
    for (;;) {
        std::unique_lock<std::mutex> lock(m_mutex);
        Wait(m_room, m_waitingForRoom, lock, [&] {
            return m_stopping || m_nextToClaim >= m_total ||
                   m_nextToClaim < m_firstUnreleased + Window();
        });
        if (m_stopping || m_nextToClaim >= m_total || InterruptedBefore(m_nextToClaim))
            return;
        // Inputs are taken up, and their data counted, in input order, so
        // that the input the run waits for is never kept out by later ones.
        // Whether it is worth loading and its size are found before it is
        // taken: no loader waits for another to finish looking; of two
        // looking at the same input, the second moves on to the next. An
        // input not loaded ahead holds no data.
        const int index = m_nextToClaim;
        const wxString path(SlotOf(index).path);  // this thread's own copy
        lock.unlock();
        const bool ahead = !m_filter || m_filter(path);
        const uint64_t bytes = ahead ? LoadedBytesBound(path) : 0;

        lock.lock();
        Wait(m_admission, m_waitingForAdmission, lock, [&] {
            return m_stopping || m_nextToClaim != index || m_bytesHeld == 0 ||
                   m_bytesHeld + bytes <= kBytesAhead;
        });
        if (m_stopping || InterruptedBefore(index))
            return;
        if (m_nextToClaim != index)
            continue;
        // Whatever this thread logged since its last photo (the filter's
        // look at this input or at one another loader took) belongs to no
        // photo it hands over: shown, it would appear under this input.
        log.Discard();
        ++m_nextToClaim;
        m_bytesHeld += bytes;
        ++m_loading;
        Unlock(lock, true);

        std::optional<std::string> rendered;
        std::vector<LoggedMessage> messages;
        if (ahead) {
            rendered = m_load(path, {});
            messages = log.Take();
        }

        lock.lock();
        --m_loading;
        Slot& slot = SlotOf(index);
        const bool wanted = slot.index == index;
        if (wanted && ahead) {
            slot.rendered = std::move(rendered);
            slot.messages = std::move(messages);
            slot.bytes = bytes;
            slot.state = Slot::State::Loaded;
        } else {
            // Not worth loading, or released meanwhile: dropped unseen.
            m_bytesHeld -= bytes;
            if (wanted)
                slot.state = Slot::State::NotAhead;
        }
        Unlock(lock, !(wanted && ahead));
    }
}
