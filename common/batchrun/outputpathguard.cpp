/*
 * Recognizes a file by its normalized full path or, failing that, by device and inode; the
 * constructor records the inputs once, while MarkWritten adds outputs as the run goes on.
 */
#include "outputpathguard.h"

#include <filenamebytes.h>

#include <wx/filename.h>

#include <sys/stat.h>

OutputPathGuard::OutputPathGuard(const wxArrayString& inputFiles)
{
    for (const wxString& input : inputFiles) {
        m_inputKeys.insert(Key(input));
        FileId id;
        // An input that cannot be examined stays guarded by its name alone.
        if (GetFileId(input, id))
            m_inputIds.insert(id);
    }
}

bool OutputPathGuard::IsInput(const wxString& path) const
{
    if (m_inputKeys.count(Key(path)))
        return true;
    FileId id;
    return GetFileId(path, id) && m_inputIds.count(id);
}

bool OutputPathGuard::WasWritten(const wxString& path) const
{
    if (m_writtenKeys.count(Key(path)))
        return true;
    FileId id;
    return GetFileId(path, id) && m_writtenIds.count(id);
}

void OutputPathGuard::MarkWritten(const wxString& path)
{
    m_writtenKeys.insert(Key(path));
    FileId id;
    if (GetFileId(path, id))
        m_writtenIds.insert(id);
}

wxString OutputPathGuard::Key(const wxString& path)
{
    // No "~" or variable expansion: those characters are literal in a file name.
    wxFileName name(path);
    // With /a as the current folder, "b/../c.txt" becomes "/a/c.txt".
    name.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    return name.GetFullPath();
}

bool OutputPathGuard::GetFileId(const wxString& path, FileId& id)
{
    struct stat info;
    // stat follows symbolic links, so a link yields its target's identity; a missing file yields
    // none.
    if (stat(FileNameBytes(path), &info) != 0)
        return false;
    id = FileId(info.st_dev, info.st_ino);
    return true;
}
