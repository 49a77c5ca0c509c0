/*
 * Fixes the exact wording of the overwrite question, where the path and the KEEP ALL hint are
 * optional parts around one constant sentence.
 */
#include "files/overwritequestion.h"

#include <gtest/gtest.h>

TEST(OverwriteQuestionText, NamesTheFileAndOffersKeepAllAfterAnEmptyLine)
{
    EXPECT_EQ(OverwriteQuestionText("/out/a.txt", false),
              "File already exists:\n\n/out/a.txt\n\nDo you want to Overwrite the file?\n");
    EXPECT_EQ(OverwriteQuestionText("/out/a.txt", true),
              "File already exists:\n\n/out/a.txt\n\nDo you want to Overwrite the file?\n"
              "\nSelect KEEP ALL to save new files as numbered versions.\n");
}

// The escape byte 0x1B becomes the four visible characters \033, so a name cannot send commands to
// a terminal that shows the question.
TEST(OverwriteQuestionText, ShowsControlCharactersOfTheNameEscaped)
{
    EXPECT_EQ(OverwriteQuestionText("/out/\x1B[2Ja.txt", false),
              "File already exists:\n\n/out/\\033[2Ja.txt\n\nDo you want to Overwrite the file?\n");
}

TEST(OverwriteQuestionText, WithoutANameEndsTheFirstSentenceWithAnExclamationMark)
{
    // With no name, the colon and the path's paragraph are dropped together.
    EXPECT_EQ(OverwriteQuestionText("", false),
              "File already exists!\n\nDo you want to Overwrite the file?\n");
}
