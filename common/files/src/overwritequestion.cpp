#include "files/overwritequestion.h"

#include "files/filenamebytes.h"

wxString OverwriteQuestionText(const wxString& fileName, bool offerKeepAll)
{
    wxString text = "File already exists";
    text += fileName.empty() ? wxString("!") : ":\n\n" + FileNameForMessage(fileName);
    text += "\n\nDo you want to Overwrite the file?\n";
    if (offerKeepAll)
        text += "\nSelect KEEP ALL to save new files as numbered versions.\n";
    return text;
}
