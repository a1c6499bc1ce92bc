#pragma once

#include "options/Option.h"

// ZentA's option set: its default targets, and no dialog pages of its own.
namespace Option_ZentA {

class OptionConcrete : public Option {
public:
    OptionConcrete(const char* name, const char* group) : Option(name, group) {}
    void writeDefaults() override;
    void addPanels(wxWindow* notebook, PanelBase** pages, int* count) override;
};

} // namespace Option_ZentA
