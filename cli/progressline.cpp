#include "progressline.h"

void ProgressLine::Show(int done, int total)
{
    if (!m_enabled)
        return;
    std::fprintf(m_stream, "\rProcessing %d of %d", done, total);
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
