#include "separatetextoutput.h"

#include "filetimes.h"
#include "outputpathguard.h"

#include <wxexiffile.h>
#include <ztfilecommon.h>

SeparateTextOutput::SeparateTextOutput(const wxString& outputFolder, bool keepDate,
                                       OutputPathGuard& guard, BatchRunHost& host)
    : m_outputFolder(outputFolder), m_keepDate(keepDate), m_guard(guard), m_overwrite(host)
{
}

wxString SeparateTextOutput::OutputNameFor(const wxString& inputPath)
{
    return ztFileCommon::MakeValidFileName(ztFileCommon::GetNormalizedFullName(inputPath)
                                           + ".exifdata.txt");
}

ImageOutcome SeparateTextOutput::WriteImage(int, int, const wxString& inputPath)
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
    if (!ztFileCommon::CheckRegularFile(outputFile)) {
        ReportOutputError(outputFile.GetFullPath());
        return ImageOutcome::Skipped;
    }
    const OverwriteChoice choice = DecideOverwrite(outputFile);
    if (!OverwriteDecision::CarryOut(choice, outputFile))
        return ImageOutcome::Skipped;
    if (choice == OverwriteChoice::KeepNumbered && m_guard.IsInput(outputFile.GetFullPath())) {
        ReportInputOverwrite();
        return ImageOutcome::StopRun;
    }

    wxEXIFFile exif;
    if (!LoadInputImage(inputPath, exif))
        return ImageOutcome::Skipped;

    const wxString outputPath = outputFile.GetFullPath();
    const bool saved = exif.SaveToFile(outputFile);
    m_guard.MarkWritten(outputPath);
    if (!saved) {
        ReportOutputError(outputPath);
        return ImageOutcome::Skipped;
    }
    if (inputTime && outputFile.Exists(wxFILE_EXISTS_REGULAR | wxFILE_EXISTS_NO_FOLLOW))
        SetModificationTime(outputPath, *inputTime);
    return ImageOutcome::Extracted;
}

OverwriteChoice SeparateTextOutput::DecideOverwrite(const wxFileName& outputFile)
{
    // Two inputs can clean to the same name, or to two names of one file (a
    // hard link, a folder that ignores case); the later one never replaces
    // what this run has just written, whatever was answered for all files.
    if (m_guard.WasWritten(outputFile.GetFullPath()))
        return OverwriteChoice::KeepNumbered;
    return m_overwrite.Decide(outputFile, OverwriteDecision::WriteCheck::BeforeAsking);
}
