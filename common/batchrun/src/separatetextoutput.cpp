#include "separatetextoutput.h"

#include "batchrun/outputpathguard.h"
#include "filetimes.h"
#include "folderentries.h"

#include "exif/textwriter.h"
#include "files/filechecks.h"
#include "files/filemessages.h"
#include "files/filenamebytes.h"
#include "files/filenamecleaning.h"
#include "files/numberedname.h"
#include "files/paths.h"

#include <wx/log.h>

#include <sys/stat.h>

namespace {
/// What one lstat finds at an output name. A link is judged as the link it
/// is, but its identity is that of the file it leads to, as FileIdOf gives it.
struct OutputEntry
{
    bool exists = false;
    bool regular = false;
    std::optional<FileId> id;
};

OutputEntry ExamineOutputName(const wxString& path)
{
    const wxCharBuffer bytes = FileNameBytes(path);
    struct stat info;
    OutputEntry entry;
    if (lstat(bytes, &info) != 0)
        return entry;
    entry.exists = true;
    entry.regular = S_ISREG(info.st_mode);
    entry.id = S_ISLNK(info.st_mode) ? FileIdOf(path) : FileId{info.st_dev, info.st_ino};
    return entry;
}

/// The output folder as NormalizedPath spells a file in it, up to and with
/// the last separator; empty when it cannot be normalized.
wxString NormalizedFolderPrefix(const wxFileName& folder)
{
    wxFileName probe(folder);
    probe.SetFullName("x");
    const wxString path = NormalizedPath(probe.GetFullPath());
    return path.empty() ? path : path.Left(path.length() - 1);
}
}  // namespace

SeparateTextOutput::SeparateTextOutput(const wxString& outputFolder, bool keepDate,
                                       OutputPathGuard& guard, BatchRunHost& host)
    : m_outputFolder(outputFolder), m_keepDate(keepDate),
      m_folderWritable(CanWriteFile(wxFileName::DirName(outputFolder))), m_guard(guard),
      m_overwrite(host), m_writesEveryExisting(std::make_shared<std::atomic<bool>>(false))
{
    // Every output is a plain name in this folder: the folder is split and
    // normalized once, and each output only names its file.
    m_decided.outputFile.Assign(outputFolder, wxString());
    m_normalizedFolder = NormalizedFolderPrefix(m_decided.outputFile);
}

wxString SeparateTextOutput::OutputNameFor(const wxString& inputPath)
{
    return PortableFileName(NormalizedFullName(inputPath) + wxS(".exifdata.txt"));
}

FileKey SeparateTextOutput::KeyFor(const wxFileName& outputFile, std::optional<FileId> id) const
{
    const wxString normalized = m_normalizedFolder.empty()
                                    ? NormalizedPath(outputFile.GetFullPath())
                                    : m_normalizedFolder + outputFile.GetFullName();
    return FileKey{normalized, id};
}

std::optional<ImageOutcome> SeparateTextOutput::DecideImage(const wxString& inputPath)
{
    wxFileName& outputFile = m_decided.outputFile;
    m_decided.unnumberedName = OutputNameFor(inputPath);
    outputFile.SetFullName(m_decided.unnumberedName);
    m_decided.inputTime = m_keepDate ? ReadModificationTime(inputPath) : std::nullopt;
    m_decided.existed = false;
    m_decided.choice = OverwriteChoice::No;

    // One look at the name answers every question below: whether it is an
    // input, a regular file, one this run wrote, and whether it exists.
    OutputEntry entry = ExamineOutputName(outputFile.GetFullPath());
    FileKey key = KeyFor(outputFile, entry.id);
    // Two inputs can clean to the same name, or to two names of one file (a
    // hard link, a folder that ignores case); the later one never replaces
    // what this run has just written. It takes the first numbered name this
    // run has not written, judged as any output name: a re-run that replaces
    // its outputs gives every photo the name the first run gave it.
    if (m_guard.WasWritten(key)) {
        const bool numbered = PickNumberedName(outputFile, [&](const wxFileName& candidate) {
            entry = ExamineOutputName(candidate.GetFullPath());
            key = KeyFor(candidate, entry.id);
            return m_guard.WasWritten(key);
        });
        if (!numbered) {
            OverwriteDecision::ReportNoNumberLeft(outputFile);
            return ImageOutcome::Skipped;
        }
    }
    const wxString outputPath = outputFile.GetFullPath();
    if (m_guard.IsInput(key)) {
        ReportInputOverwrite();
        return ImageOutcome::StopRun;
    }

    // Decided before the question and before the input is read: whatever is
    // not a regular file (a FIFO, a device, a folder, a link) is never opened.
    if (entry.exists && !entry.regular) {
        LogNotRegularFile(outputPath);
        ReportOutputError(outputPath);
        return ImageOutcome::Skipped;
    }
    m_decided.existed = entry.exists;
    const OverwriteChoice choice = m_decided.choice = DecideOverwrite(outputFile);
    if (choice == OverwriteChoice::KeepNumbered)
        outputFile.SetFullName(m_decided.unnumberedName);  // numbered from the plain name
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
        file.SetFullName(m_decided.unnumberedName);  // numbered from the plain name, never "(1)(1)"
        return choice == OverwriteChoice::KeepNumbered && PickFreeNumberedName(file) &&
               !m_guard.IsInput(file.GetFullPath());
    };
    const bool saved =
        SaveSummaryText(summary, outputFile, existing, m_decided.inputTime, takeNextNumber);
    const wxString outputPath = outputFile.GetFullPath();
    m_guard.MarkWritten(KeyFor(outputFile, FileIdOf(outputPath)));
    if (!saved) {
        ReportOutputError(outputPath);
        return ImageOutcome::Skipped;
    }
    return ImageOutcome::Extracted;
}

OverwriteChoice SeparateTextOutput::DecideOverwrite(const wxFileName& outputFile)
{
    const OverwriteChoice choice = m_overwrite.Decide(
        outputFile, OverwriteDecision::WriteCheck::BeforeAsking, m_decided.existed);
    m_writesEveryExisting->store(m_overwrite.WritesEveryExistingOutput());
    return choice;
}

WorthLoadingAhead SeparateTextOutput::LoadAheadFilter() const
{
    // The folder is listed once, as the loaders start: a look-up per photo
    // would cost more. A name this run writes itself moves on to a numbered
    // version, judged only when its turn comes, so it counts as free.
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
