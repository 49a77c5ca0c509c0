// The question asked in a dialog before an existing output is replaced.
#pragma once

#include <wx/string.h>

class WXDLLIMPEXP_FWD_CORE wxWindow;

/// Asks whether an existing output may be overwritten. Returns wxID_YES,
/// wxID_NO or wxID_DUPLICATE (keep the old file, write a numbered version).
/// With applyToAll the question offers YES TO ALL and reports through it
/// whether the answer holds for every further file; the third button ("&No"
/// or "&Cancel") and Escape decline this one file only.
int ShowOverwriteQuestion(const wxString& fileName, bool cancelLabel, bool offerKeepAll,
                          wxWindow* parent, bool* applyToAll);
