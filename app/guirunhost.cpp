#include "guirunhost.h"

#include "resources.h"

#include <ztfilecommon.h>

#include <wx/progdlg.h>
#include <wx/log.h>
#include <wx/utils.h>

namespace {
// An update costs about half a millisecond (it yields and paints), more than
// the run spends on a photo; the eye needs no more than this.
constexpr std::chrono::milliseconds kUpdateInterval(50);
}  // namespace

GuiRunHost::GuiRunHost(wxWindow* parent, const wxCursor& busyCursor)
    : m_parent(parent), m_busyCursor(busyCursor)
{
}

GuiRunHost::~GuiRunHost() = default;

void GuiRunHost::BeginBusy()
{
    wxBeginBusyCursor(&m_busyCursor);
}

void GuiRunHost::EndBusy()
{
    wxEndBusyCursor();
}

void GuiRunHost::ShowProgress(int maximum)
{
    m_progress = std::make_unique<wxGenericProgressDialog>(
        "Progress", "Processing, please wait ...", maximum, m_parent,
        wxPD_CAN_ABORT | wxPD_APP_MODAL | wxPD_ELAPSED_TIME | wxPD_ESTIMATED_TIME |
            wxPD_REMAINING_TIME);
    m_progress->SetIcon(LoadResourceIcon("programicon"));
    m_maximum = maximum;
    m_lastUpdate = std::chrono::steady_clock::now();
}

void GuiRunHost::UpdateProgress(int value)
{
    // Cancel is seen only while the dialog processes events, here: within
    // one interval. Whether the user cancelled is asked after the image.
    const auto now = std::chrono::steady_clock::now();
    if (value < m_maximum - 1 && now - m_lastUpdate < kUpdateInterval)
        return;
    m_lastUpdate = now;
    m_progress->Update(value);
}

bool GuiRunHost::WasCancelled() const
{
    return m_progress && m_progress->WasCancelled();
}

void GuiRunHost::HideProgress()
{
    m_progress.reset();
}

bool GuiRunHost::ChooseOutputFile(wxString& folder, const wxString& wildcard, wxString& path)
{
    wxString extension;
    return ztFileCommon::SelectOutputFile(m_parent, folder, wildcard, path, extension,
                                          "Output File Name...") == wxID_OK;
}

int GuiRunHost::AskOverwrite(const wxString& path, bool& applyToAll)
{
    return ztFileCommon::AskOverwrite(path, false, true, m_parent, &applyToAll);
}

void GuiRunHost::ShowGatheredMessages()
{
    wxLog::FlushActive();
    wxBell();
}
