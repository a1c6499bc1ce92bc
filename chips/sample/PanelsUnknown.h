#pragma once

#include "panels/PanelBase.h"
#include "panels/PanelFactory.h"

// The sample model's pages: one control of every field-bound kind, and an empty page.
namespace ChipGUI_Unknown {

class PanelFactoryConcrete : public PanelFactory {
public:
    explicit PanelFactoryConcrete(const char* name) : PanelFactory(name) {}
    void createPanels(wxWindow* notebook, ChipIF* chip) override;
};

class Panel_Sample : public PanelBase {
public:
    Panel_Sample(wxWindow* parent, ChipIF* chip);
};

class Panel_Skeleton : public PanelBase {
public:
    Panel_Skeleton(wxWindow* parent, ChipIF* chip);
};

} // namespace ChipGUI_Unknown
