#include "ztfilecommon.h"

bool ztFileCommon::MakeNumberedName(wxFileName& fileName)
{
    if (!fileName.FileExists())
        return true;

    // Every candidate starts from the original name part, so the second free
    // version is "name(2).ext", never "name(1)(1).ext".
    const wxString namePart = fileName.GetName();
    wxFileName candidate(fileName);
    for (int number = 1; number <= 9999; ++number) {
        candidate.SetName(wxString::Format("%s(%i)", namePart, number));
        if (!candidate.FileExists()) {
            fileName = candidate;
            return true;
        }
    }
    return false;
}
