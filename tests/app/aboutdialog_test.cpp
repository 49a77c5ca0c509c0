// The About box and the start-up splash.
#include "aboutdialog.h"
#include "apptesting.h"
#include "guitesting.h"
#include "transparentstatictext.h"

#include <wx/button.h>
#include <wx/display.h>
#include <wx/frame.h>

namespace {
const char kName[] = "Vantrell";
const char kNameVersion[] = "Vantrell v1.2";
const char kNotice[] = "Copyright (c) 2026 Torvane Software";
const char kLicence[] = "Released under the MIT License.";

class AboutDialogTest : public testing::Test
{
protected:
    // Made with new because each test ends the dialog with Destroy().
    AboutDialog* MakeAbout(const wxString& extra = wxString(), wxWindow* parent = nullptr)
    {
        return new AboutDialog(parent, kName, kNameVersion, kNotice, kLicence, wxString(), extra);
    }

    // Destroy() only queues a top-level window for deletion; this deletes it before the next test
    // starts.
    void TearDown() override { DestroyPendingWindows(); }
};

wxButton* OkButton(const AboutDialog* about)
{
    return dynamic_cast<wxButton*>(about->FindWindow(wxID_OK));
}
}  // namespace

TEST_F(AboutDialogTest, BuildLineNamesThePlatformAndCharacterSet)
{
    EXPECT_EQ(AboutDialog::BuildLine(""), "  Build: Linux-unicode");
    EXPECT_EQ(AboutDialog::BuildLine("-beta"), "  Build: Linux-unicode-beta");
}

TEST_F(AboutDialogTest, ShowsItsTextsInOrder)
{
    AboutDialog* about = MakeAbout();
    EXPECT_EQ(about->GetTitle(), "About Vantrell...");
    const std::vector<wxString> expected = {kNameVersion,
                                            "  Build: Linux-unicode",
                                            "by TORVANE SOFTWARE",
                                            "https://torvane.example",
                                            kNotice,
                                            kLicence};
    EXPECT_EQ(PaintedLabels(about), expected);
    about->Destroy();
}

TEST_F(AboutDialogTest, ExtraTextAddsACentredLineBeforeTheLicence)
{
    AboutDialog* about = MakeAbout("Beta release");
    const std::vector<wxString> labels = PaintedLabels(about);
    // Six usual texts and the extra one make seven: the extra line takes index 5 and moves the
    // licence to 6. This must stop the test on failure, as the indexing below would run past a
    // shorter list.
    ASSERT_EQ(labels.size(), 7u);
    EXPECT_EQ(labels[5], "Beta release");
    EXPECT_EQ(labels[6], kLicence);
    // The texts are children of the dialog's first child, not of the dialog itself.
    for (const wxWindow* child : about->GetChildren().front()->GetChildren()) {
        if (child->GetLabel() == "Beta release") {
            EXPECT_TRUE(child->HasFlag(wxALIGN_CENTRE_HORIZONTAL));
        }
    }
    about->Destroy();
}

TEST_F(AboutDialogTest, AboutBoxStaysUntilTheUserClosesIt)
{
    AboutDialog* about = MakeAbout();
    bool buttonShown = false;
    // Both flags start false, so the test fails if the box closes before the callback has run.
    bool stillOpen = false;
    // Well past the splash's second: the box must still be there.
    auto check = CallLater(1500, [&] {
        stillOpen = about->IsModal();
        buttonShown = OkButton(about)->IsShown();
        // Cancel rather than OK, because OK is the result of a splash that ends by itself.
        about->EndModal(wxID_CANCEL);
    });
    EXPECT_EQ(about->ShowModal(), wxID_CANCEL);
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(buttonShown);
    EXPECT_EQ(VisibleLabel(OkButton(about)->GetLabel()), "OK");
    about->Destroy();
}

TEST_F(AboutDialogTest, SplashEndsByItselfWithOk)
{
    // A parent in the corner, so that centring on it differs from centring
    // on the screen.
    auto* parent = new wxFrame(nullptr, wxID_ANY, "parent", wxPoint(0, 0), wxSize(200, 150));
    AboutDialog* about = MakeAbout(wxString(), parent);
    about->m_splash = true;
    // Starts true, so that a look that never happened fails the check for a hidden button.
    bool buttonShown = true;
    wxRect shownAt;
    // Looked at while it is up; a fallback ends it should the timer not.
    auto look = CallLater(200, [&] {
        buttonShown = OkButton(about)->IsShown();
        shownAt = about->GetScreenRect();
    });
    // Abort differs from the expected OK, so a splash that never ends fails the test after ten
    // seconds instead of hanging it.
    auto fallback = CallLater(10000, [&] { about->EndModal(wxID_ABORT); });
    EXPECT_EQ(about->ShowModal(), wxID_OK);
    EXPECT_FALSE(buttonShown);
    // The position is added because a display need not start at the origin. A 1920 by 1080 display
    // at (0, 0) has its centre at (960, 540), far from that of the small parent in the corner. The
    // tolerance of 1 below absorbs the halving of odd sizes.
    const wxPoint screenCentre = wxDisplay(about).GetGeometry().GetPosition() +
                                 wxSize(wxDisplay(about).GetGeometry().GetSize() / 2);
    const wxPoint dialogCentre = shownAt.GetPosition() + shownAt.GetSize() / 2;
    EXPECT_NEAR(dialogCentre.x, screenCentre.x, 1);
    EXPECT_NEAR(dialogCentre.y, screenCentre.y, 1);
    about->Destroy();
    parent->Destroy();
}
