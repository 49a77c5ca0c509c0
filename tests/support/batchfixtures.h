// Inputs and expected outputs of batch runs: the inputs are the photos of
// photos.h, the outputs are derived from the files' bytes and the output
// formats.
#pragma once

#include "photos.h"

#include <gtest/gtest.h>

#include <wx/arrstr.h>
#include <wx/string.h>

#include <ctime>
#include <initializer_list>
#include <set>
#include <string>
#include <sys/stat.h>
#include <vector>

/// The summary block of an input as the record renders it (LF line ends).
wxString SummaryOf(const wxString& inputPath);
/// UTF-8 bytes of text with every LF stored as CR LF.
std::string WithCrLf(const wxString& text);
/// What a per-image text file of that input holds.
std::string SeparateFileBytes(const wxString& inputPath);

inline const std::string kBom = "\xEF\xBB\xBF";
/// What the single text file of these inputs holds: per input that loads a
/// rule line and its block, with a form feed line before each but the first.
std::string SingleFileBytes(const wxArrayString& inputs);

/// The 43 values of a summary block (UTF-8), each as its line shows it after
/// the label's ": ", found between the labels so that a value may hold a line
/// break.
std::vector<std::string> SummaryValues(const std::string& block);
/// The first 44 cells of the CSV row of an input that loads: its path and the
/// values of its summary block, with an apostrophe before text from the photo
/// or its name that begins like a formula.
std::vector<std::string> ExpectedCsvTextCells(const wxString& inputPath);

/// Names the cases of a test over the single outputs: "Text", "Pdf", "Csv".
std::string SingleOutputName(const testing::TestParamInfo<int>& info);

/// Whether the record loads from that file.
bool Loads(const wxString& inputPath);
/// The per-image files that the inputs which load give, as bytes.
std::multiset<std::string> ExpectedSeparateFiles(const wxArrayString& inputs);
/// The bytes of every file directly in a folder.
std::multiset<std::string> FileContentsIn(const wxString& folder);

/// Names of the regular files directly in a folder, sorted.
std::vector<wxString> FileNamesIn(const wxString& folder);

wxArrayString Paths(std::initializer_list<wxString> paths);

/// Sets a file's access and modification times exactly.
bool SetFileTimes(const wxString& path, const timespec& accessed, const timespec& modified);
/// A file's status; all zero when it cannot be examined.
struct stat StatOf(const wxString& path);
