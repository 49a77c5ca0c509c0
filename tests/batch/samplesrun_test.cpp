// Every sample photo through each output type: the count is the number of
// files that load, and the outputs hold exactly their blocks.
#include "batchfixtures.h"
#include "scriptedhost.h"

#include <batchrun.h>
#include <logcapture.h>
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
    // One page per loaded image, plus the empty one left when the last fails.
    const int pages = m_loaded + (m_loads.back() ? 0 : 1);
    const std::string info =
        CommandOutput("pdfinfo '" + m_out.File("report.pdf").utf8_string() + "'");
    EXPECT_EQ(std::to_string(pages), PdfInfoValue(info, "Pages")) << info;
}

}  // namespace
