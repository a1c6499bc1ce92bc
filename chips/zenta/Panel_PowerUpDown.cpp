/*
 * Builds the power page and runs the two all-power scripts. The left column holds manual bias
 * control, whose Disable box governs an MPDB radio pair, an analog bias pair, three timing combos
 * and the ALL Power ON/OFF buttons. The right column holds one Power Up/Down pair per entry of
 * PowerFunctionList. Each button handler passes a CSV file name to runPowerScript. That method has
 * the chip run the file, blocks the UI thread for the settle time, then reads every register back
 * so the controls show what the script left.
 */
#include "chips/zenta/Panel_PowerUpDown.h"

#include "chips/zenta/GroupContent.h"
#include "chips/zenta/ValidatorCheckBoxAnd2RadioButton.h"
#include "model/MessageBox.h"

#include <wx/checkbox.h>
#include <wx/utils.h>

namespace ChipGUI_ZentA {

namespace {

// Ids of the two sequence buttons, matched by this page's event table.
enum { kIdPowerOn = 3001, kIdPowerOff = 3002 };

// The board settles before it is read back.
constexpr unsigned long kSettleMs = 2000;

struct PowerFunction {
    const char* caption;
    const char* field;
};

// 0 is powered up, 1 powered down.
const PowerFunction PowerFunctionList[] = {
    {"Common Voltage", "PCOM"},
    {"Input MUX, Gain Amp.", "PAFE"},
    {"Output MUX, Line Amp. && Headhone Amp.", "PABE"},
    {"DAC12", "PD12"},
    {"DAC34", "PD34"},
    {"ADC12", "PA12"},
    {"ADC34", "PA34"},
};

// label is the caption above the combo, field the chip field it sets, and items a nullptr-ended
// list of choices.
struct TimeSetting {
    const char* label;
    const char* field;
    const char* const* items;
};

// Five up/down time choices for PDTM; in each one the down time is twice the up time.
const char* const kTimeItems[] = {"Up:37.5ms, Down:75ms", "Up:75ms, Down:150ms", "Up:150ms, Down:300ms",
                                  "Up:300ms, Down:600ms", "Up:1000ms, Down:2000ms", nullptr};
const char* const kTimeFactorItems[] = {"x1", "x1/2", "x1/4", nullptr};
const char* const kClockItems[] = {"DAC12 clock", "DAC34 clock", nullptr};

// The first two labels read the same; the second sets PDCF.
const TimeSetting kTimeSettings[] = {
    {"Power Up/Down Time", "PDTM", kTimeItems},
    {"Power Up/Down Time", "PDCF", kTimeFactorItems},
    {"Power Up/Down Clock", "PDCS", kClockItems},
};

wxSizerFlags top(int border)
{
    return wxSizerFlags().Expand().Border(wxTOP, border);
}

// Power Up is value 0 and Power Down is 1. The first radio starts a new group, so pairs built by
// successive calls do not interact.
void upDownPair(PageSizer& group, const char* field)
{
    group.radio("Power Up", field, 0, wxSizerFlags(), true);
    group.radio("Power Down", field, 1, wxSizerFlags().Border(wxTOP, 4));
}

} // namespace

wxBEGIN_EVENT_TABLE(Panel_PowerUpDown, PanelBase)
    EVT_BUTTON(kIdPowerOn, Panel_PowerUpDown::onAllPowerOn)
    EVT_BUTTON(kIdPowerOff, Panel_PowerUpDown::onAllPowerOff)
wxEND_EVENT_TABLE()

Panel_PowerUpDown::Panel_PowerUpDown(wxWindow* parent, ChipIF* chip)
    : PanelBase(parent, chip, "Power Up/Down", wxVERTICAL, wxALL, 6)
{
    PageSizer page(this, innerSizer);
    PageSizer columns = page.box(wxHORIZONTAL, wxSizerFlags().Expand());
    PageSizer left = columns.box(wxVERTICAL, wxSizerFlags().Expand());

    PageSizer bias = groupContent(left, "Bias Setting", wxSizerFlags().Expand());
    PageSizer manual = groupContent(bias, "Manual Bias Control", wxSizerFlags().Expand());
    // Bound once the two buttons it governs exist.
    auto* disable = manual.add(new wxCheckBox(this, wxID_ANY, "Disable"), wxSizerFlags());
    // Both radios write MPDB, while the Disable box's own field is MNAB.
    wxRadioButton* up = manual.radio("Power Up", "MPDB", 0, wxSizerFlags().Border(wxTOP, 4), true);
    wxRadioButton* down = manual.radio("Power Down", "MPDB", 1, wxSizerFlags().Border(wxTOP, 4));
    // One validator receives the MNAB field and both MPDB radio pointers, which is why it can only
    // be bound here.
    bindValidator(disable, ValidatorCheckBoxAnd2RadioButton(this, chip, "MNAB", up, down));
    PageSizer analog = groupContent(bias, "Analog Bias", top(4));
    upDownPair(analog, "PBIS");

    PageSizer times = groupContent(left, "Power Up/Down Time Setting", top(4));
    // Each setting gets its caption, then a 200-pixel combo 4 pixels below it.
    for (const TimeSetting& setting : kTimeSettings) {
        times.label(setting.label, wxSizerFlags().Expand());
        times.combo(setting.field, setting.items, wxSize(200, -1), wxSizerFlags().Border(wxTOP, 4));
    }

    PageSizer sequence = left.group("Power On/Off Sequence", wxVERTICAL, top(4))
                             .box(wxHORIZONTAL, wxSizerFlags().Expand().Border(wxALL, 4));
    sequence.button(kIdPowerOn, "ALL Power ON", wxSizerFlags().Centre().Border(wxALL, 8), wxSize(90, 20));
    sequence.button(kIdPowerOff, "ALL Power OFF", wxSizerFlags().Centre().Border(wxALL, 8), wxSize(90, 20));

    // The right column takes the width left over after the left column.
    PageSizer right = columns.box(wxVERTICAL, wxSizerFlags(1).Expand().Border(wxLEFT, 8));
    PageSizer each = right.group("Each Function Power Up/Down Control", wxVERTICAL, wxSizerFlags(1).Expand())
                         .box(wxVERTICAL, wxSizerFlags().Expand().Border(wxALL, 4));
    for (const PowerFunction& function : PowerFunctionList) {
        PageSizer pair = groupContent(each, function.caption, top(4));
        upDownPair(pair, function.field);
    }
}

void Panel_PowerUpDown::onAllPowerOn(wxCommandEvent&)
{
    runPowerScript("all_power_on_seq_set.csv");
}

void Panel_PowerUpDown::onAllPowerOff(wxCommandEvent&)
{
    runPowerScript("all_power_off_seq_set.csv");
}

// The bare name: the scripts live in the working directory, beside the program.
void Panel_PowerUpDown::runPowerScript(const char* fileName)
{
    // A false return is reported as the file not opening, and the sleep and read-back are then
    // skipped.
    if (!chip->runScript(fileName)) {
        showMessageBox(*chip, wxString::Format("Unable to open the \"%s\" file.", fileName), wxOK | wxCENTRE,
                       nullptr);
        return;
    }
    // Blocks the UI thread for two seconds; the window does not repaint or respond during the
    // wait.
    wxMilliSleep(kSettleMs);
    // Reads every register back from the board so the page's controls reflect the script's writes.
    chip->readAll(false);
}

} // namespace ChipGUI_ZentA
