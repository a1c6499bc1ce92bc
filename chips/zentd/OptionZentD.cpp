/*
 * Sets up the ZentD option dialog. writeDefaults stores a target name and a two-character value
 * for each of eight slots from kTargets. addPanels appends five pages in a fixed order, each of
 * which only sets a title, a vertical layout and an 8-pixel border. The static instance registers
 * the option as "ZentD" with settings group "Option_ZentD".
 */
#include "chips/zentd/OptionZentD.h"

#include "model/Registration.h"
#include "options/OptionPanelBase.h"

#include <string>

namespace Option_ZentD {

namespace {

// Only slot 0 ("I2C(Std.)", "46") and slot 6 ("CCB") differ; every other slot is "Generic" with
// "00".
const TargetDefault kTargets[8] = {
    {"I2C(Std.)", "46"}, {"Generic", "00"}, {"Generic", "00"}, {"Generic", "00"},
    {"Generic", "00"},   {"Generic", "00"}, {"CCB", "00"},     {"Generic", "00"},
};

} // namespace

void OptionConcrete::writeDefaults()
{
    writeTargetDefaults(kTargets);
}

// Pages that hold a place in the dialog and nothing else yet.
class Panel_AudioClockDataControl : public Option::PanelBase {
public:
    Panel_AudioClockDataControl(wxWindow* parent, Option* option)
        : PanelBase(parent, option, "Audio Clock / Data Control", wxVERTICAL, wxALL, 8)
    {
    }
};

class Panel_SystemControl : public Option::PanelBase {
public:
    Panel_SystemControl(wxWindow* parent, Option* option)
        : PanelBase(parent, option, "System Control", wxVERTICAL, wxALL, 8)
    {
    }
};

class Panel_InterruptSetup : public Option::PanelBase {
public:
    Panel_InterruptSetup(wxWindow* parent, Option* option)
        : PanelBase(parent, option, "Interrupt Setup", wxVERTICAL, wxALL, 8)
    {
    }
};

class Panel_ReadReg : public Option::PanelBase {
public:
    Panel_ReadReg(wxWindow* parent, Option* option) : PanelBase(parent, option, "Read Reg", wxVERTICAL, wxALL, 8) {}
};

class Panel_QSubOutput : public Option::PanelBase {
public:
    Panel_QSubOutput(wxWindow* parent, Option* option)
        : PanelBase(parent, option, "Q-Sub Output", wxVERTICAL, wxALL, 8)
    {
    }
};

// appendPage is given both pages and count, so the order of these calls is the order the pages are
// appended.
void OptionConcrete::addPanels(wxWindow* notebook, PanelBase** pages, int* count)
{
    appendPage(pages, count, new Panel_AudioClockDataControl(notebook, this));
    appendPage(pages, count, new Panel_SystemControl(notebook, this));
    appendPage(pages, count, new Panel_InterruptSetup(notebook, this));
    appendPage(pages, count, new Panel_ReadReg(notebook, this));
    appendPage(pages, count, new Panel_QSubOutput(notebook, this));
}

namespace {

// A namespace-scope static, so registration happens during static initialisation, before any code
// in main runs.
OptionConcrete instance HALVORN_MODEL_RANK(4){"ZentD", "Option_ZentD"};

} // namespace

} // namespace Option_ZentD
