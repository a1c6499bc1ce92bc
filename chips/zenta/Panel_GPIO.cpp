/*
 * Builds the GPIO page entirely in its constructor. The left column holds a function combo per pin
 * and two bypass boxes, the right column holds an L/H radio pair per GPO, and eight AMUTE check
 * boxes span the full width below both. Every control is made through PageSizer helpers that take
 * a chip field name, so this file has no handlers or state of its own. The pin loops and the mute
 * loop are driven by the static tables, which is where captions and field names come from.
 */
#include "chips/zenta/Panel_GPIO.h"

#include "panels/PageSizer.h"

namespace ChipGUI_ZentA {

namespace {

// One row per pin: number and pin only go into captions, function names the combo's field, and
// level names the field shared by that pin's radio pair.
struct PinFields {
    const char* number;
    const char* pin;
    const char* function;
    const char* level;
};

// Declared with an explicit size of 3, and both pin loops in the constructor count to the literal
// 3, so the array size and the loop bounds must change together.
const PinFields GPIOPinFields[3] = {
    {"1", "55pin", "GSL1", "GPO1"},
    {"2", "56pin", "GSL2", "GPO2"},
    {"3", "57pin", "GSL3", "GPO3"},
};

// The same list for each pin; the code is the function field's value.
const ComboItem GPIOFunctionItems[] = {
    {"No Assigned and Input Mode", 0},
    {"Headphone Insertion Detection Input", 1},
    {"Headphone Insertion Detection Output", 2},
    {"Headphone Insertion Detection Status Lch", 3},
    {"Headphone Insertion Detection Status Rch", 4},
    {"Zero Flag Output for Digital Input (DAC12)", 5},
    {"Zero Flag Output for Digital Input (DAC34)", 6},
    {"Zero Flag Output for Digital Input (DAC12&&DAC34)", 7},
    {"Output Register Data to GPO1 pin", 8},
    {"Output Register Data to GPO2 pin", 9},
    {"Output Register Data to GPO3 pin", 10},
    {"AND Logic (GPIO1=Output, GPIO2,3=Input)", 11},
    {"NAND Logic (GPIO1=Output, GPIO2,3=Input)", 12},
    {"OR Logic (GPIO1=Output, GPIO2,3=Input", 13},
    {"NOR Logic (GPIO1=Output, GPIO2,3=Input)", 14},
    {"Buffer Logic (GPIO1=Output, GPIO2=Input)", 15},
    {"Buffer Logic (GPIO1=Output, GPIO2=Input)", 16},
    {"Inverter Logic (GPIO1=Output, GPIO2=Input)", 17},
    {"Inverter Logic (GPIO1=Output, GPIO3=Input)", 18},
    {nullptr, 0},
};

struct MuteBox {
    const char* text;
    const char* field;
};

// Bit order of the AMUTE register, bit 7 first.
const MuteBox kMuteBoxes[] = {
    {"Digital Input (DAC12)", "MD12"}, {"Digital Input (DAC34)", "MD34"}, {"Headphone Output Rch", "MHPR"},
    {"Headphone Output Lch", "MHPL"},  {"Line Output2 Rch", "ML2R"},      {"Line Output2 Lch", "ML2L"},
    {"Line Output1 Rch", "ML1R"},      {"Line Output1 Lch", "ML1L"},
};

// Adds a top border only, used to space items stacked in a column; callers pass 0 for the first
// item so it sits flush with its group.
wxSizerFlags top(int border)
{
    return wxSizerFlags().Border(wxTOP, border);
}

// Padding for the box placed inside each group, expanded to fill the group.
wxSizerFlags inner()
{
    return wxSizerFlags().Expand().Border(wxALL, 4);
}

} // namespace

Panel_GPIO::Panel_GPIO(wxWindow* parent, ChipIF* chip)
    : PanelBase(parent, chip, "GPIO && AMUTE Setting", wxVERTICAL, wxALL, 6)
{
    PageSizer rows(this, innerSizer);
    // columns puts the left and right groups side by side; the mute group is added to rows
    // afterwards, so it lies under both columns.
    PageSizer columns = rows.box(wxHORIZONTAL, wxSizerFlags().Expand());

    PageSizer left = columns.group("GPIO1-GPIO3 Function Settings", wxVERTICAL, wxSizerFlags(1).Expand());
    PageSizer functions = left.box(wxVERTICAL, inner());
    for (int i = 0; i < 3; ++i) {
        const PinFields& gpio = GPIOPinFields[i];
        // The first pin gets no top gap and later pins get 4 pixels; e.g. i = 1 gives the caption
        // "GPIO2 (56pin) Function".
        functions.label(wxString::Format("GPIO%s (%s) Function", gpio.number, gpio.pin), top(i == 0 ? 0 : 4).Expand());
        functions.comboData(gpio.function, GPIOFunctionItems, wxSize(320, -1), top(4));
    }
    PageSizer bypass = left.group("GPIO Bypass setting", wxVERTICAL, top(8).Expand()).box(wxVERTICAL, inner());
    bypass.check("Bypass GPIO1 pin Input to DAC12", "GBP4", top(0));
    bypass.check("Bypass GPIO2 pin Input to DAC34", "GBP5", top(8));

    PageSizer right = columns.group("GPIO pin output data settings", wxVERTICAL, wxSizerFlags().Expand().Border(wxLEFT, 4));
    // A 200-pixel minimum width keeps the right column from narrowing to its radio labels; -1
    // leaves the height free.
    right.sizer()->SetMinSize(wxSize(200, -1));
    PageSizer levels = right.box(wxVERTICAL, inner());
    for (int i = 0; i < 3; ++i) {
        const PinFields& gpio = GPIOPinFields[i];
        PageSizer output = levels.group(wxString::Format("GPO%s output data", gpio.number), wxVERTICAL,
                                        top(i == 0 ? 0 : 8).Expand())
                               .box(wxVERTICAL, inner());
        // Both radios write the same level field, 0 for "L" and 1 for "H"; the trailing true on
        // the first starts a new group, so each GPO's pair is exclusive only within itself.
        output.radio("\"L\" level", gpio.level, 0, top(0), true);
        output.radio("\"H\" level", gpio.level, 1, top(4));
    }

    PageSizer mutes =
        rows.group("Mute Control Linked to AMUTE pin setting", wxVERTICAL, top(8).Expand()).box(wxVERTICAL, inner());
    // Comparing the element's address with the array start picks out the first box, which gets no
    // top gap; every later box gets 8 pixels.
    for (const MuteBox& box : kMuteBoxes)
        mutes.check(box.text, box.field, top(&box == kMuteBoxes ? 0 : 8));
}

} // namespace ChipGUI_ZentA
