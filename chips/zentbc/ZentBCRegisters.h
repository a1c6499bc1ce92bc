#pragma once

#include "model/ChipDef.h"

namespace ChipGUI_ZentBC {

constexpr int kRegisterCount = 40;

// Shared by the ZentB and ZentC chip definitions.
extern const RegisterDef ZentBCRegisters[kRegisterCount];

} // namespace ChipGUI_ZentBC
