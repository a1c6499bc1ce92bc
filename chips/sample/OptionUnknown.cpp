/*
 * Gives the "Unknown" model's option object its defaults and pages. writeDefaults passes the
 * eight-entry target table to writeTargetDefaults, and addPanels appends one empty page. The
 * instance at the end is built with the model name and the option group.
 */
#include "chips/sample/OptionUnknown.h"

#include "model/Registration.h"
#include "options/OptionPanelBase.h"

namespace Option_Unknown {

namespace {

// Only slot 0 names a bus; the other seven slots hold the same "Generic" entry.
const TargetDefault kTargets[8] = {
    {"I2C(Std.)", "46"}, {"Generic", "00"}, {"Generic", "00"}, {"Generic", "00"},
    {"Generic", "00"},   {"Generic", "00"}, {"Generic", "00"}, {"Generic", "00"},
};

} // namespace

void OptionConcrete::writeDefaults()
{
    writeTargetDefaults(kTargets);
}

// An empty page: the place where a model adds options of its own.
class Panel_Skeleton : public Option::PanelBase {
public:
    Panel_Skeleton(wxWindow* parent, Option* option) : PanelBase(parent, option, "Skeleton", wxVERTICAL, wxALL, 8) {}
};

void OptionConcrete::addPanels(wxWindow* notebook, PanelBase** pages, int* count)
{
    appendPage(pages, count, new Panel_Skeleton(notebook, this));
}

OptionConcrete instance HALVORN_MODEL_RANK(0){"Unknown", "Option_Unknown"};

} // namespace Option_Unknown
