// Tells the kernel which photos the run reads next, a window ahead, so that
// a cold disk fetches many at once instead of one after another. A photo
// found cached makes the next probes ever sparser, so a warm run pays next
// to nothing. A photo whose reads were hinted stays open for its load, so
// that it is opened once; it is then read as it was when it was opened, up
// to a window of photos before its turn.
#pragma once

#include "exif/openedphoto.h"

#include <wx/arrstr.h>

#include <array>

class ReadHints
{
public:
    /// The inputs must stay unchanged while this lives.
    explicit ReadHints(const wxArrayString& inputs) : m_inputs(inputs) {}

    /// The run is about to load input `index`: the inputs up to a window
    /// beyond it are hinted.
    void Before(int index);

    /// Input `index`'s file if its reads were hinted; no file otherwise.
    OpenedPhoto Take(int index);

private:
    // Photos ahead of the run: enough for the disk to sort its seeks.
    static constexpr int kWindow = 16;

    /// A photo opened for its hint, kept for its load.
    struct Opened
    {
        int index = -1;
        OpenedPhoto photo;
    };

    const wxArrayString& m_inputs;
    int m_next = 0;     ///< the first input not yet hinted or passed over
    int m_spacing = 1;  ///< one input in this many is probed
    int m_skip = 0;     ///< inputs still to pass over unprobed
    /// By index modulo its size: an input the run passed over without a
    /// load is closed when its place is taken.
    std::array<Opened, kWindow + 1> m_opened;
};
