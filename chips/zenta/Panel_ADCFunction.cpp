/*
 * Builds the ADC Function page from two pair records. For each pair it adds an attenuator group
 * filled from the ADC L and R templates, then a row holding two side-by-side groups, input source
 * and input gain, each with a coupled combo pair. The button IDs carried in each attenuator record
 * reach this class's handlers through the event table, and each handler pulses that pair's update
 * fields.
 */
#include "chips/zenta/Panel_ADCFunction.h"

#include "chips/zenta/AttenuatorGroup.h"
#include "chips/zenta/CoupledComboPair.h"
#include "chips/zenta/GroupContent.h"
#include "panels/PageSizer.h"

namespace ChipGUI_ZentA {

namespace {

// One ADC pair: its attenuator block fields plus the L and R field names of its source and gain
// selections.
struct ADCPair {
    AttenuatorFields attenuator;
    const char* leftSource;
    const char* rightSource;
    const char* leftGain;
    const char* rightGain;
};

// The couple names follow from the fields ("Couple_AX1L_AX1R"); the pair builder makes them.
const ADCPair ADCFunctionFields[] = {
    {{"ADC12", "AAT1", "AAT2", "AMU1", "AMU2", "A12E", "AZ12", "AUC1", "AUC2", {3001, 3002, 3003}},
     "AX1L", "AX1R", "AG1L", "AG1R"},
    {{"ADC34", "AAT3", "AAT4", "AMU3", "AMU4", "A34E", "AZ34", "AUC3", "AUC4", {3004, 3005, 3006}},
     "AX2L", "AX2R", "AG2L", "AG2R"},
};

// Position is the field value: 0 is no connection, and position 3 selects AIN3L.
const char* const kSourceL[] = {"No Connection", "AIN1L", "AIN2L", "AIN3L", "AIN4L", "AIN5L", "AIN6L", nullptr};
const char* const kSourceR[] = {"No Connection", "AIN1R", "AIN2R", "AIN3R", "AIN4R", "AIN5R", "AIN6R", nullptr};
// Four codes, 0 to 3, in 3 dB steps; code 2 reads +6 dB.
const char* const kGains[] = {"0 dB", "+3 dB", "+6 dB", "+9 dB", nullptr};

// Label 100 px, combo 120 px, no gap between them, and no extra space above the first row.
const ComboPairLayout kPairLayout{100, 120, 0, 0};

} // namespace

// These IDs must match the button IDs in the pair records, {3001, 3002, 3003} for ADC12 and {3004,
// 3005, 3006} for ADC34; change both together.
wxBEGIN_EVENT_TABLE(Panel_ADCFunction, PanelBase)
    EVT_BUTTON(3001, Panel_ADCFunction::onUpdate12L)
    EVT_BUTTON(3002, Panel_ADCFunction::onUpdate12R)
    EVT_BUTTON(3003, Panel_ADCFunction::onUpdate12LR)
    EVT_BUTTON(3004, Panel_ADCFunction::onUpdate34L)
    EVT_BUTTON(3005, Panel_ADCFunction::onUpdate34R)
    EVT_BUTTON(3006, Panel_ADCFunction::onUpdate34LR)
wxEND_EVENT_TABLE()

Panel_ADCFunction::Panel_ADCFunction(wxWindow* parent, ChipIF* chip)
    : PanelBase(parent, chip, "ADC Function", wxVERTICAL, wxALL, 6)
{
    PageSizer page(this, innerSizer);
    for (const ADCPair& pair : ADCFunctionFields) {
        // Only the first pair has no top border; the second block sits 12 px below the first.
        const bool first = &pair == &ADCFunctionFields[0];
        addAttenuatorGroup(page, pair.attenuator, ADCAttenuationL, ADCAttenuationR,
                           wxSizerFlags().Expand().Border(wxTOP, first ? 0 : 12));
        const char* name = pair.attenuator.name;

        // For ADC12 the labels read "L-ch (ADC12)" and "R-ch (ADC12)", shared by both combo pairs
        // of the row.
        const wxString leftLabel = wxString::Format("L-ch (%s)", name);
        const wxString rightLabel = wxString::Format("R-ch (%s)", name);
        PageSizer row = page.box(wxHORIZONTAL, wxSizerFlags().Expand().Border(wxTOP, 4));
        PageSizer source = groupContent(row, wxString::Format("%s Input Source Selection", name),
                                    wxSizerFlags(1).Expand());
        addCoupledComboPair(source, leftLabel, pair.leftSource, kSourceL, rightLabel, pair.rightSource, kSourceR,
                            kPairLayout);
        // Gets the same stretch of 1 as the source group, so the two groups split the row evenly,
        // with 4 px between them.
        PageSizer gain = groupContent(row, wxString::Format("%s Input Gain Control", name),
                                  wxSizerFlags(1).Expand().Border(wxLEFT, 4));
        addCoupledComboPair(gain, leftLabel, pair.leftGain, kGains, rightLabel, pair.rightGain, kGains, kPairLayout);
    }
}

// The handlers name their fields; the pair records' update fields serve the tool tips.
void Panel_ADCFunction::onUpdate12L(wxCommandEvent&) { pulseFields(chip, "AUC1", 1, "AUC2", 0); }
// R alone passes 1 for AUC2 and 0 for AUC1; the L/R handler passes 1 for both.
void Panel_ADCFunction::onUpdate12R(wxCommandEvent&) { pulseFields(chip, "AUC1", 0, "AUC2", 1); }
void Panel_ADCFunction::onUpdate12LR(wxCommandEvent&) { pulseFields(chip, "AUC1", 1, "AUC2", 1); }
void Panel_ADCFunction::onUpdate34L(wxCommandEvent&) { pulseFields(chip, "AUC3", 1, "AUC4", 0); }
void Panel_ADCFunction::onUpdate34R(wxCommandEvent&) { pulseFields(chip, "AUC3", 0, "AUC4", 1); }
void Panel_ADCFunction::onUpdate34LR(wxCommandEvent&) { pulseFields(chip, "AUC3", 1, "AUC4", 1); }

} // namespace ChipGUI_ZentA
