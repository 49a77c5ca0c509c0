/*
 * Runs the input file, output file and folder choosers with no person at the screen and checks
 * what they return and what they leave in the caller's variables. The fixture tests swap the
 * multi-select dialog for a function that gives a set answer, which isolates the handling of the
 * list and the folder. The other tests let the real dialogs open inside wxTEST_DIALOG, where
 * expectation objects answer them and record title, start folder, style and filters for later
 * checks. Path, extension and folder are both input and output, so many tests start them with
 * marker values that would show an unwanted change.
 */
#include "asnobody.h"
#include "dialogexpectations.h"
#include "files_ui/choosers.h"
#include "logcapture.h"
#include "tempdir.h"

#include <wx/filename.h>
#include <wx/stdpaths.h>

#include <sys/stat.h>

#include <iterator>

namespace {
// Description and pattern alternate between the bars, so JPEG is filter 0 and All Files is filter
// 1; the tests below select filters by these indexes.
const wxString kPhotoWildcard =
    "JPEG Files (*.jpg,*.jpeg, *.mpo)|*.jpg;*.jpeg;*.mpo|All Files (*.*)|*.*||";

// Stands in for the multi-select dialog: answers with a fixed list and
// records what it was asked.
struct FakePrompt
{
    // The prompt is installed as a plain function and has no object to keep data in, so its answer
    // and its records are static. They outlive a test, which is why Select sets the answer and the
    // list again before each call.
    static inline int answer = wxID_OK;
    static inline wxArrayString chosen;
    static inline wxString title, startFolder, wildcard;

    static int Prompt(wxWindow*, const wxString& promptTitle, const wxString& promptStart,
                      const wxString& promptWildcard, wxArrayString& paths)
    {
        title = promptTitle;
        startFolder = promptStart;
        wildcard = promptWildcard;
        // The list is handed over whatever the answer is; emptying it after a cancel is left to
        // SelectInputFiles.
        paths = chosen;
        return answer;
    }
};

class InputChooser : public testing::Test
{
protected:
    // SetInputFilesPrompt returns the prompt it replaces. TearDown puts that one back, otherwise
    // the InputFilesDialog tests in the same process would get the fake instead of a real dialog.
    void SetUp() override { m_previous = SetInputFilesPrompt(FakePrompt::Prompt); }
    void TearDown() override { SetInputFilesPrompt(m_previous); }

    // Sets up the fake's answer, then calls the chooser on the fixture's folder and list. m_folder
    // is not reset here, so a second call in one test starts with the folder the first one left.
    int Select(int answer, std::initializer_list<wxString> chosen, bool sort = true,
               const wxString& title = "")
    {
        FakePrompt::answer = answer;
        FakePrompt::chosen = wxArrayString();
        for (const wxString& path : chosen)
            FakePrompt::chosen.push_back(path);
        m_paths = wxArrayString();
        // A stale entry shows whether the chooser clears the list: a cancelled call must end with
        // it empty, and a confirmed one must hold just the chosen files.
        m_paths.push_back("left over from before");
        return SelectInputFiles(nullptr, m_folder, kPhotoWildcard, &m_paths, title, sort);
    }

    TempDir m_dir;
    wxString m_folder;
    wxArrayString m_paths;
    InputFilesPrompt m_previous = nullptr;
};
}  // namespace

TEST_F(InputChooser, SortsByCharacterCodeAndTakesTheFolderOfTheFirstFile)
{
    // Neither "gone" nor "deeper" exists, so the search for a start folder has to climb two levels
    // to reach the test folder.
    m_folder = m_dir.File("gone/deeper");
    // These files are never created: the chooser works on the names alone, and the folder it
    // reports need not exist either.
    const wxString a = m_dir.File("photos/a.jpg"), B = m_dir.File("photos/B.jpg");

    // Given as a, B and expected back as B, a, because "B" has code 66 and "a" has code 97.
    EXPECT_EQ(Select(wxID_OK, {a, B}), wxID_OK);
    EXPECT_EQ(FakePrompt::title, "Select Input Files...");
    EXPECT_EQ(FakePrompt::startFolder, m_dir.Path()) << "opens in the nearest existing folder";
    EXPECT_EQ(FakePrompt::wildcard, kPhotoWildcard);
    ASSERT_EQ(m_paths.size(), 2u);
    EXPECT_EQ(m_paths[0], B) << "upper case sorts before lower case";
    EXPECT_EQ(m_paths[1], a);
    EXPECT_EQ(m_folder, m_dir.File("photos"));

    // Sorting would put "second/B.jpg" first, since "s" comes before "x", so the unchanged order
    // proves that the flag is respected. The "x/.." part stays in the returned path and is removed
    // from the folder only.
    EXPECT_EQ(Select(wxID_OK, {m_dir.File("x/../second/a.jpg"), m_dir.File("second/B.jpg")}, false,
                     "Pick"),
              wxID_OK);
    EXPECT_EQ(FakePrompt::title, "Pick");
    ASSERT_EQ(m_paths.size(), 2u);
    EXPECT_EQ(m_paths[0], m_dir.File("x/../second/a.jpg"))
        << "without sort the order is the dialog's";
    EXPECT_EQ(m_folder, m_dir.File("second")) << "the folder is normalized";
}

TEST_F(InputChooser, CancelOrNoFileLeavesAnEmptyListAndTheFolderAlone)
{
    m_folder = m_dir.Path();
    EXPECT_EQ(Select(wxID_CANCEL, {}), wxID_CANCEL);
    EXPECT_TRUE(m_paths.empty());
    EXPECT_EQ(m_folder, m_dir.Path());

    // An OK without files is turned into a cancel, so a caller that receives wxID_OK can rely on a
    // first path being there.
    EXPECT_EQ(Select(wxID_OK, {}), wxID_CANCEL) << "confirmed without any file";
    EXPECT_TRUE(m_paths.empty());
    EXPECT_EQ(m_folder, m_dir.Path());
}

TEST(InputFilesDialog, ChoosesAFileWithFiltersThatIgnoreLetterCase)
{
    TempDir dir;
    const wxString photo = dir.Write("IMG_0001.JPG", "x");
    wxString folder = dir.File("missing");
    wxArrayString paths;
    FileChooserSeen seen;
    int result = 0;
    // The macro runs its first argument while the expectations after it answer the dialogs in the
    // order they open. The result is assigned to a variable declared outside so that it can be
    // checked afterwards.
    wxTEST_DIALOG(result = SelectInputFiles(nullptr, folder, kPhotoWildcard, &paths, "", true),
                  ExpectFileChooser(photo).Recording(seen));

    EXPECT_EQ(seen.title, "Select Input Files...");
    EXPECT_EQ(seen.directory, dir.Path());
    // The mask limits the comparison to the flags that matter here, so other style bits may be set
    // without failing the test.
    EXPECT_EQ(seen.style & (wxFD_OPEN | wxFD_FILE_MUST_EXIST | wxFD_MULTIPLE),
              wxFD_OPEN | wxFD_FILE_MUST_EXIST | wxFD_MULTIPLE);
    EXPECT_EQ(seen.filterIndex, 0);
    // The patterns are written in lower case, yet "c.Jpeg" and "d.MPO" are listed, so matching
    // ignores case for mixed spellings as well as for all capitals.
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
    TempDir dir;
    wxString folder = dir.Path();
    wxArrayString paths;
    FileChooserSeen seen;
    wxTEST_DIALOG(SelectInputFiles(nullptr, folder, kPhotoWildcard, &paths, "", true),
                  ExpectFileChooser("", wxID_CANCEL).SelectingFilter(1).Recording(seen));

    // Each letter of a pattern becomes a pair, "*.jpg" turning into "*.[jJ][pP][gG]", while the
    // descriptions keep their text, including the "*.*" in parentheses.
    EXPECT_EQ(seen.wildcard.utf8_string(),
              "JPEG Files (*.jpg,*.jpeg, *.mpo)|*.[jJ][pP][gG];*.[jJ][pP][eE][gG];*.[mM][pP][oO]|"
              "All Files (*.*)|*||");
    EXPECT_EQ(seen.listed, std::vector<wxString>(std::begin(kProbeNames), std::end(kProbeNames)));
}

TEST(OutputFileDialog, ConfirmedNewFileSetsPathLowerCaseExtensionAndFolder)
{
    TempDir dir;
    // Mixed case separates the two outputs: the path must keep "Report.PDF" as chosen, while the
    // extension comes back as "pdf".
    const wxString report = dir.File("Report.PDF");
    wxString folder = dir.File("missing"), path, ext;
    FileChooserSeen seen;
    LogCapture log;
    int result = 0;
    wxTEST_DIALOG(result =
                      SelectOutputFile(nullptr, folder, "PDF Files (*.pdf)|*.pdf||", path, ext, ""),
                  ExpectFileChooser(report).Recording(seen));

    EXPECT_EQ(seen.title, "Select Output File Name...");
    EXPECT_EQ(seen.directory, dir.Path());
    EXPECT_EQ(seen.presetName, "");
    EXPECT_EQ(seen.style & (wxFD_SAVE | wxFD_OVERWRITE_PROMPT), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    EXPECT_EQ(seen.filterIndex, 0);

    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(path, report);
    EXPECT_EQ(ext, "pdf");
    EXPECT_EQ(folder, dir.Path());
    EXPECT_TRUE(log.Errors().empty());
}

TEST(OutputFileDialog, CancelChangesNothingAndThePresetNameKeepsDollarSigns)
{
    TempDir dir;
    // The dialog must be given just the last part of this path, with "$HOME" left as plain text.
    // After the cancel the caller's path must still hold the "x/.." spelling, so it may not be
    // normalized on the way.
    const wxString preset = dir.File("x/../Trip $HOME.txt");
    wxString folder = dir.Path(), path = preset, ext = "old";
    FileChooserSeen seen;
    int result = 0;
    wxTEST_DIALOG(result = SelectOutputFile(nullptr, folder, "Text Files (*.txt)|*.txt||", path,
                                            ext, "Output File Name..."),
                  ExpectFileChooser("", wxID_CANCEL).Recording(seen));

    EXPECT_EQ(seen.title, "Output File Name...");
    EXPECT_EQ(seen.presetName, "Trip $HOME.txt");
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_EQ(path, preset);
    EXPECT_EQ(ext, "old");
    EXPECT_EQ(folder, dir.Path());
}

// A user who may not write the chosen file gets the write check's message;
// the choice is reported back but the folder stays as it was. Shown in a
// child process as "nobody": root may write any file.
TEST(OutputFileDialog, RefusedFileLeavesTheFolderUnchanged)
{
    // The test body runs in two processes. The parent skips this branch, prepares the file and
    // starts the child; the child enters here, does the checks on the dialog and returns before
    // the parent's part.
    if (IsUnprivilegedChild()) {
        const wxString refused = wxGetenv("VANTRELL_REFUSED_FILE");
        // This folder differs from the one holding the file, so taking over the chosen file's
        // folder despite the refusal would be noticed.
        const wxString startFolder = wxFileName(refused).GetPath() + "/elsewhere";
        wxString folder = startFolder, path, ext;
        FileChooserSeen seen;
        LogCapture log;
        int result = 0;
        wxTEST_DIALOG(
            result = SelectOutputFile(nullptr, folder, "Text Files (*.txt)|*.txt||", path, ext, ""),
            ExpectFileChooser(refused).Recording(seen));
        // Path and extension are filled in even though the result is a cancel, so callers must go
        // by the result and not by whether the path is empty.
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
    // Mode 0755 lets another user reach the file through the folder. Mode 0444 on the file then
    // denies writing even to its owner, which matters when the tests do not run as root and the
    // child keeps the same user.
    ASSERT_EQ(chmod(dir.Path().utf8_string().c_str(), 0755), 0);
    ASSERT_EQ(chmod(refused.utf8_string().c_str(), 0444), 0);
    const ChildRun run =
        RunCurrentTestUnprivileged({{"VANTRELL_REFUSED_FILE", refused.utf8_string()}});
    // This has to come before the exit code check: a child that could not be run leaves the code
    // at -1, which would count as a failure instead of a skip.
    if (!run.skipReason.empty())
        GTEST_SKIP() << run.skipReason;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // Exit code 0 is not enough, because a run that selected no test or skipped it also ends with
    // 0. This line shows that one test really ran and passed.
    EXPECT_NE(run.output.find("[  PASSED  ] 1 test."), std::string::npos) << run.output;
    EXPECT_EQ(ReadFileBytes(refused), "old content");
}

// Text is filter 0, PDF is 1 and All Files is 2, matching the filterIndex values in the tests
// below.
const wxString kTwoKindsWildcard =
    "Text Files (*.txt)|*.txt|PDF Files (*.pdf)|*.pdf|All Files (*.*)|*.*||";

// GTK saves a name typed without extension as typed.
TEST(OutputFileDialog, NameTypedWithoutExtensionGetsTheSelectedFiltersOne)
{
    // A filterIndex of -1 leaves the filter as the dialog opened it. With "report" and filter 1
    // the name has no dot, so ".pdf" is added; in "v1.2 report" the text after the last dot, "2
    // report", already counts as an extension and nothing is added.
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
        // A new folder for each case keeps the completed names free; an existing "report.pdf"
        // would bring up a question that the single expectation below does not answer.
        TempDir dir;
        wxString folder = dir.Path(), path, ext;
        FileChooserSeen seen;
        int result = 0;
        wxTEST_DIALOG(
            result = SelectOutputFile(nullptr, folder, kTwoKindsWildcard, path, ext, ""),
            ExpectFileChooser(dir.File(c.typed)).SelectingFilter(c.filterIndex).Recording(seen));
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
    // None of these values matches what a confirmed choice would give, so each shows separately
    // that declining and then cancelling changes nothing.
    wxString folder = dir.File("elsewhere"), path = dir.File("before.pdf"), ext = "old";
    FileChooserSeen first, second;
    QuestionSeen question;
    int result = 0;

    // Declined: back to the dialog with the typed name and the filter, as
    // after the toolkit's own question; cancelled there, nothing changes.
    wxTEST_DIALOG(result = SelectOutputFile(nullptr, folder, kTwoKindsWildcard, path, ext, ""),
                  ExpectFileChooser(dir.File("report")).SelectingFilter(1).Recording(first),
                  ExpectQuestion(wxID_NO).Recording(question),
                  ExpectFileChooser("", wxID_CANCEL).Recording(second));
    EXPECT_EQ(result, wxID_CANCEL);
    // The dialog reopens with the name as typed, not "report.pdf", so switching to another filter
    // can still give it a different extension.
    EXPECT_EQ(second.presetName, "report");
    EXPECT_EQ(second.directory, dir.Path());
    EXPECT_EQ(second.filterIndex, 1);
    EXPECT_EQ(path, dir.File("before.pdf"));
    EXPECT_EQ(ext, "old");
    EXPECT_EQ(folder, dir.File("elsewhere"));

    EXPECT_EQ(question.caption, "Warning");
    // The question names the completed "report.pdf", the file that would be replaced, rather than
    // the typed "report". The extended text below gives just the last part of the folder's path.
    EXPECT_EQ(question.message,
              wxString::FromUTF8(
                  "A file named “report.pdf” already exists.  Do you want to replace it?"));
    EXPECT_EQ(question.extendedMessage,
              wxString::FromUTF8("The file already exists in “") +
                  wxFileName(dir.Path()).GetFullName() +
                  wxString::FromUTF8("”.  Replacing it will overwrite its contents."));
    EXPECT_EQ(question.yes, "_Replace");
    EXPECT_EQ(question.no, "_Cancel");
    EXPECT_EQ(question.style & (wxYES_NO | wxICON_QUESTION), wxYES_NO | wxICON_QUESTION);

    // The declined run left path, extension and folder untouched, so they serve again as the
    // starting values. After a yes no second file dialog is expected.
    wxTEST_DIALOG(result = SelectOutputFile(nullptr, folder, kTwoKindsWildcard, path, ext, ""),
                  ExpectFileChooser(dir.File("report")).SelectingFilter(1).Recording(first),
                  ExpectQuestion(wxID_YES).Recording(question));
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
    ASSERT_TRUE(wxMkdir(chosen));

    wxString folder = dir.Path();
    int result = 0;
    wxTEST_DIALOG(result = SelectFolder(nullptr, folder, "Choose Output Folder...", false),
                  ExpectFolderChooser(chosen));
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(folder, chosen);

    // The cancelled dialog is set up with a different folder, so a chooser that took the selection
    // without looking at the answer would change the variable.
    wxTEST_DIALOG(result = SelectFolder(nullptr, folder, "Choose Output Folder...", true),
                  ExpectFolderChooser(dir.Path(), wxID_CANCEL));
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_EQ(folder, chosen);
}

TEST(FolderDialog, OpensInTheFolderOrInDocumentsWhenItIsMissing)
{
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
        wxString folder = c.folder;
        FolderChooserSeen seen;
        wxTEST_DIALOG(SelectFolder(nullptr, folder, "Choose Output Folder...", c.mustExist),
                      ExpectFolderChooser("", wxID_CANCEL).Recording(seen));
        EXPECT_EQ(seen.startFolder, c.start);
        EXPECT_EQ(seen.title, "Choose Output Folder...");
        EXPECT_EQ((seen.style & wxDD_DIR_MUST_EXIST) != 0, c.mustExist);
        // Opening somewhere else must not leak into the caller's variable: after a cancel it still
        // names the missing folder.
        EXPECT_EQ(folder, c.folder);
    }
}
