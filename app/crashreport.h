// The crash report: a fatal fault starts a separate small program that
// shows the report box, because a GTK dialog cannot be opened safely from
// a signal handler in a process that may be broken.
#pragma once

#include <string>

/// Makes every fatal fault of the process run the crash report program and
/// end with kCrashExitCode: access violations, bus errors, illegal
/// instructions, arithmetic faults and aborts (failed checks,
/// std::terminate), a stack overflow on the calling thread included. Call
/// on the main thread, not from a signal handler. Another thread meets a
/// stack overflow the same way only with an AlternateSignalStack of its own.
void InstallCrashReport(const std::string& reportProgram);

/// Gives the fatal faults back to the handling they had before
/// InstallCrashReport: for a process that goes on after its program part.
void RemoveCrashReport();

/// The crash report program of the executable at executablePath: the
/// installed one in the program's libexec folder when it is there, else the
/// one beside the executable (a build tree).
std::string CrashReportProgramFor(const std::string& executablePath);

/// CrashReportProgramFor the running executable; empty when its own path is
/// unknown (a crash then ends silently).
std::string CrashReportProgramOfThisExecutable();

/// Runs the crash report program, waits for it and ends the process with
/// exit code 3. Safe in a signal handler; a second fault meanwhile also
/// ends the process with exit code 3.
[[noreturn]] void RunCrashReportAndExit();

/// Exit code of a process that ended through the crash report.
constexpr int kCrashExitCode = 3;
