// The crash report: a fatal signal starts a separate small program that
// shows the report box, because a GTK dialog cannot be opened safely from
// a signal handler in a process that may be broken.
#pragma once

#include <string>

/// Remembers the crash report program to start. Call before turning on
/// fatal-exception handling; the handler itself must not allocate.
void PrepareCrashReport(const std::string& reportProgram);

/// The crash report program installed beside the running executable; empty
/// when the executable's own path is unknown (the crash then ends silently).
std::string CrashReportProgramBesideExecutable();

/// Runs the crash report program, waits for it and ends the process with
/// exit code 3. Safe in a signal handler; a second fault meanwhile also
/// ends the process with exit code 3.
[[noreturn]] void RunCrashReportAndExit();

/// Exit code of a process that ended through the crash report.
constexpr int kCrashExitCode = 3;
