#pragma once

#include "panels/PanelFactory.h"

namespace ChipGUI_ZentA {

// ZentA's nine notebook pages and its Reset Control side panel.
class PanelFactoryConcrete : public PanelFactory {
public:
    explicit PanelFactoryConcrete(const char* name) : PanelFactory(name) {}
    void createPanels(wxWindow* notebook, ChipIF* chip) override;
    void createSidePanels(wxWindow* parent, ChipIF* chip) override;
};

} // namespace ChipGUI_ZentA
