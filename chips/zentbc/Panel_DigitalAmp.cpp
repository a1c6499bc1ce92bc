/*
 * Builds the digital-amp page: one check box bound to SPSE, then one row per kRows entry with a
 * 180 px label and a combo bound to the entry's field, so the combos line up.
 */
#include "chips/zentbc/Panel_DigitalAmp.h"

#include "panels/PageSizer.h"

namespace ChipGUI_ZentBC {

namespace {

// Code 3 has no item.
const char* const kSpreadingItems[] = {"Low", "Mid", "High", nullptr};
const char* const kFrequencyItems[] = {"1.5 MHz", "2.25 MHz", "2.65 MHz", "3.00 MHz", nullptr};

struct Row {
    const char* label;
    const char* field;
    const char* const* items;
};

// The constructor loops over this table, so a new label-and-combo row needs only a new entry.
const Row kRows[] = {
    {"Spectrum Spreading control", "SPS", kSpreadingItems},
    {"Switching frequency", "DFQ", kFrequencyItems},
};

} // namespace

Panel_DigitalAmp::Panel_DigitalAmp(wxWindow* parent, ChipIF* chip)
    : PanelBase(parent, chip, "Digital Amp", wxVERTICAL, wxALL, 6)
{
    // Copied into each call that takes it.
    const wxSizerFlags centred = wxSizerFlags().CentreVertical();
    PageSizer rows(this, innerSizer);
    rows.box(wxHORIZONTAL, wxSizerFlags().Expand()).check("Use Spectrum Spreading", "SPSE", centred);
    for (const Row& r : kRows) {
        PageSizer row = rows.box(wxHORIZONTAL, wxSizerFlags().Expand().Border(wxTOP, 8));
        row.label(r.label, centred, 180);
        row.combo(r.field, r.items, wxSize(160, -1), centred);
    }
}

} // namespace ChipGUI_ZentBC
