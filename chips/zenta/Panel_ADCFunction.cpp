#include "chips/zenta/Panel_ADCFunction.h"

#include "chips/zenta/CoupledComboPair.h"
#include "chips/zenta/GroupContent.h"
#include "chips/zenta/PushToUpdate.h"
#include "chips/zenta/StereoGainBlock.h"
#include "panels/PageSizer.h"

namespace ChipGUI_ZentA {

namespace {

struct ADCPair {
    const char* name;
    const char* leftLevel;
    const char* rightLevel;
    const char* leftMute;
    const char* rightMute;
    const char* updateEnable;
    const char* zeroCross;
    const char* leftSource;
    const char* rightSource;
    const char* leftGain;
    const char* rightGain;
    const char* leftUpdate;
    const char* rightUpdate;
    int32_t leftId;
    int32_t rightId;
    int32_t bothId;
};

// The couple names follow from the fields ("Couple_AX1L_AX1R"); the pair builder makes them.
const ADCPair ADCFunctionFields[] = {
    {"ADC12", "AAT1", "AAT2", "AMU1", "AMU2", "A12E", "AZ12", "AX1L", "AX1R", "AG1L", "AG1R", "AUC1", "AUC2", 3001,
     3002, 3003},
    {"ADC34", "AAT3", "AAT4", "AMU3", "AMU4", "A34E", "AZ34", "AX2L", "AX2R", "AG2L", "AG2R", "AUC3", "AUC4", 3004,
     3005, 3006},
};

const char* const kSourceL[] = {"No Connection", "AIN1L", "AIN2L", "AIN3L", "AIN4L", "AIN5L", "AIN6L", nullptr};
const char* const kSourceR[] = {"No Connection", "AIN1R", "AIN2R", "AIN3R", "AIN4R", "AIN5R", "AIN6R", nullptr};
const char* const kGains[] = {"0 dB", "+3 dB", "+6 dB", "+9 dB", nullptr};

const ComboPairLayout kPairLayout{100, 120, 0, 0};

} // namespace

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
        const bool first = &pair == &ADCFunctionFields[0];
        PageSizer attenuator = page.group(wxString::Format("%s Digital Attenuator && Mute Control", pair.name),
                                          wxVERTICAL, wxSizerFlags().Expand().Border(wxTOP, first ? 0 : 12));
        GainChannelInfo left = ADCAttenuationL;
        left.attField = pair.leftLevel;
        left.muteField = pair.leftMute;
        GainChannelInfo right = ADCAttenuationR;
        right.attField = pair.rightLevel;
        right.muteField = pair.rightMute;
        wxBoxSizer* block = addStereoGainBlock(this, left, right, pair.zeroCross);
        attenuator.add(block, wxSizerFlags().Expand().Border(wxALL, 4));
        addUpdateGroup(this, block, pair.updateEnable, pair.leftUpdate, pair.rightUpdate,
                       {pair.leftId, pair.rightId, pair.bothId});

        const wxString leftLabel = wxString::Format("L-ch (%s)", pair.name);
        const wxString rightLabel = wxString::Format("R-ch (%s)", pair.name);
        PageSizer row = page.box(wxHORIZONTAL, wxSizerFlags().Expand().Border(wxTOP, 4));
        PageSizer source = groupContent(row, wxString::Format("%s Input Source Selection", pair.name),
                                    wxSizerFlags(1).Expand());
        addCoupledComboPair(source, leftLabel, pair.leftSource, kSourceL, rightLabel, pair.rightSource, kSourceR,
                            kPairLayout);
        PageSizer gain = groupContent(row, wxString::Format("%s Input Gain Control", pair.name),
                                  wxSizerFlags(1).Expand().Border(wxLEFT, 4));
        addCoupledComboPair(gain, leftLabel, pair.leftGain, kGains, rightLabel, pair.rightGain, kGains, kPairLayout);
    }
}

// The handlers name their fields; the pair records' update fields serve the tool tips.
void Panel_ADCFunction::onUpdate12L(wxCommandEvent&) { pulseFields(chip, "AUC1", 1, "AUC2", 0); }
void Panel_ADCFunction::onUpdate12R(wxCommandEvent&) { pulseFields(chip, "AUC1", 0, "AUC2", 1); }
void Panel_ADCFunction::onUpdate12LR(wxCommandEvent&) { pulseFields(chip, "AUC1", 1, "AUC2", 1); }
void Panel_ADCFunction::onUpdate34L(wxCommandEvent&) { pulseFields(chip, "AUC3", 1, "AUC4", 0); }
void Panel_ADCFunction::onUpdate34R(wxCommandEvent&) { pulseFields(chip, "AUC3", 0, "AUC4", 1); }
void Panel_ADCFunction::onUpdate34LR(wxCommandEvent&) { pulseFields(chip, "AUC3", 1, "AUC4", 1); }

} // namespace ChipGUI_ZentA
