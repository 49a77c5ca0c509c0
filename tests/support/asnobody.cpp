#include "asnobody.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool DropToNobody()
{
    const passwd* nobody = getpwnam("nobody");
    return nobody && setgroups(0, nullptr) == 0 && setgid(nobody->pw_gid) == 0 &&
           setuid(nobody->pw_uid) == 0;
}

void WriteAll(int fd, const std::string& text)
{
    for (size_t done = 0; done < text.size();) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n <= 0)
            return;
        done += static_cast<size_t>(n);
    }
}

}  // namespace

std::optional<std::string> RunUnprivileged(const std::function<std::string()>& work)
{
    if (geteuid() != 0)
        return work();
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return std::nullopt;
    const pid_t child = fork();
    if (child < 0)
        return std::nullopt;
    if (child == 0) {
        close(pipeEnds[0]);
        if (!DropToNobody())
            _exit(2);
        WriteAll(pipeEnds[1], work());
        _exit(0);
    }
    close(pipeEnds[1]);
    std::string output;
    char buffer[4096];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<size_t>(n));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return output;
}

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
