#include "accessiblename.h"

#include <wx/window.h>

#include <gtk/gtk.h>

namespace {
// A list or a multi-line text is a scrolled window around the widget a
// screen reader stops at (a tree view, a text view, a drawn list): that one
// gets the name.
AtkObject* AccessibleOf(wxWindow& control)
{
    GtkWidget* widget = control.GetHandle();
    if (GTK_IS_SCROLLED_WINDOW(widget)) {
        if (GtkWidget* inner = gtk_bin_get_child(GTK_BIN(widget)))
            widget = inner;
    }
    return gtk_widget_get_accessible(widget);
}
}  // namespace

void SetAccessibleName(wxWindow& control, const wxString& name, AccessibleRole role)
{
    AtkObject* accessible = AccessibleOf(control);
    if (role == AccessibleRole::Label)
        atk_object_set_role(accessible, ATK_ROLE_LABEL);
    else if (role == AccessibleRole::List)
        atk_object_set_role(accessible, ATK_ROLE_LIST);
    atk_object_set_name(accessible, name.utf8_str());
}
