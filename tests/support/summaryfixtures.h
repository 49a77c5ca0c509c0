// Records and the blocks they render as, worked out by hand from the summary
// rules. FillEveryField is shared with the benchmarks.
#pragma once

#include <wx/string.h>

#include <ostream>

struct ExifGpsInfo;
struct ExifRecord;

/// Sets a position in Sydney's harbour, 58.5 m up, as a camera stores it:
/// degrees, minutes and seconds with their references, the decimal degrees
/// and the flags that say they were read.
void FillGpsPosition(ExifGpsInfo& gps);

/// Sets every field of a freshly constructed record to a distinct value, as a
/// camera with lens and GPS would fill it (the position of FillGpsPosition).
void FillEveryField(ExifRecord& record);

/// The block of a record that holds only defaults (LF line ends).
extern const char kDefaultSummary[];
/// The block of a record filled by FillEveryField (LF line ends).
extern const char kFilledSummary[];

/// The summary block of a record as the PDF report gets it.
wxString SummaryBlock(const ExifRecord& record);

/// The line of a block that starts with the label, without its line feed.
wxString LineWithLabel(const wxString& block, const wxString& label);

/// Lets GoogleTest show wxString values as text.
void PrintTo(const wxString& text, std::ostream* out);
