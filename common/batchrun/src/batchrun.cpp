#include "batchrun/batchrun.h"

#include "batchoutput.h"
#include "batchrun/interruptsignals.h"
#include "batchrun/outputpathguard.h"
#include "csvoutput.h"
#include "documentsloader.h"
#include "filedatamemory.h"
#include "loadahead.h"
#include "overwritedecision.h"
#include "separatetextoutput.h"
#include "singletextoutput.h"
#include "standardoutput.h"

#include "files/filechecks.h"
#include "files/filenamebytes.h"
#include "files/paths.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/thread.h>

#include <algorithm>

namespace {

int CoreCount()
{
    return std::max(1, wxThread::GetCPUCount());
}

// With two cores or fewer, handing each photo from a loader thread to the
// run's thread costs more than the loaders save (bench/RESULTS.md).
constexpr int kFewestCoresForLoaders = 3;

}  // namespace

int DefaultJobCount()
{
    return CoreCount() >= kFewestCoresForLoaders ? CoreCount() : 1;
}

int MaxJobCount()
{
    return 4 * CoreCount();
}

BatchRun::BatchRun(const BatchSettings& settings, BatchRunHost& host)
    : m_settings(settings), m_host(host)
{
}

BatchResult BatchRun::Execute()
{
    BatchResult result;
    result.lastFolder = m_settings.lastFolder;
    result.total = static_cast<int>(m_settings.inputFiles.size());

    m_host.ShowProgress(result.total);
    std::unique_ptr<BatchOutput> output = OpenOutput(result.lastFolder);
    if (m_chooserCancelled) {
        m_host.HideProgress();
        return result;
    }
    m_host.OutputOpened();
    std::unique_ptr<PhotoSource> photos = PhotosFor(*output);

    bool cancelled = false;
    for (int i = 0; i < result.total; ++i) {
        m_host.UpdateProgress(i);
        const ImageOutcome outcome = output->WriteImage(i, m_settings.inputFiles[i], *photos);
        photos->Release(i);
        if (outcome == ImageOutcome::Extracted)
            ++result.extracted;
        if (outcome == ImageOutcome::StopRun)
            break;
        // A cancel or an interrupt signal takes effect after the image in
        // hand is finished; the loaders, seeing the signal too, load no
        // image after it. The signal is reported by the front end.
        cancelled = m_host.WasCancelled();
        if (cancelled || InterruptSignals::Received() != 0)
            break;
    }
    photos.reset();  // the loaders stop before the output is finished
    const bool finished = output->Finish();
    if (!finished)
        result.extracted = 0;

    m_host.HideProgress();
    m_host.ShowGatheredMessages();
    LogFinalCount(result, cancelled, finished);
    return result;
}

void BatchRun::LogFinalCount(const BatchResult& result, bool cancelled, bool finished) const
{
    wxString message = wxString::Format(_("Extracted EXIF from %i out of %i files.\n"),
                                        result.extracted, result.total);
    if (cancelled && finished && !m_outputPlace.empty())
        message +=
            wxString::Format(_("The run was cancelled; the outputs written so far are in %s\n"),
                             FileNameForMessage(m_outputPlace));
    else if (cancelled)
        message += _("The run was cancelled.\n");
    wxLogMessage("%s", message);
}

template <typename Output>
std::unique_ptr<BatchOutput> BatchRun::OpenSingleOutput(std::unique_ptr<Output> output,
                                                        const wxString& wildcard,
                                                        wxString& lastFolder)
{
    // An output without a file takes no image: the run ends at once.
    const wxString path = ChooseSingleOutputPath(wildcard, lastFolder);
    if (!path.empty())
        output->Open(path);
    return output;
}

std::unique_ptr<BatchOutput> BatchRun::OpenOutput(wxString& lastFolder)
{
    // Normalizing and examining every input is needed only where a file is
    // written, and costs about a tenth of a run on standard output.
    if (m_settings.outputType == OUTPUT_STANDARD_OUTPUT)
        return std::make_unique<StandardOutput>();
    if (m_settings.outputType == OUTPUT_SINGLE_CSV && m_settings.csvOnStandardOutput)
        return std::make_unique<CsvOutput>(stdout, kStandardOutputName);
    m_guard.emplace(m_settings.inputFiles);

    if (m_settings.outputType == OUTPUT_SINGLE_TEXT)
        return OpenSingleOutput(std::make_unique<SingleTextOutput>(),
                                _("Text Files (*.txt)|*.txt||"), lastFolder);
    if (m_settings.outputType == OUTPUT_SINGLE_PDF)
        return OpenDocumentOutput(
            DocumentType::PdfReport, m_settings.creator,
            ChooseSingleOutputPath(_("PDF Files (*.pdf)|*.pdf||"), lastFolder));
    if (m_settings.outputType == OUTPUT_SINGLE_CSV)
        return OpenSingleOutput(std::make_unique<CsvOutput>(), _("CSV Files (*.csv)|*.csv||"),
                                lastFolder);
    if (m_settings.outputType == OUTPUT_SINGLE_XLSX)
        return OpenDocumentOutput(
            DocumentType::Workbook, m_settings.creator,
            ChooseSingleOutputPath(_("Excel Workbook (*.xlsx)|*.xlsx||"), lastFolder));
    if (m_settings.outputType == OUTPUT_SINGLE_SPREADSHEET)
        return OpenSpreadsheet(lastFolder);
    m_outputPlace = m_settings.outputFolder;
    return std::make_unique<SeparateTextOutput>(m_settings.outputFolder, m_settings.keepDate,
                                                *m_guard, m_host);
}

std::unique_ptr<BatchOutput> BatchRun::OpenSpreadsheet(wxString& lastFolder)
{
    // The chooser adds the chosen filter's extension to a name typed without
    // one, so the name alone says which format was chosen.
    const wxString path =
        ChooseSingleOutputPath(_("Excel Workbook (*.xlsx)|*.xlsx|CSV (*.csv)|*.csv"), lastFolder);
    if (wxFileName(path).GetExt().Lower() == "csv") {
        auto csv = std::make_unique<CsvOutput>();
        csv->Open(path);
        return csv;
    }
    return OpenDocumentOutput(DocumentType::Workbook, m_settings.creator, path);
}

std::unique_ptr<PhotoSource> BatchRun::PhotosFor(const BatchOutput& output) const
{
    ArrangeFileDataMemory();
    LoadFunction load = LoadFunctionFor(output);
    const int total = static_cast<int>(m_settings.inputFiles.size());
    const int loaders = std::min(m_settings.jobs, total);
    if (loaders > 1 && output.TakesImages()) {
        std::unique_ptr<PhotoSource> loadAhead =
            LoadAhead::Start(m_settings.inputFiles, loaders, output.LoadAheadFilter(), load);
        if (loadAhead)
            return loadAhead;
    }
    return std::make_unique<LoadInRunThread>(std::move(load), m_settings.inputFiles);
}

wxString BatchRun::ChooseSingleOutputPath(const wxString& wildcard, wxString& lastFolder)
{
    wxString folder = m_settings.outputFolder;
    if (folder.empty())
        folder = lastFolder;
    if (folder.empty())
        folder = wxFileName::GetCwd();
    folder = FindExistingFolder(folder);

    wxString path;
    if (!m_host.ChooseOutputFile(folder, wildcard, path)) {
        m_chooserCancelled = true;
        return wxString();
    }
    // A chooser that only names the file (the command line's) leaves the
    // question about an existing file to the run, answered as for any output.
    if (!m_host.ChooserAsksBeforeReplacing()) {
        wxFileName file(path);
        OverwriteDecision overwrite(m_host);
        const OverwriteChoice choice =
            overwrite.Decide(file, OverwriteDecision::WriteCheck::ByCaller);
        if (!OverwriteDecision::CarryOut(choice, file) || !CanWriteFile(file))
            return wxString();
        path = file.GetFullPath();
    }
    lastFolder = folder;
    // The chosen file is created before the inputs are read.
    if (m_guard->IsInput(path)) {
        ReportInputOverwrite();
        return wxString();
    }
    m_outputPlace = path;
    return path;
}
