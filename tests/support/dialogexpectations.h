// Answers for the program's choosers and questions in GUI tests, given
// through wxWidgets' testing hooks: the file chooser, the folder chooser and
// message boxes such as the overwrite question. Each answers with a button
// and can record how the dialog looked for the test to check.
#pragma once

#include <guitesting.h>

#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>

#include <functional>
#include <vector>

/// Spins the toolkit's events until `done` holds, for as long as that takes
/// (the test's time limit ends a wait that never ends). GTK's choosers take
/// a new path or start folder asynchronously.
void SpinEventsUntil(const std::function<bool()>& done);

/// How a file chooser looked when it was shown.
struct FileChooserSeen
{
    wxString title, directory, wildcard;
    wxString presetName;  ///< the name field of a save chooser, as GTK shows it
    long style = 0;
    int filterIndex = -1;
    /// Which of kProbeNames the filter in use when answering lists.
    std::vector<wxString> listed;
};

/// The names a chooser's filter is asked about when recording.
inline const char* const kProbeNames[] = {"README", "IMG_0001.JPG", "b.jpeg",   "c.Jpeg",
                                          "d.MPO",  "e.txt",        "f.jpg.txt"};

/// A file chooser (open or save), answered with a path (empty: none) and a
/// button. Before that it selects a filter, if asked, and checks its title.
class ExpectFileChooser : public wxExpectModalBase<wxFileDialog, ExpectFileChooser>
{
public:
    explicit ExpectFileChooser(const wxString& path, int id = wxID_OK) : m_path(path), m_id(id) {}

    ExpectFileChooser Titled(const wxString& title) const;
    /// The filter the user selects before answering.
    ExpectFileChooser SelectingFilter(int index) const;
    ExpectFileChooser Recording(FileChooserSeen& seen) const;

protected:
    int OnInvoked(wxFileDialog* dialog) const override;

private:
    wxString m_path;
    int m_id;
    wxString m_title;
    int m_filterIndex = -1;
    FileChooserSeen* m_seen = nullptr;
};

/// How the folder chooser looked when it was shown.
struct FolderChooserSeen
{
    wxString title;
    wxString startFolder;  ///< the folder GTK's chooser shows
    long style = 0;
};

/// The folder chooser, answered with a folder and a button.
class ExpectFolderChooser : public wxExpectModalBase<wxDirDialog, ExpectFolderChooser>
{
public:
    explicit ExpectFolderChooser(const wxString& folder, int id = wxID_OK)
        : m_folder(folder), m_id(id)
    {
    }

    ExpectFolderChooser Titled(const wxString& title) const;
    ExpectFolderChooser Recording(FolderChooserSeen& seen) const;

protected:
    int OnInvoked(wxDirDialog* dialog) const override;

private:
    wxString m_folder;
    int m_id;
    wxString m_title;
    FolderChooserSeen* m_seen = nullptr;
};

/// How a message box looked when it was shown. Labels as GTK reports them
/// ("&Yes" reads "_Yes").
struct QuestionSeen
{
    wxString caption, message, extendedMessage;
    wxString yes, no, cancel, help;
    long style = 0;
    bool iconOk = false;  ///< it carries a window icon
};

/// A message box, answered by pressing the button with that identifier.
class ExpectQuestion : public wxExpectModalBase<wxMessageDialog, ExpectQuestion>
{
public:
    explicit ExpectQuestion(int button) : m_button(button) {}

    /// Checks the caption and the message.
    ExpectQuestion Asking(const wxString& caption, const wxString& message) const;
    ExpectQuestion Recording(QuestionSeen& seen) const;

protected:
    int OnInvoked(wxMessageDialog* dialog) const override;

private:
    int m_button;
    wxString m_caption, m_message;
    QuestionSeen* m_seen = nullptr;
};

/// The "File already exists" question about that file, answered by pressing
/// the button with that identifier: wxID_YES (Yes), wxID_NO ("YES TO ALL"),
/// wxID_CANCEL ("No") or wxID_HELP ("KEEP ALL").
ExpectQuestion ExpectOverwriteQuestion(const wxString& path, int button);
