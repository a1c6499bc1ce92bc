#include "chips/sample/OptionUnknown.h"

#include "model/Registration.h"

namespace Option_Unknown {

void OptionConcrete::writeDefaults()
{
    for (int n = 0; n < 8; ++n)
        writeSetting(makeKey("Target" + std::to_string(n) + "/IfType"), n == 0 ? "I2C(Std.)" : "Generic", false);
    for (int n = 0; n < 8; ++n)
        writeSetting(makeKey("Target" + std::to_string(n) + "/Address"), n == 0 ? "46" : "00", false);
}

void OptionConcrete::addPanels(wxWindow* /*notebook*/, PanelBase** /*pages*/, int* /*count*/)
{
}

OptionConcrete instance HALVORN_MODEL_RANK(0){"Unknown", "Option_Unknown"};

} // namespace Option_Unknown
