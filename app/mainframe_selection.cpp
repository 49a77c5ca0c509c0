// Filling the selection: input files, output folder and output type.
#include "mainframe.h"

#include "files/paths.h"
#include "files_ui/choosers.h"

#include <wx/checkbox.h>
#include <wx/filename.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>
#include <wx/translation.h>

namespace {
const char kInputWildcard[] =
    wxTRANSLATE("JPEG Files (*.jpg,*.jpeg, *.mpo)|*.jpg;*.jpeg;*.mpo|All Files (*.*)|*.*||");
}  // namespace

void MainFrame::OnInputFiles(wxCommandEvent&)
{
    TransferDataFromWindow();
    // The old selection is gone whatever the user does in the chooser.
    m_inputFiles.Clear();
    m_inputFilesText->SetValue(wxEmptyString);
    if (m_lastFolder.empty())
        m_lastFolder = wxFileName::GetCwd();
    m_lastFolder = FindExistingFolder(m_lastFolder);

    // Anything but a pick leaves the list empty.
    SelectInputFiles(this, m_lastFolder, wxGetTranslation(kInputWildcard), &m_inputFiles,
                     _("Select Input Files..."), true);
    ShowInputSelection();
}

void MainFrame::ShowInputSelection()
{
    wxWindow* inputBox = FindWindowById(ID_INPUT_BOX, this);
    if (m_inputFiles.empty()) {
        inputBox->SetLabel("Input Files:");
        m_inputFilesText->SetValue(wxEmptyString);
        return;
    }
    wxString list;
    for (const wxString& path : m_inputFiles)
        list << path << '\n';
    m_inputFilesText->SetValue(list);
    if (m_outputFolder.empty()) {
        m_outputFolder = m_lastFolder;
        m_outputFolderText->SetValue(m_outputFolder);
    }
    inputBox->SetLabel(
        wxString::Format(_("Input Files: (%i selected)"), static_cast<int>(m_inputFiles.size())));
}

void MainFrame::OnOutputFolder(wxCommandEvent&)
{
    TransferDataFromWindow();
    // The chooser works on a copy, so that a cancelled chooser leaves the
    // field and its text box as they were.
    wxString folder = m_outputFolder;
    if (folder.empty())
        folder = m_lastFolder;
    if (folder.empty())
        folder = wxFileName::GetCwd();
    folder = FindExistingFolder(folder);

    if (SelectFolder(this, folder, "Choose Output Folder...", false) == wxID_OK) {
        m_outputFolder = folder;
        m_outputFolderText->SetValue(m_outputFolder);
    }
}

void MainFrame::OnInputFolder(wxCommandEvent&)
{
    if (m_inputFiles.empty())
        return;
    const wxString folder = wxFileName(m_inputFiles[0]).GetPath(wxPATH_GET_VOLUME);
    m_outputFolder = FindExistingFolder(folder);
    m_outputFolderText->SetValue(m_outputFolder);
}

void MainFrame::OnOutputType(wxCommandEvent& event)
{
    const wxWindowID id = event.GetId();
    if (id == ID_RADIO_SEPARATE)
        m_outputType = OUTPUT_SEPARATE_TEXT;
    else if (id == ID_RADIO_SINGLE_TEXT)
        m_outputType = OUTPUT_SINGLE_TEXT;
    else if (id == ID_RADIO_SINGLE_PDF)
        m_outputType = OUTPUT_SINGLE_PDF;
    else if (id == ID_RADIO_SINGLE_CSV)
        m_outputType = OUTPUT_SINGLE_SPREADSHEET;
    // Disabled, the box keeps its tick; only the separate text files use it.
    m_keepDateCheck->Enable(m_outputType == OUTPUT_SEPARATE_TEXT);
    event.Skip();
}
