// Output type "one text file per image": <input name>.exifdata.txt in the
// output folder, asking before an existing file is replaced.
#pragma once

#include "batchoutput.h"
#include "overwritedecision.h"

#include "files/samefile.h"

#include <wx/filename.h>

#include <atomic>
#include <memory>

class OutputPathGuard;

class SeparateTextOutput : public BatchOutput
{
public:
    SeparateTextOutput(const wxString& outputFolder, bool keepDate, OutputPathGuard& guard,
                       BatchRunHost& host);

    std::optional<ImageOutcome> DecideImage(const wxString& inputPath) override;
    ImageOutcome WriteRendered(const wxString& inputPath, const std::string& summary) override;
    bool Finish() override { return true; }
    /// False when the output folder cannot be written (reported once, as
    /// the output is made): every photo would fail for that one reason.
    bool TakesImages() const override { return m_folderWritable; }
    /// Inputs whose output name was free when the loaders started, or held a
    /// regular file once an answer for all files said yes or keep. Reads
    /// nothing of this object but that answer.
    WorthLoadingAhead LoadAheadFilter() const override;

    /// The cleaned output name for an input: photo.jpg gives photo.jpg.exifdata.txt.
    static wxString OutputNameFor(const wxString& inputPath);

private:
    /// What DecideImage found for the input in hand, for WriteRendered.
    struct Decided
    {
        wxFileName outputFile;    ///< numbered already when the choice keeps the old file
        wxString unnumberedName;  ///< the plain name, where numbering starts again
        std::optional<timespec> inputTime;
        bool existed = false;  ///< a regular file had the name when the choice was made
        OverwriteChoice choice = OverwriteChoice::No;
    };

    /// The output's path as the guard compares it, with the identity found there.
    FileKey KeyFor(const wxFileName& outputFile, std::optional<FileId> id) const;
    OverwriteChoice DecideOverwrite(const wxFileName& outputFile);

    wxString m_outputFolder;
    bool m_keepDate;
    bool m_folderWritable;
    OutputPathGuard& m_guard;
    OverwriteDecision m_overwrite;
    Decided m_decided;            ///< its outputFile holds the output folder from the start
    wxString m_normalizedFolder;  ///< the folder's absolute form, ending in a separator
    /// Set once an answer for all files has existing outputs written; read by loader threads.
    std::shared_ptr<std::atomic<bool>> m_writesEveryExisting;
};
