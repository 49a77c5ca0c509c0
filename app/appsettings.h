// Fixed settings of the program. Nothing here is read from the command
// line, the environment or a file.
#pragma once

/// The maker's web address, shown in the About box (the project's homepage,
/// which the packages carry too).
inline constexpr const char kMakerWebAddress[] = VANTRELL_HOMEPAGE_URL;

/// The crash report program: installed in the program's libexec folder,
/// found beside the main executable in a build tree.
inline constexpr const char kCrashReportProgram[] = "vantrell-crashreport";
