// Output type "one spreadsheet workbook (.xlsx) for all images": the CSV's
// header and rows as typed cells, so that numbers are numbers in every
// spreadsheet language. Written by libxlsxwriter in its constant-memory mode
// (one row in memory at a time) into the temporary file of an
// AtomicOutputFile: the library seeks, so only a regular file will do.
#pragma once

#include "batchoutput.h"
#include "quietstandarderror.h"
#include "workbooktemporaryfolder.h"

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
    /// The library's temporary files go to a private folder made for them.
    bool Open(const wxString& path);

    ImageOutcome WriteRendered(const wxString& inputPath, const std::string& rendered) override;
    /// The photo's cells, packed for WriteRendered.
    RenderPhoto Rendering() const override;
    bool TakesImages() const override { return m_sheet != nullptr; }
    /// Completes the workbook and stores it under its name; false (reported)
    /// when any part of it could not be written, now or earlier.
    bool Finish() override;

private:
    bool WriteHeader();
    bool WriteCell(int column, const std::string& text);
    /// Drops the workbook after a failed library call, saying why.
    void Fail();
    /// Frees what the library holds: a workbook with a sheet is closed, one
    /// without is only freed (closing it would add a sheet, which fails).
    int CloseWorkbook();
    /// Why the private folder cannot take files now; 0 when nothing is in the way.
    int TemporaryFolderProblem() const;
    /// Logs the system's reason for a failed library call, as far as it
    /// can be told: temporaryProblem is the folder's, seen before its files
    /// were freed.
    void ReportLibraryFailure(int temporaryProblem);

    const wxString m_creator;
    wxString m_path;
    QuietStandardError m_quiet;
    AtomicOutputFile m_file;
    WorkbookTemporaryFolder m_temporaryFolder;
    lxw_workbook* m_workbook = nullptr;  ///< owns the sheet and the formats
    lxw_worksheet* m_sheet = nullptr;    ///< null when not open or failed
    bool m_failed = false;               ///< a failure was reported: nothing is stored
    lxw_format* m_bold = nullptr;
    lxw_format* m_dateTime = nullptr;
    std::vector<lxw_format*> m_numberFormats;  ///< one per plain-number column
    std::vector<bool> m_dateColumns;           ///< per column: date-time text
    unsigned m_row = 0;                        ///< the last row written
    uint64_t m_cells = 0;                      ///< cells written, the header's included
    uint64_t m_freeAtStart = 0;                ///< room in the temporary folder at the start
    std::string m_target;                      ///< the temporary file's name for the library
};
