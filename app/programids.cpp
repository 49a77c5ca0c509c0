/*
 * Takes the identifiers from wxNewId once and returns the same struct on every call.
 */
#include "programids.h"

#include <wx/utils.h>

namespace {
ProgramIds TakeProgramIds()
{
    ProgramIds ids;
    ids.aboutTimer = wxNewId();
    ids.inputBrowse = wxNewId();
    ids.outputBrowse = wxNewId();
    ids.useInputFolder = wxNewId();
    ids.radioSeparate = wxNewId();
    ids.radioSingleText = wxNewId();
    ids.radioSinglePdf = wxNewId();
    ids.inputBox = wxNewId();
    ids.about = wxNewId();
    ids.radioSingleCsv = wxNewId();
    return ids;
}
}  // namespace

const ProgramIds& GetProgramIds()
{
    // Local, so that it is ready even when a static in another file asks during start-up.
    static const ProgramIds ids = TakeProgramIds();
    return ids;
}
