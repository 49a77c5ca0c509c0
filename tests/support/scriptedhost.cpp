/*
 * Appends a text to calls as the run reports progress or asks something, and answers from fields
 * the test set beforehand; Count and IndexOf then search those texts by prefix.
 */
#include "scriptedhost.h"

#include <gtest/gtest.h>

int ScriptedHost::Count(const std::string& prefix) const
{
    int count = 0;
    for (const std::string& call : calls)
        if (call.rfind(prefix, 0) == 0)
            ++count;
    return count;
}

int ScriptedHost::IndexOf(const std::string& prefix) const
{
    for (size_t i = 0; i < calls.size(); ++i)
        if (calls[i].rfind(prefix, 0) == 0)
            return static_cast<int>(i);
    return -1;
}

void ScriptedHost::ShowProgress(int maximum)
{
    calls.push_back("ShowProgress " + std::to_string(maximum));
}

void ScriptedHost::UpdateProgress(int value)
{
    calls.push_back("Update " + std::to_string(value));
    // Needs the exact value: a progress step that is skipped never cancels. The flag is set before
    // onUpdate runs, so the callback already sees WasCancelled as true.
    if (cancelAt == value)
        m_cancelled = true;
    if (onUpdate)
        onUpdate(value);
}

bool ScriptedHost::ChooseOutputFile(wxString& folder, const wxString& wildcard, wxString& path)
{
    calls.push_back("Choose " + wildcard.utf8_string());
    chooserStartFolder = folder;
    // Cancel leaves folder and path as the caller passed them.
    if (!chosenFile)
        return false;
    path = *chosenFile;
    folder = chosenFolder;
    return true;
}

OverwriteAnswer ScriptedHost::AskOverwrite(const wxString& path)
{
    calls.push_back("Ask " + path.utf8_string());
    if (answers.empty()) {
        // The failure does not stop the run, so kNo still goes back as an answer.
        ADD_FAILURE() << "unexpected overwrite question for " << path;
        return kNo;
    }
    const OverwriteAnswer next = answers.front();
    answers.pop_front();
    return next;
}

void ScriptedHost::ShowGatheredMessages()
{
    calls.push_back("ShowGatheredMessages");
    if (onShowMessages)
        onShowMessages();
}
