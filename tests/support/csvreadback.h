// Reads a CSV spreadsheet back with Python's csv module, a reader written
// apart from the program's own writer.
#pragma once

#include <string>
#include <vector>

struct CsvReadBack
{
    bool ok = false;                             ///< Python read it as UTF-8 and well-formed CSV
    bool byteOrderMark = false;                  ///< the bytes began with the UTF-8 byte order mark
    std::vector<std::vector<std::string>> rows;  ///< the fields as UTF-8
    std::string error;                           ///< what Python said when it failed

    explicit operator bool() const { return ok; }
};

/// Reads the bytes with csv.reader (dialect "excel", strict).
CsvReadBack ReadCsvWithPython(const std::string& bytes);
