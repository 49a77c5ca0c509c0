// The pictures are found by their resource names, at the sizes the windows
// are laid out for.
#include "guitesting.h"
#include "resources.h"

namespace {
struct PictureCase
{
    const char* name;
    bool icon;
    int width;
    int height;
};

const PictureCase kPictures[] = {
    {"programicon", true, 16, 16},  // window icon of every box, default size
    {"PROGRAM32ICON", true, 32, 32},
    {"aboutback", false, 33, 211},  // stretched over the About box
    {"programiconbmp", false, 32, 32},
    {"makerlogo", false, 60, 62},
    {"MAKERLOGO", false, 60, 62},  // resource names ignore case
};
}  // namespace

TEST(Resources, EveryNamedPictureHasItsSize)
{
    for (const PictureCase& picture : kPictures) {
        SCOPED_TRACE(picture.name);
        const wxBitmap bitmap = picture.icon ? wxBitmap(LoadResourceIcon(picture.name))
                                             : LoadResourceBitmap(picture.name);
        ASSERT_TRUE(bitmap.IsOk());
        EXPECT_EQ(bitmap.GetWidth(), picture.width);
        EXPECT_EQ(bitmap.GetHeight(), picture.height);
    }
}

TEST(Resources, ProgramIconBundleOffersTheLargerSizes)
{
    const wxIconBundle bundle = LoadResourceIconBundle("programicon");
    for (int size : {16, 32, 48}) {
        const wxIcon icon = bundle.GetIcon(wxSize(size, size), wxIconBundle::FALLBACK_NONE);
        EXPECT_TRUE(icon.IsOk()) << size;
    }
}

TEST(Resources, UnknownNamesGiveInvalidPictures)
{
    EXPECT_FALSE(LoadResourceBitmap("nosuchpicture").IsOk());
    EXPECT_FALSE(LoadResourceIcon("nosuchicon").IsOk());
    EXPECT_TRUE(LoadResourceIconBundle("nosuchicon").IsEmpty());
    // A bitmap is not an icon resource, nor the other way round.
    EXPECT_FALSE(LoadResourceIcon("makerlogo").IsOk());
    EXPECT_FALSE(LoadResourceBitmap("programicon").IsOk());
}
