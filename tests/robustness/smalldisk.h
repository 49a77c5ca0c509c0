// A small tmpfs file system, mounted in a mount namespace of this test
// process only, so that it vanishes with the process whatever happens.
// Needs root (or CAP_SYS_ADMIN); IsOk() is false where the machine does not
// allow it.
#pragma once

#include <wx/string.h>

class SmallDisk
{
public:
    enum class Access
    {
        ReadWrite,
        ReadOnly
    };

    /// Mounts a tmpfs of `kibibytes` KiB on the (existing, empty) folder.
    SmallDisk(const wxString& folder, unsigned kibibytes, Access access = Access::ReadWrite);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool IsOk() const { return m_mounted; }
    /// Why the mount failed.
    const wxString& Error() const { return m_error; }

private:
    wxString m_folder;
    bool m_mounted = false;
    wxString m_error;
};
