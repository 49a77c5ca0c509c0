// Standard error sent nowhere for the length of a library call: on failure
// the workbook library prints its own trace lines, while the user is to read
// the program's one message. The descriptors this needs are taken up front,
// for at the moment a call fails the process may have none left.
#pragma once

#include <cerrno>
#include <cstdio>

class QuietStandardError
{
public:
    /// Opens /dev/null and keeps a copy of standard error; IsReady says
    /// whether that worked.
    QuietStandardError();
    ~QuietStandardError();
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

    bool IsReady() const { return m_nowhere >= 0; }
    /// The system's reason when not ready.
    int Error() const { return m_error; }
    /// False when the process has no descriptor left to open anything.
    bool DescriptorLeft() const;

    /// Runs call with standard error sent nowhere and gives back its result;
    /// LastError() then holds errno as the call left it.
    template <typename Call>
    auto Run(Call call)
    {
        Hush();
        errno = 0;
        auto result = call();
        m_lastError = errno;
        Restore();
        return result;
    }
    /// What the last call's last failing system call said; 0 if nothing.
    int LastError() const { return m_lastError; }

private:
    void Hush();
    void Restore();

    int m_nowhere = -1;        ///< /dev/null
    int m_standardError = -1;  ///< the real standard error; -1 when it was closed
    int m_error = 0;
    int m_lastError = 0;
};
