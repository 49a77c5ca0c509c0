// The PDF report and the workbook are written by a loadable module,
// vantrell-documents, so that only a run that writes one of them loads
// libharu, libxlsxwriter and the libraries under them. The module takes the
// engine's own code (BatchOutput, the file messages, AtomicOutputFile) from
// the program that loads it, and exports one function: this one.
#pragma once

#include <wx/string.h>

class BatchOutput;

enum class DocumentType
{
    PdfReport,
    Workbook
};

/// Makes the output of that type and opens it at path. When it cannot be
/// opened it is returned all the same, after logging why, and takes no image.
/// The caller owns the output.
using OpenDocumentFunction = BatchOutput* (*)(DocumentType type, const wxString& creator,
                                              const wxString& path);

/// The module's name for that function.
inline constexpr const char kOpenDocumentSymbol[] = "vantrell_open_document";
