// Write checks and file messages. Refusals are shown as the unprivileged
// user "nobody", since root may write anything.
#include "asnobody.h"
#include "files/filechecks.h"
#include "files/filemessages.h"
#include "logcapture.h"
#include "tempdir.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

/// The check's result and its error messages, as one comparable text.
std::string CheckOutcome(const wxString& path)
{
    // The capture must exist before the check runs, because the errors are read from it
    // afterwards.
    LogCapture capture;
    // An empty path becomes a default-constructed wxFileName, which holds no name at all and so
    // takes the invalid-name branch.
    const bool ok = CanWriteFile(path.empty() ? wxFileName() : wxFileName(path));
    std::string outcome = ok ? "true" : "false";
    // Every message adds its own "|" part, so a check that passes but still logs an error gives
    // "true|..." and does not equal the plain "true" the tests expect.
    for (const wxString& error : capture.Errors())
        outcome += "|" + error.utf8_string();
    return outcome;
}

// Builds what CheckOutcome gives for a refusal with exactly one message: the message line, then
// the path on a line of its own. With an empty path the text ends in two line feeds.
std::string Refused(const std::string& message, const wxString& path)
{
    return "false|" + message + "\n" + path.utf8_string() + "\n";
}

/// A temporary folder that "nobody" may enter and write into.
class SharedFolder : public testing::Test
{
protected:
    // The user nobody falls under the "others" bits, so these must grant search and write access,
    // or every check inside would fail because of the folder.
    void SetUp() override { ASSERT_TRUE(SetMode(m_dir.Path().utf8_string(), 0777)); }

    // The content is written before the mode is set, since a mode such as 0444 would stop an
    // ordinary user from opening the file for writing. EXPECT_TRUE is used because the ASSERT
    // macros need a function that returns void.
    wxString Create(const wxString& name, unsigned mode)
    {
        const wxString path = m_dir.Write(name, "old content");
        EXPECT_TRUE(SetMode(path.utf8_string(), mode));
        return path;
    }

    TempDir m_dir;
};

TEST(CanWriteFile, InvalidNameAndMissingFolder)
{
    EXPECT_EQ(CheckOutcome(""), Refused("Error - invalid filename:", ""));
    TempDir dir;
    const wxString inMissing = dir.File("missing/out.txt");
    EXPECT_EQ(CheckOutcome(inMissing), Refused("Error - folder does not exist:", inMissing));
}

TEST(CanWriteFile, WritableCasesPassWithoutChangingAnything)
{
    TempDir dir;
    const wxString fresh = dir.File("new.txt");
    const wxString existing = dir.Write("old.txt", "keep");
    EXPECT_EQ(CheckOutcome(fresh), "true");
    EXPECT_EQ(CheckOutcome(existing), "true");
    EXPECT_EQ(CheckOutcome(dir.Path()), "true");  // a folder is no regular file
    // The check must not leave a file behind when it finds that a new one could be created, nor
    // cut an existing one to zero length.
    EXPECT_FALSE(wxFileName::Exists(fresh));
    EXPECT_EQ(ReadFileBytes(existing), "keep");
}

TEST_F(SharedFolder, RefusalsAsAnUnprivilegedUser)
{
    const wxString readOnly = Create("readonly.txt", 0444);
    // Mode 0644 lets only the owner write, so this file is refused because of who asks, while
    // readonly.txt has no write bit for anyone.
    const wxString othersFile = Create("root.txt", 0644);
    const wxString writable = Create("writable.txt", 0666);
    const wxString lockedFolder = m_dir.File("locked");
    ASSERT_TRUE(wxFileName::Mkdir(lockedFolder, 0555));
    const wxString inLockedFolder = lockedFolder + "/out.txt";
    const wxString fresh = m_dir.File("fresh.txt");

    // All outcomes come back as one string, with "\n#" between them. A refusal already ends in a
    // line feed, so an empty line stands before the next "#".
    const std::optional<std::string> outcome = RunUnprivileged([&] {
        return CheckOutcome(readOnly) + "\n#" + CheckOutcome(othersFile) + "\n#" +
               CheckOutcome(writable) + "\n#" + CheckOutcome(inLockedFolder) + "\n#" +
               CheckOutcome(fresh);
    });
    // Without a value nothing was judged, so the test is skipped rather than failed. GTEST_SKIP
    // returns from the test at once.
    if (!outcome)
        GTEST_SKIP() << "cannot run a child process as the user nobody on this machine";
    const std::string inUse = "Error - File is in use, or you do not have write permission:";
    EXPECT_EQ(*outcome, Refused(inUse, readOnly) + "\n#" + Refused(inUse, othersFile) +
                            "\n#true\n#" +
                            Refused("Error - no write permission on this folder:", inLockedFolder) +
                            "\n#true");
    EXPECT_EQ(ReadFileBytes(readOnly), "old content");
    EXPECT_FALSE(wxFileName::Exists(fresh));
}

// A link to a file is written where it ends: that file and its folder are
// judged, whatever the link's own folder allows.
TEST_F(SharedFolder, LinksAreJudgedWhereTheyEnd)
{
    const wxString lockedFolder = m_dir.File("locked");
    // The folder starts out writable so that the file and the links can be made in it; it is
    // locked only once they are in place.
    ASSERT_TRUE(wxFileName::Mkdir(lockedFolder, 0777));
    const wxString writable = Create("writable.txt", 0666);
    const wxString keptInLocked = Create("locked/kept.txt", 0666);
    const wxString toWritable = lockedFolder + "/to-writable.txt";
    const wxString dangling = lockedFolder + "/dangling.txt";
    const wxString toLocked = m_dir.File("to-locked.txt");
    ASSERT_EQ(0, symlink(writable.fn_str(), toWritable.fn_str()));
    // A relative target is resolved from the link's own folder: locked/../new.txt is new.txt in
    // the shared folder, which may be written although the link's folder may not.
    ASSERT_EQ(0, symlink("../new.txt", dangling.fn_str()));
    ASSERT_EQ(0, symlink("locked/kept.txt", toLocked.fn_str()));
    ASSERT_TRUE(SetMode(lockedFolder.utf8_string(), 0555));

    const std::optional<std::string> outcome = RunUnprivileged([&] {
        return CheckOutcome(toWritable) + "\n#" + CheckOutcome(dangling) + "\n#" +
               CheckOutcome(toLocked);
    });
    // The write bit is given back before the skip below can return, because an ordinary user could
    // not delete the entries of a 0555 folder during clean-up.
    ASSERT_TRUE(SetMode(lockedFolder.utf8_string(), 0755));
    if (!outcome)
        GTEST_SKIP() << "cannot run a child process as the user nobody on this machine";
    // The last case is refused although kept.txt itself has mode 0666: its folder decides. The
    // message names the file the link leads to, not the link.
    EXPECT_EQ(*outcome, "true\n#true\n#" +
                            Refused("Error - no write permission on this folder:", keptInLocked));
    EXPECT_FALSE(wxFileName::Exists(m_dir.File("new.txt")));
}

// The "%s" in the second name must come out unchanged, which shows that a name is never used as a
// format string. These messages have no line feed after the name, unlike those of the write
// checks.
TEST(FileMessages, ExactTexts)
{
    LogCapture capture;
    LogOpenFailed("");
    LogFileNotFound("/photos/a%sb.jpg");
    // This has to be an ASSERT, since the next lines index the list.
    ASSERT_EQ(capture.Errors().size(), 2u);
    EXPECT_EQ(capture.Errors()[0], "Error - Failed to open file:\n");
    EXPECT_EQ(capture.Errors()[1], "Error - File not found:\n/photos/a%sb.jpg");
}

}  // namespace
