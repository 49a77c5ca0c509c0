// A batch run host that answers from a script and records what it was asked,
// in order, so tests can check the run's decisions without any window.
#pragma once

#include "batchrun/batchrunhost.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

inline constexpr OverwriteAnswer kYes{OverwriteChoice::Yes, false};
inline constexpr OverwriteAnswer kYesToAll{OverwriteChoice::Yes, true};
inline constexpr OverwriteAnswer kNo{OverwriteChoice::No, false};
inline constexpr OverwriteAnswer kKeepAll{OverwriteChoice::KeepNumbered, true};

class ScriptedHost : public BatchRunHost
{
public:
    /// Every call, as "ShowProgress 3", "Update 0", "Ask <path>", ...
    std::vector<std::string> calls;
    /// Answers to the overwrite question, in order; a question beyond them fails the test.
    std::deque<OverwriteAnswer> answers;
    /// The save chooser's answer: a path, or none for Cancel.
    std::optional<wxString> chosenFile;
    /// Whether the chooser has asked about an existing file itself, as the
    /// save dialog does; false: the run asks, as for the command line.
    bool chooserAsks = true;
    /// The folder the chooser reports it ended in.
    wxString chosenFolder;
    /// The folder the chooser was asked to start in.
    wxString chooserStartFolder;
    /// The progress value at which the user presses Cancel.
    std::optional<int> cancelAt;
    /// Runs inside UpdateProgress, before it returns.
    std::function<void(int)> onUpdate;
    /// Runs inside ShowGatheredMessages.
    std::function<void()> onShowMessages;

    int Count(const std::string& prefix) const;
    int Questions() const { return Count("Ask "); }
    /// Position of the first call with that prefix, or -1.
    int IndexOf(const std::string& prefix) const;

    void ShowProgress(int maximum) override;
    void UpdateProgress(int value) override;
    bool WasCancelled() const override { return m_cancelled; }
    void HideProgress() override { calls.push_back("HideProgress"); }
    void OutputOpened() override { calls.push_back("OutputOpened"); }
    bool ChooseOutputFile(wxString& folder, const wxString& wildcard, wxString& path) override;
    bool ChooserAsksBeforeReplacing() const override { return chooserAsks; }
    OverwriteAnswer AskOverwrite(const wxString& path) override;
    void ShowGatheredMessages() override;

private:
    bool m_cancelled = false;
};
