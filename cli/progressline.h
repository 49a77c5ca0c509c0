// The progress line on a terminal's standard error: "Processing 12 of 2000",
// rewritten in place and cleared before any other text appears.
#pragma once

#include <cstdio>

class ProgressLine
{
public:
    /// enabled: false when standard error is no terminal or --quiet was given.
    ProgressLine(bool enabled, FILE* stream = stderr) : m_enabled(enabled), m_stream(stream) {}

    void Show(int done, int total);
    /// Removes the line, so that the next text starts at the left margin.
    void Clear();

private:
    bool m_enabled;
    FILE* m_stream;
    bool m_shown = false;
};
