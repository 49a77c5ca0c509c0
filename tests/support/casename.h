// Test names for table rows, made from the row's description: its words
// run together, each capitalised, letters and digits only.
#pragma once

#include <cctype>
#include <string>

inline std::string CaseName(const std::string& description)
{
    std::string name;
    bool wordStart = true;
    for (const char c : description) {
        const auto byte = static_cast<unsigned char>(c);
        if (!std::isalnum(byte)) {
            wordStart = true;
            continue;
        }
        name += wordStart ? static_cast<char>(std::toupper(byte)) : c;
        wordStart = false;
    }
    return name;
}
