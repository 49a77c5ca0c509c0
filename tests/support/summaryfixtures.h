// Records and the blocks they render as, worked out by hand from the summary
// rules. FillEveryField is shared with the benchmarks.
#pragma once

#include <wx/string.h>

#include <ostream>

class wxEXIFFile;

/// Sets every field of a freshly constructed record to a distinct value, as a
/// camera with lens and GPS would fill it.
void FillEveryField(wxEXIFFile& record);

/// The block of a record that holds only defaults (LF line ends).
extern const char kDefaultSummary[];
/// The block of a record filled by FillEveryField (LF line ends).
extern const char kFilledSummary[];

/// The line of a block that starts with the label, without its line feed.
wxString LineWithLabel(const wxString& block, const wxString& label);

/// Lets GoogleTest show wxString values as text.
void PrintTo(const wxString& text, std::ostream* out);
