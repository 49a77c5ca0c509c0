// Helpers shared by the application shell's tests.
#pragma once

#include <wx/string.h>
#include <wx/timer.h>
#include <wx/window.h>

#include <functional>
#include <memory>
#include <vector>

/// Destroys closed top-level windows, as the event loop does when idle.
void DestroyPendingWindows();

/// A label as the user reads it: without the mnemonic marker, which GTK
/// reports as "_" where the program wrote "&".
wxString VisibleLabel(const wxString& label);

/// The labels of the About box's painted texts, in the order they were made.
std::vector<wxString> PaintedLabels(const wxWindow* dialog);

/// Calls fn once, after the given time, from the running event loop: for
/// looking at a dialog that is shown for real. Keep the timer alive.
std::unique_ptr<wxTimer> CallLater(int milliseconds, std::function<void()> fn);
