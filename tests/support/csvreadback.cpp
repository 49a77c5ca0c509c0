/*
 * Lets Python parse CSV bytes and rebuilds the fields from its output: a line about the byte order
 * mark, then one line per row with comma-separated fields in hex. Hex keeps commas and line breaks
 * inside fields from breaking that format.
 */
#include "csvreadback.h"

#include "outsidetools.h"
#include "tempdir.h"

namespace {

std::string FromHex(const std::string& hex)
{
    std::string bytes;
    // Two digits make one byte: "4142" gives "AB".
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

// Keeps empty parts: "a,,b" gives three, and an empty line gives one.
std::vector<std::string> Split(const std::string& line, char separator)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t end; (end = line.find(separator, start)) != std::string::npos; start = end + 1)
        parts.push_back(line.substr(start, end - start));
    parts.push_back(line.substr(start));
    return parts;
}

}  // namespace

CsvReadBack ReadCsvWithPython(const std::string& bytes)
{
    TempDir dir;
    CsvReadBack result;
    const wxString file = dir.Write("read.csv", bytes);
    const ToolResult python = RunTool({"python3", "-I", VANTRELL_CSV_READER, file});
    const std::string& output = python.output;
    const bool started = output.rfind("bom\n", 0) == 0 || output.rfind("no bom\n", 0) == 0;
    if (python.exitCode != 0 || !started) {
        result.error = output.empty() ? "python3 failed without a message" : output;
        return result;
    }

    std::vector<std::string> lines = Split(output, '\n');
    // The check on the first line guarantees a line feed, so at least one line remains for
    // front().
    lines.pop_back();  // after the last line feed
    result.byteOrderMark = lines.front() == "bom";
    for (size_t i = 1; i < lines.size(); ++i) {
        std::vector<std::string> fields;
        for (const std::string& hex : Split(lines[i], ','))
            fields.push_back(FromHex(hex));
        result.rows.push_back(fields);
    }
    result.ok = true;
    return result;
}
