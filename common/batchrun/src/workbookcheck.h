// Reads a finished workbook back. The workbook library writes each part to a
// temporary file first and does not check those writes: a full or failing
// disk there would give a workbook with parts cut short, and no error.
#pragma once

#include <cstdint>
#include <string>

/// True when the ZIP file at path holds only whole parts: each inflates to
/// its stored size and checksum, begins with an XML declaration and ends
/// with the closing tag of its root element; and the worksheet part holds
/// exactly `rows` rows and `cells` cells.
bool WorkbookIsWhole(const std::string& path, uint64_t rows, uint64_t cells);
