#include "files_ui/choosers.h"

#include "files/filechecks.h"
#include "files/paths.h"

#include "resources.h"

#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/stdpaths.h>
#include <wx/translation.h>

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

InputFilesPrompt g_inputFilesPrompt = ShowInputFilesDialog;

/// The extension the selected filter's first pattern gives a file ("*.pdf"
/// gives "pdf"); empty for a pattern like "*.*" that names none.
wxString FilterExtension(const wxString& wildcard, int filterIndex)
{
    wxArrayString descriptions, filters;
    const int count = wxParseCommonDialogsFilter(wildcard, descriptions, filters);
    if (filterIndex < 0 || filterIndex >= count)
        return wxString();
    wxString ext;
    if (!filters[filterIndex].BeforeFirst(';').StartsWith("*.", &ext) ||
        ext.find_first_of("*?[") != wxString::npos)
        return wxString();
    return ext;
}

/// Asks before a file is replaced, in the words of GTK's save dialog (which
/// wxWidgets lets ask on its behalf). True for Replace.
// The translation of a text with characters beyond ASCII: _() would decode
// the literal in the C locale, where it has none of them.
wxString TranslateUtf8(const char* text)
{
    return wxGetTranslation(wxString::FromUTF8(text));
}

bool ConfirmReplace(wxWindow* parent, const wxString& path)
{
    const wxFileName file(path);
    const wxArrayString folders = file.GetDirs();
    const wxString folderName = folders.empty() ? wxString("/") : folders.Last();
    wxMessageDialog question(
        parent,
        wxString::Format(
            TranslateUtf8(
                "A file named \u201C%s\u201D already exists.  Do you want to replace it?"),
            file.GetFullName()),
        _("Warning"), wxYES_NO | wxICON_QUESTION);
    question.SetExtendedMessage(wxString::Format(
        TranslateUtf8(
            "The file already exists in \u201C%s\u201D.  Replacing it will overwrite its contents."),
        folderName));
    question.SetYesNoLabels(_("&Replace"), _("&Cancel"));
    question.SetIcon(LoadResourceIcon("programicon"));
    return question.ShowModal() == wxID_YES;
}

/// Shows the save dialog until the user names a file or cancels (false). GTK
/// saves a name typed without extension as it is; the user meant a file of
/// the kind the selected filter offers, so its extension is added.
bool AskOutputPath(wxWindow* parent, const wxString& title, wxString startFolder,
                   wxString presetName, const wxString& wildcard, wxString& chosen)
{
    int filterIndex = 0;
    for (;;) {
        wxFileDialog dialog(parent, title, startFolder, wxEmptyString, WildcardForGtk(wildcard),
                            wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
        dialog.SetFilterIndex(filterIndex);
        // Given to the constructor, a name without extension would get the
        // first pattern's, letter-case brackets and all ("report.[tT][xX][tT]").
        if (!presetName.empty())
            dialog.SetFilename(presetName);
        if (dialog.ShowModal() != wxID_OK)
            return false;
        chosen = dialog.GetPath();
        const wxString filterExt = FilterExtension(wildcard, dialog.GetFilterIndex());
        if (chosen.empty() || wxFileName(chosen).HasExt() || filterExt.empty())
            return true;
        const wxString typedName = wxFileName(chosen).GetFullName();
        chosen << '.' << filterExt;
        // The toolkit asked about the typed name only.
        if (!wxFileName::Exists(chosen, wxFILE_EXISTS_ANY | wxFILE_EXISTS_NO_FOLLOW) ||
            ConfirmReplace(parent, chosen))
            return true;
        // Declined: back to the dialog, as after the toolkit's own question.
        startFolder = wxFileName(chosen).GetPath();
        presetName = typedName;
        filterIndex = dialog.GetFilterIndex();
    }
}
}  // namespace

InputFilesPrompt SetInputFilesPrompt(InputFilesPrompt prompt)
{
    const InputFilesPrompt previous = g_inputFilesPrompt;
    g_inputFilesPrompt = prompt ? prompt : ShowInputFilesDialog;
    return previous;
}

int SelectInputFiles(wxWindow* parent, wxString& folder, const wxString& wildcard,
                     wxArrayString* paths, const wxString& title, bool sort)
{
    wxCHECK_MSG(paths, wxID_CANCEL, "SelectInputFiles needs a list to fill");
    paths->Clear();
    wxArrayString chosen;
    const int result =
        g_inputFilesPrompt(parent, title.empty() ? _("Select Input Files...") : title,
                           FindExistingFolder(folder), wildcard, chosen);
    if (result != wxID_OK || chosen.empty())
        return wxID_CANCEL;

    folder = NormalizedFolder(chosen[0]);
    if (sort)
        chosen.Sort();  // by character code: "B.jpg" before "a.jpg"
    *paths = chosen;
    return wxID_OK;
}

int SelectOutputFile(wxWindow* parent, wxString& folder, const wxString& wildcard, wxString& path,
                     wxString& ext, const wxString& title)
{
    const wxString presetName = path.empty() ? wxString() : NormalizedFullName(path);
    wxString chosen;
    if (!AskOutputPath(parent, title.empty() ? _("Select Output File Name...") : title,
                       FindExistingFolder(folder), presetName, wildcard, chosen))
        return wxID_CANCEL;

    path = chosen;
    ext = NormalizedExt(path).Lower();
    if (path.empty())
        return wxID_CANCEL;
    const wxFileName chosenFile(path);
    if (!CanWriteFile(chosenFile))
        return wxID_CANCEL;
    folder = chosenFile.GetPath();
    return wxID_OK;
}

int SelectFolder(wxWindow* parent, wxString& folder, const wxString& message, bool mustExist)
{
    const wxString startFolder =
        wxDirExists(folder) ? folder : wxStandardPaths::Get().GetAppDocumentsDir();
    wxDirDialog dialog(parent, message, startFolder,
                       wxDD_DEFAULT_STYLE | (mustExist ? wxDD_DIR_MUST_EXIST : 0));
    if (dialog.ShowModal() != wxID_OK)
        return wxID_CANCEL;
    folder = dialog.GetPath();
    return wxID_OK;
}
