/*
 * Builds a page holding one control for each validator kind on the test chip, and the PageTest
 * fixture that shows it in a hidden frame. Each control is added to the inner sizer and then bound
 * to a chip field by name. SetUp selects the chip, builds the page and only then registers the
 * counter. TearDown unregisters the counter before the frame goes. show() changes the shadow
 * without a write and then refreshes every observer.
 */
#include "TestPage.h"

#include "panels/GainTable.h"
#include "panels/ValidatorCheckBox.h"
#include "panels/ValidatorComboBox.h"
#include "panels/ValidatorGain.h"
#include "panels/ValidatorRadioButton.h"
#include "panels/ValidatorTextHex.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/radiobut.h>
#include <wx/slider.h>
#include <wx/textctrl.h>
#include <wx/sizer.h>

#include <iterator>

namespace {

// Eleven entries from 0.0 to 2.0 in steps of 0.2. A GAIN code indexes this table, so code 7 shows
// 1.4.
const GainTable kGain = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.2f, 1.4f, 1.6f, 1.8f, 2.0f};

} // namespace

TestPage::TestPage(wxWindow* parent, ChipIF* chip) : PanelBase(parent, chip, "Test", wxVERTICAL, wxALL, 6)
{
    multi = new wxCheckBox(this, wxID_ANY, "multi");
    innerSizer->Add(multi);
    bindValidator(multi, ValidatorCheckBox(this, chip, "MULTI"));
    one = new wxCheckBox(this, wxID_ANY, "one");
    innerSizer->Add(one);
    bindValidator(one, ValidatorCheckBox(this, chip, "ONE"));

    // wxRB_GROUP makes radio0 the first of a group. radio1 is created next without the style, so
    // it joins that group.
    radio0 = new wxRadioButton(this, 3001, "radio 0", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    innerSizer->Add(radio0);
    bindValidator(radio0, ValidatorRadioButton(this, chip, "RADIO", 0));
    radio1 = new wxRadioButton(this, 3002, "radio 1");
    innerSizer->Add(radio1);
    bindValidator(radio1, ValidatorRadioButton(this, chip, "RADIO", 1));

    // Read-only, so only the eight items i0 to i7 appended below can be chosen. The field value is
    // used as the item index.
    combo = new wxComboBox(this, 3003, wxString(), wxDefaultPosition, wxSize(180, 20), 0, nullptr, wxCB_READONLY);
    for (int i = 0; i < 8; ++i)
        combo->Append(wxString::Format("i%d", i));
    innerSizer->Add(combo);
    bindValidator(combo, ValidatorComboBox(this, chip, "COMBO"));

    client = new wxComboBox(this, 3004, wxString(), wxDefaultPosition, wxSize(180, 20), 0, nullptr, wxCB_READONLY);
    // The item order differs from the value order, so each item carries its value as client data
    // cast to a pointer. For example, item 3 carries 14.
    for (int v : {7, 3, 10, 14, 0})
        client->Append(wxString::Format("c%d", v), reinterpret_cast<void*>(static_cast<wxIntPtr>(v)));
    innerSizer->Add(client);
    bindValidator(client, ValidatorComboBoxClientData(this, chip, "CLIENT"));

    // The range 0 to 10 gives one position for each of the eleven table entries.
    slider = new wxSlider(this, wxID_ANY, 0, 0, 10, wxDefaultPosition, wxSize(200, 20), wxSL_HORIZONTAL | wxSL_AUTOTICKS);
    innerSizer->Add(slider);
    gain = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxSize(50, 20), wxTE_CENTRE | wxTE_PROCESS_ENTER);
    innerSizer->Add(gain);
    // The slider and the text are bound to the same field. Each names the other as its partner and
    // uses the same format and table, so either side can update both.
    bindValidator(slider, ValidatorSliderText(this, chip, "GAIN", gain, "%.1f", kGain, std::size(kGain)));
    bindValidator(gain, ValidatorTextSlider(this, chip, "GAIN", slider, "%.1f", kGain, std::size(kGain)));

    hex = new wxTextCtrl(this, wxID_ANY);
    innerSizer->Add(hex);
    bindValidator(hex, ValidatorTextHex(this, chip, "HEX", "%04X"));

    // NOPE is a field the chip lacks. This box and the combo below are bound to it by name all the
    // same.
    unknownBox = new wxCheckBox(this, wxID_ANY, "unknown");
    innerSizer->Add(unknownBox);
    bindValidator(unknownBox, ValidatorCheckBox(this, chip, "NOPE"));
    unknownCombo = new wxComboBox(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0, nullptr, wxCB_READONLY);
    unknownCombo->Append("u0");
    unknownCombo->Append("u1");
    innerSizer->Add(unknownCombo);
    bindValidator(unknownCombo, ValidatorComboBox(this, chip, "NOPE"));

    // Bound to HEX with a table length of 0 and no partner slider. The text starts as 1.0.
    noTable = new wxTextCtrl(this, wxID_ANY, "1.0", wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_ENTER);
    innerSizer->Add(noTable);
    bindValidator(noTable, ValidatorTextSlider(this, chip, "HEX", nullptr, "%.1f", kGain, 0));
}

void PageTest::SetUp()
{
    // Stops the test before any window is built if the test chip cannot be selected.
    ASSERT_TRUE(chip.selectChipByName("PanelTestChip"));
    frame = new wxFrame(nullptr, wxID_ANY, "panels");
    page = new TestPage(frame, &chip);
    // Registered after the page is built, so the counter sees only the notifications the test
    // itself raises.
    chip.addObserver(&counter);
}

void PageTest::TearDown()
{
    chip.removeObserver(&counter);
    // The page is a child of the frame, so deleting the frame destroys the page too.
    delete frame;
}

void PageTest::show(const char* field, uint32_t value)
{
    // Passing false puts the value into the shadow without writing. The following notifyAll gives
    // the counter one change per show().
    chip.setBits(field, value, false);
    chip.notifyAll(false);
}
