/*
 * Describes TestChip's register rows, each cell naming a bit from bit 7 down to bit 0, and
 * registers them through a static ChipRegistration with the window kFirst..kFirst+kCount-1, that
 * is 0x10..0x2F, and rank 0.
 */
#include "TestChip.h"

namespace {

const RegisterDef rows[] = {
    {0x10, 0xA1, "Mix", {"W", "W", "W", "W", "", "", "S", "S"}},
    {0x11, 0x02, "Mix2", {"", "", "", "", "", "", "W", "W"}},
    {0x12, 0x00, "Gpio", {"", "", "", "", "", "GPO:2", "GPO:1", "GPO:0"}},
    {0x14, 0x34, "Lo", {"F1:07", "F1:06", "F1:05", "F1:04", "F1:03", "F1:02", "F1:01", "F1:00"}},
    {0x15, 0x12, "Hi", {"F1:15", "F1:14", "F1:13", "F1:12", "F1:11", "F1:10", "F1:09", "F1:08"}},
    {0x16, 0x00, "Gap", {"", "", "", "", "", "X:2", "", "X:0"}},
    {0x20, 0x00, "Edge", {"", "", "", "", "", "", "", "E"}},
    {0x2F, 0x00, "Last", {"", "", "", "", "", "", "", "L"}},
    {0x40, 0x55, "Out", {"", "", "", "", "", "", "", "O"}},
};

// Unranked: registers after every model of the program.
ChipRegistration registration{testchip::kName, "Option_TestChip", 0, testchip::kFirst, testchip::kCount,
                              static_cast<int32_t>(sizeof rows / sizeof rows[0]), rows};

} // namespace
