// Numbered versions that keep an existing file: "name(1).ext", "name(2).ext".
#pragma once

#include <wx/filename.h>

#include <functional>

/// Renames fileName to the first free "name(i).ext", i = 1..9999, when
/// anything (a link that leads nowhere included) has that name. False, name
/// unchanged, when all are taken.
bool PickFreeNumberedName(wxFileName& fileName);

/// Renames fileName to the first "name(i).ext", i = 1..9999, that taken says
/// is not taken. False, name unchanged, when all are.
bool PickNumberedName(wxFileName& fileName,
                      const std::function<bool(const wxFileName& candidate)>& taken);
