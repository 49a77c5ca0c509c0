#include "files/inputlist.h"

#include "files/filenamebytes.h"
#include "files/paths.h"

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include <wx/translation.h>

bool IsPhotoName(const wxString& path)
{
    const wxString ext = wxFileName(path).GetExt().Lower();
    return ext == "jpg" || ext == "jpeg" || ext == "mpo";
}

namespace {

/// Why a folder cannot be listed: the toolkit does not keep the reason,
/// asking again gives it.
int ListingError(const wxString& path)
{
    DIR* listing = opendir(FileNameBytes(path));
    if (!listing)
        return errno;
    closedir(listing);
    return 0;
}

/// A folder that could not be read, and the system's reason.
struct UnreadableFolder
{
    wxString path;
    int error;
};

void ReportUnreadableFolder(const UnreadableFolder& folder)
{
    wxLogSysError(folder.error, _("Error - Failed to read folder:\n%s"),
                  FileNameForMessage(folder.path));
}

/// True when the path is longer than the system can open: the toolkit then
/// takes a folder there for a file it cannot examine.
bool IsTooLong(const wxString& path)
{
    // A character is at most 4 bytes: most paths need no conversion to tell.
    return path.length() >= PATH_MAX / 4 && std::strlen(FileNameBytes(path)) >= PATH_MAX;
}

/// Collects the photo files of a folder, and of its subfolders when recursive.
class PhotoCollector : public wxDirTraverser
{
public:
    PhotoCollector(wxArrayString& files, bool recursive) : m_files(files), m_recursive(recursive) {}

    wxDirTraverseResult OnFile(const wxString& path) override
    {
        if (IsTooLong(path))
            NoteTooLong(path.BeforeLast('/'));
        else if (IsPhotoName(path))
            m_files.Add(path);
        return wxDIR_CONTINUE;
    }
    wxDirTraverseResult OnDir(const wxString&) override
    {
        return m_recursive ? wxDIR_CONTINUE : wxDIR_IGNORE;
    }
    // The toolkit silences logging here: the folder is reported afterwards.
    wxDirTraverseResult OnOpenError(const wxString& path) override
    {
        m_unreadable.push_back({path, ListingError(path)});
        return wxDIR_IGNORE;
    }

    /// The folders whose entries could not all be read.
    const std::vector<UnreadableFolder>& Unreadable() const { return m_unreadable; }

private:
    /// A folder's entries come one after another: it is noted once.
    void NoteTooLong(const wxString& folder)
    {
        if (m_unreadable.empty() || m_unreadable.back().path != folder)
            m_unreadable.push_back({folder, ENAMETOOLONG});
    }

    wxArrayString& m_files;
    std::vector<UnreadableFolder> m_unreadable;
    bool m_recursive;
};

}  // namespace

wxString AbsolutePath(const wxString& path)
{
    wxString trimmed = path;
    while (trimmed.length() > 1 && trimmed.EndsWith("/"))
        trimmed.RemoveLast();
    // One normalization of the folder; a last part "." or ".." names a folder.
    const wxString name = wxFileName(trimmed).GetFullName();
    if (name.empty() || name == "." || name == "..")
        return NormalizedFolder(trimmed + "/");
    return wxFileName(NormalizedFolder(trimmed), name).GetFullPath();
}

namespace {

// Wide literals below: a narrow one is converted through the locale at
// every use, which for thousands of paths cost more than their checks.

/// The working folder, empty when the system cannot name it within its
/// path limit: a relative path resolved from it could not be opened, or the
/// toolkit would resolve it from the root instead (errno says why).
wxString WorkingFolder()
{
    char* named = getcwd(nullptr, 0);
    if (!named)
        return wxString();
    const bool withinLimit = std::strlen(named) < PATH_MAX;
    const wxString folder = withinLimit ? FileNameFromBytes(named) : wxString();
    std::free(named);
    if (!withinLimit)
        errno = ENAMETOOLONG;
    return folder;
}

/// True for a folder, through links (as wxDirExists, without its conversions).
bool IsFolder(const wxString& path)
{
    struct stat info;
    return stat(FileNameBytes(path), &info) == 0 && S_ISDIR(info.st_mode);
}

/// Adds the files that paths name, one at a time, and lists them at the end.
class InputCollector
{
public:
    InputCollector(bool recursive, HiddenEntries hidden)
        : m_folder(WorkingFolder()), m_folderError(errno), m_recursive(recursive), m_hidden(hidden)
    {
    }

    void Add(const wxString& path);

    /// The files sorted by character code, each once.
    InputFiles Finish();

private:
    InputFiles m_inputs;
    const wxString m_folder;
    const int m_folderError;
    const bool m_recursive;
    const HiddenEntries m_hidden;
};

void InputCollector::Add(const wxString& path)
{
    const bool relative = !path.StartsWith(wxS("/"));
    if (relative && m_folder.empty()) {
        wxLogSysError(m_folderError,
                      _("Error - cannot resolve a path from the working folder:\n%s"),
                      FileNameForMessage(path));
        ++m_inputs.unreadable;
        return;
    }
    const wxString inFolder = relative ? m_folder + wxS("/") + path : path;
    const wxString absolute = IsNormalAbsolutePath(inFolder) ? inFolder : AbsolutePath(path);
    if (!IsFolder(absolute)) {
        m_inputs.files.Add(absolute);
        return;
    }
    wxDir listing;
    {
        wxLogNull quiet;  // reported below, with the reason
        listing.Open(absolute);
    }
    if (!listing.IsOpened()) {
        ReportUnreadableFolder({absolute, ListingError(absolute)});
        ++m_inputs.unreadable;
        return;
    }
    PhotoCollector collector(m_inputs.files, m_recursive);
    // Links to folders are not followed, so that a link to a parent
    // cannot make the walk endless.
    const int hiddenFlag = m_hidden == HiddenEntries::Include ? wxDIR_HIDDEN : 0;
    listing.Traverse(collector, wxEmptyString,
                     wxDIR_FILES | wxDIR_DIRS | hiddenFlag | wxDIR_NO_FOLLOW);
    for (const UnreadableFolder& unreadable : collector.Unreadable())
        ReportUnreadableFolder(unreadable);
    m_inputs.unreadable += static_cast<int>(collector.Unreadable().size());
}

InputFiles InputCollector::Finish()
{
    // In place: a list of thousands of paths is not copied.
    wxArrayString& files = m_inputs.files;
    files.Sort();
    const auto duplicates = std::unique(files.begin(), files.end());
    // The toolkit's array refuses to erase an empty range at its end.
    if (duplicates != files.end())
        files.erase(duplicates, files.end());
    InputFiles inputs;
    inputs.files.swap(files);
    inputs.unreadable = m_inputs.unreadable;
    return inputs;
}

}  // namespace

InputFiles CollectInputFiles(const wxArrayString& paths, bool recursive, HiddenEntries hidden)
{
    InputCollector collector(recursive, hidden);
    for (const wxString& path : paths)
        collector.Add(path);
    return collector.Finish();
}

InputFiles CollectInputFiles(const std::vector<const char*>& paths, bool recursive,
                             HiddenEntries hidden)
{
    InputCollector collector(recursive, hidden);
    for (const char* path : paths)
        collector.Add(FileNameFromBytes(path));
    return collector.Finish();
}
