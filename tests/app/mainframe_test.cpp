// The main window: its controls, identifiers, the EXECUTE rule, its fixed
// size and the ways to close it.
#include "aboutdialog.h"
#include "apptesting.h"
#include "guitesting.h"
#include "mainframe.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include <functional>
#include <map>
#include <memory>

namespace {
// Builds a new, hidden main window for each test and inspects its fields and controls directly.
// Events are handed straight to the window, and the helpers do what a running event loop would do:
// refresh the controls' state, run posted events and delete closed windows. The fixture must
// destroy the window it holds, so a test that closes it has to set m_frame to null before
// TearDown. The weak reference becomes null when the window is deleted, which is how the closing
// tests see that it is gone.
class MainFrameTest : public testing::Test
{
protected:
    void TearDown() override
    {
        // Destroy() on a frame only queues the deletion, so the pending windows are deleted here,
        // before the next test starts.
        if (m_frame)
            m_frame->Destroy();
        DestroyPendingWindows();
    }

    // Update handlers normally run in idle time, which a test never reaches. After changing a
    // field or a check box, call this before reading what depends on it; the flag includes the
    // child windows.
    void RefreshUserInterface() { m_frame->UpdateWindowUI(wxUPDATE_UI_RECURSE); }

    // Looks only at the panel's direct children and compares the whole label. "Input Files:"
    // therefore finds the input box only while nothing is selected, as the label later becomes,
    // for example, "Input Files: (3 selected)". Returns null when no box matches.
    wxStaticBox* GroupBox(const wxString& label) const
    {
        for (wxWindow* child : m_frame->m_panel->GetChildren()) {
            auto* box = dynamic_cast<wxStaticBox*>(child);
            if (box && box->GetLabel() == label)
                return box;
        }
        return nullptr;
    }

    /// Sends a key as the toolkit does before any control sees it; true
    /// when the frame consumed it.
    bool PressKey(int keyCode)
    {
        wxKeyEvent key(wxEVT_CHAR_HOOK);
        key.m_keyCode = keyCode;
        key.SetEventObject(m_frame);
        // Kept in a local because the window may be deleted by the two calls below; nothing after
        // them may use m_frame.
        const bool consumed = m_frame->ProcessWindowEvent(key);
        wxTheApp->ProcessPendingEvents();
        DestroyPendingWindows();
        return consumed;
    }

    // A plain pointer, as the toolkit deletes frames itself after Destroy(). It must stay declared
    // before the weak reference, which is initialised from it.
    MainFrame* m_frame = new MainFrame;
    wxWeakRef<MainFrame> m_frameAlive{m_frame};
};

/// Fails the test if any dialog comes up.
class ExpectNoQuestion : public wxExpectModalBase<wxDialog, ExpectNoQuestion>
{
protected:
    // Matching on the base class wxDialog catches message boxes and other dialogs alike. Returning
    // an answer lets the code under test go on, so the test fails instead of hanging in a modal
    // loop.
    int OnInvoked(wxDialog* dialog) const override
    {
        ADD_FAILURE() << "unexpected dialog \"" << dialog->GetTitle() << "\"";
        return wxID_CANCEL;
    }
};

bool IsBold(const wxWindow* window)
{
    return window->GetFont().GetWeight() == wxFONTWEIGHT_BOLD;
}
}  // namespace

// The values run on from 100 without a gap, so an identifier inserted in the middle would shift
// the later ones and fail here. A new one belongs at the end, as the spreadsheet's does.
TEST_F(MainFrameTest, IdentifiersFollowTheAboutTimer)
{
    // The generator's next values after the About timer, in the order of
    // the fields, whichever table asks first.
    const std::pair<wxWindowID, int> identifiers[] = {
        {GetProgramIds().aboutTimer, 100},
        {MainFrame::ID_INPUT_BROWSE, 101},
        {MainFrame::ID_OUTPUT_BROWSE, 102},
        {MainFrame::ID_USE_INPUT_FOLDER, 103},
        {MainFrame::ID_RADIO_SEPARATE, 104},
        {MainFrame::ID_RADIO_SINGLE_TEXT, 105},
        {MainFrame::ID_RADIO_SINGLE_PDF, 106},
        {MainFrame::ID_INPUT_BOX, 107},
        {MainFrame::ID_ABOUT, 108},
        {MainFrame::ID_RADIO_SINGLE_CSV, 109},  // added after the others
    };
    for (const auto& [identifier, expected] : identifiers)
        EXPECT_EQ(identifier, expected);

    EXPECT_EQ(m_frame->m_inputBrowseButton->GetId(), MainFrame::ID_INPUT_BROWSE);
    EXPECT_EQ(m_frame->m_outputBrowseButton->GetId(), MainFrame::ID_OUTPUT_BROWSE);
    EXPECT_EQ(m_frame->m_useInputFolderButton->GetId(), MainFrame::ID_USE_INPUT_FOLDER);
    EXPECT_EQ(m_frame->m_separateRadio->GetId(), MainFrame::ID_RADIO_SEPARATE);
    EXPECT_EQ(m_frame->m_singleTextRadio->GetId(), MainFrame::ID_RADIO_SINGLE_TEXT);
    EXPECT_EQ(m_frame->m_singlePdfRadio->GetId(), MainFrame::ID_RADIO_SINGLE_PDF);
    EXPECT_EQ(m_frame->m_singleCsvRadio->GetId(), MainFrame::ID_RADIO_SINGLE_CSV);
    // EXECUTE and QUIT carry stock identifiers, not generated ones; the closing test below sends
    // its QUIT click with wxID_CANCEL.
    EXPECT_EQ(m_frame->m_executeButton->GetId(), wxID_OK);
    EXPECT_EQ(m_frame->m_quitButton->GetId(), wxID_CANCEL);
}

TEST_F(MainFrameTest, ControlsSitInTheirGroupsWithTheirLabels)
{
    wxStaticBox* inputBox = GroupBox("Input Files:");
    wxStaticBox* outputBox = GroupBox("Output Folder:");
    wxStaticBox* typeBox = GroupBox("Output Type:");
    ASSERT_TRUE(inputBox && outputBox && typeBox);
    // This box has an identifier of its own because its label changes with the selection, so its
    // text is no lasting way to find it.
    EXPECT_EQ(m_frame->FindWindow(MainFrame::ID_INPUT_BOX), inputBox);

    // One row for each control. An empty label means that the label is not compared, as for the
    // two text boxes.
    struct ControlCase
    {
        wxControl* control;
        wxWindow* parent;
        wxString label;
        bool bold;
    };
    const ControlCase controls[] = {
        {inputBox, m_frame->m_panel, "Input Files:", true},
        {outputBox, m_frame->m_panel, "Output Folder:", true},
        {typeBox, m_frame->m_panel, "Output Type:", false},
        {m_frame->m_inputBrowseButton, inputBox, "Browse...", false},
        {m_frame->m_inputFilesText, inputBox, "", false},
        {m_frame->m_outputBrowseButton, outputBox, "Browse...", false},
        {m_frame->m_outputFolderText, outputBox, "", false},
        {m_frame->m_keepDateCheck, outputBox, "Keep input file 'last modified' date and time",
         false},
        {m_frame->m_useInputFolderButton, outputBox, "Use current Input folder", false},
        {m_frame->m_separateRadio, typeBox, "A separate EXIF text file for each image.", false},
        {m_frame->m_singleTextRadio, typeBox, "A single EXIF text file, with data from all images.",
         false},
        {m_frame->m_singlePdfRadio, typeBox, "A single EXIF PDF file, with data from all images.",
         false},
        {m_frame->m_singleCsvRadio, typeBox, "A single spreadsheet, with data from all images.",
         false},
        {m_frame->m_executeButton, m_frame->m_panel, "EXECUTE", true},
        {m_frame->m_quitButton, m_frame->m_panel, "QUIT", true},
    };
    for (const ControlCase& item : controls) {
        SCOPED_TRACE(item.label.utf8_string());
        // Stops before the null pointer is used in the checks below.
        ASSERT_NE(item.control, nullptr);
        EXPECT_EQ(item.control->GetParent(), item.parent);
        if (!item.label.empty()) {
            // GetLabelText() drops the mnemonic marker, so the table holds the label as the user
            // reads it.
            EXPECT_EQ(item.control->GetLabelText(), item.label);
        }
        EXPECT_EQ(IsBold(item.control), item.bold);
    }

    EXPECT_EQ(m_frame->m_panel->GetParent(), m_frame);
    EXPECT_TRUE(m_frame->m_inputFilesText->IsMultiLine());
    EXPECT_FALSE(m_frame->m_inputFilesText->IsEditable());
    EXPECT_TRUE(m_frame->m_outputFolderText->IsSingleLine());
    EXPECT_FALSE(m_frame->m_outputFolderText->IsEditable());
}

// Alt and a letter reaches every button, check box and radio button. No two
// share a letter, nor with the menu bar: a shared one would only move the
// focus between them.
TEST_F(MainFrameTest, EveryButtonHasAMnemonicOfItsOwn)
{
    std::map<wxChar, wxString> taken;
    // ASSERT leaves only this lambda, so a label without a mnemonic does not keep the remaining
    // controls from being checked.
    const auto take = [&](const wxString& label) {
        wxString text;
        // Gives the letter's position in the label without its marker: "Use &Input" would give 4
        // and the text "Use Input", so the letter is I.
        const int index = wxControl::FindAccelIndex(label, &text);
        ASSERT_NE(index, wxNOT_FOUND) << "no mnemonic in " << label;
        // Alt ignores case, so "b" and "B" have to count as the same letter.
        const wxChar letter = wxToupper(text[index]);
        // On a clash emplace() keeps the first entry, so the message can name both labels.
        const auto [where, isNew] = taken.emplace(letter, label);
        EXPECT_TRUE(isNew) << label << " and " << where->second << " share " << wxString(letter);
    };
    take(m_frame->GetMenuBar()->GetMenuLabel(0));
    for (const wxControl* control : std::initializer_list<const wxControl*>{
             m_frame->m_inputBrowseButton, m_frame->m_outputBrowseButton, m_frame->m_keepDateCheck,
             m_frame->m_useInputFolderButton, m_frame->m_separateRadio, m_frame->m_singleTextRadio,
             m_frame->m_singlePdfRadio, m_frame->m_singleCsvRadio, m_frame->m_executeButton,
             m_frame->m_quitButton}) {
        SCOPED_TRACE(control->GetLabelText().utf8_string());
        // GetLabel() keeps the marker that GetLabelText() removes; with the latter no mnemonic
        // would be found.
        take(control->GetLabel());
    }
}

TEST_F(MainFrameTest, StartsWithAnEmptySelection)
{
    EXPECT_EQ(m_frame->GetTitle(), "Vantrell");
    EXPECT_EQ(m_frame->GetName(), "frame");
    // The constructor must not show the window, because start-up keeps it hidden behind the
    // splash.
    EXPECT_FALSE(m_frame->IsShown());
    EXPECT_TRUE(m_frame->m_inputFiles.empty());
    EXPECT_TRUE(m_frame->m_outputFolder.empty());
    EXPECT_TRUE(m_frame->m_lastFolder.empty());
    EXPECT_EQ(m_frame->m_outputType, OUTPUT_SEPARATE_TEXT);
    EXPECT_TRUE(m_frame->m_separateRadio->GetValue());
    EXPECT_FALSE(m_frame->m_singleTextRadio->GetValue());
    EXPECT_FALSE(m_frame->m_singlePdfRadio->GetValue());
    EXPECT_FALSE(m_frame->m_singleCsvRadio->GetValue());
    EXPECT_FALSE(m_frame->m_keepDate);
    EXPECT_FALSE(m_frame->m_keepDateCheck->GetValue());
    EXPECT_TRUE(m_frame->m_keepDateCheck->IsEnabled());
}

TEST_F(MainFrameTest, OutputTypesStackAboveTheButtons)
{
    wxStaticBox* typeBox = GroupBox("Output Type:");
    ASSERT_TRUE(typeBox);
    // The radio buttons one below the other, the spreadsheet's last, all
    // inside their group box.
    const wxRadioButton* radios[] = {m_frame->m_separateRadio, m_frame->m_singleTextRadio,
                                     m_frame->m_singlePdfRadio, m_frame->m_singleCsvRadio};
    // GetBottom() is the last row inside a rectangle: a button at 0 with height 20 ends at 19, so
    // one starting at 20 passes.
    for (size_t i = 1; i < std::size(radios); ++i)
        EXPECT_GE(radios[i]->GetRect().GetTop(), radios[i - 1]->GetRect().GetBottom()) << i;
    // The radio buttons are children of the box, so their positions count from its client area and
    // are compared with its size, not with its place on the panel.
    EXPECT_LE(m_frame->m_singleCsvRadio->GetRect().GetBottom(), typeBox->GetClientSize().y);
    // EXECUTE and QUIT below the group box.
    for (const wxButton* button : {m_frame->m_executeButton, m_frame->m_quitButton})
        EXPECT_GE(button->GetRect().GetTop(), typeBox->GetRect().GetBottom());
}

TEST_F(MainFrameTest, ExecuteNeedsAnOutputFolderAndAnInputFile)
{
    struct SelectionCase
    {
        const char* outputFolder;
        std::vector<const char*> inputFiles;
        bool executeEnabled;
    };
    // The rows run in order on one window. The last follows two that enable EXECUTE, so it also
    // shows that the button is switched off again.
    const SelectionCase cases[] = {
        {"", {}, false},
        {"/tmp/out", {}, false},
        {"", {"/tmp/in/a.jpg"}, false},
        {"/tmp/out", {"/tmp/in/a.jpg"}, true},
        {"/tmp/out", {"/tmp/in/a.jpg", "/tmp/in/b.mpo"}, true},
        {"/tmp/out", {}, false},  // the input list cleared again
    };
    for (const SelectionCase& selection : cases) {
        // The fields are set directly, without a chooser, so only the rule itself is tested.
        m_frame->m_outputFolder = selection.outputFolder;
        m_frame->m_inputFiles.clear();
        for (const char* file : selection.inputFiles)
            m_frame->m_inputFiles.push_back(file);
        RefreshUserInterface();
        EXPECT_EQ(m_frame->m_executeButton->IsEnabled(), selection.executeEnabled)
            << "folder \"" << selection.outputFolder << "\", " << selection.inputFiles.size()
            << " files";
    }
}

TEST_F(MainFrameTest, KeepDateFollowsItsCheckBox)
{
    for (bool ticked : {true, false}) {
        // SetValue() sends no click event, so the field can only follow through the refresh.
        // Ticked comes first because the field starts as false.
        m_frame->m_keepDateCheck->SetValue(ticked);
        RefreshUserInterface();
        EXPECT_EQ(m_frame->m_keepDate, ticked);
    }
}

TEST_F(MainFrameTest, HasAFixedSizeAtLeast500Wide)
{
    const long style = m_frame->GetWindowStyleFlag();
    EXPECT_FALSE(style & wxRESIZE_BORDER);
    EXPECT_FALSE(style & wxMAXIMIZE_BOX);
    EXPECT_TRUE(style & wxMINIMIZE_BOX);
    EXPECT_TRUE(style & wxCLOSE_BOX);
    // The minimum is exactly 500, while the actual width may be larger when the layout needs more.
    EXPECT_EQ(m_frame->GetMinSize().x, 500);
    EXPECT_GE(m_frame->GetSize().x, 500);
    // Every control fits: the frame is at least as large as its layout needs.
    const wxSize needed = m_frame->GetSizer()->CalcMin();
    EXPECT_GE(m_frame->GetClientSize().x, needed.x);
    EXPECT_GE(m_frame->GetClientSize().y, needed.y);
}

TEST_F(MainFrameTest, ClosesWithoutAQuestion)
{
    // Each way the user can close the window.
    const std::pair<const char*, std::function<void(MainFrame*)>> ways[] = {
        {"QUIT",
         [](MainFrame* frame) {
             // A command event travels up from the button to its parents, so a handler on the
             // button or on the frame is reached, as with a real click.
             wxCommandEvent click(wxEVT_BUTTON, wxID_CANCEL);
             click.SetEventObject(frame->m_quitButton);
             frame->m_quitButton->ProcessWindowEvent(click);
         }},
        {"exit command",
         [](MainFrame* frame) {
             wxCommandEvent command(wxEVT_MENU, wxID_EXIT);
             frame->ProcessWindowEvent(command);
         }},
        {"close box", [](MainFrame* frame) { frame->Close(); }},
    };
    // Each way needs a window of its own, so the fixture's goes first.
    m_frame->Destroy();
    for (const auto& [name, close] : ways) {
        SCOPED_TRACE(name);
        m_frame = new MainFrame;
        m_frameAlive = m_frame;
        // Optional() accepts that no dialog appears; without it, a quiet close would count as a
        // missing dialog.
        wxTEST_DIALOG(close(m_frame), ExpectNoQuestion().Optional());
        DestroyPendingWindows();
        EXPECT_FALSE(m_frameAlive);
    }
    // The last window is already deleted, so TearDown must not destroy it again.
    m_frame = nullptr;
}

TEST_F(MainFrameTest, EscapeClosesTheWindowOnlyWhileItIsEnabled)
{
    m_frame->Disable();  // as while a run's progress dialog is up
    EXPECT_FALSE(PressKey(WXK_ESCAPE));
    // Stops the test here if the window is gone, as the next lines use m_frame.
    ASSERT_TRUE(m_frameAlive);

    m_frame->Enable();
    // Other keys must be passed on; a key consumed at this stage would never reach the controls.
    EXPECT_FALSE(PressKey('A'));
    ASSERT_TRUE(m_frameAlive);

    EXPECT_TRUE(PressKey(WXK_ESCAPE));
    EXPECT_FALSE(m_frameAlive);
    m_frame = nullptr;
}

namespace {
class ExpectAboutBox : public wxExpectModalBase<AboutDialog, ExpectAboutBox>
{
protected:
    int OnInvoked(AboutDialog* about) const override
    {
        EXPECT_EQ(about->GetTitle(), "About Vantrell...");
        // The same dialog class serves as the splash at start-up, so the flag shows which of the
        // two was opened.
        EXPECT_FALSE(about->m_splash);
        return wxID_OK;
    }
};
}  // namespace

TEST_F(MainFrameTest, HelpMenuOpensTheAboutBox)
{
    wxMenuItem* item = m_frame->GetMenuBar()->FindItem(MainFrame::ID_ABOUT);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetItemLabelText(), "About Vantrell...");
    // GetAccel() returns a new object that the caller has to delete.
    const std::unique_ptr<wxAcceleratorEntry> accelerator(item->GetAccel());
    ASSERT_NE(accelerator, nullptr);
    EXPECT_EQ(accelerator->GetKeyCode(), WXK_F1);

    // Sends what choosing the menu item would send, so no menu has to be opened.
    wxCommandEvent command(wxEVT_MENU, MainFrame::ID_ABOUT);
    wxTEST_DIALOG(m_frame->ProcessWindowEvent(command), ExpectAboutBox());
}
