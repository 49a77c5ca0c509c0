/*
 * Runs the file, multi-file and folder choosers of ztFileCommon with no user present.
 * wxTEST_DIALOG executes a chooser call, and its expectations answer the dialogs in the order they
 * open: they record what a dialog showed into objects owned by the test, enter a path where one is
 * given, and return a button id. The test then compares those records with the returned id and
 * with the path, extension and folder arguments that the chooser may change. The InputChooser
 * tests skip the dialog and put FakePrompt's static fields in its place. Where wxWidgets does not
 * tell what GTK shows, GTK is asked directly through dlsym.
 */
#include "guitesting.h"
#include "logcapture.h"
#include "tempdir.h"
#include "unprivilegedchild.h"
#include "ztfilecommon.h"

#include <wx/dirdlg.h>
#include <wx/evtloop.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include <dlfcn.h>
#include <sys/stat.h>

#include <functional>

// The toolkit has no expectation for the folder chooser. GTK's SetPath only
// moves the chooser; the base class's SetPath sets what GetPath returns.
template <>
class wxExpectModal<wxDirDialog> : public wxExpectModalBase<wxDirDialog>
{
public:
    // The path counts only with wxID_OK; with another id the dialog is left as it opened.
    explicit wxExpectModal(const wxString& path, int id = wxID_OK) : m_path(path), m_id(id) {}

protected:
    // Called by the toolkit's modal hook when the dialog would be shown. The returned id becomes
    // the result of ShowModal, so the dialog never waits for input.
    int OnInvoked(wxDirDialog* dialog) const override
    {
        if (m_id == wxID_OK)
            dialog->wxDirDialogBase::SetPath(m_path);
        return m_id;
    }

private:
    wxString m_path;
    int m_id;
};

namespace {
// Descriptions and patterns alternate between the bars, so filter 0 is the photo filter and filter
// 1 is All Files.
const wxString kPhotoWildcard = "JPEG Files (*.jpg,*.jpeg, *.mpo)|*.jpg;*.jpeg;*.mpo|All Files (*.*)|*.*||";

// GTK's file chooser takes a new path asynchronously.
void SpinEventsUntil(const std::function<bool()>& done)
{
    // Yielding needs an active event loop. This one is active only during the call; the activator
    // puts the previous loop back on return.
    wxEventLoop loop;
    wxEventLoopActivator active(&loop);
    // At most 300 rounds of 10 ms, about 3 seconds plus the time the events take. The condition is
    // tested before each round, so one that already holds costs no wait. Running out of rounds is
    // not reported here; it shows in the caller's comparisons.
    for (int i = 0; i < 300 && !done(); ++i) {
        loop.YieldFor(wxEVT_CATEGORY_ALL);
        wxMilliSleep(10);
    }
}

// Asks GTK's own filter, the one selected in the chooser, whether it lists a
// file of that name. Looked up at run time: the tests link GTK only through
// wxWidgets. The struct is GTK 3's GtkFileFilterInfo.
bool ChooserListsName(wxFileDialog* dialog, const char* name)
{
    // GTK reads this through a pointer that dlsym leaves untyped, so the order and types of the
    // members must match GTK's own and the compiler cannot check them.
    struct GtkFileFilterInfo
    {
        int contains;
        const char* filename;
        const char* uri;
        const char* displayName;
        const char* mimeType;
    };
    // The bit for the display name. GTK looks at this mask to learn which members are filled in,
    // which is why the other strings may be null.
    const int kDisplayName = 1 << 2;
    using GetFilter = void* (*)(void*);
    using Filter = int (*)(void*, const GtkFileFilterInfo*);
    // RTLD_DEFAULT searches the libraries already loaded into the process. A missing function
    // gives null, which is reported as a test failure instead of being called.
    const auto getFilter = reinterpret_cast<GetFilter>(dlsym(RTLD_DEFAULT, "gtk_file_chooser_get_filter"));
    const auto filter = reinterpret_cast<Filter>(dlsym(RTLD_DEFAULT, "gtk_file_filter_filter"));
    if (!getFilter || !filter) {
        ADD_FAILURE() << "GTK's file filter functions are not loaded";
        return false;
    }
    // Null when the chooser has no filter selected; no name then counts as listed.
    void* selected = getFilter(dialog->GetHandle());
    const GtkFileFilterInfo info{kDisplayName, nullptr, nullptr, name, nullptr};
    return selected && filter(selected, &info);
}

// The folder GTK's chooser shows: wxWidgets hands the start folder to GTK
// without keeping it.
wxString ChooserFolder(wxWindow* dialog)
{
    using GetCurrentFolder = char* (*)(void*);
    using Free = void (*)(void*);
    const auto getFolder =
        reinterpret_cast<GetCurrentFolder>(dlsym(RTLD_DEFAULT, "gtk_file_chooser_get_current_folder"));
    const auto gFree = reinterpret_cast<Free>(dlsym(RTLD_DEFAULT, "g_free"));
    if (!getFolder || !gFree) {
        ADD_FAILURE() << "GTK's file chooser functions are not loaded";
        return {};
    }
    // GTK returns a newly allocated string, or null when it has no folder yet. It is copied into a
    // wxString first and then released with g_free, which accepts null.
    char* folder = getFolder(dialog->GetHandle());
    const wxString result = folder ? wxString::FromUTF8(folder) : wxString();
    gFree(folder);
    return result;
}

// The name a save chooser shows in its name field: wxWidgets may change the
// name it was given before GTK shows it.
wxString ChooserName(wxWindow* dialog)
{
    using GetCurrentName = char* (*)(void*);
    using Free = void (*)(void*);
    // Only meaningful for a save chooser, as an open chooser has no name field; OnInvoked below
    // checks for wxFD_SAVE before it calls this.
    const auto getName =
        reinterpret_cast<GetCurrentName>(dlsym(RTLD_DEFAULT, "gtk_file_chooser_get_current_name"));
    const auto gFree = reinterpret_cast<Free>(dlsym(RTLD_DEFAULT, "g_free"));
    if (!getName || !gFree) {
        ADD_FAILURE() << "GTK's file chooser functions are not loaded";
        return {};
    }
    char* name = getName(dialog->GetHandle());
    const wxString result = name ? wxString::FromUTF8(name) : wxString();
    gFree(name);
    return result;
}

// How a file chooser looked when it was shown.
struct FileDialogSeen
{
    wxString title, directory, presetName;  ///< presetName: as the save chooser shows it
    long style = 0;
    // -1 until a dialog was seen, because 0 is a valid filter.
    int filterIndex = -1;
    std::vector<wxString> listed;  ///< the probe names the selected filter lists
};

// The first four differ in letter case and should pass the photo filter. The last two should not:
// f.jpg.txt contains .jpg but does not end in it.
const char* const kProbeNames[] = {"IMG_0001.JPG", "b.jpeg", "c.Jpeg", "d.MPO", "e.txt", "f.jpg.txt"};

// Chooses one file (or none) in a file chooser, confirms, and records how the
// chooser looked.
class ExpectFileChosen : public wxExpectModalBase<wxFileDialog, ExpectFileChosen>
{
public:
    /// filterIndex: the filter the user selects first, -1 for the one shown.
    ExpectFileChosen(const wxString& path, FileDialogSeen& seen, int id = wxID_OK, int filterIndex = -1)
        : m_path(path), m_seen(&seen), m_id(id), m_filterIndex(filterIndex)
    {
    }

protected:
    // Everything is recorded before anything is changed, since selecting a filter or a path would
    // alter the values the test wants to see as the chooser opened.
    int OnInvoked(wxFileDialog* dialog) const override
    {
        m_seen->title = dialog->GetMessage();
        m_seen->directory = dialog->GetDirectory();
        m_seen->style = dialog->GetWindowStyle();
        m_seen->filterIndex = dialog->GetFilterIndex();
        if (dialog->HasFlag(wxFD_SAVE))
            m_seen->presetName = ChooserName(dialog);
        // Names are appended, so a FileDialogSeen used for two dialogs would hold the lists of
        // both, while title, directory, style and filter index are overwritten.
        for (const char* name : kProbeNames)
            if (ChooserListsName(dialog, name))
                m_seen->listed.push_back(name);
        if (m_filterIndex >= 0)
            dialog->SetFilterIndex(m_filterIndex);
        // An empty path leaves the chooser's own selection alone, which the cancelling tests use.
        // Otherwise the answer is held back until GTK reports exactly this one path; returning
        // wxID_OK at once could let the code under test read the old selection.
        if (!m_path.empty()) {
            dialog->SetPath(m_path);
            SpinEventsUntil([&] {
                wxArrayString paths;
                dialog->GetPaths(paths);
                return paths.size() == 1 && paths[0] == m_path;
            });
        }
        return m_id;
    }

private:
    wxString m_path;
    // A pointer because OnInvoked is const and still has to write the record. The object must
    // outlive the expectation.
    FileDialogSeen* m_seen;
    int m_id;
    int m_filterIndex;
};

// Stands in for the multi-select dialog: answers with a fixed list and
// records what it was asked.
struct FakePrompt
{
    // Static because Prompt is a static function without an object to read from. The values
    // therefore carry over from one call to the next, and Select sets answer and chosen anew
    // before it starts.
    static inline int answer = wxID_OK;
    static inline wxArrayString chosen;
    static inline wxString title, startFolder, wildcard;

    // Hands over the chosen list whatever the answer is, and shows nothing.
    static int Prompt(wxWindow*, const wxString& promptTitle, const wxString& promptStart,
                      const wxString& promptWildcard, wxArrayString& paths)
    {
        title = promptTitle;
        startFolder = promptStart;
        wildcard = promptWildcard;
        paths = chosen;
        return answer;
    }
};

// SetInputFilesPrompt returns the prompt it replaces. TearDown must put that one back, or the
// InputFilesDialog tests in the same process would get FakePrompt's answer instead of the real
// dialog.
class InputChooser : public testing::Test
{
protected:
    void SetUp() override { m_previous = ztFileCommon::SetInputFilesPrompt(FakePrompt::Prompt); }
    void TearDown() override { ztFileCommon::SetInputFilesPrompt(m_previous); }

    // One run of the chooser with a prepared answer. m_folder goes in as the start folder and may
    // come back changed, so a second call in the same test starts from the result of the first.
    int Select(int answer, std::initializer_list<wxString> chosen, bool sort = true, const wxString& title = "")
    {
        FakePrompt::answer = answer;
        FakePrompt::chosen = wxArrayString();
        for (const wxString& path : chosen)
            FakePrompt::chosen.push_back(path);
        m_paths = wxArrayString();
        // A stale entry, so that a test notices when the chooser adds to the caller's list instead
        // of replacing it.
        m_paths.push_back("left over from before");
        return ztFileCommon::SelectInputFiles(nullptr, m_folder, kPhotoWildcard, &m_paths, title, sort);
    }

    TempDir m_dir;
    wxString m_folder;
    wxArrayString m_paths;
    ztFileCommon::InputFilesPrompt m_previous = nullptr;
};
}  // namespace

TEST_F(InputChooser, SortsByCharacterCodeAndTakesTheFolderOfTheFirstFile)
{
    // Neither gone nor gone/deeper exists, so the search for a start folder has to climb two
    // levels to the temporary folder.
    m_folder = m_dir.File("gone/deeper");
    // Given to the prompt in the order a, B. By character code B (66) comes before a (97), so the
    // sorted list is reversed, which a comparison that ignores case would not do.
    const wxString a = m_dir.File("photos/a.jpg"), B = m_dir.File("photos/B.jpg");

    EXPECT_EQ(Select(wxID_OK, {a, B}), wxID_OK);
    EXPECT_EQ(FakePrompt::title, "Select Input Files...");
    EXPECT_EQ(FakePrompt::startFolder, m_dir.Path()) << "opens in the nearest existing folder";
    EXPECT_EQ(FakePrompt::wildcard, kPhotoWildcard);
    ASSERT_EQ(m_paths.size(), 2u);
    EXPECT_EQ(m_paths[0], B) << "upper case sorts before lower case";
    EXPECT_EQ(m_paths[1], a);
    EXPECT_EQ(m_folder, m_dir.File("photos"));

    // Sorting would swap these two, because second/ comes before x/. The first path is returned
    // with its x/.. part intact; only the folder derived from it is cleaned up.
    EXPECT_EQ(Select(wxID_OK, {m_dir.File("x/../second/a.jpg"), m_dir.File("second/B.jpg")}, false, "Pick"),
              wxID_OK);
    EXPECT_EQ(FakePrompt::title, "Pick");
    ASSERT_EQ(m_paths.size(), 2u);
    EXPECT_EQ(m_paths[0], m_dir.File("x/../second/a.jpg")) << "without sort the order is the dialog's";
    EXPECT_EQ(m_folder, m_dir.File("second")) << "the folder is normalized";
}

TEST_F(InputChooser, CancelOrNoFileLeavesAnEmptyListAndTheFolderAlone)
{
    m_folder = m_dir.Path();
    EXPECT_EQ(Select(wxID_CANCEL, {}), wxID_CANCEL);
    EXPECT_TRUE(m_paths.empty());
    EXPECT_EQ(m_folder, m_dir.Path());

    // An empty selection is turned into wxID_CANCEL, so a caller that gets wxID_OK can rely on at
    // least one path.
    EXPECT_EQ(Select(wxID_OK, {}), wxID_CANCEL) << "confirmed without any file";
    EXPECT_TRUE(m_paths.empty());
    EXPECT_EQ(m_folder, m_dir.Path());
}

// Goes through the real wxFileDialog, unlike the fixture tests above.
TEST(InputFilesDialog, ChoosesAFileWithFiltersThatIgnoreLetterCase)
{
    TempDir dir;
    const wxString photo = dir.Write("IMG_0001.JPG", "x");
    wxString folder = dir.File("missing");
    wxArrayString paths;
    FileDialogSeen seen;
    int result = 0;
    wxTEST_DIALOG(result = ztFileCommon::SelectInputFiles(nullptr, folder, kPhotoWildcard, &paths, "", true),
                  ExpectFileChosen(photo, seen));

    EXPECT_EQ(seen.title, "Select Input Files...");
    EXPECT_EQ(seen.directory, dir.Path());
    // Masked, so that further style bits may be set without failing the test.
    EXPECT_EQ(seen.style & (wxFD_OPEN | wxFD_FILE_MUST_EXIST | wxFD_MULTIPLE),
              wxFD_OPEN | wxFD_FILE_MUST_EXIST | wxFD_MULTIPLE);
    EXPECT_EQ(seen.filterIndex, 0);
    EXPECT_EQ(seen.listed, (std::vector<wxString>{"IMG_0001.JPG", "b.jpeg", "c.Jpeg", "d.MPO"}));

    EXPECT_EQ(result, wxID_OK);
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_EQ(paths[0], photo);
    EXPECT_EQ(folder, dir.Path());
}

// GTK reads "*.*" literally, which would hide names without a dot: the
// chooser keeps the description and hands GTK "*".
TEST(InputFilesDialog, AllFilesListsNamesWithoutADot)
{
    // Records the filter string and what All Files lists, then cancels, as the selection itself
    // does not matter here.
    struct ExpectAllFiles : wxExpectModalBase<wxFileDialog, ExpectAllFiles>
    {
        wxString* wildcard;
        std::vector<wxString>* listed;
        ExpectAllFiles(wxString& w, std::vector<wxString>& l) : wildcard(&w), listed(&l) {}
        int OnInvoked(wxFileDialog* dialog) const override
        {
            *wildcard = dialog->GetWildcard();
            // Filter 1 is All Files; the probes below must be asked after the switch, or the photo
            // filter would answer.
            dialog->SetFilterIndex(1);
            for (const char* name : {"README", "IMG_0001.JPG", "e.txt"})
                if (ChooserListsName(dialog, name))
                    listed->push_back(name);
            return wxID_CANCEL;
        }
    };

    TempDir dir;
    wxString folder = dir.Path(), wildcard;
    wxArrayString paths;
    std::vector<wxString> listed;
    wxTEST_DIALOG(ztFileCommon::SelectInputFiles(nullptr, folder, kPhotoWildcard, &paths, "", true),
                  ExpectAllFiles(wildcard, listed));

    // In the patterns each letter becomes a pair in brackets, so *.jpg turns into *.[jJ][pP][gG]
    // and matches any letter case. The description before the bar stays as the user reads it.
    EXPECT_EQ(wildcard.utf8_string(), "JPEG Files (*.jpg,*.jpeg, *.mpo)|*.[jJ][pP][gG];*.[jJ][pP][eE][gG];*.[mM][pP][oO]|"
                        "All Files (*.*)|*||");
    EXPECT_EQ(listed, (std::vector<wxString>{"README", "IMG_0001.JPG", "e.txt"}));
}

TEST(OutputFileDialog, ConfirmedNewFileSetsPathLowerCaseExtensionAndFolder)
{
    TempDir dir;
    const wxString report = dir.File("Report.PDF");
    // The folder does not exist, so the chooser has to open elsewhere, and the later change of
    // folder to the chosen file's is visible.
    wxString folder = dir.File("missing"), path, ext;
    FileDialogSeen seen;
    LogCapture log;
    int result = 0;
    wxTEST_DIALOG(result = ztFileCommon::SelectOutputFile(nullptr, folder, "PDF Files (*.pdf)|*.pdf||", path, ext, ""),
                  ExpectFileChosen(report, seen));

    EXPECT_EQ(seen.title, "Select Output File Name...");
    EXPECT_EQ(seen.directory, dir.Path());
    EXPECT_EQ(seen.presetName, "");
    EXPECT_EQ(seen.style & (wxFD_SAVE | wxFD_OVERWRITE_PROMPT), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    EXPECT_EQ(seen.filterIndex, 0);

    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(path, report);
    // Lower case and without the dot, while the path keeps the case as typed.
    EXPECT_EQ(ext, "pdf");
    EXPECT_EQ(folder, dir.Path());
    // A file that may be written must not leave an error in the log.
    EXPECT_TRUE(log.Errors().empty());
}

TEST(OutputFileDialog, CancelChangesNothingAndThePresetNameKeepsDollarSigns)
{
    TempDir dir;
    // The chooser should be given just the name after the last slash. If variables were expanded
    // on the way, $HOME would turn into a folder path and the preset name would differ.
    const wxString preset = dir.File("x/../Trip $HOME.txt");
    wxString folder = dir.Path(), path = preset, ext = "old";
    FileDialogSeen seen;
    int result = 0;
    wxTEST_DIALOG(result = ztFileCommon::SelectOutputFile(nullptr, folder, "Text Files (*.txt)|*.txt||", path, ext,
                                                          "Output File Name..."),
                  ExpectFileChosen("", seen, wxID_CANCEL));

    EXPECT_EQ(seen.title, "Output File Name...");
    EXPECT_EQ(seen.presetName, "Trip $HOME.txt");
    EXPECT_EQ(result, wxID_CANCEL);
    // Still the full text with x/.. in it: the shortened name is for display and is not written
    // back on cancel.
    EXPECT_EQ(path, preset);
    EXPECT_EQ(ext, "old");
    EXPECT_EQ(folder, dir.Path());
}

// A user who may not write the chosen file gets the write check's message;
// the choice is reported back but the folder stays as it was. Shown in a
// child process as "nobody": root may write any file.
TEST(OutputFileDialog, RefusedFileLeavesTheFolderUnchanged)
{
    // The same test body runs twice. This branch is the child's part and has to come first and
    // return, or the child would prepare files and start a child of its own.
    if (IsUnprivilegedChild()) {
        const wxString refused = wxGetenv("VANTRELL_REFUSED_FILE");
        // Different from the folder of the refused file, so a wrongly updated folder would show.
        const wxString startFolder = wxFileName(refused).GetPath() + "/elsewhere";
        wxString folder = startFolder, path, ext;
        FileDialogSeen seen;
        LogCapture log;
        int result = 0;
        wxTEST_DIALOG(result = ztFileCommon::SelectOutputFile(nullptr, folder, "Text Files (*.txt)|*.txt||", path,
                                                              ext, ""),
                      ExpectFileChosen(refused, seen));
        // The dialog itself was confirmed with wxID_OK; the refusal turns the result into a
        // cancel.
        EXPECT_EQ(result, wxID_CANCEL);
        EXPECT_EQ(path, refused);
        EXPECT_EQ(ext, "txt");
        EXPECT_EQ(folder, startFolder);
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_NE(log.Errors()[0].Find(refused), wxNOT_FOUND);
        return;
    }

    TempDir dir;
    const wxString refused = dir.Write("Report.TXT", "old content");
    // 0755 lets other users enter the folder and 0444 lets them read the file but not write it, so
    // the refusal comes from the file's mode and not from a folder they cannot reach.
    ASSERT_EQ(chmod(dir.Path().utf8_string().c_str(), 0755), 0);
    ASSERT_EQ(chmod(refused.utf8_string().c_str(), 0444), 0);
    const ChildRun run = RunCurrentTestUnprivileged({{"VANTRELL_REFUSED_FILE", refused.utf8_string()}});
    // The child could not be started here, which says nothing about the chooser.
    if (!run.skipReason.empty())
        GTEST_SKIP() << run.skipReason;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // Exit code 0 alone is not enough: a run whose filter matches no test can also end with 0.
    // This line shows that the one test ran and passed.
    EXPECT_NE(run.output.find("[  PASSED  ] 1 test."), std::string::npos) << run.output;
    EXPECT_EQ(ReadFileBytes(refused), "old content");
}

// What the question before replacing a file showed; answered with one button.
struct QuestionSeen
{
    wxString caption, message, extendedMessage, yes, no;
    long style = 0;
};

// Answers the message box with a fixed button after copying its texts and style into the caller's
// record.
class ExpectReplaceQuestion : public wxExpectModalBase<wxMessageDialog, ExpectReplaceQuestion>
{
public:
    ExpectReplaceQuestion(int button, QuestionSeen& seen) : m_button(button), m_seen(&seen) {}

protected:
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        *m_seen = {dialog->GetCaption(), dialog->GetMessage(), dialog->GetExtendedMessage(),
                   dialog->GetYesLabel(), dialog->GetNoLabel(), dialog->GetMessageDialogStyle()};
        return m_button;
    }

private:
    int m_button;
    QuestionSeen* m_seen;
};

// Filter 0 is text, 1 is PDF and 2 is All Files; the tests below select by these numbers.
const wxString kTwoKindsWildcard = "Text Files (*.txt)|*.txt|PDF Files (*.pdf)|*.pdf|All Files (*.*)|*.*||";

// GTK saves a name typed without extension as typed.
TEST(OutputFileDialog, NameTypedWithoutExtensionGetsTheSelectedFiltersOne)
{
    // With filter 1, report has no dot and becomes report.pdf. v1.2 report has one, so the text
    // after it, 2 report, is taken as its extension and nothing is added. A filter index of -1
    // keeps the one shown at the start, which is filter 0.
    const struct
    {
        const char* typed;
        int filterIndex;
        const char* saved;
        const char* ext;
        const char* why;
    } cases[] = {
        {"report", -1, "report.txt", "txt", "the filter the dialog opens with"},
        {"report", 1, "report.pdf", "pdf", "the filter the user switched to"},
        {"report", 2, "report", "", "All Files names no extension"},
        {"Report.PDF", -1, "Report.PDF", "pdf", "typed with an extension: kept as typed"},
        {"report.data", 1, "report.data", "data", "any extension is kept"},
        {"v1.2 report", 1, "v1.2 report", "2 report", "a dot in the name counts as an extension"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // A new folder for each case, so that no existing file can bring up the replace question,
        // for which no expectation is given.
        TempDir dir;
        wxString folder = dir.Path(), path, ext;
        FileDialogSeen seen;
        int result = 0;
        wxTEST_DIALOG(result = ztFileCommon::SelectOutputFile(nullptr, folder, kTwoKindsWildcard, path, ext, ""),
                      ExpectFileChosen(dir.File(c.typed), seen, wxID_OK, c.filterIndex));
        EXPECT_EQ(result, wxID_OK);
        EXPECT_EQ(path, dir.File(c.saved));
        EXPECT_EQ(ext, c.ext);
        EXPECT_EQ(folder, dir.Path());
    }
}

// The toolkit asked about the typed name only: an existing file under the
// completed name is asked about with the toolkit's question.
TEST(OutputFileDialog, CompletedNameOfAnExistingFileIsReplacedOnlyWhenTheUserSaysSo)
{
    TempDir dir;
    const wxString existing = dir.Write("report.pdf", "old");
    // All three start with values that differ from what a confirmed choice would give, so both an
    // unwanted change and a missing one are noticed.
    wxString folder = dir.File("elsewhere"), path = dir.File("before.pdf"), ext = "old";
    FileDialogSeen first, second;
    QuestionSeen question;
    int result = 0;

    // Declined: back to the dialog with the typed name and the filter, as
    // after the toolkit's own question; cancelled there, nothing changes.
    wxTEST_DIALOG(result = ztFileCommon::SelectOutputFile(nullptr, folder, kTwoKindsWildcard, path, ext, ""),
                  ExpectFileChosen(dir.File("report"), first, wxID_OK, 1),
                  ExpectReplaceQuestion(wxID_NO, question),
                  ExpectFileChosen("", second, wxID_CANCEL));
    EXPECT_EQ(result, wxID_CANCEL);
    // The name comes back as report, not as the completed report.pdf.
    EXPECT_EQ(second.presetName, "report");
    // The second dialog opens where the name was typed, although the caller's folder still says
    // elsewhere.
    EXPECT_EQ(second.directory, dir.Path());
    EXPECT_EQ(second.filterIndex, 1);
    EXPECT_EQ(path, dir.File("before.pdf"));
    EXPECT_EQ(ext, "old");
    EXPECT_EQ(folder, dir.File("elsewhere"));

    EXPECT_EQ(question.caption, "Warning");
    EXPECT_EQ(question.message, wxString::FromUTF8("A file named “report.pdf” already exists.  Do you want to replace it?"));
    // Only the last part of the folder's path is named, which GetFullName yields because the path
    // is read as if it ended in a file name.
    EXPECT_EQ(question.extendedMessage,
              wxString::FromUTF8("The file already exists in “") + wxFileName(dir.Path()).GetFullName() +
                  wxString::FromUTF8("”.  Replacing it will overwrite its contents."));
    // The underscore marks the next letter as the keyboard shortcut in a GTK label.
    EXPECT_EQ(question.yes, "_Replace");
    EXPECT_EQ(question.no, "_Cancel");
    EXPECT_EQ(question.style & (wxYES_NO | wxICON_QUESTION), wxYES_NO | wxICON_QUESTION);

    // The declined run left folder, path and ext alone, so this one starts from the same values
    // and differs only in the answer.
    wxTEST_DIALOG(result = ztFileCommon::SelectOutputFile(nullptr, folder, kTwoKindsWildcard, path, ext, ""),
                  ExpectFileChosen(dir.File("report"), first, wxID_OK, 1),
                  ExpectReplaceQuestion(wxID_YES, question));
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(path, existing);
    EXPECT_EQ(ext, "pdf");
    EXPECT_EQ(folder, dir.Path());
    EXPECT_EQ(ReadFileBytes(existing), "old") << "the chooser only names the file";
}

TEST(FolderDialog, ConfirmSetsTheFolderCancelKeepsIt)
{
    TempDir dir;
    const wxString chosen = dir.File("chosen");
    // Created for real, since the chosen folder is to be an existing one.
    ASSERT_TRUE(wxMkdir(chosen));

    wxString folder = dir.Path();
    int result = 0;
    wxTEST_DIALOG(result = ztFileCommon::SelectFolder(nullptr, folder, "Choose Output Folder...", false),
                  wxExpectModal<wxDirDialog>(chosen));
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(folder, chosen);

    // Starts from the folder confirmed above; after the cancel it must still be that one and not
    // dir.Path().
    wxTEST_DIALOG(result = ztFileCommon::SelectFolder(nullptr, folder, "Choose Output Folder...", true),
                  wxExpectModal<wxDirDialog>(dir.Path(), wxID_CANCEL));
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_EQ(folder, chosen);
}

TEST(FolderDialog, OpensInTheFolderOrInDocumentsWhenItIsMissing)
{
    // What the folder chooser was given, recorded before it is answered.
    struct ExpectFolderDialog : wxExpectModalBase<wxDirDialog, ExpectFolderDialog>
    {
        wxString* start;
        wxString* message;
        long* style;
        ExpectFolderDialog(wxString& s, wxString& m, long& st) : start(&s), message(&m), style(&st) {}
        int OnInvoked(wxDirDialog* dialog) const override
        {
            // The folder is fetched again in each round and stored through start, so the last
            // value read is what the test compares. It may be empty at first, while GTK is still
            // loading the folder.
            SpinEventsUntil([&] { return !(*start = ChooserFolder(dialog)).empty(); });
            *message = dialog->GetMessage();
            *style = dialog->GetWindowStyle();
            // Cancelled, so the caller's folder must come back exactly as given, even where the
            // chooser opened in another one.
            return wxID_CANCEL;
        }
    };

    TempDir dir;
    const struct
    {
        wxString folder, start;
        bool mustExist;
    } cases[] = {
        {dir.Path(), dir.Path(), true},
        {dir.File("missing"), wxStandardPaths::Get().GetAppDocumentsDir(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder.utf8_string());
        wxString folder = c.folder, start, message;
        long style = 0;
        wxTEST_DIALOG(ztFileCommon::SelectFolder(nullptr, folder, "Choose Output Folder...", c.mustExist),
                      ExpectFolderDialog(start, message, style));
        EXPECT_EQ(start, c.start);
        EXPECT_EQ(message, "Choose Output Folder...");
        // The style bit has to follow the last argument of SelectFolder in both directions.
        EXPECT_EQ((style & wxDD_DIR_MUST_EXIST) != 0, c.mustExist);
        EXPECT_EQ(folder, c.folder);
    }
}
