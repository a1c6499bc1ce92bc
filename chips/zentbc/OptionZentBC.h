#pragma once

#include "options/Option.h"

// The option set of ZentB and ZentC: the eight targets and the LC89052T receiver on target 6.
namespace Option_ZentBC {

// The receiver's choices, in page order.
extern const ChoiceTable kPllSck;
extern const ChoiceTable kXinSck;
extern const ChoiceTable kCkOutDiv;
extern const ChoiceTable kFormat;

class OptionConcrete : public Option {
public:
    OptionConcrete(const char* name, const char* group) : Option(name, group) {}
    void writeDefaults() override;
    // After the targets, the receiver's two words; only when the targets were accepted.
    bool applyTargets(ChipIF* chip) override;
    void addPanels(wxWindow* notebook, PanelBase** pages, int* count) override;
};

} // namespace Option_ZentBC
