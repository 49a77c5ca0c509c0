/*
 * Mounts a tmpfs over a folder on construction and detaches it on destruction. The process must
 * get its private mount namespace first; if that or the mount fails, the error text holds the
 * reason.
 */
#include "smalldisk.h"

#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>

namespace {

/// Moves this process into its own mount namespace once; later mounts are
/// not seen outside it.
bool PrivateMounts(wxString& error)
{
    // Runs at the first call only; later disks reuse the stored errno.
    static const int failure = [] {
        if (unshare(CLONE_NEWNS) != 0)
            return errno;
        return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 ? 0 : errno;
    }();
    if (failure != 0)
        error = wxString::Format("cannot make a private mount namespace: %s", strerror(failure));
    return failure == 0;
}

}  // namespace

SmallDisk::SmallDisk(const wxString& folder, unsigned kibibytes, Access access) : m_folder(folder)
{
    if (!PrivateMounts(m_error))
        return;
    const std::string options = "size=" + std::to_string(kibibytes) + "k,mode=0777";
    const unsigned long flags = access == Access::ReadOnly ? MS_RDONLY : 0;
    m_mounted = mount("tmpfs", folder.fn_str(), "tmpfs", flags, options.c_str()) == 0;
    if (!m_mounted)
        m_error = wxString::Format("cannot mount a tmpfs: %s", strerror(errno));
}

SmallDisk::~SmallDisk()
{
    // MNT_DETACH lets the unmount succeed even while files there are open.
    if (m_mounted)
        umount2(m_folder.fn_str(), MNT_DETACH);
}
