#include "terminalrunhost.h"

#include "progressline.h"

#include "batchrun/interruptsignals.h"
#include "files/filenamebytes.h"
#include "files/overwritequestion.h"

#include <wx/filename.h>
#include <wx/log.h>

#include <cctype>
#include <cstdio>
#include <optional>
#include <string>
#include <unistd.h>
#include <wx/translation.h>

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
    // The single output is named on the command line; the run asks before it
    // replaces a file there, as the save dialog does.
    path = m_outputFile;
    folder = wxFileName(m_outputFile).GetPath();
    return true;
}

OverwriteAnswer TerminalRunHost::AskOverwrite(const wxString& path)
{
    switch (m_overwrite) {
    case OverwriteMode::Ask:
        return AskOnTerminal(path);
    case OverwriteMode::Yes:
        return {OverwriteChoice::Yes, true};
    case OverwriteMode::Keep:
        return {OverwriteChoice::KeepNumbered, true};
    case OverwriteMode::No:
        break;
    }
    // Not for all files: the run must still write outputs that do not exist.
    wxLogWarning(_("Skipped existing output file:\n%s"), FileNameForMessage(path));
    return {OverwriteChoice::No, false};
}

OverwriteAnswer TerminalRunHost::AskOnTerminal(const wxString& path)
{
    m_progress.Clear();
    std::fprintf(stderr, "%s%s",
                 static_cast<const char*>(OverwriteQuestionText(path, true).utf8_str()),
                 static_cast<const char*>(_("[y]es, yes to [a]ll, [n]o, [k]eep all? ").utf8_str()));
    std::fflush(stderr);
    // A terminal gives a line per read, so nothing typed waits in the buffer
    // here; an interrupt signal answers no and ends the run after this file.
    if (isatty(STDIN_FILENO) && !InterruptSignals::WaitUntilReadable(STDIN_FILENO)) {
        std::fputc('\n', stderr);
        return {OverwriteChoice::No, false};
    }
    const std::optional<char> letter = ReadAnswerLetter();
    switch (letter ? std::tolower(static_cast<unsigned char>(*letter)) : 0) {
    case 'y':
        return {OverwriteChoice::Yes, false};
    case 'a':
        return {OverwriteChoice::Yes, true};
    case 'k':
        return {OverwriteChoice::KeepNumbered, true};
    default:
        return {OverwriteChoice::No, false};
    }
}
