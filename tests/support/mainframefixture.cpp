/*
 * Drives a MainFrame with synthetic control events, while a static callback stands in for the
 * input file prompt. SetUp installs the callback before creating the frame, and ChooseInputs
 * stores the answer before the click that asks for it. The callback notes the prompt's arguments
 * in static fields, which SetUp does not clear between tests.
 */
#include "mainframefixture.h"

#include "mainapp.h"

#include "files_ui/choosers.h"

#include <wx/button.h>
#include <wx/radiobut.h>

ExpectFileChooser ExpectOutputFile(const wxString& path, int id)
{
    return ExpectFileChooser(path, id).Titled("Output File Name...");
}

ExpectFolderChooser ExpectOutputFolder(const wxString& folder, int id)
{
    return ExpectFolderChooser(folder, id).Titled("Choose Output Folder...");
}

wxString MainFrameFixture::s_promptTitle;
wxString MainFrameFixture::s_promptFolder;
wxString MainFrameFixture::s_promptWildcard;
wxArrayString MainFrameFixture::s_answer;

void MainFrameFixture::SetUp()
{
    wxGetApp().m_busyCursor = wxCursor(wxCURSOR_WAIT);
    SetInputFilesPrompt(AnswerInputFiles);
    m_frame = new MainFrame;
    m_frame->Show();
}

void MainFrameFixture::TearDown()
{
    SetInputFilesPrompt(nullptr);
    m_frame->Destroy();
    // Destroy merely queues a top-level window for deletion; idle processing deletes it before the
    // next test.
    wxTheApp->ProcessIdle();
}

void MainFrameFixture::ReopenFrame()
{
    m_frame->Destroy();
    wxTheApp->ProcessIdle();
    m_frame = new MainFrame;
    m_frame->Show();
}

void MainFrameFixture::Click(wxWindowID id)
{
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(m_frame);
    m_frame->ProcessWindowEvent(event);
}

void MainFrameFixture::ChooseInputs(const wxArrayString& paths)
{
    s_answer = paths;
    Click(MainFrame::ID_INPUT_BROWSE);
}

void MainFrameFixture::SelectType(wxRadioButton* radio)
{
    radio->SetValue(true);
    // SetValue sends no event, so the selection has to be announced by hand.
    wxCommandEvent event(wxEVT_RADIOBUTTON, radio->GetId());
    event.SetEventObject(radio);
    event.SetInt(1);
    radio->ProcessWindowEvent(event);
}

bool MainFrameFixture::ExecuteEnabled()
{
    // Runs the update handlers now instead of waiting for idle time, so the button's state is
    // current.
    m_frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    return m_frame->m_executeButton->IsEnabled();
}

wxString MainFrameFixture::InputBoxLabel() const
{
    return m_frame->FindWindow(MainFrame::ID_INPUT_BOX)->GetLabel();
}

int MainFrameFixture::AnswerInputFiles(wxWindow*, const wxString& title,
                                       const wxString& startFolder, const wxString& wildcard,
                                       wxArrayString& chosenPaths)
{
    s_promptTitle = title;
    s_promptFolder = startFolder;
    s_promptWildcard = wildcard;
    chosenPaths = s_answer;
    // An empty answer plays a user who cancels.
    return s_answer.empty() ? wxID_CANCEL : wxID_OK;
}
