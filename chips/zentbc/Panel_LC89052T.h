#pragma once

#include "options/OptionPanelBase.h"

namespace Option_ZentBC {

// The receiver's clock and audio-format choices, stored as their item texts.
class Panel_LC89052T : public Option::PanelBase {
public:
    Panel_LC89052T(wxWindow* parent, Option* option);
};

} // namespace Option_ZentBC
