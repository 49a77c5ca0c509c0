// The main window's selection: input files, output folder, "Use current Input
// folder" and the output type with the keep-date box.
#include "batchfixtures.h"
#include "mainframefixture.h"

#include <tempdir.h>

#include <wx/checkbox.h>
#include <wx/filename.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

namespace {

using MainFrameSelection = MainFrameFixture;

// Drives a real main window through its buttons and choosers, then compares its fields with what
// the window shows. A chosen input list ends up sorted in the field, in the text box, in the count
// on the group label and in the last folder, which the "use input folder" button copies to the
// output folder. The output folder lives in a field and a text box that must change together, so
// the tests read both.
TEST_F(MainFrameSelection, ChosenInputsAreSortedShownCountedAndFillTheOutputFolder)
{
    TempDir dir;
    const wxString b = dir.Write("b.jpg", "x"), upperA = dir.Write("A.jpg", "x"),
                   a = dir.Write("a.jpg", "x");
    EXPECT_FALSE(ExecuteEnabled());

    // Handed over as b, A, a and expected back as A, a, b, so keeping the chooser's order would
    // fail.
    ChooseInputs(Paths({b, upperA, a}));

    EXPECT_EQ("Select Input Files...", s_promptTitle);
    EXPECT_EQ("JPEG Files (*.jpg,*.jpeg, *.mpo)|*.jpg;*.jpeg;*.mpo|All Files (*.*)|*.*||",
              s_promptWildcard);
    EXPECT_EQ(wxFileName::GetCwd(), s_promptFolder);  // nothing chosen before
    EXPECT_EQ(Paths({upperA, a, b}), m_frame->m_inputFiles);
    // Each path ends with a line break, the last one included.
    EXPECT_EQ(upperA + "\n" + a + "\n" + b + "\n", m_frame->m_inputFilesText->GetValue());
    EXPECT_EQ("Input Files: (3 selected)", InputBoxLabel());
    EXPECT_EQ(dir.Path(), m_frame->m_outputFolder);
    EXPECT_EQ(dir.Path(), m_frame->m_outputFolderText->GetValue());
    EXPECT_EQ(dir.Path(), m_frame->m_lastFolder);
    EXPECT_TRUE(ExecuteEnabled());

    // A second choice starts in the folder of the first and keeps the output folder.
    TempDir second;
    const wxString c = second.Write("c.jpg", "x");
    ChooseInputs(Paths({c}));
    EXPECT_EQ(dir.Path(), s_promptFolder);
    EXPECT_EQ("Input Files: (1 selected)", InputBoxLabel());
    // The output folder is no longer empty, so a new choice of inputs moves only the last folder.
    EXPECT_EQ(dir.Path(), m_frame->m_outputFolder);
    EXPECT_EQ(second.Path(), m_frame->m_lastFolder);

    Click(MainFrame::ID_USE_INPUT_FOLDER);
    EXPECT_EQ(second.Path(), m_frame->m_outputFolder);
    EXPECT_EQ(second.Path(), m_frame->m_outputFolderText->GetValue());

    // A cancelled chooser leaves no selection: the old one was dropped first.
    ChooseInputs(wxArrayString());
    EXPECT_TRUE(m_frame->m_inputFiles.empty());
    EXPECT_EQ("", m_frame->m_inputFilesText->GetValue());
    EXPECT_EQ("Input Files:", InputBoxLabel());
    // The click above set an output folder, so the empty input list has to be enough to disable
    // EXECUTE.
    EXPECT_FALSE(ExecuteEnabled());
}

TEST_F(MainFrameSelection, UseInputFolderWithoutInputsChangesNothing)
{
    // The last folder is still empty here, and the click must not turn that into a folder.
    Click(MainFrame::ID_USE_INPUT_FOLDER);
    EXPECT_EQ("", m_frame->m_outputFolder);
    EXPECT_EQ("", m_frame->m_outputFolderText->GetValue());
}

TEST_F(MainFrameSelection, OutputFolderChooser)
{
    TempDir chosen, other;
    // The expectation answers the modal chooser in the user's place; the macro also fails the test
    // if no chooser opens.
    wxTEST_DIALOG(Click(MainFrame::ID_OUTPUT_BROWSE), ExpectOutputFolder(chosen.Path()));
    EXPECT_EQ(chosen.Path(), m_frame->m_outputFolder);
    EXPECT_EQ(chosen.Path(), m_frame->m_outputFolderText->GetValue());

    // Cancelled: the field and its text box stay as they were, and agree.
    wxTEST_DIALOG(Click(MainFrame::ID_OUTPUT_BROWSE),
                  ExpectOutputFolder(other.Path(), wxID_CANCEL));
    EXPECT_EQ(chosen.Path(), m_frame->m_outputFolder);
    EXPECT_EQ(chosen.Path(), m_frame->m_outputFolderText->GetValue());
}

TEST_F(MainFrameSelection, CancelledOutputFolderChooserLeavesNoHiddenFolder)
{
    TempDir dir;
    ChooseInputs(Paths({dir.Write("a.jpg", "x")}));
    // Choosing the input filled the output folder, so the field and its text box are emptied by
    // hand to get inputs without a folder.
    m_frame->m_outputFolder.clear();
    m_frame->m_outputFolderText->Clear();

    wxTEST_DIALOG(Click(MainFrame::ID_OUTPUT_BROWSE), ExpectOutputFolder(dir.Path(), wxID_CANCEL));

    EXPECT_EQ("", m_frame->m_outputFolder);
    // An input file is selected, so EXECUTE would come on if the cancelled folder had reached the
    // field.
    EXPECT_FALSE(ExecuteEnabled());
}

TEST_F(MainFrameSelection, OutputTypeSwitchesKeepDateBoxWithoutClearingIt)
{
    EXPECT_EQ(OUTPUT_SEPARATE_TEXT, m_frame->m_outputType);
    EXPECT_TRUE(m_frame->m_keepDateCheck->IsEnabled());
    m_frame->m_keepDateCheck->SetValue(true);

    struct Step
    {
        wxRadioButton* radio;
        int type;
        bool enabled;
    };
    // Separate files come last, so the box has to go from disabled back to enabled with its tick
    // intact.
    for (const Step& step : {Step{m_frame->m_singleCsvRadio, OUTPUT_SINGLE_SPREADSHEET, false},
                             Step{m_frame->m_singlePdfRadio, OUTPUT_SINGLE_PDF, false},
                             Step{m_frame->m_singleTextRadio, OUTPUT_SINGLE_TEXT, false},
                             Step{m_frame->m_separateRadio, OUTPUT_SEPARATE_TEXT, true}}) {
        SelectType(step.radio);
        EXPECT_EQ(step.type, m_frame->m_outputType);
        EXPECT_EQ(step.enabled, m_frame->m_keepDateCheck->IsEnabled());
        EXPECT_TRUE(m_frame->m_keepDateCheck->GetValue());
        EXPECT_TRUE(step.radio->GetValue());
    }
}

}  // namespace
