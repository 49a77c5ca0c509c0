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
    static void FileNotFoundMessage(const wxString& fileName);

    // Overwrite question and numbered versions.
    static wxString OverwriteQuestionText(const wxString& fileName, bool offerKeepAll);
    static int AskOverwrite(const wxString& fileName, bool cancelLabel, bool offerKeepAll,
                            wxWindow* parent, bool* applyToAll);  // GUI library
    static bool MakeNumberedName(wxFileName& fileName);

    // Choosers (GUI library) and paths.
    static int SelectInputFiles(wxWindow* parent, wxString& folder, const wxString& wildcard,
                                wxArrayString* paths, const wxString& title, bool sort);
    static int SelectOutputFile(wxWindow* parent, wxString& folder, const wxString& wildcard,
                                wxString& path, wxString& ext, const wxString& title);
    static int SelectFolder(wxWindow* parent, wxString& folder, const wxString& message,
                            bool mustExist);
    static wxString FindExistingFolder(const wxString& path);
    static wxString GetNormalizedFolder(const wxString& path);
    static wxString GetNormalizedFullName(const wxString& path);
    static wxString GetNormalizedExt(const wxString& path);

    // File name cleaning and markup escaping.
    static wxString MakeValidFileName(const wxString& text);
    static void TrimLeadingChars(wxString& text, const wxString& chars);
    static void TrimTrailingChars(wxString& text, const wxString& chars);
    static wxString EscapeAmpersands(const wxString& text);
    static wxString EscapeLessThan(const wxString& text);
};
