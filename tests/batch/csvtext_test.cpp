// The spreadsheet's pieces that know nothing of photos: quoting by RFC 4180,
// the formula guard and plain numbers.
#include "csvtext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(CsvText, FieldsQuotedOnlyWhereRfc4180NeedsIt)
{
    struct Case
    {
        std::vector<std::string> fields;
        std::string row;
    };
    const Case cases[] = {
        {{"plain", "", " spaced "}, "plain,, spaced \r\n"},
        {{"Canon, Inc.", "x"}, "\"Canon, Inc.\",x\r\n"},
        {{"EOS \"5D\""}, "\"EOS \"\"5D\"\"\"\r\n"},
        {{"\""}, "\"\"\"\"\r\n"},
        {{"two\nlines", "cr\rhere", "both\r\n"}, "\"two\nlines\",\"cr\rhere\",\"both\r\n\"\r\n"},
        {{"it's"}, "it's\r\n"},  // an apostrophe is no reason to quote
    };
    for (const Case& c : cases) {
        std::string out = "before\r\n";
        AppendCsvRow(out, c.fields);
        EXPECT_EQ(out, "before\r\n" + c.row);
    }
}

TEST(CsvText, FormulaGuardForEachLeadingCharacter)
{
    for (const std::string lead : {"=", "+", "-", "@", "\t", "\r"}) {
        SCOPED_TRACE(lead);
        EXPECT_EQ(FormulaSafe(lead), "'" + lead);
        EXPECT_EQ(FormulaSafe(lead + "HYPERLINK(\"http://x\")"),
                  "'" + lead + "HYPERLINK(\"http://x\")");
        EXPECT_EQ(FormulaSafe(lead + "1"), "'" + lead + "1");  // whatever follows
        // A spreadsheet that trims spaces on import sees the formula too.
        EXPECT_EQ(FormulaSafe("   " + lead + "1+1"), "'   " + lead + "1+1");
        EXPECT_EQ(FormulaSafe(" " + lead), "' " + lead);
    }
    // Anything else, even where it follows the first character, stays.
    for (const std::string text :
         {"", "   ", "Canon", " Canon =1", "'=1", "\n=1", "1+1", "a-b", "\xC3\xA9=1"})
        EXPECT_EQ(FormulaSafe(text), text);
}

TEST(CsvText, PlainNumbersFixedWithAtMostSixDecimals)
{
    struct Case
    {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {2.8, "2.8"},
        {400, "400"},
        {-33.86800000001, "-33.868"},
        {1.0 / 3.0, "0.333333"},
        {1.0 / 8000, "0.000125"},  // the summary shows 1/8000 s
        {0.0005, "0.0005"},        // the summary shows 5.000000e-04
        {0.0000004, "0"},          // below the sixth decimal
        {-0.0000004, "0"},
        {0.0000006, "0.000001"},
        {4294967295.0, "4294967295"},  // the summary shows 4.294967e+09
        {1e20, "100000000000000000000"},
        {std::numeric_limits<double>::max(), nullptr},
        {std::numeric_limits<double>::infinity(), ""},
        {std::nan(""), ""},
    };
    for (const Case& c : cases) {
        const std::string text = PlainNumber(c.value);
        if (c.text)
            EXPECT_EQ(text, c.text) << c.value;
        else  // the largest double, digit for digit, without an exponent
            EXPECT_EQ(text.size(), 309u) << text;
        EXPECT_EQ(text.find_first_of("eE,"), std::string::npos) << text;
    }
}

}  // namespace
