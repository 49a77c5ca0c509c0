// Times the GUI's batch run of a folder of photos as EXECUTE runs it: the
// engine with the program's progress dialog, to one text file per photo.
// Run under Xvfb: xvfb-run -a gui_batch_run PHOTO_FOLDER EMPTY_OUTPUT_FOLDER
#include "guirunhost.h"

#include "batchrun/batchrun.h"
#include "files/inputlist.h"
#include <programversion.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/log.h>
#include <wx/stopwatch.h>

#include <cstdio>

class GuiBatchRunApp : public wxApp
{
public:
    bool OnInit() override
    {
        if (argc != 3) {
            std::fputs("usage: gui_batch_run PHOTO_FOLDER EMPTY_OUTPUT_FOLDER\n", stderr);
            return false;
        }
        // The failures of the odd samples go to standard error, not to boxes.
        delete wxLog::SetActiveTarget(new wxLogStderr);

        auto* frame = new wxFrame(nullptr, wxID_ANY, "Vantrell");
        frame->Show();
        BatchSettings settings;
        wxArrayString folder;
        folder.Add(argv[1]);
        settings.inputFiles = CollectInputFiles(folder, false, HiddenEntries::Include).files;
        settings.outputFolder = argv[2];
        settings.outputType = OUTPUT_SEPARATE_TEXT;
        settings.creator = kProgramNameVersion;
        settings.jobs = DefaultJobCount();  // as EXECUTE runs it

        GuiRunHost host(frame, wxCursor(wxCURSOR_WAIT));
        wxStopWatch watch;
        const BatchResult result = BatchRun(settings, host).Execute();
        const long elapsed = watch.Time();
        std::printf("%d photos, %d extracted, %ld ms, %.3f ms per photo\n", result.total,
                    result.extracted, elapsed, static_cast<double>(elapsed) / result.total);
        frame->Destroy();
        return true;
    }
};

wxIMPLEMENT_APP(GuiBatchRunApp);
