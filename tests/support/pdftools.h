// Reading PDF files back with poppler-utils and qpdf, as a reader would.
#pragma once

#include "outsidetools.h"

#include <wx/string.h>

#include <string>
#include <vector>

/// Skips the current test with a clear message when a tool is not installed.
#define REQUIRE_TOOL(name)                                                                         \
    do {                                                                                           \
        if (RunTool({"sh", "-c", "command -v " name}).exitCode != 0)                               \
            GTEST_SKIP() << name " is not installed (poppler-utils / qpdf)";                       \
    } while (0)

/// A word as pdftotext -bbox places it, in millimetres from the top left.
struct PlacedWord
{
    int page;  ///< from 1
    double xMin, yMin, xMax, yMax;
    std::string text;  ///< UTF-8
};

/// Every word of the file, by page, line (top to bottom) and position on the line.
std::vector<PlacedWord> ReadWords(const wxString& pdfPath);

/// The value of one field of pdfinfo's output ("Pages", "Title", ...), trimmed.
std::string PdfInfoValue(const std::string& info, const std::string& field);
/// The value of one field of pdfinfo's output for that file.
std::string PdfInfoField(const wxString& pdfPath, const std::string& field);

/// A PDF without what differs between two runs: its creation date and the
/// document ID derived from it.
std::string WithoutDateAndId(const std::string& pdf);

/// Text with every kind of white space removed, to compare what a PDF shows
/// regardless of how its lines were broken.
std::string WithoutWhiteSpace(const std::string& text);

constexpr double kPointsPerMm = 72.0 / 25.4;
