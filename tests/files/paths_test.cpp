/*
 * Checks the search for a folder that exists and the normalizing of paths. The folder search
 * climbs from a path to its nearest existing parent and falls back to the documents folder when
 * the path is empty or relative, or when only the root is left. The normalizing functions are
 * compared with fixed examples first and then with wxFileName's own result for paths that need
 * little or no change. Relative paths are resolved against the current folder, so the expected
 * values are built from it while the test runs.
 */
#include "files/paths.h"
#include "tempdir.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

namespace {
wxString Documents()
{
    return wxStandardPaths::Get().GetAppDocumentsDir();
}
}  // namespace

TEST(FindExistingFolder, WalksUpToTheNearestExistingFolderOrFallsBackToDocuments)
{
    TempDir dir;
    const wxString deleted = dir.File("deleted");
    // Making the folder and removing it again gives a path that is surely missing below a parent
    // that surely exists.
    ASSERT_TRUE(wxMkdir(deleted));
    ASSERT_TRUE(wxRmdir(deleted));
    const wxString file = dir.Write("photo.jpg", "x");
    // A top-level folder that cannot exist: its name is the unique temp folder's.
    const wxString missingTop = "/" + wxFileName(dir.Path()).GetFullName() + "-missing";
    // The rows for this path hold only if nothing exists between it and the root, so the test
    // stops here otherwise.
    ASSERT_FALSE(wxDirExists(missingTop));

    const struct
    {
        wxString path, expected;
        const char* why;
    } cases[] = {
        {"", Documents(), "empty text"},
        {"relative/folder", Documents(), "relative path"},
        {".", Documents(), "relative even though it exists"},
        {"~", Documents(), "'~' is a name, not the home folder"},
        {"/", Documents(), "the root itself"},
        {missingTop + "/a/b", Documents(), "only the root exists above it"},
        {dir.Path(), dir.Path(), "existing folder"},
        {dir.Path() + "/", dir.Path() + "/", "existing folder keeps its trailing separator"},
        {dir.Path() + "/./", dir.Path() + "/./", "existing folder comes back exactly as given"},
        {deleted, dir.Path(), "deleted folder"},
        {deleted + "/deeper/still/", dir.Path(), "several missing levels"},
        {file, dir.Path(), "a file is no folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.why) + ": '" + c.path.utf8_string() + "'");
        // A folder that exists comes back as the same text, "/./" included. Only a result found by
        // climbing loses its trailing separator: "deleted/deeper/still/" passes three missing
        // levels and ends at the temporary folder.
        EXPECT_EQ(FindExistingFolder(c.path), c.expected);
    }
}

TEST(NormalizedPath, ResolvesDotsAndMakesAbsoluteButNeverExpandsNames)
{
    ASSERT_TRUE(wxGetEnv("HOME", nullptr)) << "the test needs $HOME set to show it is not expanded";
    // Relative rows expect this folder in front: "sub/x.jpg" gives the folder cwd + "/sub", and
    // "~/x.jpg" gives cwd + "/~", as '~' is an ordinary name.
    const wxString cwd = wxGetCwd();
    const struct
    {
        wxString path, folder, fullName, ext;
    } cases[] = {
        {"/a/b/../c/./Report.PDF", "/a/c", "Report.PDF", "PDF"},
        {"/a.jpg", "/", "a.jpg", "jpg"},
        {"/a/archive.tar.gz", "/a", "archive.tar.gz", "gz"},
        {"/a/no-extension", "/a", "no-extension", ""},
        {"sub/x.jpg", cwd + "/sub", "x.jpg", "jpg"},
        {"/photos/Trip $HOME.jpg", "/photos", "Trip $HOME.jpg", "jpg"},
        {"/photos/$HOME/x.jpg", "/photos/$HOME", "x.jpg", "jpg"},
        {"~/x.jpg", cwd + "/~", "x.jpg", "jpg"},
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("'" + c.path.utf8_string() + "'");
        // An empty path must stay empty; making it absolute would turn it into the current folder.
        EXPECT_EQ(NormalizedPath(c.path),
                  c.path.empty() ? wxString() : wxFileName(c.folder, c.fullName).GetFullPath());
        EXPECT_EQ(NormalizedFolder(c.path), c.folder);
        EXPECT_EQ(NormalizedFullName(c.path), c.fullName);
        // The extension comes without its dot, keeps its letter case and is only the last one:
        // "archive.tar.gz" gives "gz".
        EXPECT_EQ(NormalizedExt(c.path), c.ext);
    }
}

TEST(NormalizedPath, AgreesWithTheToolkitOnPathsNormalAlreadyAndNearlySo)
{
    // Absolute paths on either side of the line between those given back as
    // they are and those the toolkit has to normalize.
    const wxString paths[] = {
        "/a/b.jpg", "/a/.hidden", "/a/..b",   "/a/b..",          "/a/...",  "/a/.../b", "/a/x.",
        "/a/~b",    "/~",         "/a/$HOME", "/a/b c",          "/a\\b/c", "/a//b",    "/a/b/",
        "/a/./b",   "/a/../b",    "/a/.",     "/a/..",           "/..",     "/.",       "/",
        "//a",      "/a/b/./",    "/a/.b/.",  "/a/b/../../../c",
    };
    for (const wxString& path : paths) {
        SCOPED_TRACE("'" + path.utf8_string() + "'");
        wxFileName expected(path);
        // These two flags resolve dots and make the path absolute. The flags that expand variables
        // or '~' are left out, so "/a/$HOME" and "/a/~b" keep their names.
        ASSERT_TRUE(expected.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE));
        EXPECT_EQ(NormalizedPath(path), expected.GetFullPath());
        EXPECT_EQ(NormalizedFullName(path), expected.GetFullName());
    }
}
