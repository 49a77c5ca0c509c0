/*
 * Derives from the input photos what a batch run should write, and reads back what it did write.
 * Expectations start from SummaryOf: text files add CR LF ends and a byte order mark, while CSV
 * cells come from cutting the block back into values. File contents are compared as multisets, so
 * names and order do not matter but the number of equal files does.
 */
#include "batchfixtures.h"

#include "batchrun/batchsettings.h"
#include "exif/loader.h"
#include "exif/record.h"
#include "exif/summary.h"
#include "exif/summarylines.h"
#include <tempdir.h>

#include <wx/dir.h>
#include <wx/log.h>

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>

// An input that does not load gives an empty text, which callers must tell apart through Loads.
wxString SummaryOf(const wxString& inputPath)
{
    ExifRecord exif;
    wxString text;
    if (LoadExifRecord(inputPath, exif))
        text = SummaryText(RenderSummary(exif));
    return text;
}

std::string WithCrLf(const wxString& text)
{
    std::string bytes;
    for (char c : text.utf8_string()) {
        if (c == '\n')
            bytes += '\r';
        bytes += c;
    }
    return bytes;
}

std::string SeparateFileBytes(const wxString& inputPath)
{
    return kBom + WithCrLf(SummaryOf(inputPath) + "\n");
}

std::string SingleFileBytes(const wxArrayString& inputs)
{
    std::string bytes = kBom;
    for (const wxString& input : inputs) {
        if (!Loads(input))
            continue;
        // Bytes equal to the bare mark mean that no block has been written yet. Testing this
        // instead of the index keeps a skipped first input from causing a leading form feed.
        if (bytes != kBom)
            bytes += "\f\r\n";
        bytes += std::string(80, '=') + "\r\n" + WithCrLf(SummaryOf(input) + "\n");
    }
    return bytes;
}

// Walks the labels in order and returns an empty list as soon as one is not where it should be, so
// a caller gets all values or none.
std::vector<std::string> SummaryValues(const std::string& block)
{
    std::vector<std::string> values;
    size_t start = 0;
    for (int line = 0; line < kSummaryLineCount; ++line) {
        const std::string label = SummaryLineLabel(line);
        if (block.compare(start, label.size(), label) != 0)
            return {};
        start += label.size();
        const std::string next =
            line + 1 < kSummaryLineCount ? "\n" + std::string(SummaryLineLabel(line + 1)) : "\n";
        // The last value has no label after it and runs up to the block's final byte, taken to be
        // its line feed.
        const size_t end =
            line + 1 < kSummaryLineCount ? block.find(next, start) : block.size() - 1;
        if (end == std::string::npos)
            return {};
        values.push_back(block.substr(start, end - start));
        // Steps over the line feed to the next label. With labels "A: " and "B: ", the block "A:
        // 1\nB: 2\n" gives start 3 and end 4 for "1", then start 5, where "B: " begins.
        start = end + 1;
    }
    return values;
}

namespace {
/// Summary lines (from 1) whose value begins with text from the photo or its name.
bool ShowsPhotoText(int line)
{
    static const std::set<int> lines = {1, 2, 3, 4, 5, 7, 14, 15, 16, 17, 34, 39, 40};
    return lines.count(line) > 0;
}

// The apostrophe goes before any leading spaces: "  =1" becomes "'  =1". Text that is empty or
// only spaces stays as it is.
std::string WithFormulaGuard(const std::string& text)
{
    // Leading spaces do not hide a formula from a spreadsheet that trims them.
    const size_t first = text.find_first_not_of(' ');
    const bool formula = first != std::string::npos &&
                         std::string("=+-@\t\r").find(text[first]) != std::string::npos;
    return formula ? "'" + text : text;
}
}  // namespace

std::vector<std::string> ExpectedCsvTextCells(const wxString& inputPath)
{
    std::vector<std::string> cells = {WithFormulaGuard(inputPath.utf8_string())};
    const std::vector<std::string> values = SummaryValues(SummaryOf(inputPath).utf8_string());
    // The index counts from 0 and the summary lines from 1, hence the + 1. An input that does not
    // load has no values, leaving just the path cell.
    for (size_t i = 0; i < values.size(); ++i)
        cells.push_back(ShowsPhotoText(static_cast<int>(i) + 1) ? WithFormulaGuard(values[i])
                                                                : values[i]);
    return cells;
}

std::string SingleOutputName(const testing::TestParamInfo<int>& info)
{
    switch (info.param) {
    case OUTPUT_SINGLE_TEXT:
        return "Text";
    case OUTPUT_SINGLE_PDF:
        return "Pdf";
    case OUTPUT_SINGLE_CSV:
        return "Csv";
    default:
        return "Type" + std::to_string(info.param);
    }
}

bool Loads(const wxString& inputPath)
{
    // Silences wxWidgets' log until the function returns, as a failed load is an expected answer
    // here.
    wxLogNull quiet;
    ExifRecord exif;
    return LoadExifRecord(inputPath, exif);
}

std::multiset<std::string> ExpectedSeparateFiles(const wxArrayString& inputs)
{
    std::multiset<std::string> files;
    for (const wxString& input : inputs)
        if (Loads(input))
            files.insert(SeparateFileBytes(input));
    return files;
}

std::multiset<std::string> FileContentsIn(const wxString& folder)
{
    std::multiset<std::string> contents;
    for (const wxString& name : FileNamesIn(folder))
        contents.insert(ReadFileBytes(folder + "/" + name));
    return contents;
}

std::vector<wxString> FileNamesIn(const wxString& folder)
{
    std::vector<wxString> names;
    wxDir dir(folder);
    wxString name;
    // Hidden files are listed too, so a stray one shows up in comparisons; subfolders are not.
    for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN); more;
         more = dir.GetNext(&name))
        names.push_back(name);
    // A folder is read in no fixed order, so sorting makes the result comparable.
    std::sort(names.begin(), names.end());
    return names;
}

wxArrayString Paths(std::initializer_list<wxString> paths)
{
    wxArrayString list;
    for (const wxString& path : paths)
        list.push_back(path);
    return list;
}

bool SetFileTimes(const wxString& path, const timespec& accessed, const timespec& modified)
{
    // utimensat expects the access time first, then the modification time.
    const timespec times[2] = {accessed, modified};
    return utimensat(AT_FDCWD, path.fn_str(), times, 0) == 0;
}

struct stat StatOf(const wxString& path)
{
    struct stat info = {};
    // Cleared again on failure, so a caller can recognise a missing file by a zero st_mode.
    if (stat(path.fn_str(), &info) != 0)
        info = {};
    return info;
}
