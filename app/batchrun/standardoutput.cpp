#include "standardoutput.h"

#include <algorithm>
#include <string>

namespace {
// How the stream is named in the output error message.
const char kStreamName[] = "standard output";

/// Appends the text as UTF-8. Summaries are mostly ASCII, which needs no
/// encoding: the toolkit's encoder would cost as much as the rendering.
void AppendUtf8(std::string& bytes, const wxString& text)
{
    const std::wstring& wide = text.ToStdWstring();
    if (std::all_of(wide.begin(), wide.end(), [](wchar_t c) { return c >= 0 && c < 0x80; })) {
        bytes.append(wide.begin(), wide.end());
        return;
    }
    const wxScopedCharBuffer utf8 = text.utf8_str();
    bytes.append(utf8.data(), utf8.length());
}
}  // namespace

ImageOutcome StandardOutput::WriteImage(int, int, const wxString& inputPath)
{
    wxString text;
    if (!LoadSummary(inputPath, text))
        return ImageOutcome::Skipped;

    // The single text file's rule line and the empty line after the block,
    // with plain line feeds and no page breaks: what a pipe expects.
    std::string bytes(80, '=');
    bytes += '\n';
    AppendUtf8(bytes, text);
    bytes += '\n';
    if (std::fwrite(bytes.data(), 1, bytes.size(), m_stream) == bytes.size())
        return ImageOutcome::Extracted;
    ReportOutputError(kStreamName);
    m_failureReported = true;
    return ImageOutcome::StopRun;
}

bool StandardOutput::Finish()
{
    if (std::fflush(m_stream) == 0 && !std::ferror(m_stream))
        return true;
    if (!m_failureReported)
        ReportOutputError(kStreamName);
    return false;
}
