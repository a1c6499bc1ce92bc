#include "chips/sample/OptionUnknown.h"

#include "model/Registration.h"
#include "options/OptionPanelBase.h"

namespace Option_Unknown {

void OptionConcrete::writeDefaults()
{
    for (int n = 0; n < 8; ++n)
        writeSetting(makeKey("Target" + std::to_string(n) + "/IfType"), n == 0 ? "I2C(Std.)" : "Generic", false);
    for (int n = 0; n < 8; ++n)
        writeSetting(makeKey("Target" + std::to_string(n) + "/Address"), n == 0 ? "46" : "00", false);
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
