/*
 * Makes a uniquely named folder for a test and takes it away again afterwards. The constructor
 * creates it and keeps its path, File and Write build on that path, and the destructor hands it to
 * RemoveEntry, which works down the tree by recursion. Paths pass through FileNameBytes before
 * they reach a system call or stream.
 */
#include "tempdir.h"

#include "files/filenamebytes.h"

#include <wx/filefn.h>
#include <wx/filename.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

TempDir::TempDir(const char* prefix)
{
    wxString base = wxFileName::GetTempDir() + "/" + prefix + "-XXXXXX";
    // mkdtemp overwrites the six X's in place, so it needs a writable buffer; when it fails,
    // m_path stays empty and the destructor removes nothing.
    std::string buffer = FileNameBytes(base).data();
    if (mkdtemp(buffer.data()))
        m_path = FileNameFromBytes(buffer.c_str());
}

namespace {

/// Removes the entry `name` of the open folder `parent`, a folder with all
/// its content. Relative to open folders, so that a tree deeper than the
/// system's path limit goes too; a folder a test locked is unlocked first.
void RemoveEntry(int parent, const char* name)
{
    // Linux reports EISDIR for a folder. A symbolic link is itself unlinked here, so its target
    // stays.
    if (unlinkat(parent, name, 0) == 0 || errno != EISDIR)
        return;
    int folder = openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0 && errno == EACCES && fchmodat(parent, name, 0700, 0) == 0)
        folder = openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
        return;
    DIR* listing = fdopendir(folder);
    if (!listing) {
        close(folder);
        return;
    }
    // The names are gathered before the first removal, since readdir need not cope with entries
    // vanishing while it lists them.
    std::vector<std::string> names;
    while (const dirent* entry = readdir(listing))
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.emplace_back(entry->d_name);
    for (const std::string& entry : names)
        RemoveEntry(dirfd(listing), entry.c_str());
    // Closes folder too, which fdopendir took over.
    closedir(listing);
    unlinkat(parent, name, AT_REMOVEDIR);
}

}  // namespace

TempDir::~TempDir()
{
    if (!m_path.empty())
        RemoveEntry(AT_FDCWD, FileNameBytes(m_path));
}

wxString TempDir::File(const wxString& name) const
{
    return m_path + "/" + name;
}

wxString TempDir::Write(const wxString& name, const std::string& bytes) const
{
    wxString path = File(name);
    WriteFileBytes(path, bytes);
    return path;
}

std::string ReadFileBytes(const wxString& path)
{
    std::ifstream in(FileNameBytes(path).data(), std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

bool WriteFileBytes(const wxString& path, const std::string& bytes)
{
    std::ofstream out(FileNameBytes(path).data(), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out.flush());
}
