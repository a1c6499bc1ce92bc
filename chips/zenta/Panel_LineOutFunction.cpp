/*
 * Builds the line-output page with one row per entry of LineOutFields. Each row has a source group
 * holding a coupled L/R combo pair, and a gain group holding a coupled gain pair plus a two-way
 * output-voltage radio pair. The event table is empty, so the page reacts only through the
 * controls the helpers create and bind. Adding an output means adding a table row, because the
 * loop runs over the whole array.
 */
#include "chips/zenta/Panel_LineOutFunction.h"

#include "chips/zenta/CoupledComboPair.h"
#include "chips/zenta/GroupContent.h"

namespace ChipGUI_ZentA {

namespace {

// number only goes into captions such as "L-ch (LO1L)"; the other members are field names: a
// source and a gain field per channel, and one voltage field shared by L and R.
struct LineOut {
    const char* number;
    const char* leftSource;
    const char* rightSource;
    const char* leftGain;
    const char* rightGain;
    const char* voltage;
};

// The couple names follow from the fields ("Couple_AL1L_AL1R"); the pair builder makes them.
const LineOut LineOutFields[] = {
    {"1", "AL1L", "AL1R", "GL1L", "GL1R", "G241"},
    {"2", "AL2L", "AL2R", "GL2L", "GL2R", "G242"},
};

const char* const kSourceL[] = {"No Connection", "AIN1L", "AIN2L", "AIN3L", "AIN4L", "AIN5L",
                                "AIN6L", "DAC12-Lch", "DAC34-Lch", nullptr};
const char* const kSourceR[] = {"No Connection", "AIN1R", "AIN2R", "AIN3R", "AIN4R", "AIN5R",
                                "AIN6R", "DAC12-Rch", "DAC34-Rch", nullptr};
// Four entries, shared by both channels of both outputs.
const char* const kGains[] = {"0 dB", "-0.5 dB", "-1.0 dB", "0 dB for analog input", nullptr};

const ComboPairLayout kSourceLayout{80, 140, 0, 0};
const ComboPairLayout kGainLayout{110, 160, 0, 0};

} // namespace

wxBEGIN_EVENT_TABLE(Panel_LineOutFunction, PanelBase)
wxEND_EVENT_TABLE()

Panel_LineOutFunction::Panel_LineOutFunction(wxWindow* parent, ChipIF* chip)
    : PanelBase(parent, chip, "Line Out Function", wxVERTICAL, wxALL, 6)
{
    PageSizer page(this, innerSizer);
    for (const LineOut& out : LineOutFields) {
        // Comparing the element's address with the first element's drops the top gap for output 1;
        // output 2 gets 8 pixels.
        const bool first = &out == &LineOutFields[0];
        const char* n = out.number;
        PageSizer row = page.box(wxHORIZONTAL, wxSizerFlags().Expand().Border(wxTOP, first ? 0 : 8));
        PageSizer source =
            groupContent(row, wxString::Format("Line Out %s Source Selection", n), wxSizerFlags().Expand());
        addCoupledComboPair(source, wxString::Format("L-ch (LO%sL)", n), out.leftSource, kSourceL,
                            wxString::Format("R-ch (LO%sR)", n), out.rightSource, kSourceR, kSourceLayout);
        // The gain group takes the rest of the row (proportion 1) and also receives the voltage
        // row under its combos.
        PageSizer gain = groupContent(row, wxString::Format("Line Out %s Gain && Output voltage", n),
                                      wxSizerFlags(1).Expand().Border(wxLEFT, 4));
        addCoupledComboPair(gain, wxString::Format("L-ch (LO%sL) Gain", n), out.leftGain, kGains,
                            wxString::Format("R-ch (LO%sR) Gain", n), out.rightGain, kGains, kGainLayout);
        // The voltage row goes into the gain group, not into the source group, so it lines up
        // under the gain combos.
        PageSizer voltage = gain.box(wxHORIZONTAL, wxSizerFlags().Border(wxTOP, 8));
        voltage.label("Output voltage (L&&R-ch)", wxSizerFlags().CentreVertical());
        PageSizer radios = voltage.box(wxVERTICAL, wxSizerFlags().CentreVertical().Border(wxLEFT, 8));
        // Each output's pair is a radio group of its own.
        radios.radio("2.0 Vrms", out.voltage, 0, wxSizerFlags(), true);
        radios.radio("2.4 Vrms", out.voltage, 1, wxSizerFlags().Border(wxTOP, 4));
    }
}

} // namespace ChipGUI_ZentA
