/*
 * Runs test code without root's rights. Both routes look up the account, make a pipe, fork, drop
 * rights in the child, gather its text from the pipe and then reap it. One calls a function in the
 * forked child; the other prepares arguments, environment and an open descriptor of the running
 * binary, then executes it anew. The parent closes its write end before reading, because end of
 * file comes only once every copy of that end is closed.
 */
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
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

extern char** environ;

namespace {

/// The identity a child drops to, looked up before the fork.
struct Account
{
    uid_t uid;
    gid_t gid;
};

std::optional<Account> Nobody()
{
    const passwd* nobody = getpwnam("nobody");
    return nobody ? std::optional<Account>(Account{nobody->pw_uid, nobody->pw_gid}) : std::nullopt;
}

/// Async-signal-safe: called in a forked child.
bool DropTo(const Account& account)
{
    // Groups go first and the user last: once setuid has given root away, the other two calls
    // would be refused. The chain stops at the first failure, so true means that all three took
    // effect.
    return setgroups(0, nullptr) == 0 && setgid(account.gid) == 0 && setuid(account.uid) == 0;
}

void WriteAll(int fd, const std::string& text)
{
    // write may take only part of the text: if 5000 of 8000 bytes go out, done is 5000 and the
    // next call offers the remaining 3000.
    for (size_t done = 0; done < text.size();) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n <= 0)
            return;
        done += static_cast<size_t>(n);
    }
}

const char kChildMarker[] = "VANTRELL_UNPRIVILEGED_CHILD";

std::string CurrentTestFilter()
{
    // Needs a running test, since GoogleTest gives a null pointer outside one.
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
        // Runs in the parent only: the child leaves through exec or _exit, and neither runs
        // destructors.
        for (const std::string& path : m_paths)
            unlink(path.c_str());
    }

    /// The environment entry for the child: a file it names is replaced by
    /// a readable copy; unchanged when there is none or it cannot be made.
    std::string ForChild(const std::string& entry)
    {
        static const std::string xauthority = "XAUTHORITY=";
        // rfind with position 0 can match only at the start, so this is a prefix test.
        if (entry.rfind(xauthority, 0) == 0)
            return xauthority + CopyOr(entry.substr(xauthority.size()));
        if (entry.rfind("LSAN_OPTIONS=", 0) == 0) {
            // Options are separated by ':' or blanks.
            static const std::string key = "suppressions=";
            const size_t at = entry.find(key);
            // The prefix is 13 characters long, so at is at least 13 and at - 1 stays inside the
            // entry. '=' is accepted because the option may directly follow the variable's name.
            if (at == std::string::npos || !std::strchr("=: ", entry[at - 1]))
                return entry;
            const size_t start = at + key.size();
            // The last option has no separator after it, so npos is cut to the entry's size. In
            // "LSAN_OPTIONS=suppressions=/a/b:x=1" start is 26 and end is 30: "/a/b" is replaced
            // and ":x=1" kept.
            const size_t end = std::min(entry.find_first_of(": ", start), entry.size());
            return entry.substr(0, start) + CopyOr(entry.substr(start, end - start)) +
                   entry.substr(end);
        }
        return entry;
    }

private:
    std::string CopyOr(const std::string& original)
    {
        // An array rather than a literal, as mkstemp writes the chosen name over the X's.
        char copyPath[] = "/tmp/vantrell-child-file-XXXXXX";
        const int fd = mkstemp(copyPath);
        if (fd < 0)
            return original;
        // Noted before the copying, so that a copy that fails halfway is removed too.
        m_paths.push_back(copyPath);
        std::ifstream in(original, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        const std::string content = bytes.str();
        // An original that cannot be opened leaves the stream failed, and the child then gets the
        // original path. An empty file counts as copied: 0 bytes written equals size 0.
        const bool written =
            in && write(fd, content.data(), content.size()) == static_cast<ssize_t>(content.size());
        // mkstemp creates the file for its owner alone; the child runs as another user and needs
        // the read bits.
        fchmod(fd, 0644);
        close(fd);
        return written ? copyPath : original;
    }

    std::vector<std::string> m_paths;
};

std::string ReadUntilEndOrTimeout(int fd, pid_t child)
{
    std::string output;
    // Fixed once, outside the loop, so a child that keeps printing cannot extend its time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    char buffer[4096];
    while (true) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd pfd{fd, POLLIN, 0};
        // A closed pipe also wakes poll; the read below then returns 0 and ends the loop.
        if (left.count() <= 0 || poll(&pfd, 1, static_cast<int>(left.count())) <= 0) {
            // Only ends the child; the caller still has to reap it, and then sees a death by
            // signal, reported as exit code -1.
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

std::optional<std::string> RunUnprivileged(const std::function<std::string()>& work)
{
    if (geteuid() != 0)
        return work();
    const std::optional<Account> nobody = Nobody();
    int pipeEnds[2];
    if (!nobody || pipe(pipeEnds) != 0)
        return std::nullopt;
    const pid_t child = fork();
    if (child < 0)
        return std::nullopt;
    if (child == 0) {
        close(pipeEnds[0]);
        if (!DropTo(*nobody))
            _exit(2);
        // The work runs on the child's copy of the memory: variables it changes stay unchanged in
        // the parent, and only the returned text crosses over.
        WriteAll(pipeEnds[1], work());
        // _exit skips the exit handlers and the flushing of stdio buffers inherited from the
        // parent, which would otherwise happen twice.
        _exit(0);
    }
    close(pipeEnds[1]);
    std::string output;
    char buffer[4096];
    // Drained before waitpid: a child with more text than the pipe holds would block in write and
    // never exit.
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<size_t>(n));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return output;
}

// Opened with the caller's rights at this moment, so construct it before dropping them. The
// descriptor closes itself on a successful exec.
StartableProgram::StartableProgram(const std::string& path)
    : m_fd(open(path.c_str(), O_RDONLY | O_CLOEXEC))
{
}

StartableProgram::~StartableProgram()
{
    if (m_fd >= 0)
        close(m_fd);
}

void StartableProgram::Exec(char* const argv[], char* const envp[]) const
{
    // Only the file's own execute bit is checked, not the folders above it.
    fexecve(m_fd, argv, envp);
}

bool SetMode(const std::string& path, unsigned mode)
{
    return chmod(path.c_str(), mode) == 0;
}

bool IsUnprivilegedChild()
{
    return getenv(kChildMarker) != nullptr;
}

ChildRun
RunCurrentTestUnprivileged(const std::vector<std::pair<std::string, std::string>>& extraEnv)
{
    ChildRun run;
    std::optional<Account> nobody;
    if (geteuid() == 0) {
        nobody = Nobody();
        if (!nobody) {
            run.skipReason = "running as root and there is no user 'nobody' to drop to";
            return run;
        }
    }
    char self[PATH_MAX];
    // readlink adds no terminator; the byte held back here leaves room for the one set below.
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
    // The copies are declared before this and live until the function returns, so they are still
    // there while the child runs.
    std::vector<std::string> envStrings;
    for (char** entry = environ; *entry; ++entry)
        envStrings.push_back(copies.ForChild(*entry));
    envStrings.push_back(std::string(kChildMarker) + "=1");
    for (const auto& [name, value] : extraEnv)
        envStrings.push_back(name + "=" + value);
    // Pointers are taken only once envStrings is complete, as a later push_back could move the
    // strings and leave them dangling.
    std::vector<char*> envp;
    for (std::string& entry : envStrings)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string filter = CurrentTestFilter();
    char* argv[] = {self, filter.data(), nullptr};

    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        run.skipReason = "cannot create a pipe";
        return run;
    }
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        dup2(pipeFds[1], STDERR_FILENO);
        // Descriptors 1 and 2 now hold the write end. Closing the originals keeps the program from
        // inheriting extra copies.
        close(pipeFds[0]);
        close(pipeFds[1]);
        // The codes 125, 126 and 127 tell a failed drop, folder change and start apart in
        // exitCode.
        if (nobody && !DropTo(*nobody))
            _exit(125);
        if (chdir("/tmp") != 0)
            _exit(126);
        program.Exec(argv, envp.data());
        _exit(127);
    }
    // Comes before the check for a failed fork because both outcomes need it closed.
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
    return run;
}
