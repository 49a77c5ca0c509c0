// Every sample photo through each output type: the count is the number of
// files that load, and the outputs hold exactly their blocks.
#include "batchfixtures.h"
#include "scriptedhost.h"

#include "batchrun/batchrun.h"
#include <csvreadback.h>
#include <logcapture.h>
#include <pdftools.h>
#include <samples.h>
#include <tempdir.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class SamplesRun : public testing::Test
{
protected:
    void SetUp() override
    {
        REQUIRE_SAMPLES();
        m_inputs = SampleFiles();
        for (const wxString& input : m_inputs)
            m_loads.push_back(Loads(input));
        m_loaded = static_cast<int>(std::count(m_loads.begin(), m_loads.end(), true));
        ASSERT_GT(m_loaded, 0);
        ASSERT_LT(m_loaded, static_cast<int>(m_inputs.size())) << "the samples include failures";
    }

    BatchResult Run(int outputType, ScriptedHost& host)
    {
        BatchSettings settings;
        settings.inputFiles = m_inputs;
        settings.outputType = outputType;
        settings.outputFolder = m_out.Path();
        settings.creator = "Vantrell v1.2";
        LogCapture log;
        BatchResult result = BatchRun(settings, host).Execute();
        EXPECT_EQ(wxString::Format("Extracted EXIF from %d out of %zu files.\n", m_loaded,
                                   m_inputs.size()),
                  log.Records().back().message);
        return result;
    }

    wxArrayString m_inputs;
    std::vector<bool> m_loads;
    int m_loaded = 0;
    TempDir m_out;
};

TEST_F(SamplesRun, SeparateTextFiles)
{
    ScriptedHost host;
    EXPECT_EQ(m_loaded, Run(OUTPUT_SEPARATE_TEXT, host).extracted);
    EXPECT_EQ(0, host.Questions());
    // Names can collide across sample folders: compare every file written.
    EXPECT_TRUE(ExpectedSeparateFiles(m_inputs) == FileContentsIn(m_out.Path()));
}

TEST_F(SamplesRun, SingleTextFile)
{
    ScriptedHost host;
    host.chosenFile = m_out.File("all.txt");
    host.chosenFolder = m_out.Path();
    EXPECT_EQ(m_loaded, Run(OUTPUT_SINGLE_TEXT, host).extracted);
    EXPECT_TRUE(SingleFileBytes(m_inputs) == ReadFileBytes(m_out.File("all.txt")));
}

TEST_F(SamplesRun, PdfReport)
{
    ScriptedHost host;
    host.chosenFile = m_out.File("report.pdf");
    host.chosenFolder = m_out.Path();
    EXPECT_EQ(m_loaded, Run(OUTPUT_SINGLE_PDF, host).extracted);
    // One page per loaded image, whichever inputs fail.
    const std::string info = RunTool({"pdfinfo", m_out.File("report.pdf")}).output;
    EXPECT_EQ(std::to_string(m_loaded), PdfInfoValue(info, "Pages")) << info;
}

TEST_F(SamplesRun, CsvSpreadsheet)
{
    ScriptedHost host;
    host.chosenFile = m_out.File("photos.csv");
    host.chosenFolder = m_out.Path();
    EXPECT_EQ(m_loaded, Run(OUTPUT_SINGLE_CSV, host).extracted);

    const CsvReadBack read = ReadCsvWithPython(ReadFileBytes(m_out.File("photos.csv")));
    ASSERT_TRUE(read) << read.error;
    ASSERT_EQ(static_cast<size_t>(m_loaded) + 1, read.rows.size());
    size_t row = 1;
    for (size_t i = 0; i < m_inputs.size(); ++i) {
        if (!m_loads[i])
            continue;
        const std::vector<std::string>& cells = read.rows[row++];
        SCOPED_TRACE(m_inputs[i].utf8_string());
        ASSERT_EQ(51u, cells.size());
        EXPECT_EQ(ExpectedCsvTextCells(m_inputs[i]),
                  std::vector<std::string>(cells.begin(), cells.begin() + 44));
    }

    // The plain numbers of photos with and without a position, as exiftool reads them.
    struct Numbers
    {
        const char* sample;
        std::vector<std::string> numbers;  ///< latitude to focal length
    };
    const Numbers expected[] = {
        {"exiftool/GoPro.jpg",  // north and west, below sea level
         {"40.658419", "-73.993354", "-3.983", "0.00083", "2.8", "100", "3"}},
        {"ianare/Kodak_CX7530.jpg",  // south and east, no altitude, no ISO
         {"-0.3713", "36.056417", "", "0.004", "4.6", "", "16.8"}},
        {"exiftool/Casio2.jpg", {"", "", "", "0.0125", "3.9", "", "12.2"}},  // no GPS
        // An altitude reference without altitude, a latitude of one rational;
        // an exposure of 2^32-1 s, shown in exponential form in the summary.
        {"pillow/exif_gps.jpg", {"", "", "", "4294967295", "", "", ""}},
    };
    for (const Numbers& photo : expected) {
        const std::string path = SamplePath(photo.sample).utf8_string();
        const auto found = std::find_if(read.rows.begin(), read.rows.end(),
                                        [&](const auto& cells) { return cells[0] == path; });
        ASSERT_NE(found, read.rows.end()) << photo.sample;
        EXPECT_EQ(photo.numbers, std::vector<std::string>(found->begin() + 44, found->end()))
            << photo.sample;
    }
}

}  // namespace
