#pragma once

// A ZentA board with its pages, and the look-ups the coupled pages need: their couple boxes
// repeat one label, and their buttons repeat captions, so they are found by name and by id.
#include "chips/zenta/ValidatorCheckBoxToCouple.h"
#include "chips/zenta/ValidatorCheckBoxToGain.h"

#include "GuiTest.h"
#include "PageTest.h"

#include <gtest/gtest.h>
#include <wx/button.h>

#include <string>
#include <vector>

namespace zentatest {

constexpr const char* kHeadphone = "Headphone Amp.";
constexpr const char* kAdcFunction = "ADC Function";
constexpr const char* kLineOut = "Line Out Function";
constexpr const char* kDacFunction = "DAC Function";
constexpr const char* kPower = "Power Up/Down";

struct ZentAPage : ::testing::Test {
    pagetest::ModelBoard m{"ZentA"};
    void SetUp() override { ASSERT_TRUE(m.ok()); }

    // A register value staged in the shadow and shown, as a read-back would.
    void show(int address, int value)
    {
        m.chip.setRegister(address, static_cast<uint8_t>(value), false);
        m.chip.notifyAll(false);
        m.takeRequests();
    }
    // The couple box of a combo pair, by its couple name ("Couple_AHPL_AHPR").
    wxCheckBox* couple(const char* page, const std::string& name)
    {
        for (wxWindow* child : m.page(page)->GetChildren())
            if (auto* v = dynamic_cast<ChipGUI_ZentA::ValidatorCheckBoxToCouple*>(child->GetValidator()))
                if (v->getCoupleName() == name)
                    return static_cast<wxCheckBox*>(child);
        ADD_FAILURE() << page << ": no couple box " << name;
        return nullptr;
    }
    // The couple box of the nth gain block of a page.
    wxCheckBox* gainCouple(const char* page, int n = 0)
    {
        for (wxWindow* child : m.page(page)->GetChildren())
            if (dynamic_cast<ChipGUI_ZentA::ValidatorCheckBoxToGain*>(child->GetValidator()) && n-- == 0)
                return static_cast<wxCheckBox*>(child);
        ADD_FAILURE() << page << ": no gain block";
        return nullptr;
    }
    wxWindow* byId(const char* page, int id) { return m.page(page)->FindWindow(id); }
    std::vector<std::string> click(wxCheckBox* box)
    {
        m.takeRequests();
        guitest::click(box);
        return m.takeRequests();
    }
    std::vector<std::string> press(const char* page, int id)
    {
        m.takeRequests();
        guitest::press(byId(page, id));
        return m.takeRequests();
    }
};

} // namespace zentatest
