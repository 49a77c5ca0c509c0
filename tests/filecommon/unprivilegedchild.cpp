#include "unprivilegedchild.h"

#include "asnobody.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>

extern char** environ;

namespace {
const char kChildMarker[] = "VANTRELL_UNPRIVILEGED_CHILD";

std::string CurrentTestFilter()
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    return std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
}

// The display's authority file usually lies in a folder only root may read:
// the child gets a readable copy.
std::string ReadableXAuthorityCopy()
{
    const char* original = getenv("XAUTHORITY");
    if (!original)
        return {};
    char copyPath[] = "/tmp/vantrell-xauth-XXXXXX";
    const int fd = mkstemp(copyPath);
    if (fd < 0)
        return {};
    std::ifstream in(original, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string content = bytes.str();
    const bool written = write(fd, content.data(), content.size()) == static_cast<ssize_t>(content.size());
    fchmod(fd, 0644);
    close(fd);
    if (!written) {
        unlink(copyPath);
        return {};
    }
    return copyPath;
}

std::string ReadUntilEndOrTimeout(int fd, pid_t child)
{
    std::string output;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    char buffer[4096];
    while (true) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd pfd{fd, POLLIN, 0};
        if (left.count() <= 0 || poll(&pfd, 1, static_cast<int>(left.count())) <= 0) {
            kill(child, SIGKILL);
            output += "\n(child killed after a minute)\n";
            break;
        }
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0)
            break;
        output.append(buffer, static_cast<size_t>(n));
    }
    return output;
}
}  // namespace

bool IsUnprivilegedChild()
{
    return getenv(kChildMarker) != nullptr;
}

ChildRun RunCurrentTestUnprivileged(const std::vector<std::pair<std::string, std::string>>& extraEnv)
{
    ChildRun run;
    const passwd* nobody = nullptr;
    if (geteuid() == 0) {
        nobody = getpwnam("nobody");
        if (!nobody) {
            run.skipReason = "running as root and there is no user 'nobody' to drop to";
            return run;
        }
    }
    char self[PATH_MAX];
    const ssize_t selfLength = readlink("/proc/self/exe", self, sizeof self - 1);
    if (selfLength <= 0) {
        run.skipReason = "cannot find this test binary through /proc/self/exe";
        return run;
    }
    self[selfLength] = '\0';
    const StartableProgram program(self);
    if (!program) {
        run.skipReason = std::string("cannot open this test binary: ") + self;
        return run;
    }

    // Everything the child needs is prepared here: between fork and exec only
    // async-signal-safe calls are allowed.
    const std::string xauthority = ReadableXAuthorityCopy();
    std::vector<std::string> envStrings;
    for (char** entry = environ; *entry; ++entry)
        if (std::string(*entry).rfind("XAUTHORITY=", 0) != 0)
            envStrings.push_back(*entry);
    envStrings.push_back(std::string(kChildMarker) + "=1");
    if (!xauthority.empty())
        envStrings.push_back("XAUTHORITY=" + xauthority);
    for (const auto& [name, value] : extraEnv)
        envStrings.push_back(name + "=" + value);
    std::vector<char*> envp;
    for (std::string& entry : envStrings)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string filter = CurrentTestFilter();
    char* argv[] = {self, filter.data(), nullptr};
    const uid_t uid = nobody ? nobody->pw_uid : 0;
    const gid_t gid = nobody ? nobody->pw_gid : 0;

    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        run.skipReason = "cannot create a pipe";
        return run;
    }
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        dup2(pipeFds[1], STDERR_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        if (nobody && (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0))
            _exit(125);
        if (chdir("/tmp") != 0)
            _exit(126);
        program.Exec(argv, envp.data());
        _exit(127);
    }
    close(pipeFds[1]);
    if (child < 0) {
        close(pipeFds[0]);
        run.skipReason = "cannot fork";
    } else {
        run.output = ReadUntilEndOrTimeout(pipeFds[0], child);
        close(pipeFds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    if (!xauthority.empty())
        unlink(xauthority.c_str());
    return run;
}
