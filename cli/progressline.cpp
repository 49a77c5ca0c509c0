#include "progressline.h"

#include <wx/translation.h>

#include <string>

void ProgressLine::Show(int done, int total)
{
    if (!m_enabled)
        return;
    // Looked up once: the line is written for every photo. msgfmt --check
    // keeps the translation's %d and %d.
    static const std::string format = "\r" + _("Processing %d of %d").utf8_string();
    std::fprintf(m_stream, format.c_str(), done, total);
    std::fflush(m_stream);
    m_shown = true;
}

void ProgressLine::Clear()
{
    if (!m_shown)
        return;
    std::fputs("\r\033[K", m_stream);
    m_shown = false;
}
