// The program's name with version: shown by --version and stored as the PDF
// report's author and creator, as the GUI does.
#pragma once

inline constexpr const char kProgramNameVersion[] = VANTRELL_NAME_VERSION;
