// Tells the kernel which photos the run reads next, a window ahead, so that
// a cold disk fetches many at once instead of one after another. A photo
// found cached makes the next probes ever sparser, so a warm run pays next
// to nothing.
#pragma once

#include <wx/arrstr.h>

class ReadHints
{
public:
    /// The inputs must stay unchanged while this lives.
    explicit ReadHints(const wxArrayString& inputs) : m_inputs(inputs) {}

    /// The run is about to load input `index`: the inputs up to a window
    /// beyond it are hinted.
    void Before(int index);

private:
    const wxArrayString& m_inputs;
    int m_next = 0;     ///< the first input not yet hinted or passed over
    int m_spacing = 1;  ///< one input in this many is probed
    int m_skip = 0;     ///< inputs still to pass over unprobed
};
