// The README's pictures: the real main window with a selection, the
// overwrite question of a run and the About box, each left on screen until
// scripts/make-pictures.sh has captured it. Run by that script only, under
// Xvfb with a window manager:
//
//   vantrell_readme_pictures FOLDER
//
// FOLDER holds the photos to select; its first photo's text file must
// already exist there, so that the run asks. For each picture the program
// writes "shown NAME" on standard output once the window is on screen and
// goes on when a line arrives on standard input.
#include "mainframefixture.h"

#include "mainapp.h"

#include <guitesting.h>
#include <userlocale.h>

#include <wx/dir.h>
#include <wx/evtloop.h>
#include <wx/log.h>
#include <wx/modalhook.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <functional>
#include <iostream>
#include <string>

namespace {
wxString g_photoFolder;

/// Lets the toolkit and the window manager map and paint what was shown.
void SettleOnScreen()
{
    wxEventLoop loop;
    wxEventLoopActivator activate(&loop);
    for (int i = 0; i < 30; ++i) {
        loop.YieldFor(wxEVT_CATEGORY_ALL);
        wxMilliSleep(20);
    }
}

/// Hands the window on screen to the driving script and waits for it.
void HoldForPicture(const char* name)
{
    SettleOnScreen();
    std::cout << "shown " << name << std::endl;
    std::string done;
    std::getline(std::cin, done);
}

/// Really shows the modal dialog it waits for and, once that is on screen,
/// holds it for its picture and closes it. Every other modal dialog (the
/// run's closing count) is answered OK without being shown.
class PictureOfDialog : public wxModalDialogHook
{
public:
    PictureOfDialog(const char* name, std::function<bool(wxDialog*)> isWanted,
                    std::function<void(wxDialog*)> close)
        : m_isWanted(std::move(isWanted))
    {
        // The timer fires inside the dialog's own modal loop.
        m_timer.Bind(wxEVT_TIMER, [this, name, close](wxTimerEvent&) {
            HoldForPicture(name);
            m_taken = true;
            close(m_dialog);
        });
        Register();
    }
    ~PictureOfDialog() override { Unregister(); }

    bool Taken() const { return m_taken; }

protected:
    int Enter(wxDialog* dialog) override
    {
        if (m_dialog || !m_isWanted(dialog))
            return wxID_OK;
        m_dialog = dialog;
        m_timer.StartOnce(500);
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}

private:
    std::function<bool(wxDialog*)> m_isWanted;
    wxTimer m_timer;
    wxDialog* m_dialog = nullptr;
    bool m_taken = false;
};

class ReadmePictures : public MainFrameFixture
{
protected:
    /// Selects the photos of the folder as the input chooser would.
    void ChoosePhotos()
    {
        wxArrayString photos;
        wxDir::GetAllFiles(g_photoFolder, &photos, "*.jpg", wxDIR_FILES);
        ASSERT_FALSE(photos.empty()) << "no photos in " << g_photoFolder;
        ChooseInputs(photos);
    }
};

TEST_F(ReadmePictures, MainWindowWithASelection)
{
    ChoosePhotos();
    EXPECT_TRUE(ExecuteEnabled());
    HoldForPicture("main-window");
}

TEST_F(ReadmePictures, MainWindowInGerman)
{
    ASSERT_TRUE(UseUserLocale("de_DE.UTF-8")) << "de_DE.UTF-8 is not installed";
    ReopenFrame();
    ChoosePhotos();
    HoldForPicture("main-window-de");
    UseTestLocale();
    ReopenFrame();
}

TEST_F(ReadmePictures, OverwriteQuestion)
{
    ChoosePhotos();
    // GTK's own message box has no wx way to close it: Escape, as a user
    // would, declines this one file.
    PictureOfDialog question(
        "overwrite-question", [](wxDialog* dialog) { return dialog->GetTitle() == "Warning"; },
        [](wxDialog*) { wxUIActionSimulator().Char(WXK_ESCAPE); });
    Click(wxID_OK);
    wxLog::FlushActive();
    EXPECT_TRUE(question.Taken()) << "the run did not ask";
}

TEST_F(ReadmePictures, AboutBox)
{
    PictureOfDialog about(
        "about-box", [](wxDialog* dialog) { return dialog->GetTitle().StartsWith("About "); },
        [](wxDialog* dialog) { dialog->EndModal(wxID_OK); });
    wxCommandEvent command(wxEVT_MENU, MainFrame::ID_ABOUT);
    m_frame->ProcessWindowEvent(command);
    EXPECT_TRUE(about.Taken()) << "no About box";
}
}  // namespace

wxIMPLEMENT_APP_NO_MAIN(MainApp);

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: " << argv[0] << " [GoogleTest options] FOLDER\n";
        return 2;
    }
    g_photoFolder = wxString::FromUTF8(argv[--argc]);
    return RunGuiTests(argc, argv, false);
}
