// The application object is the program's own MainApp, so that its traits
// (the log target) and texts are the real ones; its OnInit is left to the
// tests that check start-up.
#include "guitesting.h"
#include "mainapp.h"

wxIMPLEMENT_APP_NO_MAIN(MainApp);

int main(int argc, char** argv)
{
    return RunGuiTests(argc, argv, false);
}
