// EXECUTE on the real main window: every output type, the overwrite
// question, the save chooser, the progress dialog's Cancel, an output name
// that is no regular file, the messages gathered with loader threads ahead,
// and the final count.
#include "batchfixtures.h"
#include "mainframefixture.h"
#include "scriptedhost.h"

#include "batchrun/batchrun.h"
#include <csvreadback.h>
#include <fifowatch.h>
#include <logcapture.h>
#include <pdftools.h>
#include <photos.h>
#include <samples.h>
#include <tempdir.h>

#include <wx/checkbox.h>
#include <wx/filename.h>
#include <wx/progdlg.h>
#include <wx/radiobut.h>
#include <wx/timer.h>

#include <sys/stat.h>

#include <tuple>

namespace {

class MainFrameRun : public MainFrameFixture
{
protected:
    /// Inputs 0.jpg, 1.jpg, ... of these makes ("" for no Exif), chosen in the
    /// window; the output folder is a folder of its own.
    void ChoosePhotos(std::initializer_list<const char*> makes)
    {
        ChooseInputs(WritePhotos(m_in, makes));
        m_frame->m_outputFolder = m_out.Path();
    }

    const wxString& Input(size_t i) const { return m_frame->m_inputFiles[i]; }
    /// The per-image output of input i under its plain name.
    wxString OutputOf(size_t i) const
    {
        return m_out.File(wxFileName(Input(i)).GetFullName() + ".exifdata.txt");
    }
    wxString LastMessage() const { return m_log.Records().back().message; }

    LogCapture m_log;
    TempDir m_in;
    TempDir m_out;
};

TEST_F(MainFrameRun, SeparateTextFilesWithKeepDate)
{
    ChoosePhotos({"Alpha", "Beta", ""});
    const timespec modified{981173106, 123456789};
    for (size_t i = 0; i < 3; ++i)
        ASSERT_TRUE(SetFileTimes(Input(i), {915148800, 0}, modified));
    m_frame->m_keepDateCheck->SetValue(true);

    Click(wxID_OK);

    EXPECT_EQ((std::vector<wxString>{"0.jpg.exifdata.txt", "1.jpg.exifdata.txt"}),
              FileNamesIn(m_out.Path()));
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(SeparateFileBytes(Input(i)), ReadFileBytes(OutputOf(i)));
        EXPECT_EQ(modified.tv_sec, StatOf(OutputOf(i)).st_mtim.tv_sec);
        EXPECT_EQ(modified.tv_nsec, StatOf(OutputOf(i)).st_mtim.tv_nsec);
    }
    EXPECT_EQ("Error on input file: " + Input(2) + "\n", m_log.Errors().back());
    EXPECT_EQ(wxLOG_Message, m_log.Records().back().level);
    EXPECT_EQ("Extracted EXIF from 2 out of 3 files.\n", LastMessage());
}

TEST_F(MainFrameRun, SingleTextFileThroughTheSaveChooser)
{
    ChoosePhotos({"Alpha", "", "Gamma"});
    SelectType(m_frame->m_singleTextRadio);
    const wxString report = m_out.File("all.txt");

    wxTEST_DIALOG(Click(wxID_OK), ExpectOutputFile(report));

    EXPECT_EQ(SingleFileBytes(m_frame->m_inputFiles), ReadFileBytes(report));
    EXPECT_NE(std::string::npos, ReadFileBytes(report).find("Camera make          : Gamma"));
    EXPECT_EQ(m_out.Path(), m_frame->m_lastFolder);
    EXPECT_EQ("Extracted EXIF from 2 out of 3 files.\n", LastMessage());
}

TEST_F(MainFrameRun, PdfReportThroughTheSaveChooser)
{
    ChoosePhotos({"Alpha", "Beta", ""});
    SelectType(m_frame->m_singlePdfRadio);
    const wxString report = m_out.File("report.pdf");

    wxTEST_DIALOG(Click(wxID_OK), ExpectOutputFile(report));

    const std::string info = RunTool({"pdfinfo", report}).output;
    // The last input fails: it leaves no empty page behind.
    EXPECT_EQ("2", PdfInfoValue(info, "Pages")) << info;
    EXPECT_EQ("Vantrell v1.2", PdfInfoValue(info, "Author"));
    EXPECT_EQ(WithoutWhiteSpace(SummaryOf(Input(1)).utf8_string()),
              WithoutWhiteSpace(RunTool({"pdftotext", "-f", "2", "-l", "2", report, "-"}).output));
    EXPECT_EQ("Extracted EXIF from 2 out of 3 files.\n", LastMessage());
}

TEST_F(MainFrameRun, CsvSpreadsheetThroughTheSaveChooser)
{
    ChoosePhotos({"Alpha", "", "=Gamma"});
    SelectType(m_frame->m_singleCsvRadio);
    const wxString spreadsheet = m_out.File("photos.csv");

    FileChooserSeen chooser;
    wxTEST_DIALOG(Click(wxID_OK), ExpectOutputFile(spreadsheet).Recording(chooser));

    // The workbook first, the CSV second: here the name ends in .csv.
    EXPECT_EQ("Excel Workbook (*.xlsx)", chooser.wildcard.BeforeFirst('|'));
    EXPECT_EQ("CSV (*.csv)", chooser.wildcard.AfterFirst('|').AfterFirst('|').BeforeFirst('|'));

    const CsvReadBack read = ReadCsvWithPython(ReadFileBytes(spreadsheet));
    ASSERT_TRUE(read) << read.error;
    EXPECT_TRUE(read.byteOrderMark);
    ASSERT_EQ(3u, read.rows.size());
    EXPECT_EQ("Path", read.rows[0][0]);
    for (const auto& [row, input] : {std::pair{1, 0}, std::pair{2, 2}})
        EXPECT_EQ(ExpectedCsvTextCells(Input(input)),
                  std::vector<std::string>(read.rows[row].begin(), read.rows[row].begin() + 44));
    EXPECT_EQ("'=Gamma", read.rows[2][2]);
    EXPECT_EQ(m_out.Path(), m_frame->m_lastFolder);
    EXPECT_EQ("Extracted EXIF from 2 out of 3 files.\n", LastMessage());
}

// A name typed without extension gets the chosen filter's, which decides.
TEST_F(MainFrameRun, SpreadsheetFilterDecidesTheFormat)
{
    ChoosePhotos({"Alpha", "Beta"});
    SelectType(m_frame->m_singleCsvRadio);
    for (const auto& [filter, name, start] :
         {std::tuple{0, "photos.xlsx", std::string("PK\x03\x04", 4)},
          std::tuple{1, "photos.csv", kBom + "Path,"}}) {
        SCOPED_TRACE(name);
        wxTEST_DIALOG(Click(wxID_OK),
                      ExpectOutputFile(m_out.File("photos")).SelectingFilter(filter));
        EXPECT_EQ(0u, ReadFileBytes(m_out.File(name)).rfind(start, 0));
        EXPECT_EQ("Extracted EXIF from 2 out of 2 files.\n", LastMessage());
    }
}

TEST_F(MainFrameRun, CancelledSaveChooserProcessesNothing)
{
    ChoosePhotos({"Alpha", "Beta"});
    SelectType(m_frame->m_singleTextRadio);
    const wxString lastFolder = m_frame->m_lastFolder;

    wxTEST_DIALOG(Click(wxID_OK), ExpectOutputFile("", wxID_CANCEL));

    EXPECT_TRUE(FileNamesIn(m_out.Path()).empty());
    EXPECT_EQ(lastFolder, m_frame->m_lastFolder);
    // Nothing was run, so there is nothing to count.
    EXPECT_TRUE(m_log.Records().empty()) << LastMessage();
}

// The name typed in the save chooser of either single output, as a new user
// types it: without extension, with one, and completing to an existing file.
class SaveChooserName : public MainFrameRun, public testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        MainFrameRun::SetUp();
        ChoosePhotos({"Alpha", "Beta"});
        SelectType(IsPdf() ? m_frame->m_singlePdfRadio : m_frame->m_singleTextRadio);
    }

    bool IsPdf() const { return GetParam() == OUTPUT_SINGLE_PDF; }
    wxString WithExt(const wxString& name) const { return name + (IsPdf() ? ".pdf" : ".txt"); }
    /// Whether the file holds the output of a run over the two photos.
    bool HoldsTheRun(const wxString& path) const
    {
        if (!IsPdf())
            return ReadFileBytes(path) == SingleFileBytes(m_frame->m_inputFiles);
        return PdfInfoField(path, "Pages") == "2";
    }
};

TEST_P(SaveChooserName, TypedWithoutExtensionGetsTheOutputTypes)
{
    wxTEST_DIALOG(Click(wxID_OK), ExpectOutputFile(m_out.File("report")));

    EXPECT_EQ((std::vector<wxString>{WithExt("report")}), FileNamesIn(m_out.Path()));
    EXPECT_TRUE(HoldsTheRun(m_out.File(WithExt("report"))));
    EXPECT_EQ("Extracted EXIF from 2 out of 2 files.\n", LastMessage());
}

TEST_P(SaveChooserName, TypedWithAnExtensionIsKept)
{
    wxTEST_DIALOG(Click(wxID_OK), ExpectOutputFile(m_out.File("report.data")));

    EXPECT_EQ((std::vector<wxString>{"report.data"}), FileNamesIn(m_out.Path()));
    EXPECT_TRUE(HoldsTheRun(m_out.File("report.data")));
}

TEST_P(SaveChooserName, CompletedNameOfAnExistingFileIsReplacedOnlyAfterYes)
{
    const wxString existing = m_out.Write(WithExt("report"), "old");

    // No: back to the chooser, where another name is typed.
    wxTEST_DIALOG(Click(wxID_OK), ExpectOutputFile(m_out.File("report")),
                  wxExpectModal<wxMessageDialog>(wxNO), ExpectOutputFile(m_out.File("second")));
    EXPECT_EQ("old", ReadFileBytes(existing));
    EXPECT_TRUE(HoldsTheRun(m_out.File(WithExt("second"))));

    wxTEST_DIALOG(Click(wxID_OK), ExpectOutputFile(m_out.File("report")),
                  wxExpectModal<wxMessageDialog>(wxYES));
    EXPECT_TRUE(HoldsTheRun(existing));
    EXPECT_EQ("Extracted EXIF from 2 out of 2 files.\n", LastMessage());
}

INSTANTIATE_TEST_SUITE_P(SingleOutputs, SaveChooserName,
                         testing::Values(OUTPUT_SINGLE_TEXT, OUTPUT_SINGLE_PDF),
                         [](const testing::TestParamInfo<int>& info) {
                             return info.param == OUTPUT_SINGLE_PDF ? "Pdf" : "Text";
                         });

TEST_F(MainFrameRun, EachOverwriteAnswerAcrossExistingOutputs)
{
    ChoosePhotos({"P0", "P1", "P2", "P3", "P4"});
    for (size_t i = 0; i < 4; ++i)
        WriteFileBytes(OutputOf(i), "old");

    // Yes, then No, then KEEP ALL, which holds for 3.jpg without a question.
    wxTEST_DIALOG(Click(wxID_OK), ExpectOverwriteQuestion(OutputOf(0), wxID_YES),
                  ExpectOverwriteQuestion(OutputOf(1), wxID_CANCEL),
                  ExpectOverwriteQuestion(OutputOf(2), wxID_HELP));

    EXPECT_EQ(SeparateFileBytes(Input(0)), ReadFileBytes(OutputOf(0)));
    EXPECT_EQ("old", ReadFileBytes(OutputOf(1)));
    EXPECT_EQ("old", ReadFileBytes(OutputOf(2)));
    EXPECT_EQ(SeparateFileBytes(Input(2)), ReadFileBytes(m_out.File("2.jpg.exifdata(1).txt")));
    EXPECT_EQ(SeparateFileBytes(Input(3)), ReadFileBytes(m_out.File("3.jpg.exifdata(1).txt")));
    EXPECT_EQ(SeparateFileBytes(Input(4)), ReadFileBytes(OutputOf(4)));
    EXPECT_EQ("Extracted EXIF from 4 out of 5 files.\n", LastMessage());

    // The next run asks again; YES TO ALL then overwrites every existing output.
    wxTEST_DIALOG(Click(wxID_OK), ExpectOverwriteQuestion(OutputOf(0), wxID_NO));
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(SeparateFileBytes(Input(i)), ReadFileBytes(OutputOf(i)));
    EXPECT_EQ(7u, FileNamesIn(m_out.Path()).size());
    EXPECT_EQ("Extracted EXIF from 5 out of 5 files.\n", LastMessage());
}

TEST_F(MainFrameRun, SameRunCollisionGoesToNumberedVersionUnasked)
{
    ChooseInputs(
        Paths({m_in.Write("a b.jpg", PhotoOf("First")), m_in.Write("a_b.jpg", PhotoOf("Second"))}));
    m_frame->m_outputFolder = m_out.Path();

    Click(wxID_OK);

    EXPECT_EQ(SeparateFileBytes(Input(0)), ReadFileBytes(m_out.File("a_b.jpg.exifdata.txt")));
    EXPECT_EQ(SeparateFileBytes(Input(1)), ReadFileBytes(m_out.File("a_b.jpg.exifdata(1).txt")));
    EXPECT_EQ("Extracted EXIF from 2 out of 2 files.\n", LastMessage());
}

// The window's run used to wait there for a reader, past any Cancel.
TEST_F(MainFrameRun, FifoAtAnOutputNameIsRefusedWithoutWaiting)
{
    ChoosePhotos({"Alpha", "Beta"});
    ASSERT_EQ(0, mkfifo(OutputOf(0).fn_str(), 0644));
    FifoWatch fifo(OutputOf(0), FifoWatch::Reader::OnlyIfStuck);

    Click(wxID_OK);

    EXPECT_EQ("", fifo.Stop());
    EXPECT_EQ((std::vector<wxString>{"Error - not a regular file:\n" + OutputOf(0),
                                     "Error on output file: " + OutputOf(0) + "\n"}),
              m_log.Errors());
    EXPECT_EQ(SeparateFileBytes(Input(1)), ReadFileBytes(OutputOf(1)));
    EXPECT_EQ("Extracted EXIF from 1 out of 2 files.\n", LastMessage());
}

TEST_F(MainFrameRun, OutputThatIsAnInputStopsTheRun)
{
    const wxString photo = m_in.Write("photo.jpg", PhotoOf("Alpha"));
    const wxString notes = m_in.Write("photo.jpg.exifdata.txt", "my notes");
    ChooseInputs(Paths({photo, notes}));
    Click(MainFrame::ID_USE_INPUT_FOLDER);

    Click(wxID_OK);

    EXPECT_EQ("my notes", ReadFileBytes(notes));
    EXPECT_EQ("Error: Cannot directly overwrite the input file while processing.\n"
              "Please choose another Output Folder.\n",
              m_log.Errors().back());
    EXPECT_EQ("Extracted EXIF from 0 out of 2 files.\n", LastMessage());
}

/// Presses the progress dialog's Cancel when it fires, which is only while
/// the dialog processes events: inside an update, between two images. Tries
/// again shortly if the dialog is not up yet.
class CancelProgress : public wxTimer
{
public:
    explicit CancelProgress(const wxString& outputFolder) : m_outputFolder(outputFolder) {}

    bool pressed = false;
    int writtenBefore = -1;  ///< the images done when Cancel was pressed

    void Notify() override
    {
        for (wxWindow* window : wxTopLevelWindows) {
            auto* progress = dynamic_cast<wxGenericProgressDialog*>(window);
            wxWindow* cancel = progress ? progress->FindWindow(wxID_CANCEL) : nullptr;
            if (!cancel)
                continue;
            writtenBefore = static_cast<int>(FileNamesIn(m_outputFolder).size());
            wxCommandEvent press(wxEVT_BUTTON, wxID_CANCEL);
            press.SetEventObject(cancel);
            cancel->GetEventHandler()->ProcessEvent(press);
            pressed = true;
            return;
        }
        StartOnce(1);
    }

private:
    wxString m_outputFolder;
};

// The dialog is updated about every 50 ms, so a click is seen at the next
// update at the latest, within one interval; the run then ends after the
// image about to start, and the count says what was written.
TEST_F(MainFrameRun, CancelledProgressFinishesAndCountsTheImageInHandAtTheNextUpdate)
{
    constexpr int kInputs = 2000;  // a run of well over one update interval
    wxArrayString inputs;
    for (int i = 0; i < kInputs; ++i)
        inputs.push_back(m_in.Write(wxString::Format("%04d.jpg", i), PhotoOf(std::to_string(i))));
    ChooseInputs(inputs);
    m_frame->m_outputFolder = m_out.Path();
    CancelProgress cancel(m_out.Path());
    cancel.StartOnce(1);

    Click(wxID_OK);

    ASSERT_TRUE(cancel.pressed);
    ASSERT_LT(cancel.writtenBefore, kInputs - 1) << "the click was seen only at the last image";
    // The images up to the one in hand when Cancel was pressed, all of them complete.
    const std::vector<wxString> written = FileNamesIn(m_out.Path());
    const int done = static_cast<int>(written.size());
    EXPECT_EQ(cancel.writtenBefore + 1, done);
    for (int i = 0; i < done; ++i) {
        EXPECT_EQ(wxString::Format("%04d.jpg.exifdata.txt", i), written[i]);
        EXPECT_EQ(SeparateFileBytes(inputs[i]), ReadFileBytes(m_out.File(written[i])));
    }
    EXPECT_EQ(wxString::Format("Extracted EXIF from %d out of %d files.\n", done, kInputs) +
                  "The run was cancelled; the outputs written so far are in " + m_out.Path() + "\n",
              LastMessage());
}

// EXECUTE loads ahead in one loader thread per core; the messages it gathers
// are those of a run in its own thread, in the same order.
TEST_F(MainFrameRun, MixedBatchGathersTheMessagesOfARunInItsOwnThread)
{
    ChooseInputs(WriteMixedBatch(m_in.Path(), 240, SampleFiles()));
    TempDir ownThreadOut;
    BatchSettings settings;
    settings.inputFiles = m_frame->m_inputFiles;
    settings.outputFolder = ownThreadOut.Path();
    settings.jobs = 1;
    ScriptedHost host;
    BatchRun(settings, host).Execute();
    const std::vector<CapturedLog> expected = m_log.Records();
    m_log.Clear();
    m_frame->m_outputFolder = m_out.Path();

    Click(wxID_OK);

    ASSERT_EQ(expected.size(), m_log.Records().size());
    ASSERT_GT(expected.size(), 10u) << "the batch has failures to report";
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(expected[i].level, m_log.Records()[i].level) << i;
        EXPECT_EQ(expected[i].message, m_log.Records()[i].message) << i;
    }
    EXPECT_TRUE(FileContentsIn(ownThreadOut.Path()) == FileContentsIn(m_out.Path()));
}

TEST_F(MainFrameRun, EverySamplePhotoAsSeparateTextFiles)
{
    REQUIRE_SAMPLES();
    const wxArrayString samples = SampleFiles();
    ChooseInputs(samples);
    m_frame->m_outputFolder = m_out.Path();

    Click(wxID_OK);

    const std::multiset<std::string> expected = ExpectedSeparateFiles(m_frame->m_inputFiles);
    EXPECT_TRUE(expected == FileContentsIn(m_out.Path()));
    EXPECT_EQ(wxString::Format("Extracted EXIF from %zu out of %zu files.\n", expected.size(),
                               samples.size()),
              LastMessage());
}

}  // namespace
