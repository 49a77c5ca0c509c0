/*
 * Runs the current test a second time in a child process without root's rights and returns its
 * output and exit code. The parent prepares program, arguments and environment, then forks; the
 * child redirects its output into a pipe, drops to nobody if the parent is root, and executes the
 * test binary. There IsUnprivilegedChild finds the marker variable and tells the test which side
 * it is on. The parent reads the pipe until it ends or a minute has passed, and only then collects
 * the exit status. When the child cannot be set up, skipReason says why.
 */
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

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstring>
#include <cstdlib>
#include <fstream>
#include <sstream>

extern char** environ;

namespace {
const char kChildMarker[] = "VANTRELL_UNPRIVILEGED_CHILD";

std::string CurrentTestFilter()
{
    // Null outside a running test, so this may only be called from a test body.
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    return std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
}

// Files the child reads that may lie where only root may go: the display's
// authority file, and the leak checker's suppressions inside a clone in a
// private folder. The child gets readable copies, removed with this object.
class ReadableCopies
{
public:
    ReadableCopies() = default;
    ReadableCopies(const ReadableCopies&) = delete;
    ReadableCopies& operator=(const ReadableCopies&) = delete;
    ~ReadableCopies()
    {
        // Runs when RunCurrentTestUnprivileged returns, after the child has ended and no longer
        // needs the copies.
        for (const std::string& path : m_paths)
            unlink(path.c_str());
    }

    /// The environment entry for the child: a file it names is replaced by
    /// a readable copy; unchanged when there is none or it cannot be made.
    std::string ForChild(const std::string& entry)
    {
        static const std::string xauthority = "XAUTHORITY=";
        if (entry.rfind(xauthority, 0) == 0)
            return xauthority + CopyOr(entry.substr(xauthority.size()));
        if (entry.rfind("LSAN_OPTIONS=", 0) == 0) {
            // Options are separated by ':' or blanks.
            static const std::string key = "suppressions=";
            const size_t at = entry.find(key);
            // Accepts the key only as a whole option name, not as the tail of a longer one. The
            // index is valid because the entry begins with LSAN_OPTIONS=.
            if (at == std::string::npos || !std::strchr("=: ", entry[at - 1]))
                return entry;
            // In LSAN_OPTIONS=suppressions=/a/b:verbosity=1 the key is at 13, the path runs from
            // 26 to 30, and the rest is kept. Without a separator the path reaches to the end.
            const size_t start = at + key.size();
            const size_t end = std::min(entry.find_first_of(": ", start), entry.size());
            return entry.substr(0, start) + CopyOr(entry.substr(start, end - start)) + entry.substr(end);
        }
        return entry;
    }

private:
    std::string CopyOr(const std::string& original)
    {
        char copyPath[] = "/tmp/vantrell-child-file-XXXXXX";
        const int fd = mkstemp(copyPath);
        if (fd < 0)
            return original;
        // Noted before the copying, so a copy that fails is removed too.
        m_paths.push_back(copyPath);
        std::ifstream in(original, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        const std::string content = bytes.str();
        const bool written =
            in && write(fd, content.data(), content.size()) == static_cast<ssize_t>(content.size());
        // mkstemp creates the file for its owner alone.
        fchmod(fd, 0644);
        close(fd);
        return written ? copyPath : original;
    }

    std::vector<std::string> m_paths;
};

std::string ReadUntilEndOrTimeout(int fd, pid_t child)
{
    std::string output;
    // One deadline for the whole run; steady output does not extend it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    char buffer[4096];
    while (true) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd pfd{fd, POLLIN, 0};
        // The time left is tested first because poll takes a negative timeout as waiting forever.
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
    // readlink writes no terminating zero, so one byte is kept free for it.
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
    ReadableCopies copies;
    std::vector<std::string> envStrings;
    for (char** entry = environ; *entry; ++entry)
        envStrings.push_back(copies.ForChild(*entry));
    envStrings.push_back(std::string(kChildMarker) + "=1");
    for (const auto& [name, value] : extraEnv)
        envStrings.push_back(name + "=" + value);
    // Filled only once envStrings is complete, as a growing vector could move the strings these
    // pointers refer to.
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
        // The user id goes last: without root the process could no longer change its groups.
        if (nobody && (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0))
            _exit(125);
        if (chdir("/tmp") != 0)
            _exit(126);
        program.Exec(argv, envp.data());
        // Reached only if Exec fails. _exit skips the exit handlers and buffers inherited from the
        // parent.
        _exit(127);
    }
    // While the parent held a write end, its reading would never see the end of the output.
    close(pipeFds[1]);
    if (child < 0) {
        close(pipeFds[0]);
        run.skipReason = "cannot fork";
    } else {
        run.output = ReadUntilEndOrTimeout(pipeFds[0], child);
        close(pipeFds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        // A child ended by a signal, such as the timeout's SIGKILL, gives -1.
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return run;
}
