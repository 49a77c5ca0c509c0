#include "inputlist.h"

#include <filenamebytes.h>
#include <ztfilecommon.h>

#include <wx/dir.h>
#include <wx/filename.h>

#include <sys/stat.h>

bool IsPhotoName(const wxString& path)
{
    const wxString ext = wxFileName(path).GetExt().Lower();
    return ext == "jpg" || ext == "jpeg" || ext == "mpo";
}

namespace {

/// Collects the photo files of a folder, and of its subfolders when recursive.
class PhotoCollector : public wxDirTraverser
{
public:
    PhotoCollector(wxArrayString& files, bool recursive) : m_files(files), m_recursive(recursive) {}

    wxDirTraverseResult OnFile(const wxString& path) override
    {
        if (IsPhotoName(path))
            m_files.Add(path);
        return wxDIR_CONTINUE;
    }
    wxDirTraverseResult OnDir(const wxString&) override
    {
        return m_recursive ? wxDIR_CONTINUE : wxDIR_IGNORE;
    }

private:
    wxArrayString& m_files;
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
        return ztFileCommon::GetNormalizedFolder(trimmed + "/");
    return wxFileName(ztFileCommon::GetNormalizedFolder(trimmed), name).GetFullPath();
}

namespace {

// Wide literals below: a narrow one is converted through the locale at
// every use, which for thousands of paths cost more than their checks.

/// True when normalizing the absolute path would change nothing: no empty,
/// "." or ".." part. Shell patterns give thousands of such paths, and
/// normalizing each costs more than reading its photo's Exif data.
bool IsNormalAbsolute(const wxString& path)
{
    if (!path.StartsWith(wxS("/")) || path.EndsWith(wxS("/")) || path.Contains(wxS("//")) ||
        path.Contains(wxS("/./")) || path.Contains(wxS("/../")))
        return false;
    return !path.EndsWith(wxS("/.")) && !path.EndsWith(wxS("/.."));
}

/// True for a folder, through links (as wxDirExists, without its conversions).
bool IsFolder(const wxString& path)
{
    struct stat info;
    return stat(FileNameBytes(path), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

wxArrayString CollectInputFiles(const wxArrayString& paths, bool recursive, HiddenEntries hidden)
{
    wxArrayString files;
    const wxString folder = wxGetCwd();
    for (const wxString& path : paths) {
        const wxString inFolder = path.StartsWith(wxS("/")) ? path : folder + wxS("/") + path;
        const wxString absolute = IsNormalAbsolute(inFolder) ? inFolder : AbsolutePath(path);
        if (!IsFolder(absolute)) {
            files.Add(absolute);
            continue;
        }
        wxDir folder(absolute);
        PhotoCollector collector(files, recursive);
        // Links to folders are not followed, so that a link to a parent
        // cannot make the walk endless.
        const int hiddenFlag = hidden == HiddenEntries::Include ? wxDIR_HIDDEN : 0;
        folder.Traverse(collector, wxEmptyString,
                        wxDIR_FILES | wxDIR_DIRS | hiddenFlag | wxDIR_NO_FOLLOW);
    }
    files.Sort();
    wxArrayString unique;
    for (const wxString& file : files)
        if (unique.empty() || unique.Last() != file)
            unique.Add(file);
    return unique;
}
