/*
 * Checks how a free file name is picked by putting a number in brackets before the last extension.
 * Each test fills a temporary folder with entries and then asks for a name through the fixture's
 * Numbered, which also checks that the folder part stays the same and that a failure leaves the
 * name untouched. Picking creates nothing, so a test must make the entry itself before the next
 * number is given.
 */
#include "files/numberedname.h"
#include "tempdir.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {
class NumberedName : public testing::Test
{
protected:
    void Touch(const wxString& name) { ASSERT_TRUE(WriteFileBytes(m_dir.File(name), "x")); }

    // The name PickFreeNumberedName gives to name, or "(none)" when it fails.
    wxString Numbered(const wxString& name)
    {
        wxFileName fileName(m_dir.File(name));
        // PickFreeNumberedName changes its argument in place, so a copy is needed to compare with
        // after a failure.
        const wxFileName before = fileName;
        if (!PickFreeNumberedName(fileName)) {
            EXPECT_EQ(fileName, before) << "a failure must leave the name unchanged";
            return "(none)";
        }
        EXPECT_EQ(fileName.GetPath(), m_dir.Path());
        return fileName.GetFullName();
    }

    TempDir m_dir;
};
}  // namespace

TEST_F(NumberedName, AFreeNameIsKeptAsItIs)
{
    EXPECT_EQ(Numbered("a.txt"), "a.txt");
}

TEST_F(NumberedName, TheNumberGoesBeforeTheLastExtension)
{
    Touch("IMG_0001.jpg.exifdata.txt");
    EXPECT_EQ(Numbered("IMG_0001.jpg.exifdata.txt"), "IMG_0001.jpg.exifdata(1).txt");
    Touch("README");
    EXPECT_EQ(Numbered("README"), "README(1)");
}

// The search starts at 1 each time and fills gaps: with a.txt and a(2).txt present it gives 1, and
// once that is taken it gives 3.
TEST_F(NumberedName, TakesTheFirstFreeNumberBuiltFromTheOriginalName)
{
    Touch("a.txt");
    Touch("a(2).txt");
    EXPECT_EQ(Numbered("a.txt"), "a(1).txt") << "a(1) is free although a(2) exists";
    Touch("a(1).txt");
    EXPECT_EQ(Numbered("a.txt"), "a(3).txt");
    EXPECT_EQ(Numbered("a(1).txt"), "a(1)(1).txt")
        << "a name that holds a number is a name like any";
}

TEST_F(NumberedName, FailsWhenAllNineThousandNineHundredNinetyNineAreTaken)
{
    Touch("a.txt");
    for (int number = 1; number <= 9999; ++number)
        Touch(wxString::Format("a(%d).txt", number));
    EXPECT_EQ(Numbered("a.txt"), "(none)");

    // Freeing only the last number shows that 9999 itself is still tried.
    ASSERT_TRUE(wxRemoveFile(m_dir.File("a(9999).txt")));
    EXPECT_EQ(Numbered("a.txt"), "a(9999).txt");
}

// Writing under a name that holds a link would write through the link, so
// every kind of entry counts as taken, not only regular files.
TEST_F(NumberedName, AnyEntryCountsAsTaken)
{
    Touch("a.txt");
    // The target does not exist, so a test that follows links would report this name as free.
    ASSERT_EQ(0, symlink(m_dir.File("nowhere/x").fn_str(), m_dir.File("a(1).txt").fn_str()));
    ASSERT_EQ(0, mkfifo(m_dir.File("a(2).txt").fn_str(), 0644));
    ASSERT_TRUE(wxMkdir(m_dir.File("a(3).txt")));
    EXPECT_EQ(Numbered("a.txt"), "a(4).txt");
    EXPECT_EQ(Numbered("a(1).txt"), "a(1)(1).txt") << "a link that leads nowhere is there";
}
