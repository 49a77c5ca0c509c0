// Makes libharu refuse calls on demand. A test binary that links this piece
// gets its own HPDF_AddPage and HPDF_Page_TextOut, which stand in for the
// library's throughout the binary and pass every call on to them unless a
// test asks for a refusal.
#pragma once

struct HaruRefusals
{
    bool addPage = false;  ///< no page, as at the library's page limit
    bool textOut = false;  ///< text drawing fails
};

/// What is refused now. A test resets it to {} right after the calls it
/// meant to fail, before checking anything.
extern HaruRefusals g_haruRefusals;
