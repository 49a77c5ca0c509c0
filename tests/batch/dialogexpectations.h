// Answers for the dialogs of the selection and the run, given through
// wxWidgets' testing hooks (include after guitesting.h).
#pragma once

#include <guitesting.h>

#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>

/// The save chooser of the single outputs, answered with a file (or Cancel).
/// GTK's chooser takes the path asynchronously: wait until it has it.
class ExpectOutputFile : public wxExpectModalBase<wxFileDialog, ExpectOutputFile>
{
public:
    /// filterName: when given, the description the chooser's first filter must have.
    explicit ExpectOutputFile(const wxString& path, int id = wxID_OK,
                              const wxString& filterName = wxString())
        : m_path(path), m_id(id), m_filterName(filterName)
    {
    }

protected:
    int OnInvoked(wxFileDialog* dialog) const override;

private:
    wxString m_path;
    int m_id;
    wxString m_filterName;
};

/// The folder chooser, answered with a folder (or Cancel).
class ExpectFolder : public wxExpectModalBase<wxDirDialog, ExpectFolder>
{
public:
    explicit ExpectFolder(const wxString& folder, int id = wxID_OK) : m_folder(folder), m_id(id) {}

protected:
    int OnInvoked(wxDirDialog* dialog) const override;

private:
    wxString m_folder;
    int m_id;
};

/// The "File already exists" question about that file, answered by pressing
/// the button with that identifier: wxID_YES (Yes), wxID_NO ("YES TO ALL"),
/// wxID_CANCEL ("No") or wxID_HELP ("KEEP ALL").
class ExpectOverwriteQuestion
    : public wxExpectModalBase<wxMessageDialog, ExpectOverwriteQuestion>
{
public:
    ExpectOverwriteQuestion(const wxString& path, int button) : m_path(path), m_button(button) {}

protected:
    int OnInvoked(wxMessageDialog* dialog) const override;

private:
    wxString m_path;
    int m_button;
};
