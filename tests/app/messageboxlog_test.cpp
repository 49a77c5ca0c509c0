// The program's log target: one error in a box that can copy its text,
// plain boxes for warnings and information, the toolkit's dialog for more.
#include "guitesting.h"
#include "mainapp.h"
#include "messageboxlog.h"

#include <wx/clipbrd.h>
#include <wx/log.h>
#include <wx/stockitem.h>

namespace {
const char kSentinel[] = "clipboard before the box";

void PutOnClipboard(const wxString& text)
{
    wxClipboardLocker open;
    ASSERT_FALSE(!open);
    wxTheClipboard->SetData(new wxTextDataObject(text));
}

wxString ClipboardText()
{
    wxClipboardLocker open;
    wxTextDataObject text;
    if (!open || !wxTheClipboard->GetData(text))
        return wxString();
    return text.GetText();
}

/// How a message box keeps a stock button label: GTK keeps its stock item
/// ("gtk-copy", shown as "_Copy"), other platforms the label itself.
wxString StockButtonLabel(wxWindowID id)
{
#ifdef __WXGTK__
    return wxGetStockGtkID(id);
#else
    return wxGetStockLabel(id);
#endif
}

class MessageBoxLogTest : public testing::Test
{
protected:
    void SetUp() override
    {
        wxGetApp().SetAppDisplayName(wxGetApp().m_progName);
        m_previous = wxLog::SetActiveTarget(&m_log);
        m_previousLevel = wxLog::GetLogLevel();
        wxLog::SetLogLevel(wxLOG_Info);
    }

    void TearDown() override
    {
        wxLog::SetActiveTarget(m_previous);
        wxLog::SetLogLevel(m_previousLevel);
    }

    MessageBoxLog m_log;
    wxLog* m_previous = nullptr;
    wxLogLevel m_previousLevel = wxLOG_Info;
};

/// Checks a single-message box and answers it with the given button.
class ExpectLogBox : public wxExpectModalBase<wxMessageDialog, ExpectLogBox>
{
public:
    ExpectLogBox(const wxString& message, const wxString& title, long icon, int answer)
        : m_message(message), m_title(title), m_icon(icon), m_answer(answer)
    {
    }

protected:
    int OnInvoked(wxMessageDialog* box) const override
    {
        const long style = box->GetMessageDialogStyle();
        EXPECT_EQ(box->GetMessage(), m_message);
        EXPECT_EQ(box->GetCaption(), m_title);
        EXPECT_EQ(style & wxICON_MASK, m_icon);
        EXPECT_TRUE(style & wxOK);
        if (m_icon == wxICON_ERROR) {
            // "OK" on the Cancel button, which is the default.
            EXPECT_TRUE(style & wxCANCEL);
            EXPECT_TRUE(style & wxCANCEL_DEFAULT);
            EXPECT_EQ(box->GetOKLabel(), StockButtonLabel(wxID_COPY));
            EXPECT_EQ(box->GetCancelLabel(), StockButtonLabel(wxID_OK));
        } else {
            EXPECT_FALSE(style & wxCANCEL);
        }
        EXPECT_FALSE(box->GetIcons().IsEmpty());
        return m_answer;
    }

private:
    wxString m_message;
    wxString m_title;
    long m_icon;
    int m_answer;
};

/// The toolkit's own dialog for several messages, not a message box.
class ExpectLogDialog : public wxExpectModalBase<wxDialog, ExpectLogDialog>
{
protected:
    int OnInvoked(wxDialog* dialog) const override
    {
        EXPECT_EQ(dynamic_cast<wxMessageDialog*>(dialog), nullptr);
        return wxID_OK;
    }
};
}  // namespace

TEST(MessageBoxLogTraits, MakeMessageBoxLogTheProgramsLogTarget)
{
    // The test's application object is MainApp: its traits made the target.
    EXPECT_NE(dynamic_cast<MessageBoxLog*>(wxLog::GetActiveTarget()), nullptr);
}

TEST_F(MessageBoxLogTest, OneMessageGetsItsBoxAndOnlyCopyFillsTheClipboard)
{
    struct MessageCase
    {
        wxLogLevel level;
        const char* message;
        const char* title;
        long icon;
        int answer;  ///< for an error, wxID_OK is the button labelled "Copy"
        bool copied;
    };
    const MessageCase cases[] = {
        {wxLOG_Error, "Cannot open file:\n/tmp/photos/IMG_0001.jpg", "Vantrell Error", wxICON_ERROR,
         wxID_OK, true},
        {wxLOG_Error, "Disk full", "Vantrell Error", wxICON_ERROR, wxID_CANCEL, false},
        {wxLOG_Warning, "Careful", "Vantrell Warning", wxICON_EXCLAMATION, wxID_OK, false},
        // The batch run's closing count.
        {wxLOG_Message, "Extracted EXIF from 3 out of 4 files.\n", "Vantrell Information",
         wxICON_INFORMATION, wxID_OK, false},
    };
    for (const MessageCase& item : cases) {
        SCOPED_TRACE(item.message);
        PutOnClipboard(kSentinel);
        wxLogGeneric(item.level, "%s", item.message);
        wxTEST_DIALOG(wxLog::FlushActive(),
                      ExpectLogBox(item.message, item.title, item.icon, item.answer));
        EXPECT_EQ(ClipboardText(), item.copied ? item.message : kSentinel);
    }
}

TEST_F(MessageBoxLogTest, SeveralMessagesGoToTheToolkitsLogDialog)
{
    wxLogError("First failure");
    wxLogError("Second failure");
    wxTEST_DIALOG(wxLog::FlushActive(), ExpectLogDialog());
}
