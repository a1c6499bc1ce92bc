#pragma once

// A small chip of the test binaries with a non-empty window 0x10..0x2F (name mode 0):
//   0x10 "Mix"   W W W W - - S S     (W: 4 bits here, 2 more in 0x11; S two-bit)
//   0x11 "Mix2"  - - - - - - W W
//   0x12 "Gpio"  - - - - - GPO:2 GPO:1 GPO:0
//   0x14 "Lo"    F1:07 .. F1:00
//   0x15 "Hi"    F1:15 .. F1:08
//   0x16 "Gap"   - - - - - X:2 - X:0
//   0x20 "Edge"  E (bit 0)  -- row inside the window, holes at 0x13, 0x17..0x1F
//   0x2F "Last"  L (bit 0)  -- the window's last address
//   0x40 "Out"   O (bit 0)  -- outside the window
#include "model/ChipDef.h"

namespace testchip {
constexpr const char* kName = "TestChip";
constexpr int kFirst = 0x10;
constexpr int kCount = 0x20;
} // namespace testchip
