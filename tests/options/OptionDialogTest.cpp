/*
 * Tests how option settings move between the settings store and wx controls, and how the option
 * dialog and the window-size helpers use them. A ValidatorCfg binds a control to a key:
 * TransferDataToWindow reads the stored text into the control, and TransferDataFromWindow writes
 * the control's state back. Each test therefore writes settings with Option::writeSetting, runs a
 * transfer, and then checks either the control or the stored text. The OptionDialog fixture starts
 * from a removed store file with the defaults of registry entry 0 written, and PressOk drives the
 * modal dialog through the same transfers OK would. The frame-size tests check how stored size
 * texts are parsed, and the fixed-size test checks sizing against the display's work area.
 */
#include "model/ChipIF.h"
#include "options/FrameSize.h"
#include "options/OptionDialog.h"
#include "options/PanelTargetConfiguration.h"
#include "options/Settings.h"
#include "options/ValidatorCfg.h"

#include "GuiTest.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/config.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/scrolbar.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include <functional>

namespace {

// Entry 0 of the option registry; the dialog tests use its defaults and its keys.
Option& sampleSet()
{
    return *Option::registryEntry(0);
}

// Reads a key as stored, with "<absent>" as the fallback so a missing key cannot be mistaken for
// an empty stored text, such as the one an unselected combo box leaves.
std::string stored(const std::string& key)
{
    return Option::readSetting(key, "<absent>");
}

// Gives each test a new top-level frame to parent its controls; the frame and its children are
// destroyed in TearDown.
struct Window : ::testing::Test {
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "test");
    void TearDown() override
    {
        // Destroy only queues the deletion of a top-level window, so pending events are pumped to
        // finish it before the next test builds its own frame.
        frame->Destroy();
        guitest::pump();
    }
    template <typename T> T* bind(T* control, const std::string& key)
    {
        // SetValidator keeps its own copy of the validator, so the temporary ValidatorCfg may go
        // out of scope here.
        control->SetValidator(ValidatorCfg(key));
        return control;
    }
};

TEST_F(Window, ValidatorCfgStoresEachControlClassInItsForm)
{
    const wxString items[] = {"a", "b", "c"};
    auto* check = bind(new wxCheckBox(frame, wxID_ANY, "x"), "T/check");
    auto* list = bind(new wxCheckListBox(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, 3, items), "T/checklist");
    auto* choice = bind(new wxChoice(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, 3, items), "T/choice");
    auto* combo = bind(new wxComboBox(frame, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 3, items, wxCB_READONLY),
                       "T/combo");
    auto* slider = bind(new wxSlider(frame, wxID_ANY, 0, 0, 10), "T/slider");
    auto* text = bind(new wxTextCtrl(frame, wxID_ANY), "T/text");
    // Each class keeps its state in its own text form: a check box as 1 or 0, a check list as the
    // colon-separated indexes of its checked items, a choice as its index, a read-only combo box
    // as its item text, and a slider and a text control as their value.
    Option::writeSetting("T/check", "1", true);
    Option::writeSetting("T/checklist", "0:2", true);
    Option::writeSetting("T/choice", "2", true);
    Option::writeSetting("T/combo", "b", true);
    Option::writeSetting("T/slider", "7", true);
    Option::writeSetting("T/text", "hello", true);
    // One call on the frame fills every bound child, so all six controls are set together.
    frame->TransferDataToWindow();
    EXPECT_TRUE(check->GetValue());
    EXPECT_TRUE(list->IsChecked(0) && !list->IsChecked(1) && list->IsChecked(2));
    EXPECT_EQ(choice->GetSelection(), 2);
    EXPECT_EQ(combo->GetSelection(), 1); // a combo box is also a choice, but keeps a text
    EXPECT_EQ(slider->GetValue(), 7);
    EXPECT_EQ(text->GetValue(), "hello");

    // Every control but the choice is moved away from what was shown, so the stored texts below
    // can only match if TransferDataFromWindow wrote them.
    check->SetValue(false);
    list->Check(0, false);
    list->Check(2, false);
    combo->SetSelection(wxNOT_FOUND);
    slider->SetValue(3);
    text->ChangeValue("typed");
    frame->TransferDataFromWindow();
    EXPECT_EQ(stored("T/check"), "0");
    // With no item checked, the check list stores -1 rather than an empty text.
    EXPECT_EQ(stored("T/checklist"), "-1");
    // A combo box with no selection stores its empty text, not an index.
    EXPECT_EQ(stored("T/combo"), "");
    EXPECT_EQ(stored("T/slider"), "3");
    EXPECT_EQ(stored("T/text"), "typed");

    // A stored text the combo box does not list leaves it without a selection.
    Option::writeSetting("T/combo", "zz", true);
    Option::writeSetting("T/checklist", "-1:9:x", true); // parts that name no item are ignored
    frame->TransferDataToWindow();
    EXPECT_EQ(combo->GetSelection(), wxNOT_FOUND);
    // None of -1, 9 or x names one of the three items, so no item is checked.
    EXPECT_FALSE(list->IsChecked(0) || list->IsChecked(1) || list->IsChecked(2));
}

// The classes the test above leaves out: each shows its stored value and stores it again.
TEST_F(Window, ValidatorCfgRoundTripsTheOtherControlClasses)
{
    const wxString items[] = {"a", "b", "c"};
    auto* button = new wxButton(frame, wxID_ANY, "x");
    auto* listBox = new wxListBox(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, 3, items);
    auto* label = new wxStaticText(frame, wxID_ANY, "x");
    auto* radio = new wxRadioButton(frame, wxID_ANY, "x", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    auto* radioBox = new wxRadioBox(frame, wxID_ANY, "x", wxDefaultPosition, wxDefaultSize, 3, items);
    auto* gauge = new wxGauge(frame, wxID_ANY, 100);
    auto* scrollBar = new wxScrollBar(frame, wxID_ANY);
    // A range of 10 with a thumb of 1 lets the scroll bar show position 5 from the case table.
    scrollBar->SetScrollbar(0, 1, 10, 1);
    auto* spin = new wxSpinCtrl(frame, wxID_ANY);
    auto* notebook = new wxNotebook(frame, wxID_ANY);
    // Two pages, so that selection 1 exists.
    notebook->AddPage(new wxPanel(notebook), "one");
    notebook->AddPage(new wxPanel(notebook), "two");
    // Each case pairs a control with its key, the text to store, and a check that the control
    // shows that text.
    const struct {
        wxWindow* control;
        const char* key;
        const char* value;
        std::function<bool()> shown;
    } cases[] = {
        {button, "U/button", "Go", [&] { return button->GetLabel() == "Go"; }},
        {listBox, "U/list", "1", [&] { return listBox->GetSelection() == 1; }},
        {label, "U/label", "Hi", [&] { return label->GetLabel() == "Hi"; }},
        {radio, "U/radio", "1", [&] { return radio->GetValue(); }},
        {radioBox, "U/radiobox", "2", [&] { return radioBox->GetSelection() == 2; }},
        {gauge, "U/gauge", "40", [&] { return gauge->GetValue() == 40; }},
        {scrollBar, "U/scroll", "5", [&] { return scrollBar->GetThumbPosition() == 5; }},
        {spin, "U/spin", "12", [&] { return spin->GetValue() == 12; }},
        {notebook, "U/notebook", "1", [&] { return notebook->GetSelection() == 1; }},
    };
    // Every control, whatever its class, goes through the same ValidatorCfg, so binding can happen
    // in one loop.
    for (const auto& c : cases) {
        c.control->SetValidator(ValidatorCfg(c.key));
        Option::writeSetting(c.key, c.value, true);
    }
    frame->TransferDataToWindow();
    for (const auto& c : cases) {
        EXPECT_TRUE(c.shown()) << c.key;
        // Blanking each key after it has been shown means the final comparison passes only if
        // TransferDataFromWindow writes each control's state back.
        Option::writeSetting(c.key, "", true);
    }
    frame->TransferDataFromWindow();
    for (const auto& c : cases)
        EXPECT_EQ(stored(c.key), c.value) << c.key;
}

TEST(ValidatorCfg, FormatValueByKind)
{
    // Kind 1 formats hexadecimal, 2 signed, 3 unsigned through numberFormat, 4 floating point, and
    // 0 leaves the text alone. formatValue rewrites the text in place and returns false, leaving
    // the text unchanged, when it does not parse. Hex text that does not parse is not refused: it
    // becomes 0 padded to hexWidth, so "none" with width 2 gives "00".
    const struct {
        int kind;
        bool upper;
        int width;
        const char* format;
        const char* in;
        bool ok;
        const char* out;
    } cases[] = {
        {1, true, 2, "%d", "7f", true, "7F"},
        {1, true, 2, "%d", "none", true, "00"},
        {1, false, -1, "%d", "0xAB", true, "ab"},
        {2, false, -1, "%d", "12a", false, "12a"},
        {2, false, -1, "%d", "0x10", true, "16"},
        {2, false, -1, "%d", "-010", true, "-8"},
        {3, false, -1, "%u", "42", true, "42"},
        {3, false, -1, "%u", "", false, ""},
        {4, false, -1, "%d", "1.50", true, "1.5"},
        {4, false, -1, "%d", "1,5", false, "1,5"},
        {0, false, -1, "%d", "as typed", true, "as typed"},
    };
    for (const auto& c : cases) {
        ValidatorCfg v("T/x");
        v.valueKind = c.kind;
        v.upperHex = c.upper;
        v.hexWidth = c.width;
        v.numberFormat = c.format;
        std::string text = c.in;
        // Signed text follows C prefixes: "0x10" reads as hex and gives 16, and "-010" reads as
        // octal and gives -8. Trailing letters, as in "12a", make it fail; a comma decimal, as in
        // "1,5", fails for kind 4.
        EXPECT_EQ(v.formatValue(text), c.ok) << c.in;
        EXPECT_EQ(text, c.out) << c.in;
    }
}

TEST_F(Window, ValidatorCfgKeyFilterAndReformatOnFocusLoss)
{
    // Digits plus the extra allowed "." pass the filter, and Signed makes focus loss reformat the
    // text as a signed number.
    ValidatorCfg v("T/filtered");
    v.charFilter = ValidatorCfg::Digits;
    v.allowedChars = ".";
    v.valueKind = ValidatorCfg::Signed;
    auto* text = new wxTextCtrl(frame, wxID_ANY);
    text->SetValidator(v);
    const struct {
        int key;
        bool passed;
    } keys[] = {{'5', true}, {'.', true}, {'a', false}, {'Z', false}, {'-', false}, {WXK_BACK, true},
                {WXK_DELETE, true}, {WXK_LEFT, true}, {3 /* ctrl-C */, true}};
    // A key the filter accepts is skipped on to the control, so GetSkipped tells passed keys from
    // swallowed ones. '-' is refused even for a signed value, because only digits and "." are
    // allowed; the editing, arrow and control keys listed here pass.
    for (const auto& k : keys) {
        wxKeyEvent ev(wxEVT_CHAR);
        ev.m_keyCode = k.key;
        ev.SetEventObject(text);
        text->GetEventHandler()->ProcessEvent(ev);
        EXPECT_EQ(ev.GetSkipped(), k.passed) << k.key;
    }
    text->ChangeValue("0x10");
    wxFocusEvent lost(wxEVT_KILL_FOCUS, text->GetId());
    lost.SetEventObject(text);
    text->GetEventHandler()->ProcessEvent(lost);
    // On focus loss, "0x10" is rewritten to 16, the same result formatValue gives for kind 2.
    EXPECT_EQ(text->GetValue(), "16");
    text->ChangeValue("12a");
    text->GetEventHandler()->ProcessEvent(lost);
    EXPECT_EQ(text->GetValue(), "12a"); // kept, and the field takes the focus back
}

// Starts each test from an empty store: the global config is dropped, its file removed, and the
// defaults of registry entry 0 written afresh.
struct OptionDialog : ::testing::Test {
    ChipIF chip;
    void SetUp() override
    {
        // Set(nullptr) returns the config in use, which is deleted here, so the next access opens
        // the store again from its file.
        delete wxConfigBase::Set(nullptr);
        if (wxFileExists(settings::storePath()))
            wxRemoveFile(settings::storePath());
        sampleSet().writeDefaults();
    }
    // Each target's type combo box has the ID 2001 plus the target index, which the tests count
    // from 0 to 7.
    static wxComboBox* typeCombo(wxWindow* dialog, int target)
    {
        return static_cast<wxComboBox*>(dialog->FindWindow(2001 + target));
    }
};

TEST_F(OptionDialog, PagesAndWhatTheyShow)
{
    OptionManager::Dialog dialog(nullptr, &chip, &sampleSet());
    // InitDialog runs the transfer to the controls without the dialog being shown.
    dialog.InitDialog();
    auto* notebook = static_cast<wxNotebook*>(dialog.FindWindow("notebook"));
    ASSERT_NE(notebook, nullptr);
    ASSERT_EQ(notebook->GetPageCount(), 2u);
    EXPECT_EQ(notebook->GetPageText(0), "Target Configuration");
    EXPECT_EQ(notebook->GetPageText(1), "Skeleton");
    EXPECT_EQ(notebook->GetSelection(), 0);
    EXPECT_EQ(dialog.GetTitle(), "Option");

    // Target 0 defaults to I2C(Std.) with address 46, and its address text is enabled for that
    // type.
    EXPECT_EQ(typeCombo(&dialog, 0)->GetStringSelection(), "I2C(Std.)");
    auto* address = static_cast<wxTextCtrl*>(dialog.FindWindow(2009));
    EXPECT_EQ(address->GetValue(), "46");
    EXPECT_TRUE(address->IsEnabled());
    for (int n = 1; n < 8; ++n) // "Generic" is not listed
        EXPECT_EQ(typeCombo(&dialog, n)->GetSelection(), wxNOT_FOUND) << n;

    // Choosing SPI for target 0 disables the address at once; an I2C type enables it again.
    for (const auto& [item, enabled] : {std::pair{2, false}, std::pair{1, true}}) {
        // SetSelection raises no event, so the combo box event is built and sent by hand, carrying
        // the chosen item in its int as a user's choice would.
        typeCombo(&dialog, 0)->SetSelection(item);
        wxCommandEvent ev(wxEVT_COMBOBOX, 2001);
        ev.SetEventObject(typeCombo(&dialog, 0));
        ev.SetInt(item);
        typeCombo(&dialog, 0)->GetEventHandler()->ProcessEvent(ev);
        EXPECT_EQ(address->IsEnabled(), enabled) << item;
    }
}

// Answers the modal dialog as OK would: store every bound control, then end with OK.
class PressOk : public wxExpectModalBase<OptionManager::Dialog, PressOk> {
public:
    explicit PressOk(std::function<void(OptionManager::Dialog*)> edit) : edit(std::move(edit)) {}

protected:
    int OnInvoked(OptionManager::Dialog* dialog) const override
    {
        // InitDialog fills the controls from the store as showing the dialog would, so edit works
        // on what the user would see.
        dialog->InitDialog();
        edit(dialog);
        // Validate runs before the transfer, as it does for OK; a failure of either is reported,
        // but the dialog still ends with OK.
        EXPECT_TRUE(dialog->Validate() && dialog->TransferDataFromWindow());
        return wxID_OK;
    }

private:
    std::function<void(OptionManager::Dialog*)> edit;
};

TEST_F(OptionDialog, OkStoresWhatTheControlsShowAndCancelNothing)
{
    OptionManager manager;
    ASSERT_TRUE(manager.select(0));
    // Cancel ends the dialog without a transfer from the controls, so target 1 keeps its default,
    // Generic.
    wxTEST_DIALOG(manager.showDialog(nullptr, &chip), wxExpectDismissableModal<OptionManager::Dialog>(wxID_CANCEL));
    EXPECT_EQ(stored("Option_Unknown/Target1/IfType"), "Generic");

    // Selection 0 of target 3's combo box is stored as CCB, and the 7f typed into the address is
    // stored as typed.
    wxTEST_DIALOG(manager.showDialog(nullptr, &chip), PressOk([](OptionManager::Dialog* d) {
                      typeCombo(d, 3)->SetSelection(0);
                      static_cast<wxTextCtrl*>(d->FindWindow(2009))->ChangeValue("7f");
                  }));
    EXPECT_EQ(stored("Option_Unknown/Target0/IfType"), "I2C(Std.)");
    EXPECT_EQ(stored("Option_Unknown/Target0/Address"), "7f");
    EXPECT_EQ(stored("Option_Unknown/Target3/IfType"), "CCB");
    EXPECT_EQ(stored("Option_Unknown/Target1/IfType"), ""); // a combo that shows no item
    // OK reaches the file at once.
    delete wxConfigBase::Set(nullptr);
    // With the config dropped, this read opens the file afresh, so it passes only if OK's writes
    // already reached the file.
    EXPECT_EQ(stored("Option_Unknown/Target3/IfType"), "CCB");
}

TEST_F(Window, FrameSizeTexts)
{
    // Texts are width:height with an optional state. A part that does not parse, or is negative,
    // falls back to that part of the default 840x600. Numbers take C prefixes, so "0x100:010"
    // gives 256 by 8.
    const struct {
        const char* text;
        int w, h;
    } cases[] = {{"900:700", 900, 700}, {"900:700:maximize", 900, 700}, {"900:abc", 900, 600},
                 {"junk", 840, 600}, {"0x100:010", 256, 8}, {"-5:300", 840, 300}, {"", 840, 600},
                 {"-1:-1:maximize", 840, 600}};
    for (const auto& c : cases) {
        Option::writeSetting("/FrameTest/size", c.text, true);
        // With a null window, loadFrameSize only parses the text and returns the size.
        EXPECT_EQ(loadFrameSize("/FrameTest/size", nullptr, wxSize(840, 600)), wxSize(c.w, c.h)) << c.text;
    }
    Option::writeSetting("/FrameTest/size", "500:400", true);
    // The frame is shown before loading, unlike the hidden frame in the next test, so that
    // saveFrameSize stores its current size.
    frame->Show();
    loadFrameSize("/FrameTest/size", frame, wxSize(840, 600));
    EXPECT_EQ(frame->GetSize(), wxSize(500, 400));
    frame->SetSize(wxSize(520, 410));
    // For this shown frame, saveFrameSize writes width:height with no state part.
    EXPECT_TRUE(saveFrameSize("/FrameTest/size", frame));
    EXPECT_EQ(stored("/FrameTest/size"), "520:410");
}

// A frame that was never shown reports no state of its own, so a stored one survives the run.
TEST_F(Window, HiddenFrameKeepsItsStoredState)
{
    Option::writeSetting("/FrameTest/size", "900:700:maximize", true);
    // The hidden frame's save keeps the stored :maximize part.
    loadFrameSize("/FrameTest/size", frame, wxSize(840, 600));
    EXPECT_TRUE(saveFrameSize("/FrameTest/size", frame));
    EXPECT_EQ(stored("/FrameTest/size"), "900:700:maximize");
    // A state written between saves survives too, so here saveFrameSize leaves the stored text
    // untouched for a frame that was never shown.
    Option::writeSetting("/FrameTest/size", "640:480:iconize", true);
    EXPECT_TRUE(saveFrameSize("/FrameTest/size", frame));
    EXPECT_EQ(stored("/FrameTest/size"), "640:480:iconize");
}

// A window the user cannot resize keeps its minimum while its content fits, takes what a notebook
// needs for its widest page and for all its tabs in one row, and never more than the work area.
TEST(FixedSize, TheLargerOfMinimumAndContentWithinTheWorkArea)
{
    // The work area of the first display bounds every case.
    const wxSize area = wxDisplay(0u).GetClientArea().GetSize();
    const struct {
        int tabs;
        wxSize page;
        bool fits;
    } cases[] = {{2, {100, 100}, true}, {14, {100, 100}, true}, {2, {600, 500}, true}, {2, {5000, 5000}, false}};
    for (const auto& c : cases) {
        auto* dialog = new wxDialog(nullptr, wxID_ANY, "fixed");
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        auto* notebook = new wxNotebook(dialog, wxID_ANY);
        sizer->Add(notebook, 1, wxEXPAND);
        for (int i = 0; i < c.tabs; ++i) {
            auto* page = new wxPanel(notebook);
            page->SetSizer(new wxBoxSizer(wxVERTICAL));
            page->GetSizer()->Add(c.page.x, c.page.y);
            notebook->AddPage(page, wxString::Format("Tab %d", i));
        }
        dialog->SetSizer(sizer);
        // The minimum of 440x360 is passed along with the sizer and the notebook whose needs
        // decide the size.
        fitFixedSize(dialog, sizer, notebook, wxSize(440, 360));
        dialog->Show();
        // The predicate is never true, so the loop runs for its full limit and lets the shown
        // dialog finish its layout.
        guitest::runLoopUntil([] { return false; }, 50);

        const wxSize size = dialog->GetSize();
        const std::string where = std::to_string(c.tabs) + " tabs";
        EXPECT_GE(size.x, 440) << where;
        EXPECT_GE(size.y, 360) << where;
        EXPECT_LE(size.x, area.x) << where;
        EXPECT_LE(size.y, area.y) << where;
        // Content that fits gets room for the whole first page and keeps every tab in view;
        // content that is too big takes exactly the work area.
        if (c.fits) {
            EXPECT_GE(notebook->GetPage(0)->GetSize().x, c.page.x) << where;
            EXPECT_GE(notebook->GetPage(0)->GetSize().y, c.page.y) << where;
            for (int i = 0; i < c.tabs; ++i)
                EXPECT_TRUE(guitest::tabInView(notebook, i)) << where << ": tab " << i;
        } else {
            EXPECT_EQ(size, area);
        }
        if (c.tabs == 2 && c.page.x == 100) {
            EXPECT_EQ(size, wxSize(440, 360)) << "content that fits keeps the minimum";
        }
        dialog->Destroy();
        guitest::pump();
    }
}

} // namespace
