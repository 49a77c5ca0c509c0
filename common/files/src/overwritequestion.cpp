/*
 * Joins separately translated pieces into the question put before a file is overwritten.
 */
#include "files/overwritequestion.h"

#include "files/filenamebytes.h"

#include <wx/translation.h>

wxString OverwriteQuestionText(const wxString& fileName, bool offerKeepAll)
{
    wxString text = _("File already exists");
    // With no name the first line reads "File already exists!".
    text += fileName.empty() ? wxString("!") : ":\n\n" + FileNameForMessage(fileName);
    text += _("\n\nDo you want to Overwrite the file?\n");
    if (offerKeepAll)
        text += _("\nSelect KEEP ALL to save new files as numbered versions.\n");
    return text;
}
