// The names a screen reader reads: on the widget it stops at, also where wx
// wraps that widget in a scrolled window, and labels for drawn texts.
#include "aboutdialog.h"
#include "accessiblename.h"
#include "guitesting.h"
#include "transparentstatictext.h"

#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>

#include <gtk/gtk.h>

#include <initializer_list>
#include <memory>

namespace {

/// The first accessible object of one of these roles at or below root, as a
/// screen reader walking the tree meets it; null when there is none.
AtkObject* FirstWithRole(AtkObject* root, std::initializer_list<AtkRole> roles)
{
    for (AtkRole role : roles)
        if (atk_object_get_role(root) == role)
            return root;
    const int count = atk_object_get_n_accessible_children(root);
    for (int i = 0; i < count; ++i) {
        AtkObject* child = atk_object_ref_accessible_child(root, i);
        AtkObject* found = FirstWithRole(child, roles);
        g_object_unref(child);  // the widget's own reference keeps it alive
        if (found)
            return found;
    }
    return nullptr;
}

AtkObject* AccessibleOf(wxWindow& control)
{
    return gtk_widget_get_accessible(control.GetHandle());
}

wxString NameOf(AtkObject* accessible)
{
    const char* name = atk_object_get_name(accessible);
    return name ? wxString::FromUTF8(name) : wxString("(none)");
}

struct FrameDeleter
{
    void operator()(wxFrame* frame) const { frame->Destroy(); }
};

TEST(AccessibleName, ReachesTheWidgetInsideAScrolledWindow)
{
    const std::unique_ptr<wxFrame, FrameDeleter> frame(new wxFrame(nullptr, wxID_ANY, "names"));
    const struct
    {
        wxWindow* control;
        std::initializer_list<AtkRole> reachedAs;
    } cases[] = {
        {new wxTextCtrl(frame.get(), wxID_ANY, "", wxDefaultPosition, wxDefaultSize,
                        wxTE_MULTILINE | wxTE_READONLY),
         {ATK_ROLE_TEXT}},
        {new wxTextCtrl(frame.get(), wxID_ANY, "", wxDefaultPosition, wxDefaultSize, wxTE_READONLY),
         {ATK_ROLE_TEXT, ATK_ROLE_ENTRY}},
        {new wxListBox(frame.get(), wxID_ANY), {ATK_ROLE_TABLE, ATK_ROLE_TREE_TABLE}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control->GetClassInfo()->GetClassName());
        SetAccessibleName(*c.control, "Photos \u00e0 lire");
        AtkObject* reached = FirstWithRole(AccessibleOf(*c.control), c.reachedAs);
        ASSERT_NE(reached, nullptr);
        EXPECT_EQ("Photos \u00e0 lire", NameOf(reached));
    }
}

// The About box (the splash too) draws its texts on its picture: each is
// still read, as a label, with its text.
TEST(AccessibleName, AboutBoxTextsAreLabels)
{
    AboutDialog about(nullptr, "Vantrell", "Vantrell v9.9", "Notice", "Licence", "", "Beta");
    int labels = 0;
    for (wxWindow* child : about.GetChildren().front()->GetChildren()) {
        auto* text = dynamic_cast<TransparentStaticText*>(child);
        if (!text)
            continue;
        ++labels;
        AtkObject* accessible = AccessibleOf(*text);
        EXPECT_EQ(ATK_ROLE_LABEL, atk_object_get_role(accessible)) << text->GetLabel();
        EXPECT_EQ(text->GetLabel(), NameOf(accessible));
    }
    // Name and version, build line, maker, web address, notice, extra line, licence.
    EXPECT_EQ(7, labels);
}

}  // namespace
