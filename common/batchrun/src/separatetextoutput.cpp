#include "separatetextoutput.h"

#include "batchrun/outputpathguard.h"
#include "filetimes.h"
#include "folderentries.h"

#include "exif/textwriter.h"
#include "files/filechecks.h"
#include "files/filenamebytes.h"
#include "files/filenamecleaning.h"
#include "files/numberedname.h"
#include "files/paths.h"

#include <wx/log.h>

SeparateTextOutput::SeparateTextOutput(const wxString& outputFolder, bool keepDate,
                                       OutputPathGuard& guard, BatchRunHost& host)
    : m_outputFolder(outputFolder), m_keepDate(keepDate), m_guard(guard), m_overwrite(host),
      m_writesEveryExisting(std::make_shared<std::atomic<bool>>(false))
{
}

wxString SeparateTextOutput::OutputNameFor(const wxString& inputPath)
{
    return PortableFileName(NormalizedFullName(inputPath) + ".exifdata.txt");
}

std::optional<ImageOutcome> SeparateTextOutput::DecideImage(const wxString& inputPath)
{
    m_decided = Decided();
    wxFileName& outputFile = m_decided.outputFile;
    outputFile.Assign(m_outputFolder, OutputNameFor(inputPath));
    if (m_keepDate)
        m_decided.inputTime = ReadModificationTime(inputPath);

    if (m_guard.IsInput(outputFile.GetFullPath())) {
        ReportInputOverwrite();
        return ImageOutcome::StopRun;
    }

    // Decided before the question and before the input is read: whatever is
    // not a regular file (a FIFO, a device, a folder, a link) is never opened.
    if (!CheckRegularFile(outputFile)) {
        ReportOutputError(outputFile.GetFullPath());
        return ImageOutcome::Skipped;
    }
    m_decided.existed = outputFile.Exists(wxFILE_EXISTS_REGULAR | wxFILE_EXISTS_NO_FOLLOW);
    const OverwriteChoice choice = m_decided.choice = DecideOverwrite(outputFile);
    m_decided.unnumbered = outputFile;
    if (!OverwriteDecision::CarryOut(choice, outputFile))
        return ImageOutcome::Skipped;
    if (choice == OverwriteChoice::KeepNumbered && m_guard.IsInput(outputFile.GetFullPath())) {
        ReportInputOverwrite();
        return ImageOutcome::StopRun;
    }
    return std::nullopt;
}

ImageOutcome SeparateTextOutput::WriteRendered(const wxString&, const std::string& summary)
{
    wxFileName& outputFile = m_decided.outputFile;
    const OverwriteChoice choice = m_decided.choice;

    // Only the file the choice was about is replaced. A name taken by
    // someone else meanwhile is not: a numbered version takes the next free
    // number instead.
    const AtomicOutputFile::Existing existing = choice == OverwriteChoice::Yes && m_decided.existed
                                                    ? AtomicOutputFile::Existing::Replace
                                                    : AtomicOutputFile::Existing::NeverReplace;
    const auto takeNextNumber = [&](wxFileName& file) {
        file = m_decided.unnumbered;  // numbered from the plain name, never "(1)(1)"
        return choice == OverwriteChoice::KeepNumbered && PickFreeNumberedName(file) &&
               !m_guard.IsInput(file.GetFullPath());
    };
    const bool saved =
        SaveSummaryText(summary, outputFile, existing, m_decided.inputTime, takeNextNumber);
    const wxString outputPath = outputFile.GetFullPath();
    m_guard.MarkWritten(outputPath);
    if (!saved) {
        ReportOutputError(outputPath);
        return ImageOutcome::Skipped;
    }
    return ImageOutcome::Extracted;
}

OverwriteChoice SeparateTextOutput::DecideOverwrite(const wxFileName& outputFile)
{
    // Two inputs can clean to the same name, or to two names of one file (a
    // hard link, a folder that ignores case); the later one never replaces
    // what this run has just written, whatever was answered for all files.
    if (m_guard.WasWritten(outputFile.GetFullPath()))
        return OverwriteChoice::KeepNumbered;
    const OverwriteChoice choice =
        m_overwrite.Decide(outputFile, OverwriteDecision::WriteCheck::BeforeAsking);
    m_writesEveryExisting->store(m_overwrite.WritesEveryExistingOutput());
    return choice;
}

WorthLoadingAhead SeparateTextOutput::LoadAheadFilter() const
{
    // The folder is listed once, as the loaders start: a look-up per photo
    // would cost more. A name this run writes itself is written again as a
    // numbered version, so it counts as free.
    std::optional<FolderEntries> listed = ListFolder(m_outputFolder);
    if (!listed)
        return [](const wxString&) { return false; };
    auto entries = std::make_shared<const FolderEntries>(std::move(*listed));
    return [entries, writesEveryExisting = m_writesEveryExisting](const wxString& inputPath) {
        const auto entry = entries->find(FileNameBytes(OutputNameFor(inputPath)).data());
        if (entry == entries->end())
            return true;
        // Whatever is not a regular file is refused before the question.
        return entry->second == EntryKind::RegularFile && writesEveryExisting->load();
    };
}
