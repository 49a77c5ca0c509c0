// Runs the batch engine from a terminal: the answers come from the command
// line's options or from a line typed on standard input, progress goes to
// standard error, and nothing needs a display.
#pragma once

#include "clioptions.h"

#include "batchrun/batchrunhost.h"

class ProgressLine;

class TerminalRunHost : public BatchRunHost
{
public:
    /// outputFile: the file of --text, --pdf or --csv (absolute), else empty.
    TerminalRunHost(OverwriteMode overwrite, const wxString& outputFile, ProgressLine& progress);

    void ShowProgress(int maximum) override;
    void UpdateProgress(int value) override;
    /// An interrupt signal is the terminal's cancel; the engine sees it itself.
    bool WasCancelled() const override { return false; }
    void HideProgress() override;
    bool ChooseOutputFile(wxString& folder, const wxString& wildcard, wxString& path) override;
    bool ChooserAsksBeforeReplacing() const override { return false; }
    OverwriteAnswer AskOverwrite(const wxString& path) override;
    void ShowGatheredMessages() override {}  // every message was shown as it came

private:
    /// The user's answer to the overwrite question, read from standard input.
    OverwriteAnswer AskOnTerminal(const wxString& path);

    OverwriteMode m_overwrite;
    wxString m_outputFile;
    ProgressLine& m_progress;
    int m_total = 0;
};
