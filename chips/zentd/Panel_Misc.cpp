/*
 * Builds the "Misc" page: each kGroups entry becomes a captioned group with up to three labelled
 * combo rows. The first group has no top border and later groups 4 pixels, and within a group
 * every row after the first gets 4 pixels above it.
 */
#include "chips/zentd/Panel_Misc.h"

#include "chips/zentd/ZentDLayout.h"

namespace ChipGUI_ZentD {

namespace {

const char* const kWaitItems[] = {"Wait", "No Wait", nullptr};
const char* const kEnableItems[] = {"Disable", "Enable", nullptr};
const char* const kOverSamplingItems[] = {"128 fs", "192 fs", nullptr};
const char* const kDeEmphasisItems[] = {"OFF", "32 kHz", "44.1 kHz", "48 kHz", nullptr};
const char* const kClockRateItems[] = {"x1", "x2", nullptr};

// Defined before kGroups, so it is already constructed when kGroups takes its items() pointer.
const BinaryItems kDfqItems(3);

struct Group {
    const char* caption;
    LabelledCombo rows[3]; // a row without a label ends the group
};

// Both DOVR and DFQ are labelled "Clock Rate".
const Group kGroups[] = {
    {"Wait Control for ADC Mute / Zero Cross Control",
     {{"ADC Mute", 140, "DSMC", kWaitItems}, {"Zero Cross", 140, "ZCRS", kEnableItems}, {}}},
    {"De-emphasis / Oversampling Rate",
     {{"DAC Over Sampling", 140, "OVER", kOverSamplingItems}, {"De-emphasis", 140, "DEM", kDeEmphasisItems}, {}}},
    {"Digial Amp (Speaker Amp)",
     {{"Clock Rate", 140, "DOVR", kClockRateItems},
      {"Clock Rate", 140, "DFQ", kDfqItems.items()},
      {"Shutdown Release", 140, "SREL", kEnableItems}}},
};

} // namespace

Panel_Misc::Panel_Misc(wxWindow* parent, ChipIF* chip) : PanelBase(parent, chip, "Misc", wxVERTICAL, wxALL, 6)
{
    PageSizer page(this, innerSizer);
    bool firstGroup = true;
    for (const Group& g : kGroups) {
        PageSizer group = addGroup(page, g.caption, firstGroup ? 0 : 4);
        PageSizer body = addBody(group, wxVERTICAL);
        firstGroup = false;
        // Stops after three rows or at the first row with a null label; an empty {} has a null
        // label, so the first two groups show two rows and the last shows three.
        for (int r = 0; r < 3 && g.rows[r].label; ++r) {
            PageSizer row = addRow(body, r == 0 ? 0 : 4);
            addLabelledCombo(row, g.rows[r], wxSize(100, 20));
        }
    }
}

} // namespace ChipGUI_ZentD
