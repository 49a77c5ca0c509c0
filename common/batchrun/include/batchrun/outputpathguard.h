// Keeps a run from writing over its own files: over any of its inputs, and
// over an output it has already written. Files are told apart by name and by
// identity (device and inode), since two names can lead to one file.
#pragma once

#include "files/samefile.h"

#include <wx/arrstr.h>
#include <wx/string.h>

class OutputPathGuard
{
public:
    explicit OutputPathGuard(const wxArrayString& inputFiles);

    /// True when path names one of the run's input files: the same path once
    /// "." and ".." are resolved, or the same file through a link.
    bool IsInput(const wxString& path) const { return m_inputs.Contains(path); }
    bool IsInput(const FileKey& key) const { return m_inputs.Contains(key); }

    /// True when this run has already written (or tried to write) path, under
    /// that name or under another name of the same file.
    bool WasWritten(const FileKey& key) const { return m_written.Contains(key); }
    /// Records a write; called after the write, so that the file's identity
    /// is known.
    void MarkWritten(const FileKey& key) { m_written.Add(key); }

private:
    FileSet m_inputs;
    FileSet m_written;
};
