#pragma once

#include "panels/PanelBase.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

class wxCheckBox;
class wxComboBox;
class wxFrame;
class wxRadioButton;
class wxSlider;
class wxTextCtrl;

// One control of every validator kind on the test chip, built like a model page.
class TestPage : public PanelBase {
public:
    TestPage(wxWindow* parent, ChipIF* chip);

    wxCheckBox* multi;      // MULTI, two bits
    wxCheckBox* one;        // ONE
    wxRadioButton* radio0;  // RADIO = 0, starts the group
    wxRadioButton* radio1;  // RADIO = 1
    wxComboBox* combo;      // COMBO, items i0 .. i7
    wxComboBox* client;     // CLIENT, client data 7, 3, 10, 14, 0
    wxSlider* slider;       // GAIN, 0 .. 10
    wxTextCtrl* gain;       // GAIN, partner of slider
    wxTextCtrl* hex;        // HEX, "%04X"
    wxCheckBox* unknownBox; // a field the chip does not have
    wxComboBox* unknownCombo;
    wxTextCtrl* noTable;    // GAIN with a table of 0 entries, no partner
};

// Counts registers-changed notifications; onChange runs inside each.
struct ChangeCounter final : ChipIF::ObserverEx {
    int changes = 0;
    std::function<void()> onChange;
    void onRegistersChanged(bool) override
    {
        ++changes;
        if (onChange)
            onChange();
    }
};

// A fresh register model on the test chip and a test page in a hidden frame.
class PageTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Puts a value into the shadow without writing and refreshes every observer.
    void show(const char* field, uint32_t value);

    ChipIF chip;
    ChangeCounter counter;
    wxFrame* frame = nullptr;
    TestPage* page = nullptr;
};
