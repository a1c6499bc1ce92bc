// The sample model: a four-register dummy chip whose empty address window never reaches a board.
#include "model/ChipDef.h"
#include "model/Registration.h"

namespace {

const RegisterDef UnknownRegisters[] = {
    {0x00, 0x00, "Dummy1", {"BIT7", "BIT6", "BIT5", "BIT4", "BIT3", "BIT2", "BIT1", "BIT0"}},
    {0x01, 0x00, "Dummy2", {"VECA:7", "VECA:6", "VECA:5", "VECA:4", "VECA:3", "VECA:2", "VECA:1", "VECA:0"}},
    {0x02, 0x00, "Dummy3", {"VECB:7", "VECB:6", "VECB:5", "VECB:4", "VECB:3", "VECB:2", "VECB:1", "VECB:0"}},
    {0x03, 0x00, "Dummy3", {"VECC:7", "VECC:6", "VECC:5", "VECC:4", "VECC:3", "VECC:2", "VECC:1", "VECC:0"}},
};

ChipRegistration registration HALVORN_MODEL_RANK(0){"Unknown", "Option_Unknown", 1, 0x00, 0, 4, UnknownRegisters};

} // namespace
