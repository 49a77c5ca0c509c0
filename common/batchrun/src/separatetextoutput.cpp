#include "separatetextoutput.h"

#include "batchrun/outputpathguard.h"
#include "filetimes.h"
#include "folderentries.h"

#include "files/filechecks.h"
#include "files/filenamebytes.h"
#include "files/filenamecleaning.h"
#include "files/numberedname.h"
#include "files/paths.h"
#include <wxexiffile.h>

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

ImageOutcome SeparateTextOutput::WriteImage(int index, const wxString& inputPath,
                                            PhotoSource& photos)
{
    wxFileName outputFile(m_outputFolder, OutputNameFor(inputPath));
    const std::optional<timespec> inputTime =
        m_keepDate ? ReadModificationTime(inputPath) : std::nullopt;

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
    const bool existed = outputFile.Exists(wxFILE_EXISTS_REGULAR | wxFILE_EXISTS_NO_FOLLOW);
    const OverwriteChoice choice = DecideOverwrite(outputFile);
    const wxFileName unnumbered = outputFile;
    if (!OverwriteDecision::CarryOut(choice, outputFile))
        return ImageOutcome::Skipped;
    if (choice == OverwriteChoice::KeepNumbered && m_guard.IsInput(outputFile.GetFullPath())) {
        ReportInputOverwrite();
        return ImageOutcome::StopRun;
    }

    const std::optional<std::string> summary = photos.Load(index, inputPath);
    if (!summary)
        return ImageOutcome::Skipped;

    // Only the file the choice was about is replaced. A name taken by
    // someone else meanwhile is not: a numbered version takes the next free
    // number instead.
    const AtomicOutputFile::Existing existing = choice == OverwriteChoice::Yes && existed
                                                    ? AtomicOutputFile::Existing::Replace
                                                    : AtomicOutputFile::Existing::NeverReplace;
    const auto takeNextNumber = [&](wxFileName& file) {
        file = unnumbered;  // numbered from the plain name, never "(1)(1)"
        return choice == OverwriteChoice::KeepNumbered && PickFreeNumberedName(file) &&
               !m_guard.IsInput(file.GetFullPath());
    };
    const bool saved =
        wxEXIFFile::SaveSummaryText(*summary, outputFile, existing, inputTime, takeNextNumber);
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
