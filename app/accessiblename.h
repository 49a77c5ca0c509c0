// What assistive technology (a screen reader) says for a control.
#pragma once

#include <wx/string.h>

class wxWindow;

/// What a screen reader takes a control for, where wx's widget says nothing
/// useful: a control that draws its text itself, or a drawn list.
enum class AccessibleRole
{
    AsIs,
    Label,
    List,
};

/// Gives the control the name a screen reader reads for it. @note wxGTK as
/// Debian builds it has no wxUSE_ACCESSIBILITY, and SetName changes nothing
/// a screen reader sees: the name goes to the toolkit widget's own
/// accessible object.
void SetAccessibleName(wxWindow& control, const wxString& name,
                       AccessibleRole role = AccessibleRole::AsIs);
