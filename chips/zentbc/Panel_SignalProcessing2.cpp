/*
 * Builds the "Signal Processing 2" page from kRows. Each row becomes a horizontal box holding a
 * 180-pixel label and one combo box bound to the row's field. Rows with an items list bind the
 * combo by item index. The high-pass row instead binds by each item's client data, so codes 0, 1
 * and 3 map to its three items and index 2 of the list means code 3.
 */
#include "chips/zentbc/Panel_SignalProcessing2.h"

#include "panels/PageSizer.h"

namespace ChipGUI_ZentBC {

namespace {

// OVER is a single bit in register 0x46, so there are two items; the second string is one item
// naming three rates.
const char* const kOverSamplingItems[] = {"128fs", "192fs, 256fs, 384fs", nullptr};
const char* const kZeroCrossItems[] = {"Disable", "Enable", nullptr};
const char* const kDeEmphasisItems[] = {"OFF", "32 kHz", "44.1 kHz", "48 kHz", nullptr};
// Code 2 has no item.
const ComboItem kHighPassItems[] = {
    {"fc = 4 Hz @ 48 KHz", 0}, {"fc = 240 Hz @ 48 KHz", 1}, {"Disable", 3}, {nullptr, 0}};

// The constructor checks items first and uses dataItems only when items is null, so each row sets
// exactly one of the two.
struct Row {
    const char* label;
    const char* field;
    int width;
    const char* const* items;  // bound by index, or
    const ComboItem* dataItems; // bound by client data
};

const Row kRows[] = {
    {"DAC over samplingcontrol", "OVER", 160, kOverSamplingItems, nullptr},
    {"Zero cross control", "ZCRS", 100, kZeroCrossItems, nullptr},
    {"De-emphasis filter", "DEM", 100, kDeEmphasisItems, nullptr},
    {"High pass filter", "HPF", 140, nullptr, kHighPassItems},
};

} // namespace

Panel_SignalProcessing2::Panel_SignalProcessing2(wxWindow* parent, ChipIF* chip)
    : PanelBase(parent, chip, "Signal Processing 2", wxVERTICAL, wxALL, 6)
{
    PageSizer rows(this, innerSizer);
    for (const Row& r : kRows) {
        PageSizer row = rows.box(wxHORIZONTAL, wxSizerFlags().Expand().Border(wxTOP, 8));
        row.label(r.label, wxSizerFlags().CentreVertical(), 180);
        if (r.items)
            row.combo(r.field, r.items, wxSize(r.width, -1), wxSizerFlags().CentreVertical());
        else
            row.comboData(r.field, r.dataItems, wxSize(r.width, -1), wxSizerFlags().CentreVertical());
    }
}

} // namespace ChipGUI_ZentBC
