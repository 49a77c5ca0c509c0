// The batch run behind EXECUTE, with the program's dialogs.
#include "mainframe.h"

#include "guirunhost.h"
#include "mainapp.h"

#include "batchrun/batchrun.h"

// The flag makes TakeDroppedInputs refuse drops until Execute returns, since the run's dialogs let
// events through meanwhile.
void MainFrame::OnExecute(wxCommandEvent&)
{
    // Brings m_keepDate up to date from its check box before the settings copy it.
    TransferDataFromWindow();
    BatchSettings settings;
    settings.inputFiles = m_inputFiles;
    settings.outputFolder = m_outputFolder;
    settings.lastFolder = m_lastFolder;
    settings.outputType = m_outputType;
    settings.keepDate = m_keepDate;
    settings.creator = wxGetApp().m_progNameVersion;
    settings.jobs = DefaultJobCount();

    GuiRunHost host(this, wxGetApp().m_busyCursor);
    m_runInProgress = true;
    m_lastFolder = BatchRun(settings, host).Execute().lastFolder;
    m_runInProgress = false;
}
