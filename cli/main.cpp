// vantrell-cli: the EXIF summaries of photos from the command line, through
// the same engine as the GUI.
#include "clioptions.h"
#include "clirun.h"

#include "batchrun/toolkitdiagnostics.h"
#include "files/filenamebytes.h"
#include "language/userlanguage.h"

#include <wx/init.h>
#include <wx/log.h>

#include <cstdio>
#include <utility>

int main(int argc, char** argv)
{
    QuietToolkitDiagnostics();
    CommandLineWords words = SplitCommandLine(argc, argv);
    int optionCount = static_cast<int>(words.options.size());
    DecodedArguments options(optionCount, words.options.data());
    wxInitializer toolkit(optionCount, options.Get());
    if (!toolkit.IsOk()) {
        std::fputs("vantrell-cli: cannot initialize wxWidgets\n", stderr);
        return EXIT_SOME_NOT_EXTRACTED;
    }
    SetUpUserLanguage("vantrell-cli", InstalledCatalogFolder());
    InstallFileNameConversion();
    // Summaries go out in large blocks, not line by line.
    static char outputBuffer[1 << 16];
    std::setvbuf(stdout, outputBuffer, _IOFBF, sizeof outputBuffer);
    return RunCommandLine(optionCount, options.Get(), std::move(words.paths));
}
