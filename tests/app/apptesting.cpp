/*
 * Lets tests read a dialog's texts, act on it while its modal loop runs, and clear away closed
 * windows afterwards.
 */
#include "apptesting.h"

#include "transparentstatictext.h"

#include <wx/app.h>

void DestroyPendingWindows()
{
    wxTheApp->ProcessIdle();
}

wxString VisibleLabel(const wxString& label)
{
    wxString visible = label;
    // Every marker character goes, even one that belongs to the text: "_OK" becomes "OK", but
    // "a_b" becomes "ab".
    visible.Replace("_", "");
    visible.Replace("&", "");
    return visible;
}

namespace {
void CollectPaintedLabels(const wxWindow* window, std::vector<wxString>& labels)
{
    for (const wxWindow* child : window->GetChildren()) {
        if (const auto* text = dynamic_cast<const TransparentStaticText*>(child))
            labels.push_back(text->GetLabel());
        CollectPaintedLabels(child, labels);
    }
}
}  // namespace

std::vector<wxString> PaintedLabels(const wxWindow* dialog)
{
    std::vector<wxString> labels;
    CollectPaintedLabels(dialog, labels);
    return labels;
}

std::unique_ptr<wxTimer> CallLater(int milliseconds, std::function<void()> fn)
{
    auto timer = std::make_unique<wxTimer>();
    // The handler keeps its own copy of fn, but whatever fn captured by reference must outlive the
    // timer.
    timer->Bind(wxEVT_TIMER, [fn](wxTimerEvent&) { fn(); });
    timer->StartOnce(milliseconds);
    return timer;
}
