/*
 * Checks the overwrite question by answering it from code, without a user. Each case names the
 * button to press, lets the dialog hook end the modal call with it, and then compares the returned
 * answer, the apply-to-all flag and the recorded texts and style. The same button can mean
 * different things: with a flag pointer the No button reads YES TO ALL and answers Yes, without
 * one it is a plain No.
 */
#include "dialogexpectations.h"
#include "files/overwritequestion.h"
#include "files_ui/overwritedialog.h"

#include <wx/msgdlg.h>

namespace {
// How this toolkit writes the label of a stock button.
wxString StockLabel(int id)
{
    // The dialog is never shown. Giving it stock ids as labels makes the toolkit fill in its own
    // text, which can then be read back through the Yes label.
    wxMessageDialog probe(nullptr, "", "", wxYES_NO | wxCANCEL);
    probe.SetYesNoCancelLabels(id, id, id);
    return probe.GetYesLabel();
}

// The question only displays this path, so no such file is needed.
const wxString kPath = "/photos/out/IMG_0001.jpg.exifdata.txt";
}  // namespace

TEST(AskOverwrite, BatchFormTranslatesEachButtonAndSetsTheFlagOnlyForAll)
{
    // The batch run's form: flag pointer, third button "&No", KEEP ALL offered.
    const struct
    {
        int button;
        // The answer is an id too, but not always that of the button: wxID_DUPLICATE stands for
        // KEEP ALL, and the third button gives wxID_NO.
        int expected;
        bool flag;
        const char* why;
    } cases[] = {
        {wxID_YES, wxID_YES, false, "Yes: this file"},
        {wxID_NO, wxID_YES, true, "the No button reads YES TO ALL"},
        {wxID_CANCEL, wxID_NO, false, "third button or Escape: decline this file only"},
        {wxID_HELP, wxID_DUPLICATE, true, "KEEP ALL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        QuestionSeen seen;
        // Starting from the opposite value makes an untouched flag fail in every row.
        bool applyToAll = !c.flag;  // the question must set it either way
        int answer = 0;
        // The hook answers the modal dialog in place of a user and fails the test if the expected
        // dialog does not appear. seen is filled during the call, so it may be read only
        // afterwards.
        wxTEST_DIALOG(answer = ShowOverwriteQuestion(kPath, false, true, nullptr, &applyToAll),
                      ExpectQuestion(c.button).Recording(seen));
        EXPECT_EQ(answer, c.expected);
        EXPECT_EQ(applyToAll, c.flag);

        EXPECT_EQ(seen.message, OverwriteQuestionText(kPath, true));
        EXPECT_EQ(seen.caption, "Warning");
        EXPECT_EQ(seen.style & (wxYES_NO | wxCANCEL | wxHELP), wxYES_NO | wxCANCEL | wxHELP);
        EXPECT_TRUE(seen.style & wxICON_EXCLAMATION);
        EXPECT_FALSE(seen.style & wxNO_DEFAULT) << "Yes is the default button";
        EXPECT_EQ(seen.yes, StockLabel(wxID_YES));
        EXPECT_EQ(seen.no, "YES TO _ALL");  // GTK writes the mnemonic "&" as "_"
        EXPECT_EQ(seen.cancel, StockLabel(wxID_NO));
        EXPECT_EQ(seen.help, "_KEEP ALL");
        EXPECT_TRUE(seen.iconOk) << "the program icon is the question's window icon";
    }
}

// Here the third button is labelled Cancel instead of No, yet it still answers wxID_NO, so a
// caller cannot tell the two forms apart by the answer.
TEST(AskOverwrite, CancelLabelFormWithoutKeepAll)
{
    const struct
    {
        int button, expected;
        bool flag;
    } cases[] = {
        {wxID_YES, wxID_YES, false},
        {wxID_NO, wxID_YES, true},
        {wxID_CANCEL, wxID_NO, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        QuestionSeen seen;
        // Starts as true, so Yes and Cancel must clear it.
        bool applyToAll = true;
        int answer = 0;
        wxTEST_DIALOG(answer = ShowOverwriteQuestion("", true, false, nullptr, &applyToAll),
                      ExpectQuestion(c.button).Recording(seen));
        EXPECT_EQ(answer, c.expected);
        EXPECT_EQ(applyToAll, c.flag);
        EXPECT_EQ(seen.message, OverwriteQuestionText("", false));
        EXPECT_FALSE(seen.style & wxHELP);
        EXPECT_EQ(seen.cancel, StockLabel(wxID_CANCEL));
    }
}

TEST(AskOverwrite, FormsWithoutFlagAnswerForThisFileOnly)
{
    // Supplies the toolkit's default labels for comparison: without a flag the question must not
    // relabel Yes or No.
    const wxMessageDialog plain(nullptr, "", "", wxYES_NO);
    const struct
    {
        bool offerKeepAll;
        int button, expected;
        const char* why;
    } cases[] = {
        {false, wxID_YES, wxID_YES, "plain Yes"},
        {false, wxID_NO, wxID_NO, "plain No"},
        {false, wxID_CANCEL, wxID_NO, "plain box closed: declines, never a fourth answer"},
        {true, wxID_YES, wxID_YES, "Yes"},
        {true, wxID_NO, wxID_NO, "No is a plain No here"},
        {true, wxID_HELP, wxID_DUPLICATE, "KEEP ALL"},
        {true, wxID_CANCEL, wxID_NO, "Escape"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        QuestionSeen seen;
        int answer = 0;
        // The null flag pointer is what turns the second button back into a plain No, also when
        // KEEP ALL is offered.
        wxTEST_DIALOG(answer = ShowOverwriteQuestion(kPath, true, c.offerKeepAll, nullptr, nullptr),
                      ExpectQuestion(c.button).Recording(seen));
        EXPECT_EQ(answer, c.expected);
        EXPECT_EQ(seen.style & (wxYES_NO | wxCANCEL | wxHELP),
                  wxYES_NO | (c.offerKeepAll ? wxHELP : 0));
        EXPECT_EQ(seen.yes, plain.GetYesLabel());
        EXPECT_EQ(seen.no, plain.GetNoLabel());
        if (c.offerKeepAll) {
            EXPECT_EQ(seen.help, "_KEEP ALL");
        }
    }
}
