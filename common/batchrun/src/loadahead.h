// Loads and renders inputs ahead of the run in loader threads: a photo's
// summary depends on that photo alone, so reading and parsing can use every
// core while the run's thread does everything else in input order (the
// overwrite decision and question, writing, messages, progress, counting).
#pragma once

#include "photosource.h"
#include "threadlogcapture.h"

#include <wx/arrstr.h>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class LoadAhead : public PhotoSource
{
public:
    /// The window ahead of the run: photos per loader, and file data (by file
    /// size) of all photos loaded or loading ahead. One photo larger than
    /// that still loads, alone.
    static constexpr int kPhotosPerLoader = 4;
    static constexpr uint64_t kBytesAhead = 64 * 1024 * 1024;

    /// Starts `loaders` threads that load the inputs with `load`; the inputs
    /// must stay unchanged while this lives. An empty filter loads every
    /// input ahead. Nothing when not one thread could be started.
    static std::unique_ptr<LoadAhead> Start(const wxArrayString& inputs, int loaders,
                                            WorthLoadingAhead filter, LoadFunction load);

    /// Stops the loaders at once (each finishes the photo in hand) and joins
    /// them. After an interrupt signal they stop by themselves, taking up no
    /// input after the one the run is at.
    ~LoadAhead() override;

    /// Waits for the input's load, replays its messages and hands over what
    /// it rendered; loads it here when it was not worth loading ahead.
    /// @note Called in input order, at most once per input, each before its Release.
    std::optional<std::string> Load(int index, const wxString& inputPath) override;
    /// @note Called for every input in order, from the first on.
    void Release(int index) override;

private:
    class LoaderThread;

    /// A place of the window, holding one input's load; reused for the input
    /// one window further on once the run has released it.
    struct Slot
    {
        enum class State
        {
            Waiting,
            NotAhead,
            Loaded,
            Taken
        };
        int index = -1;     ///< the input it is for; -1 past the last input
        std::wstring path;  ///< a copy of the path, made in the run's thread
        State state = State::Waiting;
        std::optional<std::string> rendered;
        std::vector<LoggedMessage> messages;
        /// File data counted as held while Loaded (the loader counts it before).
        uint64_t bytes = 0;
    };

    LoadAhead(const wxArrayString& inputs, int loaders, WorthLoadingAhead filter,
              LoadFunction load);

    /// The body of each loader thread.
    void RunLoaderThread();
    void LoadPhotos(ThreadLogCapture& log);
    /// Waits on condition until ready, counted in waiting.
    template <typename Ready>
    void Wait(std::condition_variable& condition, int& waiting, std::unique_lock<std::mutex>& lock,
              Ready ready);
    /// Unlocks, and wakes the threads that can now do a good part of their
    /// work. admissionMayGo: the next input was taken up, or data was freed.
    void Unlock(std::unique_lock<std::mutex>& lock, bool admissionMayGo);
    static bool IsReady(const Slot& slot);
    /// Whether an interrupt signal keeps input index from being taken up:
    /// the run ends with the input in hand, so no later one is loaded.
    bool InterruptedBefore(int index) const;
    /// Whether the run's thread, waiting for an input, goes on now.
    bool RunMayGo() const;
    int Window() const { return static_cast<int>(m_slots.size()); }
    Slot& SlotOf(int index) { return m_slots[static_cast<size_t>(index) % m_slots.size()]; }
    const Slot& SlotOf(int index) const
    {
        return m_slots[static_cast<size_t>(index) % m_slots.size()];
    }
    /// Gives the slot to input index, or marks it past the last input.
    void Assign(Slot& slot, int index);

    // Set before the loaders start and never changed: read by every thread.
    const wxArrayString& m_inputs;  ///< read in the run's thread only
    const int m_total;
    const WorthLoadingAhead m_filter;
    const LoadFunction m_load;
    /// Belongs to the run's thread (started in Start, joined in the destructor).
    std::vector<std::unique_ptr<LoaderThread>> m_threads;

    /// Guards every field below the condition variables.
    std::mutex m_mutex;
    std::condition_variable m_photoReady;  ///< for the run's thread
    std::condition_variable m_room;        ///< for loaders waiting for a place of the window
    std::condition_variable m_admission;   ///< for loaders waiting for data to be freed
    int m_runWaitsFor = -1;                ///< guarded: the input the run's thread waits for
    int m_waitingForRoom = 0;              ///< guarded
    int m_waitingForAdmission = 0;         ///< guarded
    int m_loading = 0;                     ///< guarded: inputs taken up whose load is not done
    std::vector<Slot> m_slots;             ///< guarded (each slot's fields too)
    int m_nextToClaim = 0;                 ///< guarded: the next input a loader takes up
    int m_firstUnreleased = 0;             ///< guarded: the window starts here
    uint64_t m_bytesHeld = 0;              ///< guarded
    bool m_stopping = false;               ///< guarded
};
