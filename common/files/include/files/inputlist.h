// Input files from paths that name files or folders: the command line's PATH
// arguments, and what is dropped on the main window.
#pragma once

#include <wx/arrstr.h>

#include <vector>

/// Whether walking a folder takes entries whose names begin with ".".
enum class HiddenEntries
{
    Include,  ///< hidden files are listed and hidden folders entered
    Skip,     ///< neither is looked at
};

/// True for a name ending in .jpg, .jpeg or .mpo, in any letter case.
bool IsPhotoName(const wxString& path);

/// The input files that paths name, and how many places could not be read.
struct InputFiles
{
    wxArrayString files;
    /// Folders that could not be listed and relative paths that could not
    /// be resolved; each was reported as an error when met.
    int unreadable = 0;
};

/// Full paths of the files the paths name: a file as given (any extension,
/// even when it does not exist, so that the run reports it), a folder by its
/// .jpg, .jpeg and .mpo files (any case), with subfolders when recursive.
/// Paths are made absolute without expanding "~" or variables, sorted by
/// character code, as the GUI sorts, and each listed once.
/// @note hidden applies inside folders only: a hidden file or folder named
/// in paths itself is always taken.
InputFiles CollectInputFiles(const wxArrayString& paths, bool recursive, HiddenEntries hidden);

/// The same for paths as the system gives them (the bytes of the command
/// line's arguments), each decoded once as the names rule says.
InputFiles CollectInputFiles(const std::vector<const char*>& paths, bool recursive,
                             HiddenEntries hidden);

/// The absolute, normalized form of a path ("." and ".." resolved, "~" and
/// "$NAME" kept as names); a trailing separator is dropped.
wxString AbsolutePath(const wxString& path);
