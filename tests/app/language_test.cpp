// The GUI on a German desktop: its windows and messages in German, read
// through the window tree as a person sees them.
#include "aboutdialog.h"
#include "mainapp.h"
#include "mainframefixture.h"

#include <logcapture.h>
#include <photos.h>
#include <tempdir.h>
#include <userlocale.h>

#include <wx/menu.h>
#include <wx/translation.h>

#include <clocale>
#include <cstdlib>
#include <set>

namespace {

// Every label shown in window and its children, mnemonics removed.
void CollectLabels(const wxWindow* window, std::set<wxString>& labels)
{
    const wxString label = wxControl::RemoveMnemonics(window->GetLabel());
    // Only the insert is guarded: a container without a label adds nothing, but its children are
    // still visited. Hidden windows are collected too.
    if (!label.empty())
        labels.insert(label);
    for (const wxWindow* child : window->GetChildren())
        CollectLabels(child, labels);
}

// A set folds repeated labels into one, so count() in the tests gives 0 or 1 and can't tell how
// often a text occurs.
std::set<wxString> LabelsOf(const wxWindow* window)
{
    std::set<wxString> labels;
    CollectLabels(window, labels);
    return labels;
}

// A user under LANG=de_DE.UTF-8; the tests' C locale and English texts come
// back afterwards, also when a test fails.
class GermanDesktop : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        // GTEST_SKIP returns from SetUp, so the base SetUp and the test body don't run, but
        // googletest still calls TearDown. The locale comes before the base SetUp, because texts
        // are translated when the window is built.
        if (!UseUserLocale("de_DE.UTF-8"))
            GTEST_SKIP()
                << "de_DE.UTF-8 is not installed (add it to /etc/locale.gen, run locale-gen)";
        MainFrameFixture::SetUp();
    }
    void TearDown() override
    {
        // Null after a skipped SetUp, when there is no window to take down. The locale is reset
        // outside this check, so that a skipped test restores it too.
        if (m_frame)
            MainFrameFixture::TearDown();
        UseTestLocale();
    }
};

}  // namespace

TEST_F(GermanDesktop, MainWindowLabelsAreGerman)
{
    const std::set<wxString> labels = LabelsOf(m_frame);
    for (const char* german : {"Eingabedateien:", "Ausgabeordner:", "Ausgabeart:",
                               "Durchsuchen \xE2\x80\xA6", "Aktuellen Eingabeordner verwenden",
                               "Eine separate EXIF-Textdatei f\xC3\xBCr jedes Bild.",
                               "Eine einzige Tabellenkalkulation mit den Daten aller Bilder.",
                               "AUSF\xC3\x9CHREN", "BEENDEN"})
        EXPECT_EQ(labels.count(wxString::FromUTF8(german)), 1u) << german;
    // Finding the German texts alone would let a partly translated window pass, so their English
    // counterparts must be absent.
    for (const char* english : {"EXECUTE", "QUIT", "Output Type:", "Browse..."})
        EXPECT_EQ(labels.count(english), 0u) << english;
    // Menu titles are not child windows, so LabelsOf can't find them.
    EXPECT_EQ(m_frame->GetMenuBar()->GetMenuLabelText(0), "Hilfe");
}

TEST_F(GermanDesktop, AboutBoxIsGerman)
{
    MainApp& app = wxGetApp();
    AboutDialog about(m_frame, app.m_progName, app.m_progNameVersion, _(app.m_rightsNotice),
                      _(app.m_licence));
    // The literal is split because a hex escape takes in every hex digit after it: unsplit, the b
    // and e of "ber" would join \x9C.
    EXPECT_EQ(about.GetTitle(), wxString::FromUTF8("\xC3\x9C"
                                                   "ber Vantrell \xE2\x80\xA6"));
    const std::set<wxString> labels = LabelsOf(&about);
    EXPECT_EQ(labels.count("von TORVANE SOFTWARE"), 1u);
    EXPECT_EQ(labels.count(wxString::FromUTF8("Ver\xC3\xB6"
                                              "ffentlicht unter der MIT-Lizenz.")),
              1u);
}

TEST_F(GermanDesktop, OverwriteQuestionAndFinalCountAreGerman)
{
    const TempDir in;
    const TempDir out;
    ChooseInputs(WritePhotos(in, {"Alpha"}));
    m_frame->m_outputFolder = out.Path();
    // This is the name the run gives the output of 0.jpg, so the overwrite question must come up.
    WriteFileBytes(out.File("0.jpg.exifdata.txt"), "old");
    LogCapture log;

    QuestionSeen seen;
    wxTEST_DIALOG(Click(wxID_OK), ExpectQuestion(wxID_YES).Recording(seen));

    EXPECT_EQ(seen.caption, "Warnung");
    EXPECT_TRUE(seen.message.StartsWith("Die Datei existiert bereits")) << seen.message;
    EXPECT_NE(seen.message.find(wxString::FromUTF8("M\xC3\xB6"
                                                   "chten Sie die Datei \xC3\xBC"
                                                   "berschreiben?")),
              wxString::npos)
        << seen.message;
    // The buttons' ids don't match their texts: wxID_NO carries "yes to all" and wxID_HELP "keep
    // all". The underscore marks the mnemonic in GTK's notation.
    EXPECT_EQ(seen.no, wxString::FromUTF8("Ja f\xC3\xBCr _alle"));
    EXPECT_EQ(seen.help, "Alle _behalten");
    ASSERT_FALSE(log.Records().empty());
    EXPECT_EQ(log.Records().back().message, "EXIF aus 1 von 1 Dateien extrahiert.\n");
}
