// One rule for file names, in every front end. A Linux name is any bytes
// but "/" and NUL, whatever the locale says. As a wxString it is those bytes
// read as UTF-8, each byte that is not part of valid UTF-8 kept as a
// stand-in character, so every file access gets back the very same bytes.
// Shown as text, a stand-in counts as one non-ASCII character; messages show
// control characters escaped.
#pragma once

#include <wx/buffer.h>
#include <wx/string.h>

#include <string>
#include <vector>

/// Makes the lossless conversion the toolkit's file-name converter
/// (wxConvFileName), which its file functions, folder listings and file
/// dialogs use. @note Call it once the toolkit has started: wxGTK installs
/// its own converter while it starts.
void InstallFileNameConversion();

/// A path from the bytes the system gave (an argument, a listed name).
wxString FileNameFromBytes(const char* bytes);

/// A program's arguments decoded as file names, in the form the toolkit's
/// entry points and command-line parser take; the toolkit would decode them
/// through the locale, which under "C" garbles every non-ASCII name.
class DecodedArguments
{
public:
    DecodedArguments(int argc, char** argv);
    DecodedArguments(const DecodedArguments&) = delete;
    DecodedArguments& operator=(const DecodedArguments&) = delete;

    /// argc entries and a null pointer, valid while this object lives.
    wxChar** Get() { return m_pointers.data(); }

private:
    std::vector<std::wstring> m_arguments;
    std::vector<wxChar*> m_pointers;
};

/// The bytes the system knows the path by.
wxCharBuffer FileNameBytes(const wxString& path);

/// True for the stand-in of a byte that is not part of valid UTF-8.
bool IsStrayByte(wxUniChar c);

/// The name as ASCII, for the summary and output names: every UTF-16 code
/// unit of 128 and above becomes one "_" (two for a character beyond the
/// Basic Multilingual Plane), as on Windows, and a stray byte one "_".
std::string AsciiFileName(const wxString& name);

/// The name as the summary's Filename line shows it: AsciiFileName with
/// control characters as FileNameForMessage shows them ("\012"), so that
/// any name keeps the summary to its lines and cells.
std::string SummaryFileName(const wxString& name);

/// The name as UTF-8 text for data files (the spreadsheet's Path): as it is,
/// each stray byte written as one U+FFFD replacement character.
std::string FileNameAsText(const wxString& name);

/// The name as a message shows it: as it is, except that the bytes of
/// control characters (C0, DEL, C1) and stray bytes are shown as octal
/// escapes ("\033"), so that no name can drive the terminal or box showing it.
wxString FileNameForMessage(const wxString& name);

/// UTF-8 text as a terminal is to show it: escaped as FileNameForMessage
/// does, but tabs and line feeds kept, so that text from a photo can lay out
/// its lines but not drive the terminal.
std::string TextForTerminal(const std::string& text);
