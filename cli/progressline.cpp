#include "progressline.h"

#include <wx/translation.h>

void ProgressLine::Show(int done, int total)
{
    if (!m_enabled)
        return;
    std::fprintf(m_stream, "\r%s",
                 static_cast<const char*>(
                     wxString::Format(_("Processing %d of %d"), done, total).utf8_str()));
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
