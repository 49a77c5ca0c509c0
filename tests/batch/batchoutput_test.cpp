// The step every output goes through: decided before the input is read, the
// photo taken from the loaders only for an input that is written.
#include "batchoutput.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

/// Hands out each input's name as its rendered photo, and nothing for
/// "unreadable" ones; records what it was asked for.
class RecordingPhotos : public PhotoSource
{
public:
    std::optional<std::string> Load(int index, const wxString& inputPath) override
    {
        loads.push_back(index);
        if (inputPath.StartsWith("unreadable"))
            return std::nullopt;
        return inputPath.utf8_string();
    }
    void Release(int) override {}

    std::vector<int> loads;
};

/// Decides by the input's name: "skip..." is skipped, "stop..." ends the run.
class DecidingByName : public BatchOutput
{
public:
    std::optional<ImageOutcome> DecideImage(const wxString& inputPath) override
    {
        if (inputPath.StartsWith("skip"))
            return ImageOutcome::Skipped;
        if (inputPath.StartsWith("stop"))
            return ImageOutcome::StopRun;
        return std::nullopt;
    }
    ImageOutcome WriteRendered(const wxString&, const std::string& rendered) override
    {
        written.push_back(rendered);
        return ImageOutcome::Extracted;
    }
    bool Finish() override { return true; }
    bool TakesImages() const override { return opened; }

    bool opened = true;
    std::vector<std::string> written;
};

TEST(BatchOutput, LoadsOnlyWhatItWritesAndWritesWhatWasLoaded)
{
    struct Case
    {
        const char* input;
        ImageOutcome outcome;
        bool loaded;
    };
    const Case cases[] = {
        {"a.jpg", ImageOutcome::Extracted, true},
        {"skip.jpg", ImageOutcome::Skipped, false},       // decided against: never read
        {"unreadable.jpg", ImageOutcome::Skipped, true},  // read, nothing to write
        {"b.jpg", ImageOutcome::Extracted, true},
        {"stop.jpg", ImageOutcome::StopRun, false},
    };
    DecidingByName output;
    RecordingPhotos photos;
    std::vector<int> expectedLoads;
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(cases[i].input);
        EXPECT_EQ(cases[i].outcome, output.WriteImage(i, cases[i].input, photos));
        if (cases[i].loaded)
            expectedLoads.push_back(i);
    }
    EXPECT_EQ(expectedLoads, photos.loads);
    EXPECT_EQ((std::vector<std::string>{"a.jpg", "b.jpg"}), output.written);
}

TEST(BatchOutput, AnOutputThatWasNotOpenedEndsTheRunWithoutReading)
{
    DecidingByName output;
    output.opened = false;
    RecordingPhotos photos;
    EXPECT_EQ(ImageOutcome::StopRun, output.WriteImage(0, "a.jpg", photos));
    EXPECT_TRUE(photos.loads.empty());
    EXPECT_TRUE(output.written.empty());
}

}  // namespace
