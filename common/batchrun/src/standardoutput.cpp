#include "standardoutput.h"

#include "files/filenamebytes.h"

#include <string>
#include <unistd.h>

StandardOutput::StandardOutput(FILE* stream)
    : m_stream(stream), m_onTerminal(isatty(fileno(stream)) == 1)
{
}

ImageOutcome StandardOutput::WriteRendered(const wxString&, const std::string& summary)
{
    // The single text file's rule line and the empty line after the block,
    // with plain line feeds and no page breaks: what a pipe expects.
    static const std::string ruleLine = kSummaryRuleLine + "\n";
    static const std::string lineEnd = "\n";
    // A photo's text must not set the terminal's title or clear its screen.
    if (Write(ruleLine) && (m_onTerminal ? Write(TextForTerminal(summary)) : Write(summary)) &&
        Write(lineEnd))
        return ImageOutcome::Extracted;
    ReportOutputError(kStandardOutputName);
    m_failureReported = true;
    return ImageOutcome::StopRun;
}

bool StandardOutput::Write(const std::string& bytes)
{
    return std::fwrite(bytes.data(), 1, bytes.size(), m_stream) == bytes.size();
}

bool StandardOutput::Finish()
{
    if (std::fflush(m_stream) == 0 && !std::ferror(m_stream))
        return true;
    if (!m_failureReported)
        ReportOutputError(kStandardOutputName);
    return false;
}
