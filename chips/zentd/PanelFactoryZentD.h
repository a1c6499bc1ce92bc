#pragma once

#include "panels/PanelFactory.h"

namespace ChipGUI_ZentD {

// The seven ZentD pages; the model has no side panels.
class PanelFactoryConcrete : public PanelFactory {
public:
    explicit PanelFactoryConcrete(const char* name) : PanelFactory(name) {}
    void createPanels(wxWindow* notebook, ChipIF* chip) override;
};

} // namespace ChipGUI_ZentD
