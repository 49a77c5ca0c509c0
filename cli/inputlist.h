// The input files of a command-line run, from the PATH arguments.
#pragma once

#include <wx/arrstr.h>

/// Full paths of the files the PATH arguments name: a file as given (any
/// extension, even when it does not exist, so that the run reports it), a
/// folder by its .jpg, .jpeg and .mpo files (any case), with subfolders when
/// recursive. Paths are made absolute without expanding "~" or variables,
/// sorted by character code, as the GUI sorts, and each listed once.
wxArrayString CollectInputFiles(const wxArrayString& paths, bool recursive);

/// The absolute, normalized form of a path ("." and ".." resolved, "~" and
/// "$NAME" kept as names); a trailing separator is dropped.
wxString AbsolutePath(const wxString& path);
