#include "files/numberedname.h"

namespace {
// Any entry counts as taken, a link that leads nowhere included: writing
// under such a name would write through the link, not beside the old file.
bool IsTaken(const wxFileName& fileName)
{
    return fileName.Exists(wxFILE_EXISTS_ANY);  // does not follow a link
}
}  // namespace

bool PickFreeNumberedName(wxFileName& fileName)
{
    return !IsTaken(fileName) || PickNumberedName(fileName, IsTaken);
}

bool PickNumberedName(wxFileName& fileName,
                      const std::function<bool(const wxFileName& candidate)>& taken)
{
    // Every candidate starts from the original name part, so the second free
    // version is "name(2).ext", never "name(1)(1).ext".
    const wxString namePart = fileName.GetName();
    wxFileName candidate(fileName);
    for (int number = 1; number <= 9999; ++number) {
        candidate.SetName(wxString::Format("%s(%i)", namePart, number));
        if (!taken(candidate)) {
            fileName = candidate;
            return true;
        }
    }
    return false;
}
