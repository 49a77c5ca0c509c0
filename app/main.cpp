// Entry point of Vantrell.
#include "mainapp.h"

#include "files/filenamebytes.h"

#include <wx/init.h>
#include <wx/log.h>

wxIMPLEMENT_APP_NO_MAIN(MainApp);

int main(int argc, char** argv)
{
    // Before the toolkit starts: a failed toolkit assertion must not stop
    // the user with a dialog, and debug and trace messages are not for them.
    wxDisableAsserts();
    wxLog::SetLogLevel(wxLOG_Info);
    DecodedArguments arguments(argc, argv);
    return wxEntry(argc, arguments.Get());
}
