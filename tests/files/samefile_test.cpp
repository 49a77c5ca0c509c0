// Whether two paths name one file, under every kind of second name.
#include "files/samefile.h"
#include "tempdir.h"

#include <gtest/gtest.h>

#include <wx/filefn.h>

#include <unistd.h>

namespace {

struct SameFileCase
{
    // Both names are relative to the test's temporary folder.
    const char* a;
    const char* b;
    bool same;
    const char* why;
};

TEST(IsSameFile, EveryKindOfSecondName)
{
    TempDir dir;
    dir.Write("a.jpg", "a");
    // Equal content must not count as the same file, so a comparison by bytes would fail on this
    // pair.
    dir.Write("b.jpg", "a");  // the same bytes in another file
    ASSERT_TRUE(wxMkdir(dir.File("sub")));
    ASSERT_EQ(0, link(dir.File("a.jpg").fn_str(), dir.File("hard.jpg").fn_str()));
    ASSERT_EQ(0, symlink(dir.File("a.jpg").fn_str(), dir.File("soft.jpg").fn_str()));
    // The link leads back to the folder that holds "sub", so "sub/up/a.jpg" reaches a.jpg through
    // a different folder path.
    ASSERT_EQ(0, symlink(dir.Path().fn_str(), dir.File("sub/up").fn_str()));

    // A missing file has no identity on disk to compare, so its path decides once the dots are
    // resolved: "sub/../none.jpg" is "none.jpg".
    const SameFileCase cases[] = {
        {"a.jpg", "a.jpg", true, "the same name"},
        {"a.jpg", "sub/.././a.jpg", true, "spelled with \".\" and \"..\""},
        {"a.jpg", "hard.jpg", true, "a hard link"},
        {"a.jpg", "soft.jpg", true, "a symbolic link"},
        {"a.jpg", "sub/up/a.jpg", true, "through a linked folder"},
        {"a.jpg", "b.jpg", false, "different files, equal bytes"},
        {"a.jpg", "A.JPG", false, "letter case counts"},
        {"none.jpg", "sub/../none.jpg", true, "a missing file, told by its path"},
        {"none.jpg", "other.jpg", false, "two missing files"},
        {"none.jpg", "a.jpg", false, "a missing and an existing file"},
    };
    for (const SameFileCase& c : cases) {
        SCOPED_TRACE(c.why);
        const wxString a = dir.File(c.a);
        const wxString b = dir.File(c.b);
        EXPECT_EQ(c.same, IsSameFile(a, b));
        // The answer must not depend on the order of the arguments, which matters most when only
        // one of the two files exists.
        EXPECT_EQ(c.same, IsSameFile(b, a));
    }
}

}  // namespace
