/*
 * Builds the headphone-amp page and handles its buttons. The constructor lays out a stereo volume
 * block with its update row, coupled source and protection-time combos, protection check boxes,
 * two status indicators with READ, CLEAR and Auto Clear, and three reset buttons. Update and reset
 * buttons go through pulseFields, which writes the chosen bits once and then zeroes them in the
 * shadow. READ colours the indicators from the shadowed SSHL and SSHR values and can start a
 * one-shot timer. Both CLEAR and that timer return the indicators to neutral grey. Indicators are
 * found again by id with FindWindow, so their ids must stay unique on the page.
 */
#include "chips/zenta/Panel_HeadphoneAmp.h"

#include "chips/zenta/CoupledComboPair.h"
#include "chips/zenta/GroupContent.h"
#include "chips/zenta/PushToUpdate.h"
#include "chips/zenta/StereoGainBlock.h"
#include "panels/PageSizer.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/font.h>
#include <wx/stattext.h>

namespace ChipGUI_ZentA {

namespace {

// Buttons 3001 to 3006 use literal ids in the event table and the constructor; these ids follow on
// from them, so any new id must stay clear of that range too.
enum {
    kIdShortL = 3007,
    kIdShortR = 3008,
    kIdRead = 3009,
    kIdClear = 3010,
    kIdAutoClear = 3011,
    kIdTimer = 3012,
};

// Delay from READ until the indicators return to neutral, used only when Auto Clear is ticked.
constexpr int kAutoClearMs = 1000;

// kSourceL and kSourceR run in the same order with nine entries each plus the closing nullptr, so
// the L and R combos offer matching choices.
const char* const kSourceL[] = {"No Connection", "AIN1L", "AIN2L", "AIN3L", "AIN4L", "AIN5L",
                                "AIN6L", "DAC12-Lch", "DAC34-Lch", nullptr};
const char* const kSourceR[] = {"No Connection", "AIN1R", "AIN2R", "AIN3R", "AIN4R", "AIN5R",
                                "AIN6R", "DAC12-Rch", "DAC34-Rch", nullptr};
const char* const kProtectionTimes[] = {"4096/fs", "8192/fs", "16384/fs", "32768/fs", nullptr};

const ComboPairLayout kSourceLayout{40, 120, 16, 0};
const ComboPairLayout kDetectionLayout{120, 140, 0, 0};
const ComboPairLayout kReleaseLayout{110, 140, 0, 4};

// Unlike the GPIO page's helper of the same name, this one also expands the item to the sizer's
// width.
wxSizerFlags top(int border)
{
    return wxSizerFlags().Expand().Border(wxTOP, border);
}

// Stacks two check boxes with the second 8 pixels below the first; used for each L/R pair of
// single-bit fields on this page.
void checkPair(PageSizer& group, const char* leftText, const char* leftField, const char* rightText,
               const char* rightField)
{
    group.check(leftText, leftField, wxSizerFlags());
    group.check(rightText, rightField, wxSizerFlags().Border(wxTOP, 8));
}

// Makes a fixed 80x20 centred label that shows a status only through its background colour;
// wxST_NO_AUTORESIZE keeps that size when the bold font is set. showStatus finds it later by id,
// and its tool tip names the field it mirrors.
wxStaticText* indicator(PanelBase* page, PageSizer& row, int id, const char* text, const char* field,
                        const wxSizerFlags& flags)
{
    auto* shown = row.add(new wxStaticText(page, id, text, wxDefaultPosition, wxSize(80, 20),
                                           wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE | wxBORDER_STATIC),
                          flags);
    shown->SetFont(wxFont(9, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false));
    page->setFieldToolTip(shown, field);
    return shown;
}

} // namespace

// Ids 3001 to 3006 must match the literals passed to addUpdateGroup and to the reset buttons, or a
// button does nothing. The Auto Clear box has no entry because it is only queried when READ is
// pressed.
wxBEGIN_EVENT_TABLE(Panel_HeadphoneAmp, PanelBase)
    EVT_TIMER(kIdTimer, Panel_HeadphoneAmp::onAutoClearTimer)
    EVT_BUTTON(3001, Panel_HeadphoneAmp::onUpdateL)
    EVT_BUTTON(3002, Panel_HeadphoneAmp::onUpdateR)
    EVT_BUTTON(3003, Panel_HeadphoneAmp::onUpdateLR)
    EVT_BUTTON(3004, Panel_HeadphoneAmp::onShortResetL)
    EVT_BUTTON(3005, Panel_HeadphoneAmp::onShortResetR)
    EVT_BUTTON(3006, Panel_HeadphoneAmp::onShortResetLR)
    EVT_BUTTON(kIdRead, Panel_HeadphoneAmp::onShortStatusRead)
    EVT_BUTTON(kIdClear, Panel_HeadphoneAmp::onShortStatusClear)
wxEND_EVENT_TABLE()

Panel_HeadphoneAmp::Panel_HeadphoneAmp(wxWindow* parent, ChipIF* chip)
    : PanelBase(parent, chip, "Headphone Amp.", wxVERTICAL, wxALL, 6), colourNeutral(238, 238, 238),
      colourShort(255, 136, 136), colourNoShort(136, 255, 136), autoClearTimer(this, kIdTimer)
{
    PageSizer page(this, innerSizer);

    PageSizer volume = page.group("Headphone Volume Control", wxVERTICAL, wxSizerFlags().Expand());
    // The same block is added to the volume group and handed to addUpdateGroup, which appends the
    // update row inside it, so that row sits under the gain rows.
    wxBoxSizer* block = addStereoGainBlock(this, HeadphoneVolumeL, HeadphoneVolumeR, "HZRS");
    volume.add(block, wxSizerFlags().Expand().Border(wxALL, 4));
    // These three ids are the ones the event table routes to onUpdateL, onUpdateR and onUpdateLR.
    addUpdateGroup(this, block, "HUPE", "HSUL", "HSUR", {3001, 3002, 3003});

    PageSizer sourceRow = page.box(wxHORIZONTAL, top(4));
    PageSizer source = groupContent(sourceRow, "HPA Input Source Selection", wxSizerFlags().Expand());
    addCoupledComboPair(source, "L-ch", "AHPL", kSourceL, "R-ch", "AHPR", kSourceR, kSourceLayout);
    // The right column takes the width left over (proportion 1), and both of its groups also use
    // proportion 1 so they share its height.
    PageSizer column = sourceRow.box(wxVERTICAL, wxSizerFlags(1).Expand().Border(wxLEFT, 4));
    PageSizer operation = groupContent(column, "Short protection circuit operation", wxSizerFlags(1).Expand());
    checkPair(operation, "L-ch Disable", "SPDL", "R-ch Disable", "SPDR");
    PageSizer status =
        groupContent(column, "Short protection status setting", wxSizerFlags(1).Expand().Border(wxTOP, 4));
    checkPair(status, "L-ch Not Hold", "SHCL", "R-ch Not Hold", "SHCR");

    PageSizer timeRow = page.box(wxHORIZONTAL, top(4));
    PageSizer detection = groupContent(timeRow, "Short protection Detection Time Setting", wxSizerFlags(1).Expand());
    addCoupledComboPair(detection, "L-ch Detection Time", "SDTL", kProtectionTimes, "R-ch Detection Time", "SDTR",
                        kProtectionTimes, kDetectionLayout);
    PageSizer release = groupContent(timeRow, "Short protection Automatic Release Setting",
                                 wxSizerFlags(1).Expand().Border(wxLEFT, 4));
    checkPair(release, "L-ch Disable", "SADL", "R-ch Disable", "SADR");
    addCoupledComboPair(release, "L-ch Release Time", "SRTL", kProtectionTimes, "R-ch Release Time", "SRTR",
                        kProtectionTimes, kReleaseLayout);

    PageSizer read = groupContent(page, "Short Status Read (Push to read register)", top(4));
    PageSizer readRow = read.box(wxHORIZONTAL, wxSizerFlags().Expand());
    const wxSize buttonSize(80, 20);
    indicator(this, readRow, kIdShortL, "L Short", "SSHL", wxSizerFlags().CentreVertical());
    indicator(this, readRow, kIdShortR, "R Short", "SSHR", wxSizerFlags().CentreVertical().Border(wxLEFT, 4));
    // The stretch spacer keeps the indicators at the left and pushes READ, CLEAR and Auto Clear to
    // the right edge.
    readRow.sizer()->AddStretchSpacer();
    readRow.button(kIdRead, "READ", wxSizerFlags().CentreVertical(), buttonSize);
    readRow.button(kIdClear, "CLEAR", wxSizerFlags().CentreVertical().Border(wxLEFT, 4), buttonSize);
    readRow.add(new wxCheckBox(this, kIdAutoClear, "Auto Clear"), wxSizerFlags().CentreVertical().Border(wxLEFT, 12));

    PageSizer reset = groupContent(page, "Short Protection Reset", top(4));
    PageSizer resetRow = reset.box(wxHORIZONTAL, wxSizerFlags().Expand());
    setFieldToolTip(resetRow.button(3004, "L-ch", wxSizerFlags().CentreVertical(), buttonSize), "SRCL");
    setFieldToolTip(resetRow.button(3005, "R-ch", wxSizerFlags().CentreVertical().Border(wxLEFT, 8), buttonSize),
                    "SRCR");
    // The L&R button pulses both reset fields, so its tool tip names both.
    setFieldToolTip(resetRow.button(3006, "L&&R-ch", wxSizerFlags().CentreVertical().Border(wxLEFT, 8), buttonSize),
                    "SRCL", "SRCR");

    // The indicators start neutral, showing neither short nor no-short until READ is pressed.
    showStatus(kIdShortL, colourNeutral);
    showStatus(kIdShortR, colourNeutral);
}

// Stopping the timer here, in the derived destructor, ends it before teardown reaches the base
// class.
Panel_HeadphoneAmp::~Panel_HeadphoneAmp()
{
    autoClearTimer.Stop();
}

// An id that finds no window is ignored; Refresh repaints the control so the new colour shows at
// once.
void Panel_HeadphoneAmp::showStatus(int id, const wxColour& colour)
{
    if (wxWindow* shown = FindWindow(id)) {
        shown->SetBackgroundColour(colour);
        shown->Refresh();
    }
}

// Each handler writes the chosen channel's bit as 1 and the other as 0 in the same write; e.g. L
// sends HSUL=1, HSUR=0, and L&R sends both as 1.
void Panel_HeadphoneAmp::onUpdateL(wxCommandEvent&) { pulseFields(chip, "HSUL", 1, "HSUR", 0); }
void Panel_HeadphoneAmp::onUpdateR(wxCommandEvent&) { pulseFields(chip, "HSUL", 0, "HSUR", 1); }
void Panel_HeadphoneAmp::onUpdateLR(wxCommandEvent&) { pulseFields(chip, "HSUL", 1, "HSUR", 1); }
void Panel_HeadphoneAmp::onShortResetL(wxCommandEvent&) { pulseFields(chip, "SRCL", 1, "SRCR", 0); }
void Panel_HeadphoneAmp::onShortResetR(wxCommandEvent&) { pulseFields(chip, "SRCL", 0, "SRCR", 1); }
void Panel_HeadphoneAmp::onShortResetLR(wxCommandEvent&) { pulseFields(chip, "SRCL", 1, "SRCR", 1); }

// Shows the status bits as the shadow holds them; nothing is read from the board here.
void Panel_HeadphoneAmp::onShortStatusRead(wxCommandEvent&)
{
    // Any nonzero value counts as a short: red when set, green when clear.
    showStatus(kIdShortL, chip->getBits("SSHL") != 0 ? colourShort : colourNoShort);
    showStatus(kIdShortR, chip->getBits("SSHR") != 0 ? colourShort : colourNoShort);
    // The box is looked up by id each time; if the lookup or cast fails, the timer is simply not
    // started.
    auto* autoClear = dynamic_cast<wxCheckBox*>(FindWindow(kIdAutoClear));
    // StartOnce on a timer that is already running restarts it, so each further READ pushes the
    // clear back by a full second.
    if (autoClear && autoClear->GetValue())
        autoClearTimer.StartOnce(kAutoClearMs);
}

// CLEAR leaves a running timer alone; it sets the same colours when it fires.
void Panel_HeadphoneAmp::onShortStatusClear(wxCommandEvent&)
{
    showStatus(kIdShortL, colourNeutral);
    showStatus(kIdShortR, colourNeutral);
}

void Panel_HeadphoneAmp::onAutoClearTimer(wxTimerEvent&)
{
    // Skips the repaint when the page is already being torn down as the event arrives.
    if (IsBeingDeleted())
        return;
    showStatus(kIdShortL, colourNeutral);
    showStatus(kIdShortR, colourNeutral);
}

} // namespace ChipGUI_ZentA
