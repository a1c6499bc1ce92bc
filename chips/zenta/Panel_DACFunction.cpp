/*
 * Builds the DAC Function page from two pair records. For each pair it adds an attenuator group
 * filled from the DAC L and R templates, then a group with a gain boost row and a de-emphasis row.
 * The gain boost combo binds to one field. The de-emphasis combo is bound through a validator
 * given both the rate and the enable field, so one combo stands for two fields. The button IDs in
 * the records reach the handlers through the event table, and each handler pulses that pair's DUC
 * fields.
 */
#include "chips/zenta/Panel_DACFunction.h"

#include "chips/zenta/AttenuatorGroup.h"
#include "chips/zenta/ValidatorDeEmphasisFilter.h"
#include "panels/PageSizer.h"

namespace ChipGUI_ZentA {

namespace {

// One DAC pair: its attenuator block fields plus its gain boost, de-emphasis rate and de-emphasis
// enable field names.
struct DACPair {
    AttenuatorFields attenuator;
    const char* gainBoost;
    const char* deEmphasisRate;
    const char* deEmphasisEnable;
};

// The IDs in each record must match the EVT_BUTTON entries below: 3001 to 3003 for DAC12 and 3004
// to 3006 for DAC34.
const DACPair DACFunctionFields[] = {
    {{"DAC12", "DAT1", "DAT2", "DMU1", "DMU2", "D12E", "DZ12", "DUC1", "DUC2", {3001, 3002, 3003}}, "DB12", "DF12", "DM12"},
    {{"DAC34", "DAT3", "DAT4", "DMU3", "DMU4", "D34E", "DZ34", "DUC3", "DUC4", {3004, 3005, 3006}}, "DB34", "DF34", "DM34"},
};

// Four items ended by a null pointer, with 0 dB first.
const char* const kGainBoostItems[] = {"0 dB", "+6 dB", "+12 dB", "+16 dB", nullptr};
// Handed to the de-emphasis validator, not bound to a single field, so "Disable" at position 0
// stands beside the three rates.
const char* const kDeEmphasisItems[] = {"Disable", "44.1 kHz", "48 kHz", "32 kHz", nullptr};

} // namespace

wxBEGIN_EVENT_TABLE(Panel_DACFunction, PanelBase)
    EVT_BUTTON(3001, Panel_DACFunction::onUpdate12L)
    EVT_BUTTON(3002, Panel_DACFunction::onUpdate12R)
    EVT_BUTTON(3003, Panel_DACFunction::onUpdate12LR)
    EVT_BUTTON(3004, Panel_DACFunction::onUpdate34L)
    EVT_BUTTON(3005, Panel_DACFunction::onUpdate34R)
    EVT_BUTTON(3006, Panel_DACFunction::onUpdate34LR)
wxEND_EVENT_TABLE()

Panel_DACFunction::Panel_DACFunction(wxWindow* parent, ChipIF* chip)
    : PanelBase(parent, chip, "DAC Function", wxVERTICAL, wxALL, 6)
{
    PageSizer page(this, innerSizer);
    for (const DACPair& pair : DACFunctionFields) {
        const bool first = &pair == &DACFunctionFields[0];
        addAttenuatorGroup(page, pair.attenuator, DACAttenuationL, DACAttenuationR,
                           wxSizerFlags().Expand().Border(wxTOP, first ? 0 : 12));
        const char* name = pair.attenuator.name;

        // "&&" shows a single "&" in the caption.
        PageSizer boost = page.group(wxString::Format("%s Digital Gain Boost && De-emphasis filter", name),
                                     wxVERTICAL, wxSizerFlags().Expand().Border(wxTOP, 4));
        PageSizer rows = boost.box(wxVERTICAL, wxSizerFlags().Expand().Border(wxALL, 4));
        PageSizer gainRow = rows.box(wxHORIZONTAL, wxSizerFlags().Expand());
        // Both rows use a 180 px label so their combos line up.
        gainRow.label(wxString::Format("%s Digital Gain Boost", name), wxSizerFlags().CentreVertical(), 180);
        gainRow.combo(pair.gainBoost, kGainBoostItems, wxSize(120, -1), wxSizerFlags().CentreVertical());
        PageSizer filterRow = rows.box(wxHORIZONTAL, wxSizerFlags().Expand().Border(wxTOP, 4));
        filterRow.label(wxString::Format("%s De-emphasis filter", name), wxSizerFlags().CentreVertical(), 180);
        // Binds through a validator that takes both field names rather than one field, unlike the
        // gain boost combo above.
        filterRow.combo(ValidatorDeEmphasisFilter(this, chip, pair.deEmphasisRate, pair.deEmphasisEnable),
                        kDeEmphasisItems, wxSize(120, -1), wxSizerFlags().CentreVertical());
    }
}

// R alone passes 1 for DUC2 and 0 for DUC1; the L/R handler passes 1 for both.
void Panel_DACFunction::onUpdate12L(wxCommandEvent&) { pulseFields(chip, "DUC1", 1, "DUC2", 0); }
void Panel_DACFunction::onUpdate12R(wxCommandEvent&) { pulseFields(chip, "DUC1", 0, "DUC2", 1); }
void Panel_DACFunction::onUpdate12LR(wxCommandEvent&) { pulseFields(chip, "DUC1", 1, "DUC2", 1); }
void Panel_DACFunction::onUpdate34L(wxCommandEvent&) { pulseFields(chip, "DUC3", 1, "DUC4", 0); }
void Panel_DACFunction::onUpdate34R(wxCommandEvent&) { pulseFields(chip, "DUC3", 0, "DUC4", 1); }
void Panel_DACFunction::onUpdate34LR(wxCommandEvent&) { pulseFields(chip, "DUC3", 1, "DUC4", 1); }

} // namespace ChipGUI_ZentA
