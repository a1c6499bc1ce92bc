/*
 * Builds the "Analog to Analog" page as two groups driven by tables. Each kPaths entry becomes a
 * labelled-combo row under "Analog Path Select", and each kPgaGains entry a row under "PGA Gain
 * Setting". Only the row at index kSwitchRow also gets an "SW" label and the six check boxes of
 * kSwitches. In both groups, the first row has no top border and later rows have 4 pixels.
 */
#include "chips/zentd/Panel_AnalogToAnalog.h"

#include "chips/zentd/ZentDLayout.h"

#include <iterator>

namespace ChipGUI_ZentD {

namespace {

// MUX1 and MUX2 list their two inputs in opposite orders.
const char* const kMux1Items[] = {"Not Selected", "AIN R-ch", "AIN L-ch", nullptr};
const char* const kMux2Items[] = {"Not Selected", "AIN L-ch", "AIN R-ch", nullptr};
const char* const kMux3Items[] = {"Not Selected", "AIN1R", "AIN2R", "AIN3R", nullptr};
const char* const kMux4Items[] = {"Not Selected", "AIN1L", "AIN2L", "AIN3L", nullptr};
const char* const kMux5Items[] = {"Not Selected", "AIN3 L-ch", "AIN3 R-ch", nullptr};
const char* const kMixerItems[] = {"Not Selected", "No Mixing", "Mixing", nullptr};
// Item i reads -21 + 3i dB (i = 7 gives 0 dB); all three PGAs share this eight-item list.
const char* const kPgaItems[] = {"-21 dB", "-18 dB", "-15 dB", "-12 dB", "-9 dB", "-6 dB", "-3 dB", "0 dB", nullptr};

const LabelledCombo kPaths[] = {
    {"MUX1", 60, "SRL", kMux1Items}, {"MUX2", 60, "SLR", kMux2Items}, {"MUX3", 60, "SRR", kMux3Items},
    {"MUX4", 60, "SLL", kMux4Items}, {"MUX5", 60, "SMO", kMux5Items}, {"Mixer", 60, "SMX", kMixerItems},
};
// The value is an index into kPaths, not a MUX number: index 4 is MUX5. Reordering kPaths moves
// the switches to whichever row lands at index 4.
constexpr int kSwitchRow = 4; // the MUX5 row goes on with the switches

// label is the text shown beside the box ("1".."6"); field is the bit it is bound to.
struct Switch {
    const char* label;
    const char* field;
};

const Switch kSwitches[] = {
    {"1", "XMDL"}, {"2", "XMDR"}, {"3", "XDAL"}, {"4", "XDAR"}, {"5", "XAIL"}, {"6", "XAIR"},
};

const LabelledCombo kPgaGains[] = {
    {"PGA1", 60, "GLR", kPgaItems},
    {"PGA2", 60, "GRL", kPgaItems},
    {"PGA3", 60, "GSM", kPgaItems},
};

} // namespace

Panel_AnalogToAnalog::Panel_AnalogToAnalog(wxWindow* parent, ChipIF* chip)
    : PanelBase(parent, chip, "Analog to Analog", wxVERTICAL, wxALL, 6)
{
    PageSizer page(this, innerSizer);

    PageSizer pathGroup = addGroup(page, "Analog Path Select", 0);
    PageSizer paths = addBody(pathGroup, wxVERTICAL);
    for (int r = 0; r < static_cast<int>(std::size(kPaths)); ++r) {
        PageSizer row = addRow(paths, r == 0 ? 0 : 4);
        addLabelledCombo(row, kPaths[r], wxSize(120, 20));
        // Every row except the one at kSwitchRow ends after its combo.
        if (r != kSwitchRow)
            continue;
        row.label("SW", wxSizerFlags(0).Border(wxLEFT, 16).CentreVertical());
        for (const Switch& s : kSwitches)
            row.check(s.label, s.field, wxSizerFlags(0).Border(wxLEFT, 8).CentreVertical());
    }

    PageSizer gainGroup = addGroup(page, "PGA Gain Setting", 4);
    PageSizer gains = addBody(gainGroup, wxVERTICAL);
    for (int r = 0; r < static_cast<int>(std::size(kPgaGains)); ++r) {
        PageSizer row = addRow(gains, r == 0 ? 0 : 4);
        addLabelledCombo(row, kPgaGains[r], wxSize(100, 20));
    }
}

} // namespace ChipGUI_ZentD
