/*
 * Registers ZentA's option set at rank 1 through a file-scope object; writeDefaults hands the
 * eight-entry target table to writeTargetDefaults, and addPanels adds nothing.
 */
#include "chips/zenta/OptionZentA.h"

#include "model/Registration.h"


namespace Option_ZentA {

namespace {

const TargetDefault kTargets[8] = {
    {"I2C(Std.)", "46"}, {"SPI", "00"}, {"Generic", "00"}, {"SPI", "00"},
    {"Generic", "00"},   {"SPI", "00"}, {"SPI", "00"},     {"Generic", "00"},
};

} // namespace

void OptionConcrete::writeDefaults()
{
    writeTargetDefaults(kTargets);
}

void OptionConcrete::addPanels(wxWindow*, PanelBase**, int*)
{
}

OptionConcrete instance HALVORN_MODEL_RANK(1){"ZentA", "Option_ZentA"};

} // namespace Option_ZentA
