#include "dialogexpectations.h"

#include "files/overwritequestion.h"

#include <wx/evtloop.h>
#include <wx/time.h>
#include <wx/utils.h>

#include <dlfcn.h>

namespace {

// GTK's chooser functions, looked up at run time: the tests link GTK only
// through wxWidgets.
template <typename Function>
Function GtkFunction(const char* name)
{
    const auto function = reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
    if (!function)
        ADD_FAILURE() << "GTK's function " << name << " is not loaded";
    return function;
}

// A text GTK hands out to be freed with g_free.
wxString TakeGtkText(char* text)
{
    using Free = void (*)(void*);
    const wxString result = text ? wxString::FromUTF8(text) : wxString();
    if (const auto gFree = GtkFunction<Free>("g_free"))
        gFree(text);
    return result;
}

// Asks GTK's own filter, the one selected in the chooser, whether it lists a
// file of that name. The struct is GTK 3's GtkFileFilterInfo.
bool ChooserListsName(wxFileDialog* dialog, const char* name)
{
    struct GtkFileFilterInfo
    {
        int contains;
        const char* filename;
        const char* uri;
        const char* displayName;
        const char* mimeType;
    };
    const int kDisplayName = 1 << 2;
    const auto getFilter = GtkFunction<void* (*)(void*)>("gtk_file_chooser_get_filter");
    const auto filter =
        GtkFunction<int (*)(void*, const GtkFileFilterInfo*)>("gtk_file_filter_filter");
    if (!getFilter || !filter)
        return false;
    void* selected = getFilter(dialog->GetHandle());
    const GtkFileFilterInfo info{kDisplayName, nullptr, nullptr, name, nullptr};
    return selected && filter(selected, &info);
}

// The folder GTK's chooser shows: wxWidgets hands the start folder to GTK
// without keeping it.
wxString ChooserFolder(wxWindow* dialog)
{
    const auto getFolder = GtkFunction<char* (*)(void*)>("gtk_file_chooser_get_current_folder");
    return getFolder ? TakeGtkText(getFolder(dialog->GetHandle())) : wxString();
}

// The name a save chooser shows in its name field: wxWidgets may change the
// name it was given before GTK shows it.
wxString ChooserName(wxWindow* dialog)
{
    const auto getName = GtkFunction<char* (*)(void*)>("gtk_file_chooser_get_current_name");
    return getName ? TakeGtkText(getName(dialog->GetHandle())) : wxString();
}

// Far beyond what a chooser takes on a loaded machine; a wait that reaches
// it fails the test instead of hanging it.
const int kGiveUpAfterMs = 30000;

}  // namespace

void SpinEventsUntil(const std::function<bool()>& done)
{
    wxEventLoop loop;
    wxEventLoopActivator active(&loop);
    const wxLongLong giveUp = wxGetLocalTimeMillis() + kGiveUpAfterMs;
    while (!done()) {
        if (wxGetLocalTimeMillis() > giveUp) {
            ADD_FAILURE() << "the toolkit never got there";
            return;
        }
        loop.YieldFor(wxEVT_CATEGORY_ALL);
        wxMilliSleep(5);
    }
}

ExpectFileChooser ExpectFileChooser::Titled(const wxString& title) const
{
    ExpectFileChooser copy(*this);
    copy.m_title = title;
    return copy;
}

ExpectFileChooser ExpectFileChooser::SelectingFilter(int index) const
{
    ExpectFileChooser copy(*this);
    copy.m_filterIndex = index;
    return copy;
}

ExpectFileChooser ExpectFileChooser::Recording(FileChooserSeen& seen) const
{
    ExpectFileChooser copy(*this);
    copy.m_seen = &seen;
    return copy;
}

int ExpectFileChooser::OnInvoked(wxFileDialog* dialog) const
{
    if (!m_title.empty()) {
        EXPECT_EQ(m_title, dialog->GetMessage());
    }
    if (m_seen) {
        *m_seen = FileChooserSeen();
        m_seen->title = dialog->GetMessage();
        m_seen->directory = dialog->GetDirectory();
        m_seen->wildcard = dialog->GetWildcard();
        m_seen->style = dialog->GetWindowStyle();
        m_seen->filterIndex = dialog->GetFilterIndex();
        if (dialog->HasFlag(wxFD_SAVE))
            m_seen->presetName = ChooserName(dialog);
    }
    if (m_filterIndex >= 0)
        dialog->SetFilterIndex(m_filterIndex);
    if (m_seen) {
        for (const char* name : kProbeNames)
            if (ChooserListsName(dialog, name))
                m_seen->listed.push_back(name);
    }
    if (!m_path.empty()) {
        dialog->SetPath(m_path);
        SpinEventsUntil([&] {
            wxArrayString paths;
            dialog->GetPaths(paths);
            return paths.size() == 1 && paths[0] == m_path;
        });
    }
    return m_id;
}

ExpectFolderChooser ExpectFolderChooser::Titled(const wxString& title) const
{
    ExpectFolderChooser copy(*this);
    copy.m_title = title;
    return copy;
}

ExpectFolderChooser ExpectFolderChooser::Recording(FolderChooserSeen& seen) const
{
    ExpectFolderChooser copy(*this);
    copy.m_seen = &seen;
    return copy;
}

int ExpectFolderChooser::OnInvoked(wxDirDialog* dialog) const
{
    if (!m_title.empty()) {
        EXPECT_EQ(m_title, dialog->GetMessage());
    }
    if (m_seen) {
        m_seen->title = dialog->GetMessage();
        m_seen->style = dialog->GetWindowStyle();
        SpinEventsUntil([&] { return !(m_seen->startFolder = ChooserFolder(dialog)).empty(); });
    }
    if (m_id == wxID_OK)
        dialog->wxDirDialogBase::SetPath(m_folder);  // GTK's own SetPath only moves the chooser
    return m_id;
}

ExpectQuestion ExpectQuestion::Asking(const wxString& caption, const wxString& message) const
{
    ExpectQuestion copy(*this);
    copy.m_caption = caption;
    copy.m_message = message;
    return copy;
}

ExpectQuestion ExpectQuestion::Recording(QuestionSeen& seen) const
{
    ExpectQuestion copy(*this);
    copy.m_seen = &seen;
    return copy;
}

int ExpectQuestion::OnInvoked(wxMessageDialog* dialog) const
{
    if (!m_message.empty()) {
        EXPECT_EQ(m_caption, dialog->GetCaption());
        EXPECT_EQ(m_message, dialog->GetMessage());
    }
    if (m_seen) {
        *m_seen = {dialog->GetCaption(),
                   dialog->GetMessage(),
                   dialog->GetExtendedMessage(),
                   dialog->GetYesLabel(),
                   dialog->GetNoLabel(),
                   dialog->GetCancelLabel(),
                   dialog->GetHelpLabel(),
                   dialog->GetMessageDialogStyle(),
                   !dialog->GetIcons().IsEmpty() && dialog->GetIcons().GetIconByIndex(0).IsOk()};
    }
    return m_button;
}

ExpectQuestion ExpectOverwriteQuestion(const wxString& path, int button)
{
    return ExpectQuestion(button).Asking("Warning", OverwriteQuestionText(path, true));
}
