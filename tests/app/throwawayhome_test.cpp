// Every GUI test process points GTK at a home folder of its own under
// $TMPDIR, and removes it when the tests are done, whether they passed.
#include <tempdir.h>

#include <wx/dir.h>
#include <wx/utils.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

const char kChildVariable[] = "VANTRELL_HOME_CHECK_CHILD";

/// Runs this test program again with only `test` selected and TMPDIR set to
/// `temporary`; returns its exit status (-1 when it did not exit).
int RunSelfWithTemporaryFolder(const std::string& test, const wxString& temporary,
                               const char* childMode)
{
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string variable = *entry;
        if (variable.rfind("TMPDIR=", 0) != 0 && variable.rfind(kChildVariable, 0) != 0)
            environment.push_back(variable);
    }
    environment.push_back("TMPDIR=" + temporary.utf8_string());
    environment.push_back(std::string(kChildVariable) + "=" + childMode);
    std::vector<char*> envp;
    for (std::string& variable : environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);

    std::string program = "/proc/self/exe";
    std::string filter = "--gtest_filter=" + test;
    char* argv[] = {program.data(), filter.data(), nullptr};
    // Its report would read as this run's: the exit status says enough.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&quiet, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &quiet, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0)
        return -1;
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

TEST(ThrowAwayHome, UnderTheTemporaryFolderAndRemovedAfterPassingOrFailingTests)
{
    if (const char* mode = std::getenv(kChildVariable)) {
        const wxString home = wxGetenv("HOME");
        const wxString temporary = wxGetenv("TMPDIR");
        EXPECT_TRUE(home.StartsWith(temporary + "/vantrell-gui-home-")) << home;
        EXPECT_TRUE(wxDirExists(home));
        if (std::string(mode) == "fail")
            ADD_FAILURE() << "failing on purpose: the home folder must still go";
        return;
    }
    const std::string self =
        testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() +
        std::string(".") + testing::UnitTest::GetInstance()->current_test_info()->name();
    for (const char* mode : {"pass", "fail"}) {
        SCOPED_TRACE(mode);
        const TempDir temporary;
        EXPECT_EQ(RunSelfWithTemporaryFolder(self, temporary.Path(), mode),
                  std::string(mode) == "pass" ? 0 : 1);
        wxDir left(temporary.Path());
        wxString name;
        EXPECT_FALSE(left.GetFirst(&name)) << "left behind: " << name;
    }
}

}  // namespace
