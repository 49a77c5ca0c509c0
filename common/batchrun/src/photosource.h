// Where an output gets an input's photo, loaded and rendered as the output
// writes it: loaded right where the output asks for it, in the run's own
// thread, or taken from the loader threads ahead of the run.
#pragma once

#include "readhints.h"

#include "exif/openedphoto.h"

#include <wx/string.h>

#include <functional>
#include <optional>
#include <string>

struct ExifRecord;

/// Renders a loaded photo as an output writes it (the summary block, a
/// spreadsheet row). A plain function, because it runs in loader threads:
/// it reads nothing but its arguments.
using RenderPhoto = std::string (*)(const wxString& inputPath, const ExifRecord& record);

/// The summary block as UTF-8: what every output but the spreadsheet writes.
std::string RenderSummaryBlock(const wxString& inputPath, const ExifRecord& record);

/// Loads one input and renders it, from its file when it was opened ahead;
/// nothing when it does not load.
/// @note Runs concurrently: in every loader thread and in the run's thread
/// at once, for different inputs. It may share nothing it changes.
using LoadFunction =
    std::function<std::optional<std::string>(const wxString& inputPath, OpenedPhoto opened)>;

/// Loads the input into a fresh record and renders it; on failure logs the
/// input error after the loader's own messages.
std::optional<std::string> LoadAndRender(const wxString& inputPath, RenderPhoto render,
                                         OpenedPhoto opened = {});

/// Says, in any thread, whether the output of an input will be written as
/// things stand: only such inputs are worth loading ahead.
using WorthLoadingAhead = std::function<bool(const wxString& inputPath)>;

class PhotoSource
{
public:
    virtual ~PhotoSource() = default;

    /// Input number index (at inputPath) loaded and rendered, with its
    /// loading messages logged now, as if it were loaded at this moment.
    virtual std::optional<std::string> Load(int index, const wxString& inputPath) = 0;

    /// The run is done with input number index, whether or not it loaded it:
    /// anything loaded for it is dropped, its messages unshown.
    virtual void Release(int index) = 0;
};

/// Loads each input in the run's own thread when the output asks for it.
class LoadInRunThread : public PhotoSource
{
public:
    explicit LoadInRunThread(LoadFunction load) : m_load(std::move(load)) {}
    /// Also hints the reads of the inputs ahead (see ReadHints).
    LoadInRunThread(LoadFunction load, const wxArrayString& inputs)
        : m_load(std::move(load)), m_hints(std::in_place, inputs)
    {
    }

    std::optional<std::string> Load(int index, const wxString& inputPath) override
    {
        if (!m_hints)
            return m_load(inputPath, {});
        m_hints->Before(index);
        return m_load(inputPath, m_hints->Take(index));
    }
    void Release(int) override {}

private:
    LoadFunction m_load;
    std::optional<ReadHints> m_hints;
};
