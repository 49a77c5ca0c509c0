// Entry point of Vantrell.
#include "mainapp.h"

#include "batchrun/toolkitdiagnostics.h"
#include "files/filenamebytes.h"

#include <wx/init.h>
#include <wx/log.h>

// The macro defines no main, because the one below has work to do before wxEntry.
wxIMPLEMENT_APP_NO_MAIN(MainApp);

int main(int argc, char** argv)
{
    QuietToolkitDiagnostics();
    DecodedArguments arguments(argc, argv);
    return wxEntry(argc, arguments.Get());
}
