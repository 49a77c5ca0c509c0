// The entries a folder holds, listed once: cheaper than asking the file
// system about each name when many names are to be checked.
#pragma once

#include <wx/string.h>

#include <optional>
#include <string>
#include <unordered_map>

enum class EntryKind
{
    RegularFile,
    Other  ///< a folder, link, FIFO, device or socket
};

using FolderEntries = std::unordered_map<std::string, EntryKind>;

/// The entries of the folder by name, as the bytes the system knows them by;
/// a link counts as the link it is. Nothing when the folder cannot be read.
std::optional<FolderEntries> ListFolder(const wxString& folder);
