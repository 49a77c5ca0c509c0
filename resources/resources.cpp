/*
 * Turns resource names into wxWidgets icons, icon bundles and bitmaps. An icon name leads through
 * kIcons to one or more picture names, and each of those is looked up in the embedded table and
 * decoded from PNG data in memory. A bitmap name goes straight to the embedded table. An unknown
 * name ends in an invalid object or an empty bundle, not in an error.
 */
#include "resources.h"

#include "embeddedpictures.h"

#include <wx/image.h>

#include <vector>

namespace {
// Icon resources and their picture files, the default size first.
struct IconResource
{
    const char* name;
    // Needs at least one entry, since LoadResourceIcon takes front() without checking.
    std::vector<const char*> pictures;
};

const IconResource kIcons[] = {
    {"programicon", {"programicon-16", "programicon-32", "programicon-48"}},
    {"program32icon", {"programicon-32"}},
};

// Resource names are case-insensitive, as in a Windows resource section.
const EmbeddedPicture* FindPicture(const wxString& name)
{
    for (std::size_t i = 0; i < kEmbeddedPictureCount; ++i) {
        if (name.IsSameAs(kEmbeddedPictures[i].name, false))
            return &kEmbeddedPictures[i];
    }
    return nullptr;
}

const IconResource* FindIcon(const wxString& name)
{
    for (const IconResource& icon : kIcons) {
        if (name.IsSameAs(icon.name, false))
            return &icon;
    }
    return nullptr;
}

wxBitmap DecodePicture(const EmbeddedPicture& picture)
{
    // Decoding goes through wxImage, which knows PNG only once told.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    return wxBitmap::NewFromPNGData(picture.data, picture.size);
}

// A picture name that the embedded table lacks leaves the icon invalid, so a misspelt entry in
// kIcons raises no error here.
wxIcon IconFromPicture(const char* pictureName)
{
    wxIcon icon;
    if (const EmbeddedPicture* picture = FindPicture(pictureName))
        icon.CopyFromBitmap(DecodePicture(*picture));
    return icon;
}
}  // namespace

wxIcon LoadResourceIcon(const wxString& name)
{
    const IconResource* icon = FindIcon(name);
    return icon ? IconFromPicture(icon->pictures.front()) : wxIcon();
}

wxIconBundle LoadResourceIconBundle(const wxString& name)
{
    wxIconBundle bundle;
    if (const IconResource* icon = FindIcon(name)) {
        for (const char* picture : icon->pictures)
            bundle.AddIcon(IconFromPicture(picture));
    }
    return bundle;
}

wxBitmap LoadResourceBitmap(const wxString& name)
{
    const EmbeddedPicture* picture = FindPicture(name);
    return picture ? DecodePicture(*picture) : wxBitmap();
}
