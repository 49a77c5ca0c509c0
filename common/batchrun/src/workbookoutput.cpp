#include "workbookoutput.h"

#include "workbookcells.h"
#include "workbookcheck.h"

#include "batchrun/csvrow.h"

#include "files/filemessages.h"
#include "files/filenamebytes.h"
#include "report/creationtime.h"

#include <xlsxwriter.h>

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/translation.h>

#include <cstdio>
#include <utility>

namespace {

std::string RenderWorkbookRow(const wxString& inputPath, const ExifRecord& record)
{
    return PackCells(SpreadsheetPhotoCells(FileNameAsText(inputPath), record));
}

/// Column widths in characters: the path is long, dates and numbers short.
constexpr double kPathWidth = 50;
constexpr double kTextWidth = 22;
constexpr double kDateWidth = 20;
constexpr double kNumberWidth = 14;

/// Number formats of the plain-number columns, in their order.
const char* const kNumberFormats[kPlainNumberColumnCount] = {
    "0.000000",  // latitude: about 10 cm
    "0.000000",  // longitude
    "0.0##",     // altitude (m)
    "0.0#####",  // exposure time (s): 1/8000 is 0.000125
    "0.0#",      // F-number
    "0",         // ISO
    "0.0#",      // focal length (mm)
};

bool IsDateTimeColumn(const std::string& name)
{
    return name == "Image date/time" || name == "Original date/time" ||
           name == "Digitize date/time";
}

}  // namespace

WorkbookOutput::~WorkbookOutput()
{
    // Not finished: the library must free what it holds; its file is dropped.
    CloseWorkbook();
}

bool WorkbookOutput::Open(const wxString& path)
{
    m_path = path;
    m_failed = true;
    if (!m_quiet.IsReady()) {
        wxLogSysError(m_quiet.Error(), _("Cannot write the workbook '%s'"),
                      FileNameForMessage(path));
        ReportOutputError(path);
        return false;
    }
    if (!m_file.Open(path, AtomicOutputFile::OtherEntry::FollowLinkOrRefuse))
        return false;
    if (!m_temporaryFolder.Make()) {
        ReportOutputError(path);
        m_file.Abandon();
        return false;
    }
    m_failed = false;
    m_freeAtStart = FolderFreeBytes(m_temporaryFolder.Path());
    // The library opens a file by name and seeks in it: it reopens the
    // temporary file through its descriptor.
    char target[32];
    std::snprintf(target, sizeof target, "/proc/self/fd/%d", fileno(m_file.File().fp()));
    m_target = target;
    lxw_workbook_options options = {};
    options.constant_memory = LXW_TRUE;
    options.tmpdir = const_cast<char*>(m_temporaryFolder.Path().c_str());
    m_workbook = m_quiet.Run([&] { return workbook_new_opt(m_target.c_str(), &options); });
    if (m_workbook)
        m_sheet = m_quiet.Run([&] { return workbook_add_worksheet(m_workbook, nullptr); });
    if (!m_sheet) {
        Fail();
        return false;
    }

    // The same title and author as the PDF report.
    const std::string author = m_creator.utf8_string();
    lxw_doc_properties properties = {};
    properties.title = const_cast<char*>("VANTRELL");
    properties.author = const_cast<char*>(author.c_str());
    properties.created = DocumentCreationTime();  // the library reads 0 as "now"
    m_bold = workbook_add_format(m_workbook);
    m_dateTime = workbook_add_format(m_workbook);
    bool formatted =
        workbook_set_properties(m_workbook, &properties) == LXW_NO_ERROR && m_bold && m_dateTime;
    if (formatted) {
        format_set_bold(m_bold);
        format_set_num_format(m_dateTime, "yyyy-mm-dd hh:mm:ss");
    }
    for (const char* code : kNumberFormats) {
        lxw_format* format = workbook_add_format(m_workbook);
        formatted = formatted && format;
        if (format)
            format_set_num_format(format, code);
        m_numberFormats.push_back(format);
    }
    if (!formatted || !WriteHeader()) {
        Fail();
        return false;
    }
    return true;
}

bool WorkbookOutput::WriteHeader()
{
    const std::vector<std::string> names = SpreadsheetColumnNames();
    const int numbersFrom = static_cast<int>(names.size()) - kPlainNumberColumnCount;
    for (size_t column = 0; column < names.size(); ++column) {
        const int c = static_cast<int>(column);
        m_dateColumns.push_back(IsDateTimeColumn(names[column]));
        const double width = c == 0                  ? kPathWidth
                             : c >= numbersFrom      ? kNumberWidth
                             : m_dateColumns[column] ? kDateWidth
                                                     : kTextWidth;
        if (worksheet_set_column(m_sheet, c, c, width, nullptr) != LXW_NO_ERROR ||
            worksheet_write_string(m_sheet, 0, c, names[column].c_str(), m_bold) != LXW_NO_ERROR)
            return false;
        ++m_cells;
    }
    worksheet_freeze_panes(m_sheet, 1, 0);
    return true;
}

ImageOutcome WorkbookOutput::WriteRendered(const wxString&, const std::string& rendered)
{
    ++m_row;
    const std::vector<std::string> cells = UnpackCells(rendered);
    for (size_t column = 0; column < cells.size(); ++column) {
        if (!WriteCell(static_cast<int>(column), cells[column])) {
            Fail();
            return ImageOutcome::StopRun;
        }
        m_cells += cells[column].empty() ? 0 : 1;
    }
    return ImageOutcome::Extracted;
}

bool WorkbookOutput::WriteCell(int column, const std::string& text)
{
    if (text.empty())
        return true;
    const int numbersFrom = static_cast<int>(m_dateColumns.size()) - kPlainNumberColumnCount;
    if (column >= numbersFrom) {
        const std::optional<double> number = ParsePlainNumber(text);
        return number &&
               worksheet_write_number(m_sheet, m_row, column, *number,
                                      m_numberFormats[column - numbersFrom]) == LXW_NO_ERROR;
    }
    if (m_dateColumns[column]) {
        if (const std::optional<CalendarTime> t = ParseExifDateTime(text)) {
            lxw_datetime when = {t->year, t->month,  t->day,
                                 t->hour, t->minute, static_cast<double>(t->second)};
            return worksheet_write_datetime(m_sheet, m_row, column, &when, m_dateTime) ==
                   LXW_NO_ERROR;
        }
    }
    // A string cell is never read as a formula, whatever it begins with.
    // Longer text than a cell holds is cut here; the other outputs keep it.
    return worksheet_write_string(m_sheet, m_row, column, FittedToCell(text).c_str(), nullptr) ==
           LXW_NO_ERROR;
}

RenderPhoto WorkbookOutput::Rendering() const
{
    return RenderWorkbookRow;
}

bool WorkbookOutput::Finish()
{
    if (m_failed)
        return false;
    if (!m_sheet)
        return true;
    const int lastColumn = static_cast<int>(m_dateColumns.size()) - 1;
    const bool filtered = worksheet_autofilter(m_sheet, 0, 0, m_row, lastColumn) == LXW_NO_ERROR;
    // The sheet's rows are in a temporary file until the close, which
    // frees its space: a folder they filled shows it only now.
    const int temporaryProblem = TemporaryFolderProblem();
    const bool closed = CloseWorkbook() == LXW_NO_ERROR;
    // The library leaves write errors in its temporary files unchecked.
    const bool whole = filtered && closed && WorkbookIsWhole(m_target, m_row + 1, m_cells);
    if (!whole) {
        ReportLibraryFailure(temporaryProblem);
        ReportOutputError(m_path);
    }
    // Its rows are in the workbook now, or lost with it: none stays behind.
    m_temporaryFolder.Remove();
    if (!whole) {
        m_file.Abandon();
        return false;
    }
    if (m_file.Commit(AtomicOutputFile::Durability::Synced) != AtomicOutputFile::Placed::Done) {
        ReportOutputError(m_path);
        return false;
    }
    return true;
}

void WorkbookOutput::Fail()
{
    m_failed = true;
    ReportLibraryFailure(TemporaryFolderProblem());
    ReportOutputError(m_path);
    CloseWorkbook();
    m_temporaryFolder.Remove();
    m_file.Abandon();
}

int WorkbookOutput::CloseWorkbook()
{
    lxw_workbook* workbook = std::exchange(m_workbook, nullptr);
    const bool hasSheet = std::exchange(m_sheet, nullptr) != nullptr;
    if (!workbook)
        return LXW_NO_ERROR;
    if (hasSheet)
        return m_quiet.Run([&] { return workbook_close(workbook); });
    lxw_workbook_free(workbook);
    return LXW_ERROR_MEMORY_MALLOC_FAILED;
}

int WorkbookOutput::TemporaryFolderProblem() const
{
    const std::string& folder = m_temporaryFolder.Path();
    if (folder.empty())
        return 0;
    if (const int problem = FolderWriteProblem(folder))
        return problem;
    // Closing copies the rows' file into the sheet's part: it needs the room
    // the rows have taken since the folder was made, and some for the sheet's
    // head and the file system's blocks.
    constexpr uint64_t kSheetBeyondRows = 64 * 1024;
    const uint64_t free = FolderFreeBytes(folder);
    const uint64_t rows = m_freeAtStart > free ? m_freeAtStart - free : 0;
    return free < rows + kSheetBeyondRows ? ENOSPC : 0;
}

void WorkbookOutput::ReportLibraryFailure(int temporaryProblem)
{
    // The library says what failed only in its trace; the system's state
    // says why, most telling first.
    const int libraryError = m_quiet.LastError();
    if (temporaryProblem == 0)
        temporaryProblem = TemporaryFolderProblem();
    if (!m_quiet.DescriptorLeft()) {
        wxLogSysError(EMFILE, _("Cannot write the workbook '%s'"), FileNameForMessage(m_path));
    } else if (temporaryProblem != 0) {
        wxLogSysError(temporaryProblem, _("Cannot write the workbook's temporary files in '%s'"),
                      FileNameForMessage(FileNameFromBytes(m_temporaryFolder.Path().c_str())));
    } else if (const int error =
                   FolderWriteProblem(FileNameBytes(wxFileName(m_path).GetPath()).data())) {
        wxLogSysError(error, _("Cannot write the workbook '%s'"), FileNameForMessage(m_path));
    } else if (libraryError != 0) {
        wxLogSysError(libraryError, _("Cannot write the workbook '%s'"),
                      FileNameForMessage(m_path));
    }
}
