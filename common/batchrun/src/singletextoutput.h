// Output type "one text file for all images": the byte order mark, then per
// image a rule line and its summary, with a form feed line between images.
#pragma once

#include "batchoutput.h"

#include "files/atomicoutputfile.h"

class SingleTextOutput : public BatchOutput
{
public:
    /// Creates the file; false (after logging why) when it cannot be opened.
    /// A file that failed to open takes no image and ends the run.
    bool Open(const wxString& path);

    ImageOutcome WriteRendered(const wxString& inputPath, const std::string& rendered) override;
    bool TakesImages() const override { return m_file.IsOpened(); }
    /// Stores the file under its name, and says whether everything reached it.
    bool Finish() override;

private:
    AtomicOutputFile m_file;
    wxString m_path;
    bool m_failureReported = false;  ///< a failed write was logged already
    bool m_imageWritten = false;     ///< the next image needs a page break before it
};
