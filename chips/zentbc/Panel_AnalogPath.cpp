/*
 * Lays out the analog path page. From top to bottom: the two input multiplexers, the single-ended
 * or differential choice, the two mixer columns built from kMixer, the two +20 dB boosts, and the
 * two path gains that share one item list.
 */
#include "chips/zentbc/Panel_AnalogPath.h"

#include "panels/PageSizer.h"

namespace ChipGUI_ZentBC {

namespace {

// Item 0 is "Disconnected", followed by the three inputs of that channel.
const char* const kMux1Items[] = {"Disconnected", "AIN1L", "AIN2L", "AIN3L", nullptr};
const char* const kMux2Items[] = {"Disconnected", "AIN1R", "AIN2R", "AIN3R", nullptr};
// The eight items run from -21 dB to 0 dB in 3 dB steps, shared by PG5 and PG6.
const char* const kPathGainItems[] = {"-21 dB", "-18 dB", "-15 dB", "-12 dB", "-9 dB", "-6 dB", "-3 dB", "0 dB",
                                      nullptr};

// One mixer check box: its caption, the string passed to check as its field, and its top border.
struct Switch {
    const char* label;
    const char* bit;
    int top;
};

// One mixer column: its group caption, its left border and its three switches.
struct MixerSide {
    const char* caption;
    int left;
    Switch switches[3];
};

// The switch numbers do not follow the bit order.
const MixerSide kMixer[] = {
    {"L-ch (MXL)", 0, {{"Analog in L-ch (SW1)", "MXL:1", 0}, {"DAC L-ch (SW2)", "MXL:0", 8}, {"Analog in R-ch (SW3)", "MXL:2", 8}}},
    {"R-ch (MXR)", 4, {{"Analog in R-ch (SW4)", "MXR:1", 0}, {"DAC R-ch (SW5)", "MXR:0", 8}, {"Analog in L-ch (SW6)", "MXR:2", 8}}},
};

// With no arguments it gives a border of 0, so the control is only centred.
wxSizerFlags centred(int side = 0, int border = 0)
{
    return wxSizerFlags().CentreVertical().Border(side, border);
}

} // namespace

Panel_AnalogPath::Panel_AnalogPath(wxWindow* parent, ChipIF* chip)
    : PanelBase(parent, chip, "Analog Path", wxVERTICAL, wxALL, 6)
{
    // Mirrors centred, but expands instead, with the same zero defaults.
    const auto expand = [](int side = 0, int border = 0) { return wxSizerFlags().Expand().Border(side, border); };
    PageSizer rows(this, innerSizer);

    PageSizer input = rows.group("Analog input", wxVERTICAL, expand()).box(wxHORIZONTAL, expand(wxALL, 4));
    input.label("MUX1", centred());
    input.combo("AIL", kMux1Items, wxSize(120, -1), centred(wxLEFT, 8));
    input.spacer(16);
    input.label("MUX2", centred());
    input.combo("AIR", kMux2Items, wxSize(120, -1), centred(wxLEFT, 8));

    PageSizer type = rows.group("D2S select -> AIN1 type select (MUX3, MUX4)", wxVERTICAL, expand(wxTOP, 8))
                         .box(wxHORIZONTAL, expand(wxALL, 4));
    // Both buttons write AD2S, with 0 for single-ended and 1 for differential.
    type.radio("Single-ended", "AD2S", 0, centred(), true);
    type.spacer(16);
    type.radio("Differential", "AD2S", 1, centred());

    PageSizer mixer = rows.group("Analog Mixer", wxVERTICAL, expand(wxTOP, 4)).box(wxHORIZONTAL, expand());
    for (const MixerSide& side : kMixer) {
        // Each column takes proportion 1, so the L and R columns split the row evenly. The R
        // column is offset by 4.
        PageSizer column = mixer.group(side.caption, wxVERTICAL, wxSizerFlags(1).Expand().Border(wxLEFT, side.left))
                               .box(wxVERTICAL, expand());
        // The first switch has no top border and the next two get 8, taken from the table.
        for (const Switch& s : side.switches)
            column.check(s.label, s.bit, wxSizerFlags().Border(wxTOP, s.top));
    }

    PageSizer boost = rows.box(wxHORIZONTAL, expand(wxTOP, 16));
    // PG1 and PG2 write separate fields, G20L and G20R.
    boost.check("+20dB for analog in (PG1)", "G20L", wxSizerFlags());
    boost.check("+20dB for analog in (PG2)", "G20R", wxSizerFlags().Border(wxLEFT, 16));

    PageSizer gain = rows.box(wxHORIZONTAL, expand(wxTOP, 16));
    gain.label("PG5 Gain", centred());
    // Both gain combos use the same list, so the same index gives the same dB on either side.
    gain.combo("GML", kPathGainItems, wxSize(80, -1), centred(wxLEFT, 8));
    gain.spacer(32);
    gain.label("PG6 Gain", centred());
    gain.combo("GMR", kPathGainItems, wxSize(80, -1), centred(wxLEFT, 8));
}

} // namespace ChipGUI_ZentBC
