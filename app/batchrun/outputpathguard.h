// Keeps a run from writing over its own files: over any of its inputs, and
// over an output it has already written.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <set>
#include <sys/types.h>
#include <utility>

class OutputPathGuard
{
public:
    explicit OutputPathGuard(const wxArrayString& inputFiles);

    /// True when path names one of the run's input files: the same path once
    /// "." and ".." are resolved, or the same file through a link.
    bool IsInput(const wxString& path) const;

    /// True when this run has already written (or started to write) path.
    bool WasWritten(const wxString& path) const;
    void MarkWritten(const wxString& path);

private:
    using FileId = std::pair<dev_t, ino_t>;

    static wxString Key(const wxString& path);
    static bool GetFileId(const wxString& path, FileId& id);

    std::set<wxString> m_inputKeys;
    std::set<FileId> m_inputIds;
    std::set<wxString> m_writtenKeys;
};
