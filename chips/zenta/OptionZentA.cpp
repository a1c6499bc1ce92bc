#include "chips/zenta/OptionZentA.h"

#include "model/Registration.h"

#include <string>

namespace Option_ZentA {

namespace {

struct TargetDefault {
    const char* ifType;
    const char* address;
};

const TargetDefault kTargets[8] = {
    {"I2C(Std.)", "46"}, {"SPI", "00"}, {"Generic", "00"}, {"SPI", "00"},
    {"Generic", "00"},   {"SPI", "00"}, {"SPI", "00"},     {"Generic", "00"},
};

std::string targetKey(int n, const char* name)
{
    return "Target" + std::to_string(n) + "/" + name;
}

} // namespace

void OptionConcrete::writeDefaults()
{
    for (int n = 0; n < 8; ++n)
        writeSetting(makeKey(targetKey(n, "IfType")), kTargets[n].ifType, false);
    for (int n = 0; n < 8; ++n)
        writeSetting(makeKey(targetKey(n, "Address")), kTargets[n].address, false);
}

void OptionConcrete::addPanels(wxWindow*, PanelBase**, int*)
{
}

OptionConcrete instance HALVORN_MODEL_RANK(1){"ZentA", "Option_ZentA"};

} // namespace Option_ZentA
