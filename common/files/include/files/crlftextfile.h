// Writing the program's UTF-8 text files. Texts are built with LF line ends;
// on disk every line ends in CR LF, as the files have always been read.
#pragma once

#include <wx/ffile.h>
#include <wx/string.h>

#include <string>

/// Writes the UTF-8 byte order mark. True when all three bytes were written.
bool WriteUtf8ByteOrderMark(wxFFile& file);

/// Writes text as UTF-8 with every line feed stored as CR LF; all other bytes
/// unchanged. True when every byte was written.
bool WriteTextWithCrLf(wxFFile& file, const wxString& text);
/// The same for text that is UTF-8 already.
bool WriteUtf8WithCrLf(wxFFile& file, const std::string& utf8);

/// Flushes and closes the file. True only when nothing went wrong on the way
/// (including an error state left by earlier writes): a full or failing disk
/// often refuses only the data still buffered. The file is closed afterwards
/// in every case.
bool FlushAndClose(wxFFile& file);
