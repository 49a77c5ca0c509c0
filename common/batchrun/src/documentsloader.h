// Opens the PDF report or the workbook through the documents module, which
// is loaded at the first such run and stays loaded: a workbook's rendering
// runs in loader threads, in the module's code.
#pragma once

#include "batchoutput.h"
#include "documentoutput.h"

#include <memory>

/// The output of that type opened at path. Without a path, or when the
/// module cannot be loaded (the system's reason and an output error
/// logged), an output that takes no image, as one that failed to open.
std::unique_ptr<BatchOutput> OpenDocumentOutput(DocumentType type, const wxString& creator,
                                                const wxString& path);
