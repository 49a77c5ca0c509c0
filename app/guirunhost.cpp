#include "guirunhost.h"

#include "runprogressdialog.h"

#include "files_ui/choosers.h"
#include "files_ui/overwritedialog.h"

#include <wx/log.h>
#include <wx/translation.h>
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

void GuiRunHost::ShowProgress(int maximum)
{
    wxBeginBusyCursor(&m_busyCursor);
    m_progress = std::make_unique<RunProgressDialog>(maximum, m_parent);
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
    // The gathered messages come next, with the normal cursor.
    wxEndBusyCursor();
}

void GuiRunHost::OutputOpened()
{
    m_progress->RestartClock();
}

bool GuiRunHost::ChooseOutputFile(wxString& folder, const wxString& wildcard, wxString& path)
{
    wxString extension;
    return SelectOutputFile(m_parent, folder, wildcard, path, extension,
                            _("Output File Name...")) == wxID_OK;
}

OverwriteAnswer GuiRunHost::AskOverwrite(const wxString& path)
{
    OverwriteAnswer answer;
    wxEndBusyCursor();
    const int id = ShowOverwriteQuestion(path, false, true, m_parent, &answer.forAllFiles);
    wxBeginBusyCursor(&m_busyCursor);
    if (id == wxID_YES)
        answer.choice = OverwriteChoice::Yes;
    else if (id == wxID_DUPLICATE)
        answer.choice = OverwriteChoice::KeepNumbered;
    else
        answer.choice = OverwriteChoice::No;
    return answer;
}

void GuiRunHost::ShowGatheredMessages()
{
    wxLog::FlushActive();
    wxBell();
}
