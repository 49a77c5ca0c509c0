// Turns the record's text fields (bytes exactly as the camera stored them)
// into UTF-8 for display.
#pragma once

#include <string>

/// Appends a text field, up to its first NUL, to a UTF-8 text: unchanged when
/// it is valid UTF-8, otherwise decoded as Windows-1252. No field is ever lost.
/// @note The five bytes Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90,
/// 0x9D) become the Unicode characters of the same value.
void AppendTextField(std::string& utf8, const std::string& field);
