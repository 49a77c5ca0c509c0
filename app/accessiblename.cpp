#include "accessiblename.h"

#include <wx/window.h>

#include <gtk/gtk.h>

namespace {
// A list box or a multi-line text is a scrolled window around the widget a
// screen reader stops at (a tree view, a text view): that one gets the name.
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

void SetAccessibleName(wxWindow& control, const wxString& name)
{
    atk_object_set_name(AccessibleOf(control), name.utf8_str());
}

void SetAccessibleLabel(wxWindow& control, const wxString& text)
{
    AtkObject* accessible = AccessibleOf(control);
    atk_object_set_role(accessible, ATK_ROLE_LABEL);
    atk_object_set_name(accessible, text.utf8_str());
}
