// The batch run behind EXECUTE: every input's summary goes to the chosen kind
// of output. Knows nothing of windows; asks its host for what needs a person.
//
// "The run's thread", wherever the engine says it, is the thread that calls
// BatchRun::Execute (the GUI's main thread, vantrell-cli's only one): it
// makes every decision, asks the host, writes every output, logs, counts and
// shows progress, in input order. Only loading and rendering photos may
// happen elsewhere, in loader threads (LoadAhead).
#pragma once

#include "batchrun/batchrunhost.h"
#include "batchrun/batchsettings.h"
#include "batchrun/outputpathguard.h"

#include <memory>
#include <optional>

class BatchOutput;
class PhotoSource;

class BatchRun
{
public:
    BatchRun(const BatchSettings& settings, BatchRunHost& host);

    /// Runs the whole batch: progress, outputs, failures logged, and finally
    /// the count "Extracted EXIF from %i out of %i files." at information level,
    /// with a line on where the outputs are after a cancel. A cancelled save
    /// chooser runs nothing and logs no count.
    /// A cancel or an interrupt signal (InterruptSignals) ends it after the
    /// image in hand, with every output finished.
    BatchResult Execute();

private:
    /// Creates the output of the chosen type; single outputs ask for their file.
    std::unique_ptr<BatchOutput> OpenOutput(wxString& lastFolder);
    /// Asks for the single output's file (of the wildcard's type) and opens
    /// the output there when one was chosen.
    template <typename Output>
    std::unique_ptr<BatchOutput> OpenSingleOutput(std::unique_ptr<Output> output,
                                                  const wxString& wildcard, wxString& lastFolder);
    /// Asks for a spreadsheet's file and opens a workbook or, for a .csv
    /// name, a CSV spreadsheet there.
    std::unique_ptr<BatchOutput> OpenSpreadsheet(wxString& lastFolder);
    /// Asks for the single output's file; empty when none was chosen.
    wxString ChooseSingleOutputPath(const wxString& wildcard, wxString& lastFolder);
    /// Where the output takes its photos from: the run's own thread, or
    /// loader threads once the output takes images.
    std::unique_ptr<PhotoSource> PhotosFor(const BatchOutput& output) const;

    const BatchSettings& m_settings;
    BatchRunHost& m_host;
    /// The count, and after a cancel where the outputs written so far are.
    void LogFinalCount(const BatchResult& result, bool cancelled, bool finished) const;

    /// Built only for outputs that write files: standard output has none to guard.
    std::optional<OutputPathGuard> m_guard;
    /// The output folder or file, for the message after a cancel; empty for
    /// standard output.
    wxString m_outputPlace;
    bool m_chooserCancelled = false;
};
