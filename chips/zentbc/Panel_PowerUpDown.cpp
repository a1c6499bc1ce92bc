/*
 * Builds the power page: two columns of check boxes, one per power bit; a Vcom capacitor choice
 * with four power-up/down time radio buttons; and buttons that run the power-on or power-off
 * script. Each time button stands for a RES/PTM pair, and PowerUpTimeTable gives that pair per
 * capacitor. updatePowerUpTimes runs at the end of construction, after each register refresh and
 * on each capacitor change. It enables the buttons valid for the chosen capacitor and checks the
 * one whose pair equals the chip's RES and PTM. onPowerUpTime writes the clicked button's pair.
 * The capacitor choice is not stored, so each new panel starts at 1uF.
 */
#include "chips/zentbc/Panel_PowerUpDown.h"

#include "panels/NoChoiceButton.h"
#include "panels/PageSizer.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>

#include <iterator>

namespace ChipGUI_ZentBC {

namespace {

// These IDs both route events through the table below and find the controls again with FindWindow,
// so they must be distinct within the panel.
enum {
    ID_VCOM_CAPACITOR = 2001,
    ID_TIME_100_300 = 2002,
    ID_TIME_250_400 = 2003,
    ID_TIME_450_750 = 2004,
    ID_TIME_900_1500 = 2005,
    ID_ALL_POWER_ON = 2006,
    ID_ALL_POWER_OFF = 2007,
};

// Handed unchanged to runScript.
const char* const kPowerOnScript = "Scripts/ZentBC/power_on.csv";
const char* const kPowerOffScript = "Scripts/ZentBC/power_off.csv";

// A record without a label is a gap between the groups of a column.
struct PowerModule {
    const char* label;
    const char* field;
};

// Null records become 6 px gaps between the groups of check boxes.
const PowerModule PowerModuleColumn1[] = {
    {"Analog bias", "PBIS"},      {nullptr, nullptr},          {"DAC L-ch (DAL)", "PDAL"},
    {"DAC R-ch (DAR)", "PDAR"},   {nullptr, nullptr},          {"Mixer L-ch (MXL)", "PMXL"},
    {"Mixer R-ch (MXR)", "PMXR"}, {nullptr, nullptr},          {"ADC L-ch (ADL)", "PADL"},
    {"ADC R-ch (ADR)", "PADR"},   {nullptr, nullptr},          {"Vcom", "PCOM"},
};

const PowerModule PowerModuleColumn2[] = {
    {"HPCOM/MONO (HPC)", "PHPC"},
    {nullptr, nullptr},
    {"HP/Line out L-ch (HPL)", "PHPL"},
    {"HP/Line out R-ch (HPR)", "PHPR"},
    {nullptr, nullptr},
    {"Speaker out L-ch (SPL)", "PSPL"},
    {"Speaker out R-ch (SPR)", "PSPR"},
    {nullptr, nullptr},
    {"Diff amp (D2S)", "PADS"},
    {"Mic Bias (MCB)", "PMCB"},
    {nullptr, nullptr},
    {"Gain AMP L-ch (PG1, PG5)", "PAIL"},
    {"Gain AMP R-ch (PG2, PG6)", "PAIR"},
};

// The combo's selection index picks the column of PowerUpTimeRecord::cells, so this order must
// match that column order.
const char* const kCapacitors[] = {"1uF", "2.2uF", "4.7uF", "10uF", nullptr};
// The number of kCapacitors items, not counting the null.
constexpr int kCapacitorCount = 4;

// The RES/PTM pair a time button writes under one capacitor choice.
struct PowerUpTime {
    // valid 0 means the time is not available with this capacitor, and its button is disabled.
    uint8_t valid;
    uint8_t res;
    uint8_t ptm;
};

struct PowerUpTimeRecord {
    int32_t id;
    PowerUpTime cells[kCapacitorCount]; // "1uF", "2.2uF", "4.7uF", "10uF"
};

const PowerUpTimeRecord PowerUpTimeTable[] = {
    {ID_TIME_100_300, {{1, 28, 2}, {1, 30, 2}, {0, 0, 0}, {0, 0, 0}}},
    {ID_TIME_250_400, {{1, 24, 1}, {1, 28, 1}, {1, 30, 1}, {0, 0, 0}}},
    {ID_TIME_450_750, {{1, 16, 0}, {1, 24, 0}, {1, 28, 0}, {1, 30, 0}}},
    {ID_TIME_900_1500, {{0, 0, 0}, {1, 16, 3}, {1, 24, 3}, {1, 28, 3}}},
};

// A labelled record becomes a check box bound to its field, 4 px below the one before (0 px for
// the first record); a null label becomes a 6 px spacer.
void addColumn(PageSizer column, const PowerModule* records, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        if (records[i].label)
            column.check(records[i].label, records[i].field, wxSizerFlags().Border(wxTOP, i == 0 ? 0 : 4));
        else
            column.spacer(6);
    }
}

} // namespace

wxBEGIN_EVENT_TABLE(Panel_PowerUpDown, PanelBase)
    EVT_COMBOBOX(ID_VCOM_CAPACITOR, Panel_PowerUpDown::onVcomCapacitor)
    EVT_RADIOBUTTON(ID_TIME_100_300, Panel_PowerUpDown::onPowerUpTime)
    EVT_RADIOBUTTON(ID_TIME_250_400, Panel_PowerUpDown::onPowerUpTime)
    EVT_RADIOBUTTON(ID_TIME_450_750, Panel_PowerUpDown::onPowerUpTime)
    EVT_RADIOBUTTON(ID_TIME_900_1500, Panel_PowerUpDown::onPowerUpTime)
    EVT_BUTTON(ID_ALL_POWER_ON, Panel_PowerUpDown::onAllPowerOn)
    EVT_BUTTON(ID_ALL_POWER_OFF, Panel_PowerUpDown::onAllPowerOff)
wxEND_EVENT_TABLE()

Panel_PowerUpDown::Panel_PowerUpDown(wxWindow* parent, ChipIF* chip)
    : PanelBase(parent, chip, "Power Up/Down", wxVERTICAL, wxALL, 6)
{
    PageSizer page(this, innerSizer);
    PageSizer modules = page.group("Power up/down for each module", wxVERTICAL, wxSizerFlags().Expand());

    // The 16 px spacer indents both columns from the frame.
    PageSizer columns = modules.box(wxHORIZONTAL, wxSizerFlags().Border(wxTOP, 8));
    columns.spacer(16);
    addColumn(columns.box(wxVERTICAL, wxSizerFlags()), PowerModuleColumn1, std::size(PowerModuleColumn1));
    addColumn(columns.box(wxVERTICAL, wxSizerFlags().Border(wxLEFT, 64)), PowerModuleColumn2,
              std::size(PowerModuleColumn2));

    PageSizer times = modules.group("Power up/down time", wxHORIZONTAL, wxSizerFlags().Expand().Border(wxTOP, 8));
    PageSizer capacitor = times.box(wxVERTICAL, wxSizerFlags());
    capacitor.label("Vcom capacitor", wxSizerFlags().Centre());
    // Not bound: the capacitor fitted is the user's to say, and is not stored.
    auto* combo = capacitor.add(new wxComboBox(this, ID_VCOM_CAPACITOR, wxEmptyString, wxDefaultPosition,
                                               wxSize(80, 20), 0, nullptr, wxCB_READONLY),
                                wxSizerFlags().Border(wxTOP, 4).Centre());
    for (const char* const* item = kCapacitors; *item; ++item)
        combo->Append(*item);
    combo->SetSelection(0);

    // The four buttons and the hidden one form one group.
    const auto timeButton = [this](PageSizer& column, int id, const char* text, int top) {
        column.add(new wxRadioButton(this, id, text), wxSizerFlags().Border(wxTOP, top).Centre());
    };
    PageSizer shorter = times.box(wxVERTICAL, wxSizerFlags().Border(wxLEFT, 16));
    timeButton(shorter, ID_TIME_100_300, "100/300 ms", 0);
    timeButton(shorter, ID_TIME_250_400, "250/400 ms", 4);
    PageSizer longer = times.box(wxVERTICAL, wxSizerFlags().Border(wxLEFT, 16));
    timeButton(longer, ID_TIME_450_750, "450/750 ms", 0);
    timeButton(longer, ID_TIME_900_1500, "900/1500 ms", 4);
    new NoChoiceButton(this); // on while no time button is

    PageSizer sequence = page.group("Power ON/OFF sequence", wxHORIZONTAL, wxSizerFlags().Expand().Border(wxTOP, 8));
    sequence.button(ID_ALL_POWER_ON, "All Power ON", wxSizerFlags().Border(wxLEFT, 4));
    sequence.button(ID_ALL_POWER_OFF, "All Power OFF", wxSizerFlags().Border(wxLEFT, 16));

    // Sets the time buttons from the chip's current RES/PTM right away, rather than waiting for
    // the first refresh.
    updatePowerUpTimes();
}

void Panel_PowerUpDown::onRegistersChanged(bool full)
{
    // The base refresh updates the bound controls; the time buttons are bound to no field, so they
    // are updated here.
    PanelBase::onRegistersChanged(full);
    updatePowerUpTimes();
}

void Panel_PowerUpDown::updatePowerUpTimes()
{
    auto* combo = dynamic_cast<wxComboBox*>(FindWindow(ID_VCOM_CAPACITOR));
    // With no combo or no selection, c is wxNOT_FOUND; every time button then gets the zero cell,
    // is disabled and is left unchecked.
    const int c = combo ? combo->GetSelection() : wxNOT_FOUND;
    // Narrowed to 8 bits to compare with the table cells.
    const auto res = static_cast<uint8_t>(chip->getBits("RES"));
    const auto ptm = static_cast<uint8_t>(chip->getBits("PTM"));
    bool anyChecked = false;
    for (const PowerUpTimeRecord& record : PowerUpTimeTable) {
        auto* button = dynamic_cast<wxRadioButton*>(FindWindow(record.id));
        if (!button)
            continue;
        const bool known = c >= 0 && c < kCapacitorCount;
        const PowerUpTime cell = known ? record.cells[c] : PowerUpTime{0, 0, 0};
        button->Enable(cell.valid != 0);
        // For example, with 1uF selected (c = 0) and the chip holding RES 24 and PTM 1, only
        // 250/400 ms matches and is checked.
        if (cell.valid && cell.res == res && cell.ptm == ptm) {
            button->SetValue(true);
            anyChecked = true;
        }
    }
    // Unchecking a radio button is checking another member of its group.
    if (!anyChecked)
        if (wxRadioButton* none = NoChoiceButton::find(dynamic_cast<wxRadioButton*>(FindWindow(ID_TIME_100_300))))
            none->SetValue(true);
}

void Panel_PowerUpDown::onVcomCapacitor(wxCommandEvent&)
{
    updatePowerUpTimes();
}

void Panel_PowerUpDown::onPowerUpTime(wxCommandEvent& event)
{
    // Acts only on the button that became checked.
    if (!event.IsChecked())
        return;
    auto* combo = dynamic_cast<wxComboBox*>(FindWindow(ID_VCOM_CAPACITOR));
    const int c = combo ? combo->GetSelection() : wxNOT_FOUND;
    // Without a known capacitor there is no pair to write.
    if (c < 0 || c >= kCapacitorCount)
        return;
    for (const PowerUpTimeRecord& record : PowerUpTimeTable) {
        if (record.id != event.GetId())
            continue;
        // Both fields are set before one flush. Cells with valid 0 hold 0, 0, but
        // updatePowerUpTimes disables their buttons.
        chip->setBits("RES", record.cells[c].res, true);
        chip->setBits("PTM", record.cells[c].ptm, true);
        chip->flush(false);
        return;
    }
}

void Panel_PowerUpDown::onAllPowerOn(wxCommandEvent&)
{
    // The script path is relative, as the constant gives it.
    chip->runScript(kPowerOnScript);
}

void Panel_PowerUpDown::onAllPowerOff(wxCommandEvent&)
{
    chip->runScript(kPowerOffScript);
}

} // namespace ChipGUI_ZentBC
