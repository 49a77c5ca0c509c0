// Output type "one spreadsheet workbook (.xlsx) for all images": the CSV's
// header and rows as typed cells, so that numbers are numbers in every
// spreadsheet language. Written by libxlsxwriter in its constant-memory mode
// (one row in memory at a time) into the temporary file of an
// AtomicOutputFile: the library seeks, so only a regular file will do.
#pragma once

#include "batchoutput.h"

#include "files/atomicoutputfile.h"

#include <cstdint>
#include <string>
#include <vector>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

class WorkbookOutput : public BatchOutput
{
public:
    /// creator: the program with its version, the workbook's author.
    explicit WorkbookOutput(const wxString& creator) : m_creator(creator) {}
    ~WorkbookOutput() override;

    /// Creates the workbook and writes its header row; false (after logging
    /// why) when it cannot. Anything but a regular file at path is refused.
    bool Open(const wxString& path);

    ImageOutcome WriteRendered(const wxString& inputPath, const std::string& rendered) override;
    /// The photo's cells, packed for WriteRendered.
    RenderPhoto Rendering() const override;
    bool TakesImages() const override { return m_sheet != nullptr; }
    /// Completes the workbook and stores it under its name; false (reported)
    /// when any part of it could not be written.
    bool Finish() override;

private:
    bool WriteHeader();
    bool WriteCell(int column, const std::string& text);
    void Fail();

    const wxString m_creator;
    wxString m_path;
    AtomicOutputFile m_file;
    lxw_workbook* m_workbook = nullptr;  ///< owns the sheet and the formats
    lxw_worksheet* m_sheet = nullptr;    ///< null when not open or failed
    lxw_format* m_bold = nullptr;
    lxw_format* m_dateTime = nullptr;
    std::vector<lxw_format*> m_numberFormats;  ///< one per plain-number column
    std::vector<bool> m_dateColumns;           ///< per column: date-time text
    unsigned m_row = 0;                        ///< the last row written
    uint64_t m_cells = 0;                      ///< cells written, the header's included
    std::string m_target;                      ///< the temporary file's name for the library
};
