// libFuzzer target: any bytes as a whole JPEG file image through the parser,
// the summary renderer and the spreadsheet row and, for images that parse,
// one paragraph of a PDF report, exactly as a batch run would write them.
#include "batchrun/csvrow.h"
#include "exif/parser.h"
#include "exif/record.h"
#include "exif/summary.h"
#include "exif/summarylines.h"
#include "report/pdfreportfile.h"
#include "report/summaryparagraph.h"

#include <wx/filename.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstdint>
#include <cstdlib>
#include <unistd.h>

namespace {

/// Where each report is saved; in memory-backed /dev/shm when there is one.
wxString g_reportPath;

/// An assertion is a finding: abort so that libFuzzer keeps the input.
void AbortOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                   const wxString& msg)
{
    fprintf(stderr, "wx assertion failed at %s:%d in %s: %s %s\n",
            static_cast<const char*>(file.utf8_str()), line,
            static_cast<const char*>(func.utf8_str()), static_cast<const char*>(cond.utf8_str()),
            static_cast<const char*>(msg.utf8_str()));
    abort();
}

void RemoveReport()
{
    wxRemoveFile(g_reportPath);
}

void WriteReportParagraph(const wxString& summary)
{
    PDFReportFile report;
    if (!report.Open(g_reportPath, wxPORTRAIT, "Vantrell fuzz"))
        abort();  // the folder was writable at start-up
    UseSummaryFont(report);
    // The markup comes from the program's own escaping: a block the document
    // refuses, or a failed save, is a finding.
    if (!WriteSummaryParagraph(report, summary))
        abort();
    report.EndAll();
    if (!report.Save())
        abort();
}

/// A row holds the path, the summary's 43 values and the seven numbers: 50
/// commas outside quotes, and no line break outside quotes but its CR LF end.
void CheckCsvRow(const ExifRecord& exif)
{
    const std::string row = CsvPhotoRow("/photos/fuzz.jpg", exif);
    if (row.size() < 2 || row.compare(row.size() - 2, 2, "\r\n") != 0)
        abort();
    size_t separators = 0;
    bool quoted = false;
    for (size_t i = 0; i + 2 < row.size(); ++i) {
        const char c = row[i];
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && c == ',')
            ++separators;
        else if (!quoted && (c == '\r' || c == '\n'))
            abort();
    }
    if (quoted || separators != kSummaryLineCount + 7)
        abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static wxInitializer initializer;
    if (!initializer.IsOk())
        abort();
    wxSetAssertHandler(AbortOnAssert);
    // Parse errors are logged by the loader only; debug lines of the PDF layer are noise here.
    wxLog::SetLogLevel(wxLOG_Warning);
    const wxString folder =
        wxDirExists("/dev/shm") ? wxString("/dev/shm") : wxFileName::GetTempDir();
    g_reportPath =
        wxFileName(folder, wxString::Format("vantrell-fuzz-%d.pdf", static_cast<int>(getpid())))
            .GetFullPath();
    atexit(RemoveReport);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > UINT32_MAX)
        return 0;
    ExifRecord exif;
    const ParseResult result = ParseJpeg(data, static_cast<uint32_t>(size), exif);
    if (!ParseResultName(result))
        abort();  // a value that is none of the named results
    // The batch run renders only images that parsed; a record left half
    // filled by a failed parse must render too, as a block and as a row.
    const wxString summary = SummaryText(RenderSummary(exif));
    CheckCsvRow(exif);
    if (result == ParseResult::Ok)
        WriteReportParagraph(summary);
    return 0;
}
