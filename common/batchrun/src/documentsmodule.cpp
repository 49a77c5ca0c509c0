// The entry point of the documents module; the module's every other symbol
// is hidden.
#include "documentoutput.h"
#include "pdfreportoutput.h"
#include "workbookoutput.h"

#include <memory>
#include <type_traits>

namespace {

template <typename Output>
BatchOutput* Opened(const wxString& creator, const wxString& path)
{
    auto output = std::make_unique<Output>(creator);
    output->Open(path);
    return output.release();
}

}  // namespace

extern "C" __attribute__((visibility("default"))) BatchOutput*
vantrell_open_document(DocumentType type, const wxString& creator, const wxString& path)
{
    if (type == DocumentType::PdfReport)
        return Opened<PdfReportOutput>(creator, path);
    return Opened<WorkbookOutput>(creator, path);
}

// The loader calls it through this type.
static_assert(std::is_same_v<decltype(&vantrell_open_document), OpenDocumentFunction>);
