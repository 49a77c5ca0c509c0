// Writing the program's UTF-8 text files. Texts are built with LF line ends;
// on disk every line ends in CR LF, as the files have always been read.
#pragma once

#include <wx/ffile.h>
#include <wx/string.h>

/// Writes the UTF-8 byte order mark. True when all three bytes were written.
bool WriteUtf8ByteOrderMark(wxFFile& file);

/// Writes text as UTF-8 with every line feed stored as CR LF; all other bytes
/// unchanged. True when every byte was written.
bool WriteTextWithCrLf(wxFFile& file, const wxString& text);
