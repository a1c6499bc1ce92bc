/*
 * Holds a static ZentD panel factory. When createPanels is called, it builds the seven ZentD pages
 * on the given notebook in a fixed order and hands each one to addPanel.
 */
#include "chips/zentd/PanelFactoryZentD.h"

#include "chips/zentd/Panel_AnalogToAnalog.h"
#include "chips/zentd/Panel_AudioInterface.h"
#include "chips/zentd/Panel_GPIO.h"
#include "chips/zentd/Panel_Misc.h"
#include "chips/zentd/Panel_Playback.h"
#include "chips/zentd/Panel_PowerControl.h"
#include "chips/zentd/Panel_RecordALC.h"
#include "model/Registration.h"

namespace ChipGUI_ZentD {

namespace {

PanelFactoryConcrete factory HALVORN_MODEL_RANK(4){"ZentD"};

} // namespace

// Every page gets the same chip pointer, so all seven read and write one chip.
void PanelFactoryConcrete::createPanels(wxWindow* notebook, ChipIF* chip)
{
    addPanel(new Panel_PowerControl(notebook, chip));
    addPanel(new Panel_RecordALC(notebook, chip));
    addPanel(new Panel_Playback(notebook, chip));
    addPanel(new Panel_AnalogToAnalog(notebook, chip));
    addPanel(new Panel_AudioInterface(notebook, chip));
    addPanel(new Panel_GPIO(notebook, chip));
    addPanel(new Panel_Misc(notebook, chip));
}

} // namespace ChipGUI_ZentD
