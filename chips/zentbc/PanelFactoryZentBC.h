#pragma once

#include "panels/PanelFactory.h"

namespace ChipGUI_ZentBC {

// One factory class for both models; the instances differ only in the model name.
class PanelFactoryConcrete : public PanelFactory {
public:
    explicit PanelFactoryConcrete(const char* name) : PanelFactory(name) {}
    void createPanels(wxWindow* notebook, ChipIF* chip) override;
};

} // namespace ChipGUI_ZentBC
