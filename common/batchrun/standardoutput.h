// Output of the command line's default mode: the summaries one after another
// on standard output, each after a rule line, for reading in a terminal or
// passing to another program.
#pragma once

#include "batchoutput.h"

#include <cstdio>

/// How standard output is named in the output error message.
inline constexpr char kStandardOutputName[] = "standard output";

class StandardOutput : public BatchOutput
{
public:
    /// stream: where the summaries go (standard output, or a file in tests).
    explicit StandardOutput(FILE* stream = stdout) : m_stream(stream) {}

    ImageOutcome WriteImage(int index, const wxString& inputPath, PhotoSource& photos) override;
    /// Flushes the stream, and says whether everything reached it.
    bool Finish() override;

private:
    FILE* m_stream;
    bool m_failureReported = false;  ///< a failed write was logged already
};
