// The choosers for input files, an output file and a folder.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

class WXDLLIMPEXP_FWD_CORE wxWindow;

/// Shows the open dialog for input files; replaceable so that tests can stand
/// in for GTK's multi-select dialog, which a test cannot drive.
using InputFilesPrompt = int (*)(wxWindow* parent, const wxString& title,
                                 const wxString& startFolder, const wxString& wildcard,
                                 wxArrayString& chosenPaths);
/// Installs a prompt (nullptr restores the real dialog); returns the previous one.
InputFilesPrompt SetInputFilesPrompt(InputFilesPrompt prompt);

/// Lets the user pick existing files. wxID_OK with *paths filled (sorted by
/// character code when sort is true) and folder set to theirs; otherwise
/// wxID_CANCEL with *paths empty and folder unchanged.
int SelectInputFiles(wxWindow* parent, wxString& folder, const wxString& wildcard,
                     wxArrayString* paths, const wxString& title, bool sort);
/// Lets the user name a file to write. A name typed without extension gets
/// the selected filter's, with the toolkit's question when that file exists.
/// On confirming, path and ext (lower case) are set even when the file may
/// not be written; wxID_OK, with folder set to the file's folder, only when
/// CanWriteFile passes.
int SelectOutputFile(wxWindow* parent, wxString& folder, const wxString& wildcard, wxString& path,
                     wxString& ext, const wxString& title);
/// Lets the user pick a folder; wxID_OK with folder set to it.
int SelectFolder(wxWindow* parent, wxString& folder, const wxString& message, bool mustExist);
