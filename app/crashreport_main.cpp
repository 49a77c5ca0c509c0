// vantrell-crashreport: started by Vantrell when it crashes. It takes no
// arguments and only shows the crash report box.
#include "crashreportbox.h"
#include "language/userlanguage.h"

#include <wx/app.h>

class CrashReportApp : public wxApp
{
public:
    bool OnInit() override
    {
        // Installed in libexec/vantrell/, two folders below share/.
        SetUpUserLanguage("vantrell", InstalledCatalogFolder(2));
        ShowCrashReportBox();
        return false;  // nothing more to do: end without an event loop
    }
};

wxIMPLEMENT_APP(CrashReportApp);
