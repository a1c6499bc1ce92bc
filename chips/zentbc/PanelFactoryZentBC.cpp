#include "chips/zentbc/PanelFactoryZentBC.h"

#include "model/Registration.h"

namespace ChipGUI_ZentBC {

namespace {

PanelFactoryConcrete zentB HALVORN_MODEL_RANK(2){"ZentB"};
PanelFactoryConcrete zentC HALVORN_MODEL_RANK(3){"ZentC"};

} // namespace

// The pages in tab order.
void PanelFactoryConcrete::createPanels(wxWindow* notebook, ChipIF* chip)
{
    (void)notebook;
    (void)chip;
}

} // namespace ChipGUI_ZentBC
