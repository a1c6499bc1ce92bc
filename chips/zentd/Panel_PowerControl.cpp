/*
 * Builds the Power Control page as four captioned groups in a fixed order. Each group is filled by
 * addPowerColumns from a static table of label and field pairs, where kBreak rows split a group
 * into side-by-side columns of check boxes. The group helper records each table's length at
 * compile time, so the constructor only walks kGroups. The first group sits flush at the top of
 * the page and each later one has 4 pixels above it.
 */
#include "chips/zentd/Panel_PowerControl.h"

#include "chips/zentd/PowerColumns.h"
#include "chips/zentd/ZentDLayout.h"

namespace ChipGUI_ZentD {

namespace {

// Both pointers are null; addPowerColumns reads the null label as a column break and never looks
// at the field.
constexpr PowerBitItem kBreak = {nullptr, nullptr};

const PowerBitItem PowerBitsADDA[] = {
    {"Bias (for whole analog portion)", "PBIS"},
    {"Vcom (fow whole analog portion)", "PCOM"},
    kBreak,
    {"DAC L-ch", "PDAL"},
    {"DAC R-ch", "PDAR"},
    kBreak,
    {"ADC L-ch (w/PG4)", "PADL"},
    {"ADC R-ch (w/PG5)", "PADR"},
};

// PLIn and PRIn are bit n of the 3-bit fields PLI and PRI.
const PowerBitItem PowerBitsAnalogInput[] = {
    {"AIN1L", "PLI0"},
    {"AIN1R", "PRI0"},
    kBreak,
    {"AIN2L", "PLI1"},
    {"AIN2R", "PRI1"},
    kBreak,
    {"AIN3L", "PLI2"},
    {"AIN3R", "PRI2"},
    kBreak,
    {"Mic Bias", "PMCB"},
};

const PowerBitItem PowerBitsAnalogToAnalog[] = {
    {"SLL", "PSLL"},
    {"SRR", "PSRR"},
    kBreak,
    {"SLR", "PSLR"},
    {"SRL", "PSRL"},
    kBreak,
    {"SXL", "PSXL"},
    {"SXR", "PSXR"},
    kBreak,
    {"XLO", "PXLO"},
    {"XRO", "PXRO"},
    kBreak,
    {"SMO", "PSMO"},
    {"XMO", "PXMO"},
};

const PowerBitItem PowerBitsAnalogOutput[] = {
    {"Mono1+", "PMOP"},
    {"Mono1-", "PMON"},
    kBreak,
    {"Mono2+", "PMNP"},
    {"Mono2-", "PMNN"},
    kBreak,
    {"Line Out L", "PLOL"},
    {"Line Out R", "PROR"},
    kBreak,
    {"Speaker L", "PSPL"},
    {"Speaker R", "PSPR"},
    kBreak,
    {"Headphone", "PHPO"},
};

// One group of the page: its caption, the border above it, and its row table with the number of
// rows, breaks included.
struct PowerGroup {
    const char* caption;
    int topBorder;
    const PowerBitItem* table;
    int count;
};

// N is deduced from the array reference, so adding a row to a table needs no count changed
// anywhere; PowerBitsADDA, for example, has 8 entries counting its two breaks, so its count is 8.
template <int N> constexpr PowerGroup group(const char* caption, int topBorder, const PowerBitItem (&table)[N])
{
    return {caption, topBorder, table, N};
}

const PowerGroup kGroups[] = {
    group("A/D, D/A", 0, PowerBitsADDA),
    group("Analog Input", 4, PowerBitsAnalogInput),
    group("Analog to Analog", 4, PowerBitsAnalogToAnalog),
    group("Analog Output", 4, PowerBitsAnalogOutput),
};

} // namespace

Panel_PowerControl::Panel_PowerControl(wxWindow* parent, ChipIF* chip)
    : PanelBase(parent, chip, "Power Control", wxVERTICAL, wxALL, 6)
{
    PageSizer page(this, innerSizer);
    // Groups go into the inner sizer in array order, top to bottom.
    for (const PowerGroup& g : kGroups)
        addPowerColumns(this, addGroup(page, g.caption, g.topBorder).sizer(), g.table, g.count);
}

} // namespace ChipGUI_ZentD
