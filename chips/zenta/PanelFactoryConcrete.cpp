/*
 * Registers ZentA's panel factory at rank 1 through a file-scope object in an anonymous namespace.
 * When called, createPanels adds nine notebook pages, each built on the same notebook and chip,
 * and createSidePanels adds the reset control panel to the side parent.
 */
#include "chips/zenta/PanelFactoryConcrete.h"

#include "chips/zenta/Panel_ADCFunction.h"
#include "chips/zenta/Panel_ADCSetting.h"
#include "chips/zenta/Panel_AudioIF.h"
#include "chips/zenta/Panel_DACFunction.h"
#include "chips/zenta/Panel_DACSetting.h"
#include "chips/zenta/Panel_GPIO.h"
#include "chips/zenta/Panel_HeadphoneAmp.h"
#include "chips/zenta/Panel_LineOutFunction.h"
#include "chips/zenta/Panel_PowerUpDown.h"
#include "chips/zenta/Panel_ResetControl.h"
#include "model/Registration.h"

namespace ChipGUI_ZentA {

namespace {

PanelFactoryConcrete factory HALVORN_MODEL_RANK(1){"ZentA"};

} // namespace

// In tab order.
void PanelFactoryConcrete::createPanels(wxWindow* notebook, ChipIF* chip)
{
    // Moving a line here reorders the tabs; the page headers that call themselves "Tab 1" or "Tab
    // 5" count from this list.
    addPanel(new Panel_AudioIF(notebook, chip));
    addPanel(new Panel_GPIO(notebook, chip));
    addPanel(new Panel_HeadphoneAmp(notebook, chip));
    addPanel(new Panel_ADCFunction(notebook, chip));
    addPanel(new Panel_ADCSetting(notebook, chip));
    addPanel(new Panel_LineOutFunction(notebook, chip));
    addPanel(new Panel_DACFunction(notebook, chip));
    addPanel(new Panel_DACSetting(notebook, chip));
    addPanel(new Panel_PowerUpDown(notebook, chip));
}

void PanelFactoryConcrete::createSidePanels(wxWindow* parent, ChipIF* chip)
{
    addSidePanel(new Panel_ResetControl(parent, chip));
}

} // namespace ChipGUI_ZentA
