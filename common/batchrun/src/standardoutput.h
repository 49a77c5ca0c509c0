// Output of the command line's default mode: the summaries one after another
// on standard output, each after a rule line, for reading in a terminal or
// passing to another program. On a terminal, text from the photos shows its
// control characters escaped; to a pipe or file the bytes go as they are.
#pragma once

#include "batchoutput.h"

#include <cstdio>
#include <string>

/// How standard output is named in the output error message.
inline constexpr char kStandardOutputName[] = "standard output";

class StandardOutput : public BatchOutput
{
public:
    /// stream: where the summaries go (standard output, or a file in tests).
    explicit StandardOutput(FILE* stream = stdout);

    ImageOutcome WriteRendered(const wxString& inputPath, const std::string& rendered) override;
    /// Flushes the stream, and says whether everything reached it.
    bool Finish() override;

private:
    /// Puts the bytes into the stream's buffer; false when they did not all go.
    bool Write(const std::string& bytes);

    FILE* m_stream;
    bool m_onTerminal;               ///< the stream shows on a terminal
    bool m_failureReported = false;  ///< a failed write was logged already
};
