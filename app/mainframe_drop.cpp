// Photos and folders dropped from a file manager, or named on the command
// line, become the input selection.
#include "mainframe.h"

#include "mainapp.h"

#include "files/inputlist.h"
#include "files/paths.h"

#include <wx/dnd.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/translation.h>
#include <wx/utils.h>

namespace {

/// Hands the files dropped on one control to the main window.
class InputDropTarget : public wxFileDropTarget
{
public:
    explicit InputDropTarget(MainFrame& frame) : m_frame(frame) {}

    bool OnDropFiles(wxCoord, wxCoord, const wxArrayString& paths) override
    {
        return m_frame.TakeDroppedInputs(paths);
    }

private:
    MainFrame& m_frame;
};

void AcceptDropsOn(wxWindow& window, MainFrame& frame)
{
    window.SetDropTarget(new InputDropTarget(frame));
    for (wxWindow* child : window.GetChildren())
        if (!child->IsTopLevel())
            AcceptDropsOn(*child, frame);
}

}  // namespace

// On GTK a drop target belongs to one widget, and a control without one
// refuses what is dropped on it: each control gets its own.
void MainFrame::AcceptDropsEverywhere()
{
    AcceptDropsOn(*this, *this);
    // GTK's frame keeps its menu bar out of its children.
    if (wxMenuBar* menuBar = GetMenuBar())
        menuBar->SetDropTarget(new InputDropTarget(*this));
}

bool MainFrame::TakeDroppedInputs(const wxArrayString& paths)
{
    if (m_runInProgress)
        return false;
    wxArrayString photos;
    {
        wxBusyCursor busy(&wxGetApp().m_busyCursor);
        // Unlike the chooser's "All Files", a drop takes photos only: what
        // is dropped is often a whole folder, with all sorts of files in it.
        for (const wxString& path : CollectInputFiles(paths, true, HiddenEntries::Skip).files)
            if (IsPhotoName(path))
                photos.Add(path);
    }
    if (photos.empty()) {
        wxLogMessage(_("No JPEG or MPO files were dropped."));
        return false;
    }

    TransferDataFromWindow();
    m_inputFiles = photos;
    m_lastFolder = NormalizedFolder(photos[0]);
    ShowInputSelection();
    return true;
}

bool MainFrame::TakeCommandLinePaths(const wxArrayString& paths)
{
    // A drop always names full paths, and the selection shows them.
    wxArrayString fullPaths;
    for (const wxString& path : paths)
        fullPaths.push_back(NormalizedPath(path));
    return TakeDroppedInputs(fullPaths);
}
