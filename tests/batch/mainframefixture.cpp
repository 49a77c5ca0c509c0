/*
 * Drives a real main window by sending it events directly, with the input files dialog replaced by
 * a canned answer. ChooseInputs stores the paths, then its click has the frame call
 * AnswerInputFiles, which returns them and records what it was asked.
 */
#include "mainframefixture.h"

#include "mainapp.h"

#include <ztfilecommon.h>

#include <wx/button.h>
#include <wx/radiobut.h>

wxString MainFrameTest::s_promptTitle;
wxString MainFrameTest::s_promptFolder;
wxString MainFrameTest::s_promptWildcard;
// Static, so it outlasts a test: the last answer stands until the next ChooseInputs.
wxArrayString MainFrameTest::s_answer;

void MainFrameTest::SetUp()
{
    wxGetApp().m_busyCursor = wxCursor(wxCURSOR_WAIT);
    ztFileCommon::SetInputFilesPrompt(AnswerInputFiles);
    m_frame = new MainFrame;
    m_frame->Show();
}

void MainFrameTest::TearDown()
{
    ztFileCommon::SetInputFilesPrompt(nullptr);
    m_frame->Destroy();
    // Destroy() only schedules a top-level window for deletion; idle processing deletes it.
    wxTheApp->ProcessIdle();
}

void MainFrameTest::ReopenFrame()
{
    m_frame->Destroy();
    wxTheApp->ProcessIdle();
    m_frame = new MainFrame;
    m_frame->Show();
}

void MainFrameTest::Click(wxWindowID id)
{
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(m_frame);
    // Sent straight to the frame, so a disabled button does not stop it.
    m_frame->ProcessWindowEvent(event);
}

void MainFrameTest::ChooseInputs(const wxArrayString& paths)
{
    s_answer = paths;
    Click(MainFrame::ID_INPUT_BROWSE);
}

void MainFrameTest::SelectType(wxRadioButton* radio)
{
    radio->SetValue(true);
    // SetValue() sends no event, so the handlers need this one.
    wxCommandEvent event(wxEVT_RADIOBUTTON, radio->GetId());
    event.SetEventObject(radio);
    event.SetInt(1);
    radio->ProcessWindowEvent(event);
}

bool MainFrameTest::ExecuteEnabled()
{
    // Enabled states are otherwise refreshed only in idle time.
    m_frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    return m_frame->m_executeButton->IsEnabled();
}

wxString MainFrameTest::InputBoxLabel() const
{
    return m_frame->FindWindow(MainFrame::ID_INPUT_BOX)->GetLabel();
}

int MainFrameTest::AnswerInputFiles(wxWindow*, const wxString& title, const wxString& startFolder,
                                    const wxString& wildcard, wxArrayString& chosenPaths)
{
    s_promptTitle = title;
    s_promptFolder = startFolder;
    s_promptWildcard = wildcard;
    chosenPaths = s_answer;
    return s_answer.empty() ? wxID_CANCEL : wxID_OK;
}
