#include "files/paths.h"

#include <wx/filename.h>
#include <wx/stdpaths.h>

#include <algorithm>

namespace {
wxString DocumentsFolder()
{
    return wxStandardPaths::Get().GetAppDocumentsDir();
}

// wxFileName reads a leading "~" as the home folder; to the file system it
// is an ordinary name in the current folder.
wxString LiteralPath(const wxString& path)
{
    return path.StartsWith("~") ? "./" + path : path;
}

// "." and ".." are resolved and the path made absolute, but "~" and "$NAME"
// are left alone: they can be part of a real file or folder name, and
// expanding them would let a name send the output somewhere else.
bool Normalize(const wxString& path, wxFileName& fileName)
{
    if (path.empty())
        return false;
    fileName.Assign(LiteralPath(path));
    return fileName.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
}
}  // namespace

wxString FindExistingFolder(const wxString& path)
{
    // Neither a relative path nor the bare root "/" is a useful start.
    wxFileName folder = wxFileName::DirName(LiteralPath(path));
    if (path.empty() || !folder.IsAbsolute() || folder.GetDirCount() == 0)
        return DocumentsFolder();
    if (folder.DirExists())
        return path;

    do
        folder.RemoveLastDir();
    while (folder.GetDirCount() > 0 && !folder.DirExists());
    return folder.GetDirCount() > 0 ? folder.GetPath(wxPATH_GET_VOLUME) : DocumentsFolder();
}

wxString NormalizedPath(const wxString& path)
{
    if (IsNormalAbsolutePath(path))
        return path;
    wxFileName fileName;
    return Normalize(path, fileName) ? fileName.GetFullPath() : wxString();
}

wxString NormalizedFolder(const wxString& path)
{
    wxFileName fileName;
    return Normalize(path, fileName) ? fileName.GetPath(wxPATH_GET_VOLUME) : wxString();
}

wxString NormalizedFullName(const wxString& path)
{
    if (IsNormalAbsolutePath(path))
        return path.AfterLast('/');
    wxFileName fileName;
    return Normalize(path, fileName) ? fileName.GetFullName() : wxString();
}

wxString NormalizedExt(const wxString& path)
{
    wxFileName fileName;
    return Normalize(path, fileName) ? fileName.GetExt() : wxString();
}

bool IsNormalAbsolutePath(const wxString& path)
{
    const wchar_t* const begin = path.wc_str();
    const wchar_t* const end = begin + path.length();
    if (begin == end || *begin != L'/' || end[-1] == L'/')
        return false;
    for (const wchar_t* component = begin + 1; component < end;) {
        const wchar_t* const next = std::find(component, end, L'/');
        const size_t length = next - component;
        if (length == 0 ||
            (component[0] == L'.' && (length == 1 || (length == 2 && component[1] == L'.'))))
            return false;
        component = next + 1;
    }
    return true;
}
