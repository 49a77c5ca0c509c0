// Output type "one CSV spreadsheet for all images": a header row, then one
// row per image that loads. In a file it starts with the UTF-8 byte order
// mark, by which spreadsheet programs know the encoding; on a stream (the
// command line's standard output) it does not.
#pragma once

#include "batchoutput.h"

#include "files/atomicoutputfile.h"

#include <cstdio>
#include <string>

class CsvOutput : public BatchOutput
{
public:
    /// An output that takes no image until Open succeeds.
    CsvOutput() = default;
    /// Writes to an open stream under that name (for messages); the stream
    /// stays open.
    CsvOutput(FILE* stream, const wxString& name);

    /// Creates the file and writes the byte order mark and the header row;
    /// false (after logging why) when it cannot. A file that failed to open
    /// takes no image and ends the run.
    bool Open(const wxString& path);

    ImageOutcome WriteRendered(const wxString& inputPath, const std::string& rendered) override;
    /// A row of the photo's path, summary values and plain numbers.
    RenderPhoto Rendering() const override;
    bool TakesImages() const override { return m_stream != nullptr; }
    /// Flushes (and stores a file under its name), and says whether
    /// everything reached it.
    bool Finish() override;

private:
    /// Writes bytes; false (reported) when they could not be written.
    bool Write(const std::string& bytes);
    /// Logs the output error, unless it has been logged already.
    void ReportFailureOnce();

    AtomicOutputFile m_file;   ///< the file of Open; unused for a stream
    FILE* m_stream = nullptr;  ///< where rows go: the file's or the given stream
    wxString m_name;
    bool m_failureReported = false;  ///< a failed write was logged already
};
