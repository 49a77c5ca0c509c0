/*
 * Builds the main window and handles its commands. The constructor calls Create, which makes the
 * frame, the menu bar and then the controls: framed groups for input files, output folder and
 * output type above the Execute and Quit buttons. From then on the event table routes what the
 * user does. OnUpdateExecute keeps Execute in step with m_inputFiles and m_outputFolder, the Quit
 * button and Escape both end in OnQuit, and the Help menu or F1 opens the About box.
 */
#include "mainframe.h"

#include "aboutdialog.h"
#include "accessiblename.h"
#include "mainapp.h"
#include "resources.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

namespace {
constexpr int kMinimumWidth = 500;
constexpr int kInputListHeight = 100;
// The default frame style without resize border and maximise box.
constexpr long kFixedSizeFrameStyle =
    wxCAPTION | wxCLIP_CHILDREN | wxCLOSE_BOX | wxSYSTEM_MENU | wxMINIMIZE_BOX;

// Works on a copy: the window keeps its own font until SetFont is called on it.
wxFont BoldFontOf(const wxWindow* window)
{
    wxFont font = window->GetFont();
    font.SetWeight(wxFONTWEIGHT_BOLD);
    return font;
}
}  // namespace

// The range entry covers every id from ID_RADIO_SEPARATE to ID_RADIO_SINGLE_PDF, so no unrelated
// radio button may get an id between them. The spreadsheet button has an entry of its own. The
// wxID_EXIT entry serves the command that OnCharHook posts.
wxBEGIN_EVENT_TABLE(MainFrame, wxFrame)
    EVT_BUTTON(MainFrame::ID_INPUT_BROWSE, MainFrame::OnInputFiles)
    EVT_BUTTON(MainFrame::ID_OUTPUT_BROWSE, MainFrame::OnOutputFolder)
    EVT_BUTTON(MainFrame::ID_USE_INPUT_FOLDER, MainFrame::OnInputFolder)
    EVT_BUTTON(wxID_OK, MainFrame::OnExecute)
    EVT_BUTTON(wxID_CANCEL, MainFrame::OnQuit)
    EVT_COMMAND_RANGE(MainFrame::ID_RADIO_SEPARATE, MainFrame::ID_RADIO_SINGLE_PDF,
                      wxEVT_RADIOBUTTON, MainFrame::OnOutputType)
    EVT_RADIOBUTTON(MainFrame::ID_RADIO_SINGLE_CSV, MainFrame::OnOutputType)
    EVT_MENU(wxID_EXIT, MainFrame::OnQuit)
    EVT_MENU(MainFrame::ID_ABOUT, MainFrame::OnAbout)
    EVT_UPDATE_UI(wxID_OK, MainFrame::OnUpdateExecute)
    EVT_CHAR_HOOK(MainFrame::OnCharHook)
    EVT_SHOW(MainFrame::OnShow)
wxEND_EVENT_TABLE()

MainFrame::MainFrame()
{
    // Two-step creation: the base class is default-constructed, and the window exists only once
    // Create has succeeded. Icons and title need that window, so they are skipped on failure.
    if (Create()) {
        SetIcons(LoadResourceIconBundle("programicon"));
        SetTitle(wxGetApp().m_progName);
    }
}

bool MainFrame::Create()
{
    if (!wxFrame::Create(nullptr, wxID_ANY, wxGetApp().m_progName, wxDefaultPosition, wxDefaultSize,
                         kFixedSizeFrameStyle, "frame"))
        return false;
    SetExtraStyle(0);
    // The menu bar first, so that fitting the frame to its controls counts
    // the bar's height.
    AppendAboutCommand();
    CreateControls();
    AcceptDropsEverywhere();
    return true;
}

void MainFrame::CreateControls()
{
    // Only the width gets a minimum; -1 leaves the height to the sizers.
    SetMinSize(wxSize(kMinimumWidth, -1));
    auto* topSizer = new wxBoxSizer(wxVERTICAL);
    m_panel =
        new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "panel");
    topSizer->Add(m_panel, 1, wxEXPAND | wxALL, 0);
    auto* panelSizer = new wxBoxSizer(wxVERTICAL);
    auto* mainSizer = new wxBoxSizer(wxVERTICAL);
    panelSizer->Add(mainSizer, 0, wxEXPAND | wxALL, 10);

    // The controls of a group are created as children of its static box, not of the panel. The
    // font loop further down relies on this when it asks a box for its children.
    auto* inputBox = new wxStaticBox(m_panel, ID_INPUT_BOX, _("Input Files:"), wxDefaultPosition,
                                     wxDefaultSize, 0, "groupBox");
    auto* inputSizer = new wxStaticBoxSizer(inputBox, wxHORIZONTAL);
    mainSizer->Add(inputSizer, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    m_inputBrowseButton =
        new wxButton(inputBox, ID_INPUT_BROWSE, _("&Browse..."), wxDefaultPosition, wxDefaultSize,
                     0, wxDefaultValidator, "button");
    inputSizer->Add(m_inputBrowseButton, 0, wxALL, 5);
    m_inputFilesText =
        new wxTextCtrl(inputBox, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                       wxTE_READONLY | wxTE_MULTILINE | wxHSCROLL, wxDefaultValidator, "text");
    m_inputFilesText->SetMinSize(wxSize(-1, kInputListHeight));
    inputSizer->Add(m_inputFilesText, 1, wxEXPAND | wxALL, 5);

    auto* outputBox = new wxStaticBox(m_panel, wxID_ANY, _("Output Folder:"), wxDefaultPosition,
                                      wxDefaultSize, 0, "groupBox");
    auto* outputSizer = new wxStaticBoxSizer(outputBox, wxVERTICAL);
    mainSizer->Add(outputSizer, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    auto* folderRow = new wxBoxSizer(wxHORIZONTAL);
    outputSizer->Add(folderRow, 1, wxEXPAND, 0);
    m_outputBrowseButton =
        new wxButton(outputBox, ID_OUTPUT_BROWSE, _("Br&owse..."), wxDefaultPosition, wxDefaultSize,
                     0, wxDefaultValidator, "button");
    folderRow->Add(m_outputBrowseButton, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_outputFolderText = new wxTextCtrl(outputBox, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                        wxDefaultSize, wxTE_READONLY, wxDefaultValidator, "text");
    folderRow->Add(m_outputFolderText, 1, wxEXPAND | wxALL, 5);
    auto* optionRow = new wxBoxSizer(wxHORIZONTAL);
    outputSizer->Add(optionRow, 0, wxEXPAND, 5);
    // The validator holds a pointer to m_keepDate, which ties the check box to that member; the
    // member has to live as long as the control.
    m_keepDateCheck = new wxCheckBox(
        outputBox, wxID_ANY, _("&Keep input file 'last modified' date and time"), wxDefaultPosition,
        wxDefaultSize, 0, wxGenericValidator(&m_keepDate), "check");
    optionRow->Add(m_keepDateCheck, 1, wxALIGN_CENTER_VERTICAL | wxALL, 10);
    m_useInputFolderButton =
        new wxButton(outputBox, ID_USE_INPUT_FOLDER, _("&Use current Input folder"),
                     wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "button");
    optionRow->Add(m_useInputFolderButton, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    auto* typeBox = new wxStaticBox(m_panel, wxID_ANY, _("Output Type:"), wxDefaultPosition,
                                    wxDefaultSize, 0, "groupBox");
    auto* typeSizer = new wxStaticBoxSizer(typeBox, wxVERTICAL);
    mainSizer->Add(typeSizer, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    auto* radioColumn = new wxBoxSizer(wxVERTICAL);
    typeSizer->Add(radioColumn, 0, wxALIGN_CENTER_HORIZONTAL, 5);
    // Creation order matters to the callers: wxRB_GROUP on the first button opens a group, and the
    // following ones, with style 0, join it. A button created with wxRB_GROUP in the middle would
    // split the choice in two.
    const auto addRadio = [&](wxWindowID id, const wxString& label, long style) {
        auto* radio = new wxRadioButton(typeBox, id, label, wxDefaultPosition, wxDefaultSize, style,
                                        wxDefaultValidator, "radioButton");
        radioColumn->Add(radio, 0, wxALL, 5);
        return radio;
    };
    // As the first of its group, this button is the one wx selects at the start.
    m_separateRadio =
        addRadio(ID_RADIO_SEPARATE, _("A &separate EXIF text file for each image."), wxRB_GROUP);
    m_singleTextRadio = addRadio(ID_RADIO_SINGLE_TEXT,
                                 _("A single EXIF &text file, with data from all images."), 0);
    m_singlePdfRadio =
        addRadio(ID_RADIO_SINGLE_PDF, _("A single EXIF &PDF file, with data from all images."), 0);
    m_singleCsvRadio =
        addRadio(ID_RADIO_SINGLE_CSV, _("A single sp&readsheet, with data from all images."), 0);

    m_buttonSizer = new wxStdDialogButtonSizer;
    m_executeButton = new wxButton(m_panel, wxID_OK, _("&EXECUTE"), wxDefaultPosition,
                                   wxDefaultSize, 0, wxDefaultValidator, "button");
    m_buttonSizer->AddButton(m_executeButton);
    m_quitButton = new wxButton(m_panel, wxID_CANCEL, _("&QUIT"), wxDefaultPosition, wxDefaultSize,
                                0, wxDefaultValidator, "button");
    m_buttonSizer->AddButton(m_quitButton);
    // Realize arranges the buttons in the platform's usual order, judging them by their ids, so it
    // has to come after the last AddButton.
    m_buttonSizer->Realize();
    mainSizer->Add(m_buttonSizer, 1, wxEXPAND | wxTOP | wxLEFT | wxRIGHT, 10);

    // Bold before the layout, so that the sizes leave room for it.
    const wxFont buttonFont = BoldFontOf(m_executeButton);
    m_executeButton->SetFont(buttonFont);
    m_quitButton->SetFont(buttonFont);
    // Read before the loop below makes the box bold; afterwards the box would return the bold
    // font, and the controls inside could not be set back to normal.
    const wxFont normalFont = inputBox->GetFont();
    const wxFont groupFont = BoldFontOf(inputBox);
    for (wxStaticBox* box : {inputBox, outputBox}) {
        box->SetFont(groupFont);
        // On GTK a box passes its font on to the controls inside it.
        for (wxWindow* control : box->GetChildren())
            control->SetFont(normalFont);
    }

    // Uses the control pointers without a check, so it must follow their creation.
    NameForScreenReaders();

    // From the inside out: the panel is laid out and fitted to its controls first, then the frame
    // to the panel.
    m_panel->SetSizer(panelSizer);
    m_panel->Layout();
    panelSizer->Fit(m_panel);
    SetSizer(topSizer);
    Layout();
    topSizer->Fit(this);
    // Centring depends on the final size, so it comes after the last Fit.
    Centre(wxBOTH);
}

// The two "Browse..." buttons and the two lists read alike without the group
// box a sighted user sees around them.
void MainFrame::NameForScreenReaders()
{
    // The role stays at its default, AsIs: these are ordinary buttons and text fields, and only
    // their names need help.
    SetAccessibleName(*m_inputBrowseButton, _("Browse for input files"));
    SetAccessibleName(*m_inputFilesText, _("Input files"));
    SetAccessibleName(*m_outputBrowseButton, _("Browse for the output folder"));
    SetAccessibleName(*m_outputFolderText, _("Output folder"));
    SetAccessibleName(*m_useInputFolderButton, _("Use the input files' folder as output folder"));
}

// GTK has no window system menu: the About command lives in a Help menu.
void MainFrame::AppendAboutCommand()
{
    auto* helpMenu = new wxMenu;
    // The shortcut is added after translation, so a translated label cannot drop or change it.
    helpMenu->Append(ID_ABOUT, wxString::Format(_("&About %s..."), wxGetApp().m_progName) + "\tF1");
    auto* menuBar = new wxMenuBar;
    menuBar->Append(helpMenu, _("&Help"));
    // The frame takes ownership of the menu bar, and the bar owns the menu.
    SetMenuBar(menuBar);
}

// wx sends this event repeatedly, mostly when idle, so code that changes the files or the folder
// need not touch the button. With a folder chosen but no input files, Execute stays disabled.
void MainFrame::OnUpdateExecute(wxUpdateUIEvent&)
{
    TransferDataFromWindow();
    m_executeButton->Enable(!m_outputFolder.empty() && !m_inputFiles.empty());
}

void MainFrame::OnQuit(wxCommandEvent&)
{
    // Close rather than Destroy, so that a close event is sent and its handlers run first.
    Close();
}

void MainFrame::OnCharHook(wxKeyEvent& event)
{
    // While a run's progress dialog is up the frame is disabled, and Escape
    // belongs to that dialog.
    if (IsEnabled() && event.GetKeyCode() == WXK_ESCAPE) {
        // Posted, not handled at once: the frame closes after this key event is finished, through
        // the wxID_EXIT entry and OnQuit. Returning without Skip keeps Escape from any further
        // handling.
        wxCommandEvent exitCommand(wxEVT_MENU, wxID_EXIT);
        wxPostEvent(this, exitCommand);
        return;
    }
    event.Skip();
}

void MainFrame::OnShow(wxShowEvent& event)
{
    // The event also arrives when the frame is hidden, where raising it would make no sense.
    if (event.IsShown()) {
        Raise();
        Refresh();
    }
    event.Skip();
}

// m_splash keeps its default of false, so this box has its OK button, starts no timer and stays
// until the user closes it. ShowModal blocks, which lets the dialog live on the stack.
void MainFrame::OnAbout(wxCommandEvent&)
{
    const MainApp& app = wxGetApp();
    AboutDialog about(this, app.m_progName, app.m_progNameVersion, app.m_rightsNotice,
                      app.m_licence);
    about.ShowModal();
}
