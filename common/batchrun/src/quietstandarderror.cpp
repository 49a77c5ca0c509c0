/*
 * Redirects descriptor 2 by duplicating other descriptors onto it: Hush puts /dev/null there,
 * Restore the saved copy. Without /dev/null both only flush.
 */
#include "quietstandarderror.h"

#include <fcntl.h>
#include <unistd.h>

QuietStandardError::QuietStandardError()
{
    m_nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (m_nowhere < 0) {
        m_error = errno;
        return;
    }
    m_standardError = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    // EBADF means standard error was closed from the start, which is no failure: m_standardError
    // stays -1 and Restore closes the descriptor again.
    if (m_standardError < 0 && errno != EBADF) {
        m_error = errno;
        close(m_nowhere);
        m_nowhere = -1;
    }
}

QuietStandardError::~QuietStandardError()
{
    if (m_nowhere >= 0)
        close(m_nowhere);
    if (m_standardError >= 0)
        close(m_standardError);
}

bool QuietStandardError::DescriptorLeft() const
{
    const int probe = fcntl(m_nowhere, F_DUPFD_CLOEXEC, 0);
    if (probe < 0)
        return errno != EMFILE && errno != ENFILE;
    close(probe);
    return true;
}

void QuietStandardError::Hush()
{
    // Only the run's thread writes to standard error: nothing else is lost.
    std::fflush(stderr);
    if (IsReady())
        dup2(m_nowhere, STDERR_FILENO);
}

void QuietStandardError::Restore()
{
    // Flushed before switching back, so that text the call left buffered goes to /dev/null too.
    std::fflush(stderr);
    if (!IsReady())
        return;
    if (m_standardError >= 0)
        dup2(m_standardError, STDERR_FILENO);
    else
        close(STDERR_FILENO);  // closed as it was
}
