// Records and the blocks they render as, worked out by hand from the summary
// rules. FillEveryField is shared with the benchmarks.
#pragma once

class wxEXIFFile;

/// Sets every field of a freshly constructed record to a distinct value, as a
/// camera with lens and GPS would fill it.
void FillEveryField(wxEXIFFile& record);

/// The block of a record that holds only defaults (LF line ends).
extern const char kDefaultSummary[];
/// The block of a record filled by FillEveryField (LF line ends).
extern const char kFilledSummary[];
