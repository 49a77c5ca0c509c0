// The GUI's host of a run: the busy cursor while the run works, the normal
// cursor while the user answers a question or reads the gathered messages,
// and the overwrite question's buttons as the engine's answers.
#include "batchfixtures.h"
#include "dialogexpectations.h"
#include "guirunhost.h"
#include "mainframefixture.h"
#include "messageboxlog.h"

#include <tempdir.h>

#include <wx/progdlg.h>
#include <wx/utils.h>

#include <iterator>

namespace {

const wxString kPath = "/photos/IMG_0001.jpg.exifdata.txt";

/// The overwrite question, answered as ExpectOverwriteQuestion answers it;
/// notes whether the busy cursor was up while the question was.
class QuestionNotingBusy : public wxExpectModalBase<wxMessageDialog, QuestionNotingBusy>
{
public:
    QuestionNotingBusy(const wxString& path, int button, bool& busy)
        : m_question(ExpectOverwriteQuestion(path, button)), m_busy(busy)
    {
    }

protected:
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        m_busy = wxIsBusy();
        const wxModalExpectation& question = m_question;
        return question.Invoke(dialog);
    }

private:
    ExpectQuestion m_question;
    bool& m_busy;
};

/// Any dialog (a message box, or the toolkit's box for several messages),
/// closed with OK; notes whether the busy cursor was up while it was.
class DialogNotingBusy : public wxExpectModalBase<wxDialog, DialogNotingBusy>
{
public:
    explicit DialogNotingBusy(bool& busy) : m_busy(busy) {}

protected:
    int OnInvoked(wxDialog*) const override
    {
        m_busy = wxIsBusy();
        return wxID_OK;
    }

private:
    bool& m_busy;
};

/// The start time the toolkit's progress dialog keeps for derived dialogs.
struct ProgressClock : wxGenericProgressDialog
{
    static unsigned long& StartOf(wxGenericProgressDialog& dialog)
    {
        return dialog.*(&ProgressClock::m_timeStart);
    }
};

wxGenericProgressDialog* ShownProgressDialog()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<wxGenericProgressDialog*>(window))
            return dialog;
    return nullptr;
}

/// The time the dialog shows beside one of its labels ("Estimated time:").
wxString TimeBeside(const wxWindow& dialog, const wxString& label)
{
    const wxWindowList& children = dialog.GetChildren();
    for (auto it = children.begin(); it != children.end(); ++it)
        if ((*it)->GetLabel() == label && std::next(it) != children.end())
            return (*std::next(it))->GetLabel();
    return "no " + label;
}

// The progress dialog is up while the user is still in the save chooser: an
// hour spent there is no part of the run's elapsed or estimated time.
TEST(GuiRunHost, TimesStartWhenTheOutputIsOpen)
{
    GuiRunHost host(nullptr, wxCursor(wxCURSOR_WAIT));
    host.ShowProgress(10);
    wxGenericProgressDialog* dialog = ShownProgressDialog();
    ASSERT_NE(dialog, nullptr);
    ProgressClock::StartOf(*dialog) -= 3600;  // the hour in the chooser

    host.OutputOpened();
    ProgressClock::StartOf(*dialog) -= 2;  // two seconds of the run
    host.UpdateProgress(9);                // the last update is never skipped
    const wxString elapsed = TimeBeside(*dialog, "Elapsed time:");
    const wxString estimated = TimeBeside(*dialog, "Estimated time:");
    host.HideProgress();

    // Nine of ten images in two seconds (a third if the clock ticked meanwhile).
    EXPECT_TRUE(elapsed == "0:00:02" || elapsed == "0:00:03") << elapsed;
    EXPECT_TRUE(estimated == "0:00:02" || estimated == "0:00:03") << estimated;
}

struct ButtonCase
{
    int button;  ///< see ExpectOverwriteQuestion
    const char* label;
    OverwriteChoice choice;
    bool forAllFiles;
};

TEST(GuiRunHost, OverwriteButtonsAnsweredWithTheNormalCursor)
{
    const ButtonCase cases[] = {
        {wxID_YES, "Yes", OverwriteChoice::Yes, false},
        {wxID_NO, "YES TO ALL", OverwriteChoice::Yes, true},
        {wxID_CANCEL, "No", OverwriteChoice::No, false},
        {wxID_HELP, "KEEP ALL", OverwriteChoice::KeepNumbered, true},
    };
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_FALSE(wxIsBusy());
        GuiRunHost host(nullptr, wxCursor(wxCURSOR_WAIT));
        host.ShowProgress(2);
        EXPECT_TRUE(wxIsBusy());

        bool busyWhileAsked = true;
        OverwriteAnswer answer;
        wxTEST_DIALOG(answer = host.AskOverwrite(kPath),
                      QuestionNotingBusy(kPath, c.button, busyWhileAsked));

        EXPECT_FALSE(busyWhileAsked);
        EXPECT_TRUE(wxIsBusy()) << "busy again for the rest of the run";
        EXPECT_EQ(c.choice, answer.choice);
        EXPECT_EQ(c.forAllFiles, answer.forAllFiles);
        host.HideProgress();
        EXPECT_FALSE(wxIsBusy());
    }
}

// A whole run through the main window with the program's own log target:
// neither the question nor the box of gathered errors is under the busy cursor.
TEST_F(MainFrameFixture, RunShowsItsDialogsWithTheNormalCursor)
{
    TempDir in, out;
    ChooseInputs(
        Paths({in.Write("a.jpg", PhotoOf("Alpha")), in.Write("b.jpg", PhotoWithoutExif())}));
    m_frame->m_outputFolder = out.Path();
    const wxString existing = out.Write("a.jpg.exifdata.txt", "old");
    MessageBoxLog programLog;
    wxLog* previousLog = wxLog::SetActiveTarget(&programLog);

    bool busyWhileAsked = true;
    bool busyWhileErrorsShown = true;
    bool busyWhileCountShown = true;
    wxTEST_DIALOG(Click(wxID_OK), QuestionNotingBusy(existing, wxID_YES, busyWhileAsked),
                  DialogNotingBusy(busyWhileErrorsShown));
    // The final count waits for the next flush, which changing the target makes.
    wxTEST_DIALOG(wxLog::SetActiveTarget(previousLog), DialogNotingBusy(busyWhileCountShown));

    EXPECT_FALSE(busyWhileAsked);
    EXPECT_FALSE(busyWhileErrorsShown);
    EXPECT_FALSE(busyWhileCountShown);
    EXPECT_FALSE(wxIsBusy());
    EXPECT_NE("old", ReadFileBytes(existing));
}

}  // namespace
