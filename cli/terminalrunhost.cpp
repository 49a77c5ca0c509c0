#include "terminalrunhost.h"

#include "progressline.h"

#include <filenamebytes.h>
#include <ztfilecommon.h>

#include <wx/defs.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <cctype>
#include <cstdio>
#include <optional>
#include <string>

namespace {

/// The one letter typed on a line of standard input, spaces around it
/// ignored; nothing for any other line or at the end of input.
std::optional<char> ReadAnswerLetter()
{
    std::string line;
    int c;
    while ((c = std::getchar()) != EOF && c != '\n')
        line += static_cast<char>(c);
    if (c == EOF && line.empty())
        return std::nullopt;
    const size_t first = line.find_first_not_of(" \t\r");
    const size_t last = line.find_last_not_of(" \t\r");
    if (first == std::string::npos || first != last)
        return std::nullopt;
    return line[first];
}

}  // namespace

TerminalRunHost::TerminalRunHost(OverwriteMode overwrite, const wxString& outputFile,
                                 ProgressLine& progress)
    : m_overwrite(overwrite), m_outputFile(outputFile), m_progress(progress)
{
}

void TerminalRunHost::ShowProgress(int maximum)
{
    m_total = maximum;
}

void TerminalRunHost::UpdateProgress(int value)
{
    m_progress.Show(value + 1, m_total);
}

void TerminalRunHost::HideProgress()
{
    m_progress.Clear();
}

bool TerminalRunHost::ChooseOutputFile(wxString& folder, const wxString&, wxString& path)
{
    // The single output is named on the command line; like the save dialog,
    // it asks before it replaces a file and accepts only a writable one.
    wxFileName file(m_outputFile);
    if (file.FileExists()) {
        bool applyToAll = false;
        const int answer = AskOverwrite(m_outputFile, applyToAll);
        if (answer == wxID_DUPLICATE && !ztFileCommon::MakeNumberedName(file)) {
            wxLogError("Error saving to duplicate file name:\n%s", FileNameForMessage(m_outputFile));
            return false;
        }
        if (answer == wxID_NO)
            return false;
    }
    if (!ztFileCommon::CanWriteFile(file))
        return false;
    path = file.GetFullPath();
    folder = file.GetPath();
    return true;
}

int TerminalRunHost::AskOverwrite(const wxString& path, bool& applyToAll)
{
    switch (m_overwrite) {
    case OverwriteMode::Ask:
        return AskOnTerminal(path, applyToAll);
    case OverwriteMode::Yes:
        applyToAll = true;
        return wxID_YES;
    case OverwriteMode::Keep:
        applyToAll = true;
        return wxID_DUPLICATE;
    case OverwriteMode::No:
        break;
    }
    // Not for all files: the run must still write outputs that do not exist.
    wxLogWarning("Skipped existing output file:\n%s", FileNameForMessage(path));
    return wxID_NO;
}

int TerminalRunHost::AskOnTerminal(const wxString& path, bool& applyToAll)
{
    m_progress.Clear();
    std::fprintf(stderr, "%s[y]es, yes to [a]ll, [n]o, [k]eep all? ",
                 static_cast<const char*>(ztFileCommon::OverwriteQuestionText(path, true).utf8_str()));
    std::fflush(stderr);
    const std::optional<char> letter = ReadAnswerLetter();
    switch (letter ? std::tolower(static_cast<unsigned char>(*letter)) : 0) {
    case 'y':
        return wxID_YES;
    case 'a':
        applyToAll = true;
        return wxID_YES;
    case 'k':
        applyToAll = true;
        return wxID_DUPLICATE;
    default:
        return wxID_NO;
    }
}
