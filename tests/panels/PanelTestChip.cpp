// The chip of the page tests: one field for each validator kind, an empty address window
// (like the sample model, so a flush only notifies), all reset values 0.
#include "model/ChipDef.h"

namespace {

const RegisterDef rows[] = {
    {0x00, 0x00, "Flags", {"", "", "", "", "", "ONE", "MULTI:1", "MULTI:0"}},
    {0x01, 0x00, "Choice", {"CLIENT:3", "CLIENT:2", "CLIENT:1", "CLIENT:0", "COMBO:3", "COMBO:2", "COMBO:1", "COMBO:0"}},
    {0x02, 0x00, "Radio", {"", "", "", "", "", "", "RADIO:1", "RADIO:0"}},
    {0x03, 0x00, "Gain", {"GAIN:7", "GAIN:6", "GAIN:5", "GAIN:4", "GAIN:3", "GAIN:2", "GAIN:1", "GAIN:0"}},
    {0x04, 0x00, "Hex", {"HEX:7", "HEX:6", "HEX:5", "HEX:4", "HEX:3", "HEX:2", "HEX:1", "HEX:0"}},
};

// Unranked: registers after every model of the program.
ChipRegistration registration{"PanelTestChip", "Option_PanelTestChip", 0, 0x00, 0,
                              static_cast<int32_t>(sizeof rows / sizeof rows[0]), rows};

} // namespace
