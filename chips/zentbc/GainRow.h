#pragma once

#include "panels/PageSizer.h"

namespace ChipGUI_ZentBC {

// The gain row builder of the page helpers, shared with ZentD.
using ::addGainRow;

} // namespace ChipGUI_ZentBC
