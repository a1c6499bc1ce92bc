#include "chips/zentd/Panel_GPIO.h"

#include "chips/zentd/ZentDLayout.h"

namespace ChipGUI_ZentD {

namespace {

// Each box is labelled with the one-bit alias it is bound to.
const char* const kOutputs[] = {"GPO2", "GPO1", "GPO0"};

} // namespace

Panel_GPIO::Panel_GPIO(wxWindow* parent, ChipIF* chip) : PanelBase(parent, chip, "GPIO", wxVERTICAL, wxALL, 6)
{
    PageSizer page(this, innerSizer);
    PageSizer group = addGroup(page, "Output", 0);
    PageSizer body = addBody(group, wxHORIZONTAL);
    int left = 0;
    for (const char* output : kOutputs) {
        body.check(output, output, wxSizerFlags(0).Expand().Border(wxLEFT, left));
        left = 16;
    }
}

} // namespace ChipGUI_ZentD
