// The loader threads on their own: how far ahead of the run they load, which
// inputs they leave to the run, what becomes of their messages, and the
// alternate signal stack each one runs with.
#include "batchrun/interruptsignals.h"
#include "loadahead.h"
#include <logcapture.h>
#include <tempdir.h>

#include <gtest/gtest.h>

#include <wx/thread.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>
#include <unistd.h>

namespace {

constexpr uint64_t kMiB = 1024 * 1024;

/// Inputs of these sizes (sparse files: nothing is written), then small ones
/// up to count.
wxArrayString InputsOfSizes(const TempDir& dir, std::vector<uint64_t> sizes, int count)
{
    sizes.resize(count, 1024);
    wxArrayString inputs;
    for (size_t i = 0; i < sizes.size(); ++i) {
        const wxString path = dir.Write(wxString::Format("%03zu.jpg", i), std::string());
        EXPECT_EQ(0, truncate(path.fn_str(), static_cast<off_t>(sizes[i])));
        inputs.push_back(path);
    }
    return inputs;
}

/// A stand-in for loading that counts its calls and names the input.
class CountingLoad
{
public:
    LoadFunction Function()
    {
        return [this](const wxString& path, OpenedPhoto) {
            ++m_calls;
            return std::optional<std::string>(path.AfterLast('/').utf8_string());
        };
    }
    int Calls() const { return m_calls; }

    /// Waits until the loaders have made `calls` calls and then have had the
    /// time to make more, which they must not; the count it ended at.
    int SettleAt(int calls) const
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (m_calls < calls && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return m_calls;
    }

private:
    std::atomic<int> m_calls{0};
};

struct WindowCase
{
    const char* why;
    int loaders;
    std::vector<uint64_t> sizes;  ///< of the first inputs; the rest are 1 KiB
    int ahead;                    ///< photos loaded while the run waits at the first
    /// Photos loaded once the run is done with half a window: loaders that
    /// are still at work take up each place freed, sleeping ones wait until
    /// half the window is free.
    int afterHalfAtLeast;
    int afterHalfAtMost;
};

void PrintTo(const WindowCase& c, std::ostream* os)
{
    *os << c.why;
}

class LoadAheadWindow : public testing::TestWithParam<WindowCase>
{
};

// Loaders that filled the window go on once half of it is free again.
TEST_P(LoadAheadWindow, LoadsNoFurtherAheadThanTheWindow)
{
    const WindowCase& c = GetParam();
    TempDir dir;
    const wxArrayString inputs = InputsOfSizes(dir, c.sizes, 100);
    CountingLoad load;
    int settled = 0;
    {
        std::unique_ptr<LoadAhead> loadAhead =
            LoadAhead::Start(inputs, c.loaders, {}, load.Function());
        ASSERT_TRUE(loadAhead);
        EXPECT_EQ(c.ahead, load.SettleAt(c.ahead));

        const int half = c.loaders * LoadAhead::kPhotosPerLoader / 2;
        for (int i = 0; i < half; ++i) {
            EXPECT_EQ(inputs[i].AfterLast('/'), loadAhead->Load(i, inputs[i]));
            loadAhead->Release(i);
        }
        settled = load.SettleAt(c.afterHalfAtLeast);
        EXPECT_GE(settled, c.afterHalfAtLeast);
        EXPECT_LE(settled, c.afterHalfAtMost);
    }
    EXPECT_EQ(settled, load.Calls()) << "loaded on at the stop";
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, LoadAheadWindow,
    testing::Values(
        WindowCase{"four photos per loader", 2, {}, 8, 12, 12},
        WindowCase{"four photos per loader, many loaders", 8, {}, 32, 48, 48},
        WindowCase{"64 MiB of file data: two of 30 MiB", 2, std::vector<uint64_t>(100, 30 * kMiB),
                   2, 6, 6},
        WindowCase{"64 MiB exactly is within the bound", 2, std::vector<uint64_t>(100, 32 * kMiB),
                   2, 6, 6},
        WindowCase{"a photo larger than the bound loads alone", 2, {100 * kMiB}, 1, 9, 12},
        WindowCase{"a larger photo waits until it can be alone, and so do those after it",
                   2,
                   {1024, 100 * kMiB},
                   1,
                   9,
                   12}));

// After an interrupt signal the run ends with the input in hand (the first it
// has not released): the loaders take up no later input, however many places
// of the window the run frees.
TEST(LoadAhead, AfterAnInterruptSignalNoLaterInputIsLoaded)
{
    TempDir dir;
    const wxArrayString inputs = InputsOfSizes(dir, {}, 40);
    CountingLoad load;
    const InterruptSignals interrupts;
    const int window = 2 * LoadAhead::kPhotosPerLoader;
    std::unique_ptr<LoadAhead> loadAhead = LoadAhead::Start(inputs, 2, {}, load.Function());
    ASSERT_TRUE(loadAhead);
    ASSERT_EQ(window, load.SettleAt(window));

    // The run goes on to the last photo loaded: that is the one in hand.
    raise(SIGINT);
    for (int i = 0; i < window - 1; ++i) {
        EXPECT_TRUE(loadAhead->Load(i, inputs[i]).has_value());
        loadAhead->Release(i);
    }

    EXPECT_EQ(window, load.SettleAt(window));
}

TEST(LoadAhead, InputsTheFilterRejectsAreLoadedByTheRunItself)
{
    TempDir dir;
    const wxArrayString inputs = InputsOfSizes(dir, {}, 20);
    std::atomic<int> inRunThread{0};
    CountingLoad counting;
    LoadFunction countingFunction = counting.Function();
    auto load = [&](const wxString& path, OpenedPhoto) {
        if (wxThread::IsMain())
            ++inRunThread;
        return countingFunction(path, {});
    };
    // Odd inputs are not worth loading ahead.
    auto evenOnly = [](const wxString& path) {
        long number = 0;
        return path.AfterLast('/').BeforeFirst('.').ToLong(&number) && number % 2 == 0;
    };
    std::unique_ptr<LoadAhead> loadAhead = LoadAhead::Start(inputs, 2, evenOnly, load);
    ASSERT_TRUE(loadAhead);
    EXPECT_EQ(4, counting.SettleAt(4)) << "the even inputs of the window of 8";

    EXPECT_EQ("000.jpg", loadAhead->Load(0, inputs[0]));
    loadAhead->Release(0);
    EXPECT_EQ(0, inRunThread);
    EXPECT_EQ("001.jpg", loadAhead->Load(1, inputs[1]));
    loadAhead->Release(1);
    EXPECT_EQ(1, inRunThread);
}

TEST(LoadAhead, MessagesAppearWhenTheRunTakesThePhotoAndNeverForAPhotoItDrops)
{
    LogCapture log;
    TempDir dir;
    const wxArrayString inputs = InputsOfSizes(dir, {}, 3);
    auto load = [](const wxString& path, OpenedPhoto) {
        wxLogWarning("looking at %s", path.AfterLast('/'));
        wxLogError("no summary in %s", path.AfterLast('/'));
        return std::optional<std::string>();
    };
    std::unique_ptr<LoadAhead> loadAhead = LoadAhead::Start(inputs, 2, {}, load);
    ASSERT_TRUE(loadAhead);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    wxLog::FlushActive();  // what a loader logged the main thread's way would show now
    EXPECT_TRUE(log.Records().empty());

    EXPECT_FALSE(loadAhead->Load(0, inputs[0]));
    loadAhead->Release(0);
    loadAhead->Release(1);  // the run decided against reading it
    EXPECT_FALSE(loadAhead->Load(2, inputs[2]));
    loadAhead->Release(2);
    wxLog::FlushActive();

    ASSERT_EQ(4u, log.Records().size());
    const wxString expected[] = {"looking at 000.jpg", "no summary in 000.jpg",
                                 "looking at 002.jpg", "no summary in 002.jpg"};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(expected[i], log.Records()[i].message);
        EXPECT_EQ(i % 2 ? wxLOG_Error : wxLOG_Warning, log.Records()[i].level);
        EXPECT_TRUE(log.Records()[i].function.Contains("operator()")) << log.Records()[i].function;
    }
}

TEST(LoadAhead, WhatTheFilterLogsIsShownUnderNoPhoto)
{
    LogCapture log;
    TempDir dir;
    const wxArrayString inputs = InputsOfSizes(dir, {}, 5);
    auto name = [](const wxString& path) { return path.AfterLast('/'); };
    auto load = [&](const wxString& path, OpenedPhoto) {
        wxLogWarning("loaded %s", name(path));
        return std::optional<std::string>(name(path).utf8_string());
    };
    // Inputs 1 and 3 log while the filter looks at them, and are left to the run.
    auto filter = [&](const wxString& path) {
        if (name(path) != "001.jpg" && name(path) != "003.jpg")
            return true;
        wxLogWarning("filter looked at %s", name(path));
        return false;
    };
    // One loader: the photo after each filtered one is loaded by the same thread.
    std::unique_ptr<LoadAhead> loadAhead = LoadAhead::Start(inputs, 1, filter, load);
    ASSERT_TRUE(loadAhead);
    std::vector<std::string> shown;
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(name(inputs[i]), loadAhead->Load(i, inputs[i]));
        wxLog::FlushActive();
        for (const CapturedLog& record : log.Records())
            shown.push_back(wxString::Format("%d: %s", i, record.message).utf8_string());
        log.Clear();
        loadAhead->Release(i);
    }
    const std::vector<std::string> expected = {"0: loaded 000.jpg", "1: loaded 001.jpg",
                                               "2: loaded 002.jpg", "3: loaded 003.jpg",
                                               "4: loaded 004.jpg"};
    EXPECT_EQ(expected, shown);
}

TEST(LoadAhead, EveryLoaderThreadRunsWithAnAlternateSignalStack)
{
    TempDir dir;
    const wxArrayString inputs = InputsOfSizes(dir, {}, 16);
    std::atomic<int> withStack{0}, without{0};
    auto load = [&](const wxString&, OpenedPhoto) {
        stack_t current;
        if (sigaltstack(nullptr, &current) == 0 && !(current.ss_flags & SS_DISABLE) &&
            current.ss_size >= 64 * 1024)
            ++withStack;
        else
            ++without;
        return std::optional<std::string>("");
    };
    {
        std::unique_ptr<LoadAhead> loadAhead = LoadAhead::Start(inputs, 4, {}, load);
        ASSERT_TRUE(loadAhead);
        for (int i = 0; i < 16; ++i) {
            loadAhead->Load(i, inputs[i]);
            loadAhead->Release(i);
        }
    }
    EXPECT_EQ(16, withStack);
    EXPECT_EQ(0, without);
}

}  // namespace
