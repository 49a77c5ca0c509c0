// GUI tests of the main window: the application object is the program's own,
// without its start-up (no splash); each test makes its own window.
#include "mainapp.h"

#include <guitesting.h>

wxIMPLEMENT_APP_NO_MAIN(MainApp);

int main(int argc, char** argv)
{
    return RunGuiTests(argc, argv, false);
}
