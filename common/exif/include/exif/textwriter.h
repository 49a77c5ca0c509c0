// The text writer: rendered summary blocks into text files, with CR LF line
// ends, as the single text file and the per-image text files hold them.
#pragma once

#include "files/atomicoutputfile.h"

#include <wx/ffile.h>
#include <wx/filename.h>

#include <ctime>
#include <functional>
#include <optional>
#include <string>

/// Appends the block and one empty line to an open file; false on any
/// failed write.
bool WriteSummaryText(wxFFile& file, const std::string& utf8);

/// Asked when a new name was taken meanwhile: true with fileName set to
/// another name to try, false to give up.
using NameTakenHandler = std::function<bool(wxFileName& fileName)>;

/// Creates a per-image text file: byte order mark, block, empty line. Only
/// an absent name or a regular file is written, and the file appears under
/// its name only when complete (see AtomicOutputFile). An existing file is
/// replaced only when existing allows; the file gets the modification time,
/// if one is given, before its name; fileName ends as the name it was saved
/// under. Every failure is logged.
bool SaveSummaryText(const std::string& utf8, wxFileName& fileName,
                     AtomicOutputFile::Existing existing = AtomicOutputFile::Existing::Replace,
                     const std::optional<timespec>& modified = std::nullopt,
                     const NameTakenHandler& nameTaken = nullptr);
