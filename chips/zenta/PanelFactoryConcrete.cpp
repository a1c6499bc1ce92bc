#include "chips/zenta/PanelFactoryConcrete.h"

#include "model/Registration.h"

namespace ChipGUI_ZentA {

namespace {

PanelFactoryConcrete factory HALVORN_MODEL_RANK(1){"ZentA"};

} // namespace

// Tab order.
void PanelFactoryConcrete::createPanels(wxWindow*, ChipIF*)
{
}

void PanelFactoryConcrete::createSidePanels(wxWindow*, ChipIF*)
{
}

} // namespace ChipGUI_ZentA
