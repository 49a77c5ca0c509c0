// The words of the question asked before an existing output is replaced.
#pragma once

#include <wx/string.h>

/// The "File already exists" question; a terminal front end asks the same
/// question without a dialog.
wxString OverwriteQuestionText(const wxString& fileName, bool offerKeepAll);
