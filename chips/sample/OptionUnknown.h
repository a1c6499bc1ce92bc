/*
 * Declares the "Unknown" model's option class, which overrides how Option writes defaults and adds
 * pages.
 */
#pragma once

#include "options/Option.h"

namespace Option_Unknown {

class OptionConcrete : public Option {
public:
    OptionConcrete(const char* name, const char* group) : Option(name, group) {}
    void writeDefaults() override;
    void addPanels(wxWindow* notebook, PanelBase** pages, int* count) override;
};

} // namespace Option_Unknown
