/*
 * Builds the About box as a picture panel carrying icon, logo, coloured text lines and an OK
 * button, and turns the same dialog into a timed splash screen on request. The constructor stores
 * the texts first, since CreateControls reads them back from the members, and creates the timer
 * without starting it. Splash mode is settled only when the dialog is shown: OnInitDialog then
 * hides the button and starts the timer, and OnTimer ends the modal loop.
 */
#include "aboutdialog.h"

#include "accessiblename.h"
#include "appsettings.h"
#include "picturepanel.h"
#include "programids.h"
#include "resources.h"
#include "transparentstatictext.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>

namespace {
const wxColour kNameColour(255, 255, 0);
const wxColour kBuildColour(200, 200, 0);
const wxColour kMakerColour(0, 128, 255);
const wxColour kLicenceColour(0, 187, 85);
constexpr int kSplashMilliseconds = 1000;
#if defined(__WINDOWS__)
constexpr char kPlatformName[] = "Windows";
#elif defined(__LINUX__)
constexpr char kPlatformName[] = "Linux";
#elif defined(__APPLE__)
constexpr char kPlatformName[] = "macOS";
#else
constexpr char kPlatformName[] = "Unix";
#endif
// Labels added with wxEXPAND can be wider than their text, so the centring has to be a style of
// the label; a sizer flag would not move the text inside it.
constexpr long kCentredText = wxALIGN_CENTRE_HORIZONTAL | wxALIGN_CENTRE_VERTICAL;

// The size is a minimum for the sizers. The parent owns the returned window, so callers must not
// delete it.
wxStaticBitmap* AddPicture(wxWindow* parent, const char* resource, const wxSize& size,
                           const wxString& description)
{
    auto* picture = new wxStaticBitmap(parent, wxID_ANY, LoadResourceBitmap(resource),
                                       wxDefaultPosition, wxDefaultSize, 0, "staticBitmap");
    picture->SetMinSize(size);
    SetAccessibleName(*picture, description);
    return picture;
}
}  // namespace

wxBEGIN_EVENT_TABLE(AboutDialog, wxDialog)
    EVT_INIT_DIALOG(AboutDialog::OnInitDialog)
    EVT_TIMER(GetProgramIds().aboutTimer, AboutDialog::OnTimer)
wxEND_EVENT_TABLE()

AboutDialog::AboutDialog(wxWindow* parent, const wxString& name, const wxString& nameVersion,
                         const wxString& notice, const wxString& licence,
                         const wxString& buildSuffix, const wxString& extra)
    : wxDialog(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE, "dialog"),
      m_buildLine(BuildLine(buildSuffix)), m_nameVersion(nameVersion), m_notice(notice),
      m_licenceLine(licence), m_extraLine(extra)
{
    CreateControls();
    SetIcon(LoadResourceIcon("programicon"));
    SetTitle(wxString::Format(_("About %s..."), name));
    // The id matches the EVT_TIMER entry, and the dialog, as owner, receives the event.
    m_timer = std::make_unique<wxTimer>(this, GetProgramIds().aboutTimer);
}

// With the suffix "-beta" an untranslated Linux build line reads "  Build: Linux-unicode-beta":
// the suffix has to bring its own separator.
wxString AboutDialog::BuildLine(const wxString& buildSuffix)
{
    return wxString("  ") + _("Build:") + " " + kPlatformName + "-unicode" + buildSuffix;
}

// The label is a child of m_panel, so the panel must exist before the first call.
TransparentStaticText* AboutDialog::AddLabel(const wxString& text, const wxColour& colour,
                                             int points, wxFontWeight weight, long style)
{
    auto* label =
        new TransparentStaticText(m_panel, wxID_ANY, text, wxDefaultPosition, wxDefaultSize,
                                  wxTRANSPARENT_WINDOW | style, "staticText");
    label->SetFont(
        wxFont(points, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, weight, false, "MS Sans Serif"));
    label->SetForegroundColour(colour);
    // Drawn on the picture, the text is no label a screen reader could read.
    SetAccessibleName(*label, text, AccessibleRole::Label);
    return label;
}

void AboutDialog::CreateControls()
{
    auto* topSizer = new wxBoxSizer(wxHORIZONTAL);
    m_panel = new PicturePanel(this, "ImagePanel");
    auto* panelSizer = new wxBoxSizer(wxVERTICAL);
    // Two columns and as many rows as needed. Items fill it in the order added: icon and name box
    // form the first row, logo and maker box the second.
    auto* grid = new wxFlexGridSizer(0, 2, 0, 0);

    grid->Add(AddPicture(m_panel, "programiconbmp", wxSize(32, 32), _("Program icon")), 0,
              wxALL | wxALIGN_CENTER, 15);
    auto* nameBox = new wxBoxSizer(wxVERTICAL);
    nameBox->Add(AddLabel(m_nameVersion, kNameColour, 10, wxFONTWEIGHT_BOLD), 0, wxTOP, 5);
    nameBox->Add(AddLabel(m_buildLine, kBuildColour, 6, wxFONTWEIGHT_NORMAL), 0, wxTOP, 4);
    grid->Add(nameBox, 0, wxALL, 10);

    grid->Add(AddPicture(m_panel, "makerlogo", wxSize(60, 62), _("Maker's logo")), 0,
              wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT, 20);
    auto* makerBox = new wxBoxSizer(wxVERTICAL);
    makerBox->Add(AddLabel(_("by TORVANE SOFTWARE"), kMakerColour, 8, wxFONTWEIGHT_NORMAL), 0,
                  wxBOTTOM, 5);
    makerBox->Add(AddLabel(kMakerWebAddress, kMakerColour, 8, wxFONTWEIGHT_NORMAL), 0, wxBOTTOM, 5);
    makerBox->Add(AddLabel(m_notice, kMakerColour, 8, wxFONTWEIGHT_NORMAL), 0, wxBOTTOM, 0);
    grid->Add(makerBox, 1, wxALIGN_CENTER_HORIZONTAL | wxBOTTOM | wxLEFT | wxRIGHT, 15);
    panelSizer->Add(grid, 0, wxALIGN_CENTER | wxTOP | wxRIGHT, 10);

    // An empty label would still take up its borders and a share of the height.
    if (!m_extraLine.empty()) {
        panelSizer->Add(AddLabel(m_extraLine, kMakerColour, 8, wxFONTWEIGHT_NORMAL, kCentredText),
                        1, wxEXPAND | wxBOTTOM | wxLEFT | wxRIGHT, 5);
    }
    panelSizer->Add(AddLabel(m_licenceLine, kLicenceColour, 8, wxFONTWEIGHT_NORMAL, kCentredText),
                    1, wxEXPAND | wxALL, 10);

    auto* buttonSizer = new wxStdDialogButtonSizer;
    // With an empty label and wxID_OK, wx supplies its stock OK text.
    m_okButton = new wxButton(m_panel, wxID_OK, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                              wxDefaultValidator, "button");
    buttonSizer->AddButton(m_okButton);
    buttonSizer->Realize();
    panelSizer->Add(buttonSizer, 1, wxALL | wxALIGN_CENTER, 10);

    m_panel->SetImage(LoadResourceBitmap("aboutback"));
    m_panel->SetStretch(true);
    m_panel->SetSizer(panelSizer);
    m_panel->Layout();
    panelSizer->Fit(m_panel);
    topSizer->Add(m_panel, 1, wxEXPAND | wxALL, 0);
    SetSizer(topSizer);
    Layout();
    topSizer->Fit(this);
}

void AboutDialog::OnInitDialog(wxInitDialogEvent& event)
{
    // ShowModal triggers this event, by which time the caller has set m_splash; the constructor
    // would be too early to test it.
    if (m_splash) {
        m_okButton->Hide();
        Centre(wxBOTH | wxCENTRE_ON_SCREEN);
        m_timer->StartOnce(kSplashMilliseconds);
    }
    event.Skip();
}

// Runs only for a splash, as nothing else starts the timer. The timer is destroyed here, so a
// splash dialog can be shown just once.
void AboutDialog::OnTimer(wxTimerEvent& event)
{
    m_timer.reset();
    EndDialog(wxID_OK);
    event.Skip();
}
