/*
 * Lets the user pick input files, an output file or a folder, and returns wxID_OK or wxID_CANCEL.
 * The caller's folder changes only on wxID_OK, so it can be passed again as the next start folder.
 * File wildcards are rewritten for GTK before a dialog gets them. Input files are asked for
 * through a replaceable prompt, the one piece of state kept between calls.
 */
#include "ztfilecommon.h"

#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/stdpaths.h>

namespace {
// GTK's file chooser matches patterns literally: "*.jpg" would hide
// "IMG_0001.JPG", so every letter accepts both cases, and "*.*" would hide
// names without a dot, so it becomes "*".
wxString PatternForGtk(const wxString& pattern)
{
    if (pattern == "*.*")
        return "*";
    wxString result;
    for (const wxUniChar c : pattern) {
        // "*.jpg" becomes "*.[jJ][pP][gG]"; digits, punctuation and letters outside ASCII pass
        // through unchanged.
        if (c.IsAscii() && wxIsalpha(c))
            result << '[' << wxTolower(c) << wxToupper(c) << ']';
        else
            result += c;
    }
    return result;
}

// The descriptions, which the user reads, stay as they are.
wxString WildcardForGtk(const wxString& wildcard)
{
    wxString result, pattern;
    bool inPatterns = false;
    // Each '|' switches between description and patterns, and ';' ends a pattern only among
    // patterns: "Photos (*.jpg)|*.jpg;*.*" gives "Photos (*.jpg)|*.[jJ][pP][gG];*".
    for (const wxUniChar c : wildcard) {
        if (inPatterns && c != '|' && c != ';') {
            pattern += c;
            continue;
        }
        if (inPatterns) {
            result += PatternForGtk(pattern);
            pattern.clear();
        }
        if (c == '|')
            inPatterns = !inPatterns;
        result += c;
    }
    // The last pattern has no separator after it to trigger its conversion, so it is added here;
    // an empty one adds nothing.
    return result + PatternForGtk(pattern);
}

int ShowInputFilesDialog(wxWindow* parent, const wxString& title, const wxString& startFolder,
                         const wxString& wildcard, wxArrayString& chosenPaths)
{
    wxFileDialog dialog(parent, title, startFolder, wxEmptyString, WildcardForGtk(wildcard),
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST | wxFD_MULTIPLE);
    dialog.SetFilterIndex(0);
    const int result = dialog.ShowModal();
    if (result == wxID_OK)
        dialog.GetPaths(chosenPaths);
    return result;
}

ztFileCommon::InputFilesPrompt g_inputFilesPrompt = ShowInputFilesDialog;
}  // namespace

ztFileCommon::InputFilesPrompt ztFileCommon::SetInputFilesPrompt(InputFilesPrompt prompt)
{
    const InputFilesPrompt previous = g_inputFilesPrompt;
    // A null prompt brings the built-in dialog back. The caller gets the previous prompt and can
    // restore it later.
    g_inputFilesPrompt = prompt ? prompt : ShowInputFilesDialog;
    return previous;
}

int ztFileCommon::SelectInputFiles(wxWindow* parent, wxString& folder, const wxString& wildcard,
                                   wxArrayString* paths, const wxString& title, bool sort)
{
    wxCHECK_MSG(paths, wxID_CANCEL, "SelectInputFiles needs a list to fill");
    // Emptied before the prompt runs, so a cancelled choice leaves no paths from an earlier call.
    paths->Clear();
    wxArrayString chosen;
    const int result = g_inputFilesPrompt(parent, title.empty() ? wxString("Select Input Files...") : title,
                                          FindExistingFolder(folder), wildcard, chosen);
    if (result != wxID_OK || chosen.empty())
        return wxID_CANCEL;

    folder = GetNormalizedFolder(chosen[0]);
    if (sort)
        chosen.Sort();  // by character code: "B.jpg" before "a.jpg"
    *paths = chosen;
    return wxID_OK;
}

int ztFileCommon::SelectOutputFile(wxWindow* parent, wxString& folder, const wxString& wildcard,
                                   wxString& path, wxString& ext, const wxString& title)
{
    // Only the name part of the incoming path is offered; the start folder comes from the folder
    // argument.
    const wxString presetName = path.empty() ? wxString() : GetNormalizedFullName(path);
    wxFileDialog dialog(parent, title.empty() ? wxString("Select Output File Name...") : title,
                        FindExistingFolder(folder), presetName, WildcardForGtk(wildcard),
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    dialog.SetFilterIndex(0);
    if (dialog.ShowModal() != wxID_OK)
        return wxID_CANCEL;

    // Both outputs are overwritten before the checks below, so after wxID_CANCEL they may hold a
    // rejected choice.
    path = dialog.GetPath();
    ext = GetNormalizedExt(path).Lower();
    if (path.empty())
        return wxID_CANCEL;
    const wxFileName chosen(path);
    if (!CanWriteFile(chosen))
        return wxID_CANCEL;
    folder = chosen.GetPath();
    return wxID_OK;
}

int ztFileCommon::SelectFolder(wxWindow* parent, wxString& folder, const wxString& message,
                               bool mustExist)
{
    // A start folder that does not exist is replaced by the documents folder for this dialog only.
    const wxString startFolder =
        wxDirExists(folder) ? folder : wxStandardPaths::Get().GetAppDocumentsDir();
    wxDirDialog dialog(parent, message, startFolder,
                       wxDD_DEFAULT_STYLE | (mustExist ? wxDD_DIR_MUST_EXIST : 0));
    if (dialog.ShowModal() != wxID_OK)
        return wxID_CANCEL;
    folder = dialog.GetPath();
    return wxID_OK;
}
