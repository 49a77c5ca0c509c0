// The box the crash report program shows.
#pragma once

/// Tells the user that the program crashed; returns when the box is closed.
void ShowCrashReportBox();
