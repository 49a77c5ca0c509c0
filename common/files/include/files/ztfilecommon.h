// The maker's shared file utilities: write checks and messages, overwrite
// question and numbered versions, choosers and paths, name cleaning and
// markup escaping. Static operations only, no state.
//
// The dialog operations (AskOverwrite and the three Select... choosers) live
// in the GUI library vantrell_filecommon_gui; everything else is headless.
#pragma once

#include <wx/arrstr.h>
#include <wx/filename.h>
#include <wx/string.h>

class WXDLLIMPEXP_FWD_CORE wxWindow;

class ztFileCommon
{
public:
    ztFileCommon() = delete;

    // Write checks and file error messages.
    static bool CanWriteFile(wxFileName fileName);
    static void OpenFailedMessage(const wxString& fileName);
    /// The system's reason for the error ("can't open file '%s'" with it),
    /// then OpenFailedMessage.
    static void OpenFailedMessage(const wxString& fileName, int error);
    static void FileNotFoundMessage(const wxString& fileName);
    /// "Error - not a regular file:\n%s": a folder, FIFO, device or socket
    /// where a file was expected.
    static void NotRegularFileMessage(const wxString& fileName);
    /// True when nothing, or a regular file, is at the name. Its last
    /// component is judged itself, never what a link there points to; a
    /// folder above it may be reached through a link. Otherwise logs
    /// "Error - not a regular file:\n%s" and returns false.
    static bool CheckRegularFile(const wxFileName& fileName);

    // Overwrite question and numbered versions.
    /// The words of the "File already exists" question; a terminal front end
    /// asks the same question without a dialog.
    static wxString OverwriteQuestionText(const wxString& fileName, bool offerKeepAll);
    /// Asks whether an existing output may be overwritten. Returns wxID_YES,
    /// wxID_NO or wxID_DUPLICATE (keep the old file, write a numbered version).
    /// With applyToAll the question offers YES TO ALL and reports through it
    /// whether the answer holds for every further file; the third button
    /// ("&No" or "&Cancel") and Escape decline this one file only.
    static int AskOverwrite(const wxString& fileName, bool cancelLabel, bool offerKeepAll,
                            wxWindow* parent, bool* applyToAll);  // GUI library
    /// Renames fileName to the first free "name(i).ext", i = 1..9999, when
    /// anything (a link that leads nowhere included) has that name. False,
    /// name unchanged, when all are taken.
    static bool MakeNumberedName(wxFileName& fileName);

    // Choosers (GUI library) and paths.
    /// Shows the open dialog for input files; replaceable so that tests can
    /// stand in for GTK's multi-select dialog, which a test cannot drive.
    using InputFilesPrompt = int (*)(wxWindow* parent, const wxString& title,
                                     const wxString& startFolder, const wxString& wildcard,
                                     wxArrayString& chosenPaths);
    /// Installs a prompt (nullptr restores the real dialog); returns the previous one.
    static InputFilesPrompt SetInputFilesPrompt(InputFilesPrompt prompt);

    /// Lets the user pick existing files. wxID_OK with *paths filled (sorted
    /// by character code when sort is true) and folder set to theirs;
    /// otherwise wxID_CANCEL with *paths empty and folder unchanged.
    static int SelectInputFiles(wxWindow* parent, wxString& folder, const wxString& wildcard,
                                wxArrayString* paths, const wxString& title, bool sort);
    /// Lets the user name a file to write. A name typed without extension
    /// gets the selected filter's, with the toolkit's question when that file
    /// exists. On confirming, path and ext (lower case) are set even when the
    /// file may not be written; wxID_OK, with folder set to the file's
    /// folder, only when CanWriteFile passes.
    static int SelectOutputFile(wxWindow* parent, wxString& folder, const wxString& wildcard,
                                wxString& path, wxString& ext, const wxString& title);
    /// Lets the user pick a folder; wxID_OK with folder set to it.
    static int SelectFolder(wxWindow* parent, wxString& folder, const wxString& message,
                            bool mustExist);
    /// The nearest existing folder at or above path, exactly as given when it
    /// exists; the documents folder for an empty or relative path, or when
    /// only the root exists.
    static wxString FindExistingFolder(const wxString& path);
    /// The absolute path. Like the three below it resolves "." and ".." but
    /// never expands "~" or "$VARIABLES": those may be part of real names.
    static wxString GetNormalizedPath(const wxString& path);
    /// Folder of the absolute path, without trailing separator ("/" for the root).
    static wxString GetNormalizedFolder(const wxString& path);
    /// Name with extension of the absolute path.
    static wxString GetNormalizedFullName(const wxString& path);
    /// Extension of the absolute path, without the dot.
    static wxString GetNormalizedExt(const wxString& path);

    // File name cleaning and markup escaping.
    /// A name safe on every common file system: printable ASCII, no reserved
    /// characters or spaces, no leading or trailing "-" or "_", at most 200
    /// characters, and not hidden unless the text itself began with a dot.
    static wxString MakeValidFileName(const wxString& text);
    /// Removes characters of the set from the start of text.
    static void TrimLeadingChars(wxString& text, const wxString& chars);
    /// Removes characters of the set from the end of text.
    static void TrimTrailingChars(wxString& text, const wxString& chars);
    /// Escapes "&" for the report's markup, leaving "&amp;" as it is.
    static wxString EscapeAmpersands(const wxString& text);
    /// Escapes "<" for the report's markup.
    static wxString EscapeLessThan(const wxString& text);
};
