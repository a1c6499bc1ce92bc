/*
 * Builds the notebook pages for ZentB and ZentC. One factory class serves both models, and
 * createPanels appends each page with the notebook as parent and the chip passed in. The order of
 * the addPanel calls is the tab order.
 */
#include "chips/zentbc/PanelFactoryZentBC.h"

#include "chips/zentbc/Panel_ALC.h"
#include "chips/zentbc/Panel_AnalogPath.h"
#include "chips/zentbc/Panel_AudioInterface.h"
#include "chips/zentbc/Panel_DigitalAmp.h"
#include "chips/zentbc/Panel_Playback.h"
#include "chips/zentbc/Panel_PowerUpDown.h"
#include "chips/zentbc/Panel_Record.h"
#include "chips/zentbc/Panel_SignalProcessing1.h"
#include "chips/zentbc/Panel_SignalProcessing2.h"
#include "chips/zentbc/Panel_StatusDetect.h"
#include "model/Registration.h"

namespace ChipGUI_ZentBC {

namespace {

// These are file-scope instances, one per model, told apart only by the name passed to the base.
PanelFactoryConcrete zentB HALVORN_MODEL_RANK(2){"ZentB"};
PanelFactoryConcrete zentC HALVORN_MODEL_RANK(3){"ZentC"};

} // namespace

// The pages in tab order.
void PanelFactoryConcrete::createPanels(wxWindow* notebook, ChipIF* chip)
{
    // Each page is created with the same chip, so every tab reads and writes one device model.
    addPanel(new Panel_PowerUpDown(notebook, chip));
    addPanel(new Panel_Record(notebook, chip));
    addPanel(new Panel_Playback(notebook, chip));
    addPanel(new Panel_ALC(notebook, chip));
    addPanel(new Panel_SignalProcessing1(notebook, chip));
    addPanel(new Panel_SignalProcessing2(notebook, chip));
    addPanel(new Panel_AnalogPath(notebook, chip));
    addPanel(new Panel_AudioInterface(notebook, chip));
    addPanel(new Panel_StatusDetect(notebook, chip));
    // A new page goes wherever its call is placed; appending it here makes it the last tab.
    addPanel(new Panel_DigitalAmp(notebook, chip));
}

} // namespace ChipGUI_ZentBC
