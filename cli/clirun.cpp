#include "clirun.h"

#include "clioptions.h"
#include "programversion.h"
#include "progressline.h"
#include "stderrlog.h"
#include "terminalrunhost.h"

#include "batchrun/batchrun.h"
#include "batchrun/interruptsignals.h"
#include "files/inputlist.h"

#include <wx/log.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <unistd.h>
#include <utility>
#include <wx/translation.h>

namespace {

/// Replaces the active log target for the length of the run.
class ActiveLog
{
public:
    explicit ActiveLog(wxLog* log) : m_previous(wxLog::SetActiveTarget(log)), m_log(log) {}
    ~ActiveLog() { wxLog::SetActiveTarget(m_previous); }

private:
    wxLog* m_previous;
    std::unique_ptr<wxLog> m_log;
};

/// Help and version are done only once they reached standard output.
int HelpOrVersionWritten()
{
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return EXIT_ALL_EXTRACTED;
    std::fprintf(stderr, "vantrell-cli: cannot write standard output: %s\n", std::strerror(errno));
    return EXIT_SOME_NOT_EXTRACTED;
}

/// The run's settings; unreadable counts the places among the inputs that
/// could not be read.
BatchSettings SettingsFor(const CliOptions& options, int& unreadable)
{
    BatchSettings settings;
    // Named folders are taken whole: hidden photos are photos too.
    InputFiles inputs = CollectInputFiles(options.paths, options.recursive, HiddenEntries::Include);
    settings.inputFiles.swap(inputs.files);
    unreadable = inputs.unreadable;
    settings.outputType = options.outputType;
    settings.keepDate = options.keepDate;
    settings.csvOnStandardOutput = options.CsvOnStandardOutput();
    settings.creator = kProgramNameVersion;
    settings.jobs = options.jobs;
    if (options.outputType == OUTPUT_SEPARATE_TEXT)
        settings.outputFolder = AbsolutePath(options.outputPath);
    return settings;
}

}  // namespace

int RunCommandLine(int argc, wxChar** argv, std::vector<const char*> paths)
{
    CliOptions options;
    switch (ParseCommandLine(argc, argv, std::move(paths), isatty(STDIN_FILENO), options)) {
    case CommandLineResult::Done:
        return HelpOrVersionWritten();
    case CommandLineResult::UsageError:
        return EXIT_USAGE_ERROR;
    case CommandLineResult::Run:
        break;
    }

    // Progress would mix with summaries written to the same terminal.
    const bool onStandardOutput =
        options.outputType == OUTPUT_STANDARD_OUTPUT || options.CsvOnStandardOutput();
    const bool summariesOnTerminal = onStandardOutput && isatty(STDOUT_FILENO);
    ProgressLine progress(!options.quiet && isatty(STDERR_FILENO) && !summariesOnTerminal);
    ActiveLog log(new StderrLog(options.quiet, progress));

    int unreadable = 0;
    const BatchSettings settings = SettingsFor(options, unreadable);

    const bool singleOutputFile = IsSingleFileOutput(options.outputType) && !onStandardOutput;
    const wxString singleOutput = singleOutputFile ? AbsolutePath(options.outputPath) : wxString();
    TerminalRunHost host(options.overwrite, singleOutput, progress);
    const InterruptSignals interrupts;
    const BatchResult result = BatchRun(settings, host).Execute();
    if (const int signal = InterruptSignals::Received()) {
        // Shown with --quiet too: it says why the outputs stop short.
        wxLogWarning(_("Interrupted by %s: the outputs hold the files counted above."),
                     InterruptSignals::Name(signal));
        std::fflush(stdout);
        InterruptSignals::RaiseWithDefaultAction(signal);
    }
    return result.extracted == result.total && unreadable == 0 ? EXIT_ALL_EXTRACTED
                                                               : EXIT_SOME_NOT_EXTRACTED;
}
