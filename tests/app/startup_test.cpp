// Start-up: names, the splash before the main window, messages logged
// before the splash.
#include "aboutdialog.h"
#include "apptesting.h"
#include "crashreport.h"
#include "guitesting.h"
#include "mainapp.h"
#include "mainframe.h"

#include "files/filenamebytes.h"
#include <batchfixtures.h>
#include <photos.h>
#include <tempdir.h>

#include <wx/filename.h>
#include <wx/textctrl.h>

#include <wx/log.h>
#include <wx/strconv.h>

#include <iterator>
#include <memory>
#include <vector>

namespace {
class StartupTest : public testing::Test
{
protected:
    void TearDown() override
    {
        // Start-up turned crash handling on; a test process must not keep it.
        RemoveCrashReport();
        if (wxWindow* frame = wxGetApp().GetTopWindow())
            frame->Destroy();
        wxGetApp().SetTopWindow(nullptr);
        DestroyPendingWindows();
    }
};

class ExpectSplash : public wxExpectModalBase<AboutDialog, ExpectSplash>
{
protected:
    int OnInvoked(AboutDialog* splash) const override
    {
        EXPECT_TRUE(splash->m_splash);
        const wxWindow* frame = wxGetApp().GetTopWindow();
        EXPECT_NE(dynamic_cast<const MainFrame*>(frame), nullptr);
        EXPECT_FALSE(frame && frame->IsShown()) << "main window visible behind the splash";
        return wxID_OK;
    }
};

class ExpectStartupError : public wxExpectModalBase<wxMessageDialog, ExpectStartupError>
{
protected:
    int OnInvoked(wxMessageDialog* box) const override
    {
        EXPECT_EQ(box->GetMessage(), "Start-up problem");
        EXPECT_EQ(box->GetCaption(), "Vantrell Error");
        EXPECT_FALSE(wxGetApp().GetTopWindow()->IsShown());
        return wxID_CANCEL;
    }
};
}  // namespace

TEST_F(StartupTest, SplashRunsItsSecondBeforeTheMainWindowShows)
{
    MainApp& app = wxGetApp();
    bool splashUp = false;
    bool frameHiddenMeanwhile = false;
    auto look = CallLater(300, [&] {
        for (const wxWindow* window : wxTopLevelWindows) {
            if (dynamic_cast<const AboutDialog*>(window) && window->IsShown())
                splashUp = true;
        }
        frameHiddenMeanwhile = !app.GetTopWindow()->IsShown();
    });
    // Whatever converter the toolkit started with, names are kept as bytes.
    wxConvFileName = &wxConvLibc;
    ASSERT_TRUE(app.OnInit());
    EXPECT_TRUE(splashUp);
    EXPECT_TRUE(frameHiddenMeanwhile);
    EXPECT_EQ(wxString("a\xFF", *wxConvFileName), FileNameFromBytes("a\xFF"));

    auto* frame = dynamic_cast<MainFrame*>(app.GetTopWindow());
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ(app.GetAppName(), "Vantrell");
    EXPECT_EQ(app.GetAppDisplayName(), "Vantrell");
    EXPECT_EQ(app.GetVendorName(), "Torvane Software");
    EXPECT_EQ(app.GetVendorDisplayName(), "Torvane Software");
    // No cursor file here: the stock wait cursor.
    EXPECT_TRUE(app.m_busyCursor.IsSameAs(*wxHOURGLASS_CURSOR));
}

// "vantrell [FILE|FOLDER]...", as a file manager's "Open With" starts it:
// the main window comes up with the selection a drop of the same files and
// folder makes, a relative name taken from the working folder and a name
// that is no photo left out.
TEST_F(StartupTest, PathsOnTheCommandLineAreTakenAsADropOfThem)
{
    TempDir photos;
    const wxString first = photos.Write("b.jpg", PhotoOf("Bravo"));
    photos.Write("a.JPG", PhotoOf("Alpha"));
    ASSERT_TRUE(wxFileName::Mkdir(photos.File("folder")));
    photos.Write("folder/c.mpo", PhotoOf("Charlie"));
    photos.Write("folder/notes.txt", "not a photo");
    const wxString notAPhoto = photos.Write("d.txt", "not a photo");
    const wxArrayString dropped =
        Paths({first, photos.File("a.JPG"), photos.File("folder"), notAPhoto});

    const std::unique_ptr<MainFrame, void (*)(MainFrame*)> byDrop(
        new MainFrame, [](MainFrame* frame) { frame->Destroy(); });
    ASSERT_TRUE(byDrop->TakeDroppedInputs(dropped));
    ASSERT_EQ(3u, byDrop->m_inputFiles.size());

    MainApp& app = wxGetApp();
    const wxString workingFolder = wxGetCwd();
    ASSERT_TRUE(wxSetWorkingDirectory(photos.Path()));
    const wchar_t* arguments[] = {L"vantrell", first.wc_str(), L"a.JPG", L"folder", L"d.txt"};
    const int previousArgc = app.argc;
    const wxArrayString previousArgv = app.argv.GetArguments();
    app.argc = static_cast<int>(std::size(arguments));
    app.argv.Init(app.argc, const_cast<wchar_t**>(arguments));
    const bool started = app.OnInit();
    wxSetWorkingDirectory(workingFolder);
    std::vector<const wchar_t*> previous;
    for (const wxString& argument : previousArgv)
        previous.push_back(argument.wc_str());
    app.argc = previousArgc;
    app.argv.Init(previousArgc, const_cast<wchar_t**>(previous.data()));
    ASSERT_TRUE(started);

    auto* frame = dynamic_cast<MainFrame*>(app.GetTopWindow());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(byDrop->m_inputFiles, frame->m_inputFiles);
    EXPECT_EQ(byDrop->m_inputFilesText->GetValue(), frame->m_inputFilesText->GetValue());
    EXPECT_EQ(byDrop->FindWindow(MainFrame::ID_INPUT_BOX)->GetLabel(),
              frame->FindWindow(MainFrame::ID_INPUT_BOX)->GetLabel());
    EXPECT_EQ(byDrop->m_lastFolder, frame->m_lastFolder);
    EXPECT_EQ(photos.Path(), frame->m_outputFolder);
    EXPECT_EQ(frame->m_outputFolder, frame->m_outputFolderText->GetValue());
}

TEST_F(StartupTest, MessagesLoggedEarlierAreShownBeforeTheSplash)
{
    wxLogError("Start-up problem");
    // The expectations are met in order: the error box, then the splash.
    wxTEST_DIALOG(wxGetApp().OnInit(), ExpectStartupError(), ExpectSplash());
}
