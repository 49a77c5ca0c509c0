// Output type "one text file per image": <input name>.exifdata.txt in the
// output folder, asking before an existing file is replaced.
#pragma once

#include "batchoutput.h"
#include "overwritedecision.h"

#include <wx/filename.h>

class OutputPathGuard;

class SeparateTextOutput : public BatchOutput
{
public:
    SeparateTextOutput(const wxString& outputFolder, bool keepDate, OutputPathGuard& guard,
                       BatchRunHost& host);

    ImageOutcome WriteImage(int index, int total, const wxString& inputPath) override;
    bool Finish() override { return true; }

    /// The cleaned output name for an input: photo.jpg gives photo.jpg.exifdata.txt.
    static wxString OutputNameFor(const wxString& inputPath);

private:
    OverwriteChoice DecideOverwrite(const wxFileName& outputFile);

    wxString m_outputFolder;
    bool m_keepDate;
    OutputPathGuard& m_guard;
    OverwriteDecision m_overwrite;
};
