// Start-up: names, the splash before the main window, messages logged
// before the splash.
#include "aboutdialog.h"
#include "apptesting.h"
#include "crashreport.h"
#include "guitesting.h"
#include "mainapp.h"
#include "mainframe.h"

#include <filenamebytes.h>

#include <wx/log.h>
#include <wx/strconv.h>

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

TEST_F(StartupTest, MessagesLoggedEarlierAreShownBeforeTheSplash)
{
    wxLogError("Start-up problem");
    // The expectations are met in order: the error box, then the splash.
    wxTEST_DIALOG(wxGetApp().OnInit(), ExpectStartupError(), ExpectSplash());
}
