// Test entry point for GUI tests that need no particular application object.
#include "guitesting.h"

#include <wx/app.h>

class GuiTestApp : public wxApp
{
public:
    bool OnInit() override { return true; }
};

wxIMPLEMENT_APP_NO_MAIN(GuiTestApp);

int main(int argc, char** argv)
{
    return RunGuiTests(argc, argv);
}
