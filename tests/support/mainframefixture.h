// A real main window for a test, driven the way the user drives it. The input
// chooser's answer is injected: GTK's multi-select dialog cannot be driven.
#pragma once

#include "dialogexpectations.h"
#include "mainframe.h"

#include <gtest/gtest.h>

#include <wx/arrstr.h>

class wxRadioButton;

/// The save chooser of the single outputs, answered with a file (or Cancel).
ExpectFileChooser ExpectOutputFile(const wxString& path, int id = wxID_OK);
/// The output folder chooser, answered with a folder (or Cancel).
ExpectFolderChooser ExpectOutputFolder(const wxString& folder, int id = wxID_OK);

class MainFrameFixture : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// Replaces the window by a new one with an empty selection.
    void ReopenFrame();

    /// Presses the button with that identifier.
    void Click(wxWindowID id);
    /// Presses the input "Browse..." with the chooser answering these paths
    /// (none: the chooser is cancelled).
    void ChooseInputs(const wxArrayString& paths);
    /// Selects an output type the way a click on its radio button does.
    void SelectType(wxRadioButton* radio);
    /// Whether EXECUTE can be pressed after the window's update.
    bool ExecuteEnabled();
    wxString InputBoxLabel() const;

    MainFrame* m_frame = nullptr;

    /// What the injected input chooser was last asked.
    static wxString s_promptTitle;
    static wxString s_promptFolder;
    static wxString s_promptWildcard;

private:
    static int AnswerInputFiles(wxWindow* parent, const wxString& title,
                                const wxString& startFolder, const wxString& wildcard,
                                wxArrayString& chosenPaths);
    static wxArrayString s_answer;
};
