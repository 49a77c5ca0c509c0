// The main window: the selection of input files, output folder and output
// type, and the EXECUTE and QUIT buttons.
#pragma once

#include "programids.h"

#include "batchrun/batchsettings.h"  // OUTPUT_SEPARATE_TEXT, ...

#include <wx/frame.h>

class wxButton;
class wxCheckBox;
class wxPanel;
class wxRadioButton;
class wxStdDialogButtonSizer;
class wxTextCtrl;

class MainFrame : public wxFrame
{
public:
    static inline const wxWindowID ID_INPUT_BROWSE = GetProgramIds().inputBrowse;
    static inline const wxWindowID ID_OUTPUT_BROWSE = GetProgramIds().outputBrowse;
    static inline const wxWindowID ID_USE_INPUT_FOLDER = GetProgramIds().useInputFolder;
    static inline const wxWindowID ID_RADIO_SEPARATE = GetProgramIds().radioSeparate;
    static inline const wxWindowID ID_RADIO_SINGLE_TEXT = GetProgramIds().radioSingleText;
    static inline const wxWindowID ID_RADIO_SINGLE_PDF = GetProgramIds().radioSinglePdf;
    static inline const wxWindowID ID_INPUT_BOX = GetProgramIds().inputBox;
    static inline const wxWindowID ID_RADIO_SINGLE_CSV = GetProgramIds().radioSingleCsv;
    static inline const wxWindowID ID_ABOUT = GetProgramIds().about;

    MainFrame();
    bool Create();

    /// Makes the photos among dropped files and folders the input selection,
    /// as a pick in the input chooser does. False, with nothing changed, when
    /// they hold no photo or a run is going on.
    bool TakeDroppedInputs(const wxArrayString& paths);
    /// The paths "vantrell [FILE|FOLDER]..." was started with, as a file
    /// manager's "Open With" gives them: taken as a drop of them, relative
    /// ones from the working folder.
    bool TakeCommandLinePaths(const wxArrayString& paths);

    // The selection state and the controls are public so that tests can
    // drive the real window the way its handlers do.
    wxString m_lastFolder;  ///< where the next chooser starts
    wxPanel* m_panel = nullptr;
    wxButton* m_inputBrowseButton = nullptr;
    wxTextCtrl* m_inputFilesText = nullptr;
    wxButton* m_outputBrowseButton = nullptr;
    wxTextCtrl* m_outputFolderText = nullptr;
    wxCheckBox* m_keepDateCheck = nullptr;
    wxButton* m_useInputFolderButton = nullptr;
    wxRadioButton* m_separateRadio = nullptr;
    wxRadioButton* m_singleTextRadio = nullptr;
    wxRadioButton* m_singlePdfRadio = nullptr;
    wxRadioButton* m_singleCsvRadio = nullptr;
    wxStdDialogButtonSizer* m_buttonSizer = nullptr;
    wxButton* m_executeButton = nullptr;
    wxButton* m_quitButton = nullptr;
    wxString m_outputFolder;
    wxArrayString m_inputFiles;  ///< full paths, sorted
    bool m_keepDate = false;     ///< follows the check box through its validator
    int m_outputType = OUTPUT_SEPARATE_TEXT;

private:
    void CreateControls();
    void NameForScreenReaders();
    void AppendAboutCommand();
    /// Gives every control a drop target (mainframe_drop.cpp).
    void AcceptDropsEverywhere();

    // Selection (mainframe_selection.cpp).
    /// Shows m_inputFiles in the input box and its label, and fills an empty
    /// output folder from m_lastFolder.
    void ShowInputSelection();
    void OnInputFiles(wxCommandEvent& event);
    void OnOutputFolder(wxCommandEvent& event);
    void OnInputFolder(wxCommandEvent& event);
    void OnOutputType(wxCommandEvent& event);
    // The batch run behind EXECUTE (mainframe_run.cpp).
    void OnExecute(wxCommandEvent& event);
    // The window itself (mainframe.cpp).
    void OnQuit(wxCommandEvent& event);
    void OnAbout(wxCommandEvent& event);
    void OnUpdateExecute(wxUpdateUIEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnShow(wxShowEvent& event);

    bool m_runInProgress = false;  ///< the selection may not change under a run

    wxDECLARE_EVENT_TABLE();
};
