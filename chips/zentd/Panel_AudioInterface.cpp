/*
 * Builds the "Audio Interface" page from kGroups: three captioned groups, each with two rows of
 * two labelled combo boxes. The second combo in a row sits 16 pixels after the first, and
 * secondComboLeft sets the gap between its label and its box. The MSR and NPR lists come from
 * BinaryItems objects for 3 and 6 bits rather than typed arrays.
 */
#include "chips/zentd/Panel_AudioInterface.h"

#include "chips/zentd/ZentDLayout.h"

namespace ChipGUI_ZentD {

namespace {

const char* const kFormatItems[] = {"IIS", "Right Justified", "Left Justified", nullptr};
const char* const kMasterItems[] = {"Slave", "Master", nullptr};
const char* const kBitLengthItems[] = {"20 bit", "16 bit", nullptr};
const char* const kDlcItems[] = {"Normal", "ADCx6", "DACx6", nullptr};
const char* const kBurstItems[] = {"Normal", "Burst", nullptr};
const char* const kForcedLowItems[] = {"Normal", "Forced Low", nullptr};
const char* const kVolumeTimeItems[] = {"1/4 fs", "1/2 fs", "1/1 fs", "2 fs", "1/8 fs", nullptr};

// Both objects are defined before kGroups in this file, so they are constructed first and the
// items() pointers that kGroups stores are already valid.
const BinaryItems kMsrItems(3);
const BinaryItems kNprItems(6);

struct ComboPair {
    LabelledCombo first;
    LabelledCombo second;
    // Only "Analog Volume Control Time" uses 8 here; every other pair passes 0.
    int secondComboLeft; // border between the second label and its combo box
};

// Every group has exactly two rows, so the inner loop always adds two.
struct Group {
    const char* caption;
    ComboPair rows[2];
};

const Group kGroups[] = {
    {"Audio Interface 1",
     {{{"ADC", 60, "RFM", kFormatItems}, {"Master/Slave", 80, "MSTR", kMasterItems}, 0},
      {{"DAC", 60, "PFM", kFormatItems}, {"Bit Length", 80, "BIT0", kBitLengthItems}, 0}}},
    {"Audio Interface 2",
     {{{"DLC", 60, "DLC", kDlcItems}, {"MSR", 60, "MSR", kMsrItems.items()}, 0},
      {{"BCK", 60, "MBST", kBurstItems}, {"NPR", 60, "NPR", kNprItems.items()}, 0}}},
    {"Audio Interface 3",
     {{{"LRCKDA", 60, "LCDD", kForcedLowItems}, {"Analog Volume Control Time", -1, "EVT", kVolumeTimeItems}, 8},
      {{"LRCKAD", 60, "LCAD", kForcedLowItems}, {"BCK", 60, "BCKD", kForcedLowItems}, 0}}},
};

} // namespace

Panel_AudioInterface::Panel_AudioInterface(wxWindow* parent, ChipIF* chip)
    : PanelBase(parent, chip, "Audio Interface", wxVERTICAL, wxALL, 6)
{
    // Unlike the other pages, no group has a border above and every row one of 4 pixels.
    PageSizer page(this, innerSizer);
    for (const Group& g : kGroups) {
        PageSizer group = addGroup(page, g.caption, 0);
        PageSizer body = addBody(group, wxVERTICAL);
        for (const ComboPair& pair : g.rows) {
            PageSizer row = addRow(body, 4);
            addLabelledCombo(row, pair.first, wxSize(100, 20));
            addLabelledCombo(row, pair.second, wxSize(100, 20), 16, pair.secondComboLeft);
        }
    }
}

} // namespace ChipGUI_ZentD
