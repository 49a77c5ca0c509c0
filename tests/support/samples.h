// The real camera files in ../shared/samples, used where they exist. This is
// the one place that says which files are the samples.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

/// The samples folder, or an empty text when it is absent on this machine.
wxString SamplesDir();
/// Full path of a sample, given as "folder/file name".
wxString SamplePath(const wxString& relative);

/// Every sample file (not the reference readings or the notes), sorted.
/// None when the samples are absent.
wxArrayString SampleFiles();
/// The same for a folder laid out like the samples (a benchmark or a tool
/// may be pointed at another one).
wxArrayString SampleFiles(const wxString& folder);

/// Skips the current test with a clear message when the samples are absent.
#define REQUIRE_SAMPLES()                                                                          \
    do {                                                                                           \
        if (SamplesDir().empty())                                                                  \
            GTEST_SKIP() << "sample photos not found (../shared/samples beside "                   \
                            "the project); skipping";                                              \
    } while (0)
