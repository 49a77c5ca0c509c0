// The program's own window and timer identifiers.
#pragma once

#include <wx/defs.h>

/// Identifiers taken from wxNewId on first use, always in the order of the
/// fields, so their values are the same on every start (100, 101, ...)
/// whichever static table asks first.
struct ProgramIds
{
    wxWindowID aboutTimer;
    wxWindowID inputBrowse;
    wxWindowID outputBrowse;
    wxWindowID useInputFolder;
    wxWindowID radioSeparate;    ///< the three radio identifiers must be
    wxWindowID radioSingleText;  ///< consecutive: one event table entry
    wxWindowID radioSinglePdf;   ///< covers their range
    wxWindowID inputBox;
    wxWindowID about;           ///< the About command of the Help menu
    wxWindowID radioSingleCsv;  ///< added later, outside the range above
};

const ProgramIds& GetProgramIds();
