// Test entry point for headless tests: wxBase only, no display needed.
#include "files/filenamebytes.h"

#include <gtest/gtest.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstdlib>

namespace {
void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg)
{
    ADD_FAILURE_AT(file.utf8_str(), line)
        << "wx assertion failed in " << func << ": " << cond << " " << msg;
}
}  // namespace

int main(int argc, char** argv)
{
    // Every program a test starts writes the English texts the tests compare.
    setenv("LC_ALL", "C", 1);
    unsetenv("LANGUAGE");
    testing::InitGoogleTest(&argc, argv);
    wxInitializer initializer(argc, argv);
    if (!initializer.IsOk())
        return 1;
    InstallFileNameConversion();
    wxSetAssertHandler(FailOnAssert);
    return RUN_ALL_TESTS();
}
