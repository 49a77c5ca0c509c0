// An existing output the user may not write is reported and skipped without
// a question; the run goes on. Shown as an unprivileged user (CI runs as root).
#include "batchfixtures.h"
#include "scriptedhost.h"

#include "batchrun/batchrun.h"
#include <asnobody.h>
#include <logcapture.h>
#include <tempdir.h>

#include <gtest/gtest.h>

namespace {

TEST(UnwritableExistingOutput, IsSkippedWithoutQuestionAndTheRunGoesOn)
{
    TempDir in, out;
    // The other user needs read and search rights on the inputs (0755), and write rights on the
    // output folder (0777) so that b's new text file can be created there.
    ASSERT_TRUE(SetMode(in.Path().utf8_string(), 0755));
    ASSERT_TRUE(SetMode(out.Path().utf8_string(), 0777));
    BatchSettings settings;
    settings.inputFiles =
        Paths({in.Write("a.jpg", PhotoOf("Alpha")), in.Write("b.jpg", PhotoOf("Beta"))});
    settings.outputFolder = out.Path();
    const wxString locked = out.Write("a.jpg.exifdata.txt", "old");
    // Mode 0444 takes write permission from the owner as well, while the folder around the file
    // stays writable, so only this one output is blocked.
    ASSERT_TRUE(SetMode(locked.utf8_string(), 0444));

    // Counts and logged errors come back as one string, so the expectations further down compare a
    // single value.
    const std::optional<std::string> report = RunUnprivileged([&] {
        LogCapture log;
        ScriptedHost host;
        const BatchResult result = BatchRun(settings, host).Execute();
        std::string text = "extracted " + std::to_string(result.extracted) + ", questions " +
                           std::to_string(host.Questions()) + "\n";
        for (const wxString& error : log.Errors())
            text += error.utf8_string();
        return text;
    });
    if (!report)
        GTEST_SKIP() << "cannot run as an unprivileged user on this machine";

    // Two inputs, one extracted: a.jpg is skipped with an error naming its locked output, and
    // b.jpg still goes through.
    EXPECT_EQ("extracted 1, questions 0\n"
              "Error - File is in use, or you do not have write permission:\n" +
                  locked.utf8_string() + "\n",
              *report);
    // The skipped output must keep its former content, neither emptied nor partly overwritten.
    EXPECT_EQ("old", ReadFileBytes(locked));
    EXPECT_EQ(SeparateFileBytes(settings.inputFiles[1]),
              ReadFileBytes(out.File("b.jpg.exifdata.txt")));
}

}  // namespace
