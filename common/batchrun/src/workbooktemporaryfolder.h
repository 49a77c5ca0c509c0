// The workbook library keeps the sheet's rows (paths, GPS positions) in
// temporary files until the workbook is closed, and leaves any it fails to
// remove. They go to a folder of the run's own (mode 0700, so no other user
// can look in), removed afterwards with whatever is left in it.
#pragma once

#include <cstdint>
#include <string>

class WorkbookTemporaryFolder
{
public:
    WorkbookTemporaryFolder() = default;
    /// Removes the folder if Remove was not called.
    ~WorkbookTemporaryFolder();
    WorkbookTemporaryFolder(const WorkbookTemporaryFolder&) = delete;
    WorkbookTemporaryFolder& operator=(const WorkbookTemporaryFolder&) = delete;

    /// Makes the folder in $TMPDIR, else in the system's temporary folder;
    /// false after logging why it could not.
    bool Make();
    /// The folder's path; empty until made.
    const std::string& Path() const { return m_path; }
    /// Removes the folder and all in it; false after logging what stays.
    bool Remove();

private:
    std::string m_path;
    int m_descriptor = -1;  ///< the folder, open since it was made
};

/// Why files cannot be written in folder as things stand (a read-only or
/// full file system, no write permission, no folder): the system's error
/// number, or 0 when nothing is in the way.
int FolderWriteProblem(const std::string& folder);

/// The bytes an unprivileged user may still write on folder's file system;
/// 0 when it cannot be told.
uint64_t FolderFreeBytes(const std::string& folder);
