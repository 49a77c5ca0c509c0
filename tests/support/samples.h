// The real camera files in ../shared/samples, used where they exist.
#pragma once

#include <wx/string.h>

/// The samples folder, or an empty text when it is absent on this machine.
wxString SamplesDir();
/// Full path of a sample, given as "folder/file name".
wxString SamplePath(const wxString& relative);

/// Skips the current test with a clear message when the samples are absent.
#define REQUIRE_SAMPLES()                                                        \
    do {                                                                         \
        if (SamplesDir().empty())                                                \
            GTEST_SKIP() << "sample photos not found (../shared/samples beside " \
                            "the project); skipping";                            \
    } while (0)
