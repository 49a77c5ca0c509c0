// vantrell-cli with -j 1, 2 and 8: every output gives the same bytes, and
// standard error the same messages in the same order, over the mixed batch
// (missing, unreadable, broken and hostile files among the photos) and over
// the sample photos.
#include "batchfixtures.h"
#include "clioutputcases.h"
#include "clirunner.h"
#include "samples.h"
#include "tempdir.h"
#include <clioptions.h>
#include <photos.h>

#include <wx/thread.h>

#include <gtest/gtest.h>

#include <algorithm>

#include <sys/stat.h>

namespace {

enum class Batch
{
    Mixed,
    Samples
};

/// What one run left: standard output and error, exit status and the
/// output's files (a PDF without its date and ID).
struct CliRun
{
    CliResult result;
    std::vector<std::pair<wxString, std::string>> files;
};

CliRun RunWithJobs(const CliOutput& output, const wxString& target,
                   const std::vector<wxString>& inputs, int jobs)
{
    PrepareTarget(output, target);
    std::vector<wxString> args{"-j", wxString::Format("%d", jobs)};
    const std::vector<wxString> rest = CliArgs(output, target, inputs);
    args.insert(args.end(), rest.begin(), rest.end());
    CliRun run{RunCli(args), {}};
    run.files = WrittenFiles(output, target);
    return run;
}

class CliJobs : public testing::TestWithParam<std::tuple<CliOutput, Batch>>
{
};

TEST_P(CliJobs, OutputsAndMessagesAsWithOneJob)
{
    const auto& [output, batch] = GetParam();
    if (batch == Batch::Samples)
        REQUIRE_SAMPLES();
    TempDir in, work;
    wxArrayString files;
    if (batch == Batch::Mixed) {
        files = WriteMixedBatch(in.Path(), 240, SampleFiles());
        for (size_t i = 0; i < files.size(); i += 16)  // unreadable, unless run by root
            chmod(files[i].fn_str(), 0);
    } else {
        files = SampleFiles();
    }
    const std::vector<wxString> inputs(files.begin(), files.end());
    const wxString target = TargetIn(output, work.Path());

    const CliRun one = RunWithJobs(output, target, inputs, 1);
    ASSERT_EQ(one.result.status, 1) << "the batch includes failures";
    ASSERT_FALSE(one.result.out.empty() && one.files.empty()) << "nothing was written";
    for (const int jobs : {2, 8}) {
        SCOPED_TRACE("-j " + std::to_string(jobs));
        const CliRun many = RunWithJobs(output, target, inputs, jobs);
        EXPECT_EQ(one.result.status, many.result.status);
        EXPECT_TRUE(one.result.out == many.result.out) << "standard output differs";
        EXPECT_EQ(Lines(one.result.err), Lines(many.result.err));
        EXPECT_TRUE(one.files == many.files) << "the files differ";
    }
}

const CliOutput kEveryOutput[] = {kStandardOutput, kFileOutputs[0], kFileOutputs[1],
                                  kFileOutputs[2], kFileOutputs[3], kCsvOnStandardOutput};

INSTANTIATE_TEST_SUITE_P(EveryOutput, CliJobs,
                         testing::Combine(testing::ValuesIn(kEveryOutput),
                                          testing::Values(Batch::Mixed, Batch::Samples)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == Batch::Samples ? "Samples"
                                                                               : "Mixed");
                         });

}  // namespace

namespace {

/// The jobs of a command line with these arguments before its one photo.
int JobsParsed(const std::vector<wxString>& arguments)
{
    std::vector<wxString> words{"vantrell-cli"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<wxChar*> argv;
    for (wxString& word : words)
        argv.push_back(const_cast<wxChar*>(static_cast<const wxChar*>(word.c_str())));
    argv.push_back(nullptr);
    CliOptions options;
    if (ParseCommandLine(static_cast<int>(words.size()), argv.data(), {"photo.jpg"}, false,
                         options) != CommandLineResult::Run)
        return -1;
    return options.jobs;
}

/// The jobs the command line asks for with `-j value`.
int JobsFor(const wxString& value)
{
    return JobsParsed({"-j", value});
}

// Loader threads only pay with more than two cores: below that, the default
// loads each photo in the run's own thread.
TEST(CliJobs, DefaultHasLoadersOnlyWithMoreThanTwoCores)
{
    const int cores = std::max(1, wxThread::GetCPUCount());
    EXPECT_EQ(JobsParsed({}), cores > 2 ? cores : 1);
}

// More loader threads than four per core only wait for the same disk and
// cores: a larger number is taken as that limit, as --help says.
TEST(CliJobs, MoreThanFourPerCoreIsTakenAsThat)
{
    const int most = MaxJobCount();
    EXPECT_EQ(most, 4 * std::max(1, wxThread::GetCPUCount()));
    const std::pair<wxString, int> cases[] = {{"1", 1},
                                              {wxString::Format("%d", most), most},
                                              {wxString::Format("%d", most + 1), most},
                                              {"2147483647", most}};
    for (const auto& [value, jobs] : cases)
        EXPECT_EQ(JobsFor(value), jobs) << value;
    EXPECT_NE(HelpText().find("at most 4 per core"), wxString::npos);
}

}  // namespace
