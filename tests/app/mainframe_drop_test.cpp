// Files and folders dropped on the main window, through the drop targets the
// window gives its controls.
#include "batchfixtures.h"
#include "mainframefixture.h"

#include <logcapture.h>
#include <tempdir.h>

#include <wx/button.h>
#include <wx/dnd.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <functional>
#include <ostream>

namespace {

const wxString kNothingDropped = "No JPEG or MPO files were dropped.";

/// A folder tree the way a file manager shows it, hidden entries included.
class DropTree
{
public:
    DropTree()
    {
        // The names cover upper and lower case extensions, other file types, and dot names at
        // several depths. "onlyhidden" has photos, but each lies behind a dot name;
        // "other/x.jpg.txt" has .jpg only in the middle.
        for (const char* name :
             {"a/B.jpg", "a/c.JPEG", "a/d.mpo", "a/e.Mpo", "a/notes.txt", "a/f.png", "a/.j.jpg",
              "a/sub/g.jpg", "a/sub/.k.jpg", "a/sub/deeper/h.jpeg", "a/.hidden/i.jpg",
              "other/z.jpg", "other/y.txt", "other/x.jpg.txt", "onlyhidden/.m.jpg",
              "onlyhidden/.n/o.jpg", "nophotos/readme.txt"})
            Add(name);
    }

    // Only builds the path and doesn't check that it exists, which lets a test drop
    // "missing-folder".
    wxString At(const wxString& name) const { return m_dir.File(name); }
    wxArrayString At(std::initializer_list<const char*> names) const
    {
        wxArrayString paths;
        for (const char* name : names)
            paths.push_back(At(name));
        return paths;
    }

private:
    // A function of its own because ASSERT_TRUE returns from the function it is in, which a
    // constructor doesn't allow. A failure ends this call only; the constructor goes on with the
    // next name.
    void Add(const wxString& name)
    {
        const wxString path = At(name);
        // wxPATH_MKDIR_FULL creates missing parents and accepts a folder that is already there, as
        // happens for the second file in "a".
        ASSERT_TRUE(
            wxFileName::Mkdir(wxFileName(path).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        // Even the .txt and .png files hold a photo's bytes, so a test that expects them left out
        // shows that the name decides, not the content.
        ASSERT_TRUE(WriteFileBytes(path, PhotoOf("Dropped")));
    }

    TempDir m_dir;
};

class MainFrameDrop : public MainFrameFixture
{
protected:
    /// Drops paths on a window of the main frame, as a file manager does.
    static bool DropOn(wxWindow* window, const wxArrayString& paths)
    {
        // The cast gives null both for a window without a drop target and for one whose target
        // doesn't take files.
        auto* target = dynamic_cast<wxFileDropTarget*>(window->GetDropTarget());
        if (!target) {
            ADD_FAILURE() << "no file drop target on " << window->GetClassInfo()->GetClassName();
            return false;
        }
        // Calls the target directly, without a real drag. The position is arbitrary, and the
        // result is the target's own answer whether it took the drop.
        return target->OnDropFiles(10, 10, paths);
    }
    bool Drop(const wxArrayString& paths) { return DropOn(m_frame->m_inputFilesText, paths); }

    /// Everything the selection shows, to compare before and after.
    struct Shown
    {
        wxArrayString inputs;
        wxString list, label, lastFolder, outputFolder, outputFolderText;
        bool operator==(const Shown& other) const
        {
            return inputs == other.inputs && list == other.list && label == other.label &&
                   lastFolder == other.lastFolder && outputFolder == other.outputFolder &&
                   outputFolderText == other.outputFolderText;
        }
        // googletest calls this when a comparison fails. The list text is compared but not
        // printed, so two equal printouts mean that the list differs.
        friend void PrintTo(const Shown& shown, std::ostream* out)
        {
            *out << "{" << wxJoin(shown.inputs, ',').utf8_string() << " | "
                 << shown.label.utf8_string() << " | last " << shown.lastFolder.utf8_string()
                 << " | output " << shown.outputFolder.utf8_string() << " / "
                 << shown.outputFolderText.utf8_string() << "}";
        }
    };
    Shown Selection() const
    {
        // The order must follow the members of Shown: five of the six are plain strings, so a swap
        // would still compile.
        return {m_frame->m_inputFiles,   m_frame->m_inputFilesText->GetValue(),
                InputBoxLabel(),         m_frame->m_lastFolder,
                m_frame->m_outputFolder, m_frame->m_outputFolderText->GetValue()};
    }

    DropTree m_tree;
};

TEST_F(MainFrameDrop, PhotosOfDroppedFilesAndFoldersBecomeTheSelection)
{
    const struct
    {
        const char* what;
        std::initializer_list<const char*> dropped;
        std::initializer_list<const char*> selected;  ///< sorted by character code
    } cases[] = {
        {"files, in the file manager's order",
         {"other/z.jpg", "a/d.mpo", "a/B.jpg"},
         {"a/B.jpg", "a/d.mpo", "other/z.jpg"}},
        {"a folder with subfolders; hidden files and folders skipped at every level",
         {"a"},
         {"a/B.jpg", "a/c.JPEG", "a/d.mpo", "a/e.Mpo", "a/sub/deeper/h.jpeg", "a/sub/g.jpg"}},
        {"a nested folder alone", {"a/sub"}, {"a/sub/deeper/h.jpeg", "a/sub/g.jpg"}},
        {"mixed types: other files are left out, even when named",
         {"other/y.txt", "a/sub/deeper", "a/f.png", "other/x.jpg.txt", "other/z.jpg"},
         {"a/sub/deeper/h.jpeg", "other/z.jpg"}},
        {"a hidden folder dropped itself: the user showed and chose it",
         {"a/.hidden"},
         {"a/.hidden/i.jpg"}},
        {"a file both named and inside a dropped folder counts once",
         {"a/sub/g.jpg", "a/sub"},
         {"a/sub/deeper/h.jpeg", "a/sub/g.jpg"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new window for each case, because an output folder once chosen stays, and each case
        // expects it to follow the drop.
        ReopenFrame();
        LogCapture log;
        const wxArrayString selected = m_tree.At(c.selected);
        // The folder of the first photo in sorted order, not the folder dropped: dropping "a/sub"
        // selects "a/sub/deeper/h.jpeg" first, so "a/sub/deeper" is expected.
        const wxString folder = wxFileName(selected[0]).GetPath();
        wxString list;
        for (const wxString& path : selected)
            list << path << '\n';

        EXPECT_TRUE(Drop(m_tree.At(c.dropped)));

        // The folder is expected three times: as the last folder, as the output folder and as the
        // text shown for it. For the dropped folder "a" the label reads "Input Files: (6
        // selected)".
        const Shown expected{
            selected, list,   wxString::Format("Input Files: (%zu selected)", selected.size()),
            folder,   folder, folder};
        EXPECT_EQ(expected, Selection());
        EXPECT_TRUE(ExecuteEnabled());
        EXPECT_TRUE(log.Records().empty());
    }
}

TEST_F(MainFrameDrop, DropWithoutPhotosChangesNothingAndSaysSo)
{
    const std::initializer_list<const char*> cases[] = {
        {"a/notes.txt", "a/f.png"},
        {"nophotos"},
        {"onlyhidden"},
        {"missing-folder"},
    };
    // Starts with a photo selected, so that a drop which empties the selection can't pass for one
    // that changes nothing.
    ChooseInputs(m_tree.At({"other/z.jpg"}));
    const Shown before = Selection();
    for (const auto& dropped : cases) {
        SCOPED_TRACE(*dropped.begin());
        // A new capture for each case, so that exactly one record is expected every time.
        LogCapture log;

        EXPECT_FALSE(Drop(m_tree.At(dropped)));

        EXPECT_EQ(before, Selection());
        ASSERT_EQ(1u, log.Records().size());
        EXPECT_EQ(wxLOG_Message, log.Records()[0].level);
        EXPECT_EQ(kNothingDropped, log.Records()[0].message);
    }
}

// As a pick in the chooser: the whole selection is replaced, an output folder
// already chosen stays.
TEST_F(MainFrameDrop, ReplacesThePickedSelectionAndKeepsTheOutputFolder)
{
    ChooseInputs(m_tree.At({"a/B.jpg", "a/c.JPEG"}));
    // The first pick must have set the output folder to "a"; otherwise the check below that it
    // stays would prove nothing.
    ASSERT_EQ(m_tree.At("a"), m_frame->m_outputFolder);

    EXPECT_TRUE(Drop(m_tree.At({"other"})));

    EXPECT_EQ(m_tree.At({"other/z.jpg"}), m_frame->m_inputFiles);
    EXPECT_EQ(m_tree.At("other/z.jpg") + "\n", m_frame->m_inputFilesText->GetValue());
    EXPECT_EQ("Input Files: (1 selected)", InputBoxLabel());
    EXPECT_EQ(m_tree.At("other"), m_frame->m_lastFolder);
    EXPECT_EQ(m_tree.At("a"), m_frame->m_outputFolder);
    EXPECT_EQ(m_tree.At("a"), m_frame->m_outputFolderText->GetValue());

    // The next chooser starts where the drop came from.
    ChooseInputs(wxArrayString());
    EXPECT_EQ(m_tree.At("other"), s_promptFolder);
}

TEST_F(MainFrameDrop, EveryVisibleControlTakesDrops)
{
    std::vector<wxWindow*> windows;
    // A std::function, because the lambda has to call itself by name. A hidden window ends the
    // walk there, so its children are left out even if they are marked as shown.
    const std::function<void(wxWindow*)> collect = [&](wxWindow* window) {
        if (!window->IsShown())
            return;
        windows.push_back(window);
        for (wxWindow* child : window->GetChildren())
            collect(child);
    };
    collect(m_frame);
    collect(m_frame->GetMenuBar());  // not among the frame's children on GTK
    // Guards the walk itself: if it missed these windows, the loop below would pass without having
    // tried them.
    const std::vector<wxWindow*> mustBeThere{m_frame->m_inputFilesText, m_frame->m_outputFolderText,
                                             m_frame->m_panel, m_frame->m_executeButton,
                                             m_frame->FindWindow(MainFrame::ID_INPUT_BOX)};
    for (wxWindow* control : mustBeThere)
        EXPECT_NE(std::find(windows.begin(), windows.end(), control), windows.end());

    // Each drop selects another photo, so that a drop that did not arrive shows.
    const char* const photos[] = {"a/B.jpg", "a/d.mpo", "other/z.jpg"};
    for (size_t i = 0; i < windows.size(); ++i) {
        SCOPED_TRACE(windows[i]->GetClassInfo()->GetClassName());
        SCOPED_TRACE(windows[i]->GetLabel().utf8_string());
        // Windows 0, 1, 2 and 3 get B.jpg, d.mpo, z.jpg and B.jpg again, so neighbours always
        // differ and a lost drop leaves the previous photo selected.
        const wxString photo = m_tree.At(photos[i % 3]);
        EXPECT_TRUE(DropOn(windows[i], Paths({photo})));
        EXPECT_EQ(Paths({photo}), m_frame->m_inputFiles);
    }
}

// The save chooser is asked while the run has begun: a drop then is refused,
// and taken again once the run is over.
TEST_F(MainFrameDrop, NoDropDuringARun)
{
    class DropDuringChooser : public wxExpectModalBase<wxFileDialog, DropDuringChooser>
    {
    public:
        DropDuringChooser(std::function<void()> drop) : m_drop(std::move(drop)) {}

    protected:
        // Runs in place of showing the chooser, so the drop happens inside the Click that started
        // the run. Cancelling then ends the run without an output.
        int OnInvoked(wxFileDialog*) const override
        {
            m_drop();
            return wxID_CANCEL;
        }

    private:
        std::function<void()> m_drop;
    };

    LogCapture log;
    ChooseInputs(m_tree.At({"a/B.jpg"}));
    // A single text file makes the run ask for its name, which gives the test its moment during
    // the run.
    SelectType(m_frame->m_singleTextRadio);
    const Shown before = Selection();
    // Starts as true, so that the test fails if the drop is never tried.
    bool taken = true;

    wxTEST_DIALOG(Click(wxID_OK), DropDuringChooser([&] { taken = Drop(m_tree.At({"other"})); }));

    EXPECT_FALSE(taken);
    EXPECT_EQ(before, Selection());
    // The drop was refused without a message; the cancelled chooser ran nothing to count.
    EXPECT_TRUE(log.Records().empty());
    // The same drop as before is now taken, so it was the run that caused the refusal and not the
    // paths.
    EXPECT_TRUE(Drop(m_tree.At({"other"})));
    EXPECT_EQ(m_tree.At({"other/z.jpg"}), m_frame->m_inputFiles);
}

}  // namespace
