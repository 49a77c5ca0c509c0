/*
 * Checks each dialog's wording as it is opened, then answers it without a user: a path or folder
 * is set only for wxID_OK, and the returned identifier becomes the dialog's result.
 */
#include "dialogexpectations.h"

#include <ztfilecommon.h>

#include <wx/evtloop.h>
#include <wx/time.h>
#include <wx/utils.h>

int ExpectOutputFile::OnInvoked(wxFileDialog* dialog) const
{
    EXPECT_EQ("Output File Name...", dialog->GetMessage());
    if (!m_filterName.empty()) {
        EXPECT_EQ(m_filterName, dialog->GetWildcard().BeforeFirst('|'));
    }
    if (m_id != wxID_OK)
        return m_id;
    dialog->SetPath(m_path);
    // The chooser takes the path through events, so this local loop handles them every 10 ms until
    // GetPath() agrees. After 3000 ms it gives up, and the check below fails instead of the test
    // hanging.
    wxEventLoop loop;
    wxEventLoopActivator activate(&loop);
    const wxLongLong deadline = wxGetLocalTimeMillis() + 3000;
    while (dialog->GetPath() != m_path && wxGetLocalTimeMillis() < deadline) {
        loop.YieldFor(wxEVT_CATEGORY_ALL);
        wxMilliSleep(10);
    }
    EXPECT_EQ(m_path, dialog->GetPath()) << "the chooser did not take the path";
    return m_id;
}

int ExpectFolder::OnInvoked(wxDirDialog* dialog) const
{
    EXPECT_EQ("Choose Output Folder...", dialog->GetMessage());
    if (m_id == wxID_OK)
        dialog->wxDirDialogBase::SetPath(m_folder);  // GTK's own SetPath only moves the chooser
    return m_id;
}

int ExpectOverwriteQuestion::OnInvoked(wxMessageDialog* dialog) const
{
    EXPECT_EQ("Warning", dialog->GetTitle());
    EXPECT_EQ(ztFileCommon::OverwriteQuestionText(m_path, true), dialog->GetMessage());
    return m_button;
}
