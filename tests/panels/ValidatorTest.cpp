/*
 * Drives each validator kind on the test page through simulated user actions and chip refreshes.
 * Each case checks what the control shows, what reaches the registers, how many change
 * notifications follow, and whether the validator ended the control's event or let it reach the
 * page. Refreshes go through PageTest::show and user actions through the guitest helpers. Seen
 * counts the events that bubble up to the page. Later cases cover tooltips, derived validators,
 * writes raised during a running write or during teardown, and number text under a decimal-comma
 * locale.
 */
#include "GuiTest.h"
#include "TestPage.h"

#include "panels/ValidatorCheckBox.h"
#include "panels/ValidatorTextEx.h"

#include <wx/button.h>
#include <wx/frame.h>

#include <clocale>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// Counts the events of one type that reach a window after its validator.
struct Seen {
    // A count of 0 after an action means the control's validator ended every event of that type.
    int count = 0;
    template <typename Event> void watch(wxWindow* w, const wxEventTypeTag<Event>& type)
    {
        // Bound on the page, this handler runs only when an event from a child control was skipped
        // and propagated. Skip lets the event travel further up.
        w->Bind(type, [this](Event& e) {
            ++count;
            e.Skip();
        });
    }
};

} // namespace

// A refresh shows values and never writes: each show() below is the only notification.
TEST_F(PageTest, CheckBoxIsCheckedForAnyNonZeroValue)
{
    // MULTI is two bits wide, so 1, 2 and 3 all check the box. The shadow keeps the exact value,
    // not a 0 or 1.
    const struct { uint32_t value; bool checked; } cases[] = {{1, true}, {2, true}, {3, true}, {0, false}};
    for (const auto& c : cases) {
        show("MULTI", c.value);
        EXPECT_EQ(page->multi->GetValue(), c.checked) << c.value;
        EXPECT_EQ(chip.getBits("MULTI"), static_cast<int32_t>(c.value));
    }
    // One notification for each show() call and none from the box itself.
    EXPECT_EQ(counter.changes, 4);
}

TEST_F(PageTest, CheckBoxWritesOneOrZeroAndEndsTheEvent)
{
    // ONE is bit 2 of register 0, as the tooltip case shows, so register 0 starts at 0x04.
    show("ONE", 1);
    Seen pageSaw;
    pageSaw.watch(page, wxEVT_CHECKBOX);
    EXPECT_TRUE(guitest::click(page->multi));
    // Checking writes 1 into MULTI, so 0x04 | 0x01 = 0x05. Unchecking clears that bit again, which
    // leaves 0x04.
    EXPECT_EQ(chip.getRegister(0), 0x05); // only the field's lowest bit
    EXPECT_TRUE(page->multi->GetValue());
    EXPECT_TRUE(guitest::click(page->multi));
    EXPECT_EQ(chip.getRegister(0), 0x04);
    // One change from show() plus one for each click.
    EXPECT_EQ(counter.changes, 3);
    EXPECT_EQ(pageSaw.count, 0);
}

TEST_F(PageTest, RadioGroupStartsWithNoButtonOnThroughAHiddenMemberOutsideTheLayout)
{
    // Neither visible button is on after construction, so the group's initial check must sit on
    // some other member.
    EXPECT_FALSE(page->radio0->GetValue());
    EXPECT_FALSE(page->radio1->GetValue());
    std::vector<wxRadioButton*> others;
    for (wxWindow* child : page->GetChildren())
        if (auto* b = dynamic_cast<wxRadioButton*>(child); b && b != page->radio0 && b != page->radio1)
            others.push_back(b);
    ASSERT_EQ(others.size(), 1u);
    // That member is hidden, is outside every sizer, has no validator and belongs to radio0's
    // group. This is why both shown buttons can be off at once.
    EXPECT_FALSE(others[0]->IsShown());
    EXPECT_EQ(others[0]->GetContainingSizer(), nullptr);
    EXPECT_EQ(others[0]->GetValidator(), nullptr);
    EXPECT_EQ(others[0]->GetFirstInGroup(), page->radio0);
}

TEST_F(PageTest, RadioButtonIsCheckedExactlyForItsValue)
{
    // Values 2 and 3 belong to neither button and turn both off. Showing 1 or 0 again turns the
    // matching button back on.
    const struct { uint32_t value; bool on0, on1; } steps[] = {
        {0, true, false}, {1, false, true}, {3, false, false}, {1, false, true}, {2, false, false}, {0, true, false},
        {3, false, false}};
    for (const auto& s : steps) {
        show("RADIO", s.value);
        EXPECT_EQ(page->radio0->GetValue(), s.on0) << s.value;
        EXPECT_EQ(page->radio1->GetValue(), s.on1) << s.value;
    }
    EXPECT_EQ(counter.changes, 7);
    // Showing never writes, and the shadow keeps the last value shown, 3.
    EXPECT_EQ(chip.getBits("RADIO"), 3);
}

TEST_F(PageTest, RadioButtonWritesItsValueOnlyWhenReportedChecked)
{
    Seen pageSaw;
    pageSaw.watch(page, wxEVT_RADIOBUTTON);
    // select turns radio1 on and sends an event with int 1. The validator turns that event into a
    // single write of 1.
    EXPECT_TRUE(guitest::select(page->radio1));
    EXPECT_EQ(chip.getBits("RADIO"), 1);
    EXPECT_TRUE(page->radio1->GetValue());
    EXPECT_FALSE(page->radio0->GetValue());
    EXPECT_EQ(counter.changes, 1);

    // An event reporting 0, a button turned off, must not write radio0's value of 0.
    wxCommandEvent unchecked(wxEVT_RADIOBUTTON);
    unchecked.SetInt(0);
    guitest::send(page->radio0, unchecked);
    EXPECT_EQ(chip.getBits("RADIO"), 1);
    EXPECT_EQ(counter.changes, 1);
    EXPECT_EQ(pageSaw.count, 0);
}

TEST_F(PageTest, ComboBoxSelectsTheValueAsIndexAndNothingBeyondItsItems)
{
    // Values 8 and 15 lie beyond the eight items, so nothing is selected and the text is empty.
    const struct { uint32_t value; int selection; const char* text; } steps[] = {
        {0, 0, "i0"}, {7, 7, "i7"}, {8, wxNOT_FOUND, ""}, {3, 3, "i3"}, {15, wxNOT_FOUND, ""}};
    for (const auto& s : steps) {
        show("COMBO", s.value);
        EXPECT_EQ(page->combo->GetSelection(), s.selection) << s.value;
        EXPECT_EQ(page->combo->GetValue(), s.text) << s.value;
    }
    EXPECT_EQ(counter.changes, 5);
}

TEST_F(PageTest, ClientDataComboSelectsTheItemCarryingTheValueElseKeepsItsItem)
{
    // Item 3 carries 14. No item carries 5, so item 3 stays selected. 0 is item 4 and 7 is item 0.
    // No item carries 9 either, so item 0 stays.
    const struct { uint32_t value; int selection; } steps[] = {{14, 3}, {5, 3}, {0, 4}, {7, 0}, {9, 0}};
    for (const auto& s : steps) {
        show("CLIENT", s.value);
        EXPECT_EQ(page->client->GetSelection(), s.selection) << s.value;
    }
    EXPECT_EQ(counter.changes, 5);
    // The shadow holds 9 even though no item shows it.
    EXPECT_EQ(chip.getBits("CLIENT"), 9);
}

TEST_F(PageTest, ComboBoxesWriteTheChosenIndexOrItsClientData)
{
    Seen pageSaw;
    pageSaw.watch(page, wxEVT_COMBOBOX);
    // COMBO holds the low bits of register 1, so index 2 gives 0x02.
    EXPECT_TRUE(guitest::select(page->combo, 2));
    EXPECT_EQ(chip.getRegister(1), 0x02);
    // Item 3 carries 14, which goes into CLIENT's bits 7 to 4 as 0xE0. Adding COMBO's 0x02 gives
    // 0xE2.
    EXPECT_TRUE(guitest::select(page->client, 3));
    EXPECT_EQ(chip.getRegister(1), 0xE2);
    EXPECT_EQ(page->client->GetSelection(), 3);
    // Item 4 carries 0, which clears CLIENT and leaves 0x02.
    EXPECT_TRUE(guitest::select(page->client, 4));
    EXPECT_EQ(chip.getRegister(1), 0x02);
    EXPECT_EQ(counter.changes, 3);
    EXPECT_EQ(pageSaw.count, 0);
}

TEST_F(PageTest, HexTextShowsTheFormattedValueAndLetsOnlyHexAndEditingKeysThrough)
{
    // The %04X format pads 0xAB to four digits, giving 00AB.
    show("HEX", 0xAB);
    EXPECT_EQ(page->hex->GetValue(), "00AB");

    std::vector<int> reached;
    // Bound after the validator, this handler records only the keys the validator let through.
    page->hex->Bind(wxEVT_CHAR, [&](wxKeyEvent& e) {
        reached.push_back(e.GetKeyCode());
        e.Skip();
    });
    // These pass: hex digits of either case, Backspace, Delete and the left and right arrows.
    // These are stopped: other characters, Tab, Return, Home, End, Up, and any key with Control
    // held.
    const struct { int key; int modifiers; bool passed; } keys[] = {
        {'0', 0, true}, {'9', 0, true}, {'a', 0, true}, {'f', 0, true}, {'A', 0, true}, {'F', wxMOD_SHIFT, true},
        {WXK_BACK, 0, true}, {WXK_DELETE, 0, true}, {WXK_LEFT, 0, true}, {WXK_RIGHT, 0, true},
        {'g', 0, false}, {'G', 0, false}, {'x', 0, false}, {' ', 0, false}, {'.', 0, false}, {'-', 0, false},
        {WXK_TAB, 0, false}, {WXK_RETURN, 0, false}, {WXK_HOME, 0, false}, {WXK_END, 0, false},
        {WXK_UP, 0, false}, {'a', wxMOD_CONTROL, false}, {'0', wxMOD_CONTROL, false}, {WXK_CONTROL_C, wxMOD_CONTROL, false}};
    for (const auto& k : keys) {
        reached.clear();
        guitest::typeKey(page->hex, k.key, k.modifiers);
        EXPECT_EQ(reached.size(), k.passed ? 1u : 0u) << "key " << k.key << " modifiers " << k.modifiers;
    }
    // Leaving the text with 00AB unchanged raises no further notification, and the field keeps
    // 0xAB.
    guitest::focus(page->hex, wxEVT_KILL_FOCUS);
    EXPECT_EQ(counter.changes, 1);
    EXPECT_EQ(chip.getBits("HEX"), 0xAB);
}

TEST_F(PageTest, GainPairShowsTheCodeAsPositionAndItsEntryOrTheCodeBeyondTheTable)
{
    const struct { uint32_t value; int position; const char* text; } steps[] = {
        {7, 7, "1.4"}, {0, 0, "0.0"}, {10, 10, "2.0"}, {11, 10, "11"}, {200, 10, "200"}};
    for (const auto& s : steps) {
        show("GAIN", s.value);
        EXPECT_EQ(page->slider->GetValue(), s.position) << s.value;
        EXPECT_EQ(page->gain->GetValue(), s.text) << s.value;
    }
    EXPECT_EQ(counter.changes, 5);
    EXPECT_EQ(chip.getBits("GAIN"), 200);
}

TEST_F(PageTest, SliderTextFollowsEveryScrollEventButOnlyTheEndOfAMoveWrites)
{
    // Every scroll kind, drags included, updates the text from the table at once. For example,
    // position 9 shows 1.8.
    const struct { wxEventType type; int position; const char* text; } moves[] = {
        {wxEVT_SCROLL_TOP, 0, "0.0"},        {wxEVT_SCROLL_BOTTOM, 10, "2.0"},      {wxEVT_SCROLL_LINEUP, 9, "1.8"},
        {wxEVT_SCROLL_LINEDOWN, 1, "0.2"},   {wxEVT_SCROLL_PAGEUP, 3, "0.6"},       {wxEVT_SCROLL_PAGEDOWN, 8, "1.6"},
        {wxEVT_SCROLL_THUMBTRACK, 5, "1.0"}, {wxEVT_SCROLL_THUMBTRACK, 6, "1.2"}, {wxEVT_SCROLL_THUMBRELEASE, 7, "1.4"}};
    for (const auto& m : moves) {
        EXPECT_TRUE(guitest::scroll(page->slider, m.position, m.type));
        EXPECT_EQ(page->gain->GetValue(), m.text) << m.position;
    }
    // None of those moves wrote or notified, so GAIN is still 0.
    EXPECT_EQ(counter.changes, 0);
    EXPECT_EQ(chip.getBits("GAIN"), 0);

    // Only wxEVT_SCROLL_CHANGED, the end of a move, writes the position as the code.
    EXPECT_TRUE(guitest::scroll(page->slider, 7, wxEVT_SCROLL_CHANGED));
    EXPECT_EQ(counter.changes, 1);
    EXPECT_EQ(chip.getBits("GAIN"), 7);
    EXPECT_EQ(page->gain->GetValue(), "1.4");
}

TEST_F(PageTest, EnterInTheGainTextWritesTheNearestEntry)
{
    Seen pageSaw;
    pageSaw.watch(page, wxEVT_TEXT_ENTER);
    // 1.4 and 1.6 as floats lie equally far from 1.5: the lower index wins.
    const struct { const char* typed; int code; const char* shown; } cases[] = {
        {"1.1", 5, "1.0"}, {"1.5", 7, "1.4"}, {"5", 10, "2.0"}, {"-3", 0, "0.0"},
        {"abc", 0, "0.0"}, {"0.95dB", 5, "1.0"}, {"  1.75e0", 9, "1.8"}};
    // Each case adds two changes: one from show() and one from the write on Enter. The text 1.1 is
    // nearest 1.0, index 5. The values 5 and -3 clamp to the table's ends. abc reads as 0, 0.95dB
    // reads its leading number, and leading spaces and an exponent are accepted.
    int changes = 0;
    for (const auto& c : cases) {
        show("GAIN", 3);
        ++changes;
        page->gain->ChangeValue(c.typed);
        // Enter writes the nearest entry's index, moves the partner slider there and rewrites the
        // text with that entry.
        EXPECT_TRUE(guitest::pressEnter(page->gain));
        ++changes;
        EXPECT_EQ(chip.getBits("GAIN"), c.code) << c.typed;
        EXPECT_EQ(page->slider->GetValue(), c.code) << c.typed;
        EXPECT_EQ(page->gain->GetValue(), c.shown) << c.typed;
    }
    EXPECT_EQ(counter.changes, changes);
    // The validator ended every Enter event, so none reached the page.
    EXPECT_EQ(pageSaw.count, 0);
}

TEST_F(PageTest, LeavingTheGainTextRewritesItsNearestEntryAndPassesTheEventOn)
{
    show("GAIN", 7);
    // The event was skipped, so it passes on. The unchanged text 1.4 is still written, which adds
    // a second change.
    EXPECT_FALSE(guitest::focus(page->gain, wxEVT_KILL_FOCUS)); // unchanged text: written again
    EXPECT_EQ(counter.changes, 2);
    EXPECT_EQ(chip.getBits("GAIN"), 7);

    // The text 0.3 goes to entry 1 and is then shown as 0.2.
    page->gain->ChangeValue("0.3");
    guitest::focus(page->gain, wxEVT_KILL_FOCUS);
    EXPECT_EQ(counter.changes, 3);
    EXPECT_EQ(chip.getBits("GAIN"), 1);
    EXPECT_EQ(page->gain->GetValue(), "0.2");
}

TEST_F(PageTest, TextWithAnEmptyTableWritesNothing)
{
    // The table has zero entries, so neither Enter nor leaving the text finds an entry to write.
    guitest::pressEnter(page->noTable);
    guitest::focus(page->noTable, wxEVT_KILL_FOCUS);
    EXPECT_EQ(counter.changes, 0);
    // HEX is the field noTable is bound to, and it stays 0.
    EXPECT_EQ(chip.getBits("HEX"), 0);
}

// A write's error box takes the focus from the text whose write is running.
TEST_F(PageTest, LeavingTheTextDuringItsOwnWriteDoesNotWriteAgain)
{
    // onChange runs inside the write's own notification. There it plays the focus loss that a
    // shown error box causes.
    bool once = false;
    counter.onChange = [&] {
        if (!once) {
            once = true;
            page->gain->ChangeValue("2.0");
            guitest::focus(page->gain, wxEVT_KILL_FOCUS);
        }
    };
    page->gain->ChangeValue("1.0");
    guitest::pressEnter(page->gain);
    // Only the Enter write happened, so GAIN is 5, entry 1.0, and not 10. The nested leave was
    // ignored.
    EXPECT_EQ(counter.changes, 1);
    EXPECT_EQ(chip.getBits("GAIN"), 5);
}

TEST_F(PageTest, TextLeftWhileThePageIsDestroyedWritesNothing)
{
    wxTextCtrl* gain = page->gain;
    bool sent = false;
    // The first child goes first, while the text still exists.
    page->multi->Bind(wxEVT_DESTROY, [&](wxWindowDestroyEvent& e) {
        gain->ChangeValue("2.0");
        guitest::focus(gain, wxEVT_KILL_FOCUS);
        sent = true;
        e.Skip();
    });
    // Deleting the page destroys its children one by one. The leave sent from multi's destroy
    // handler must not write anything.
    delete page;
    page = nullptr;
    EXPECT_TRUE(sent);
    EXPECT_EQ(counter.changes, 0);
    EXPECT_EQ(chip.getBits("GAIN"), 0);
}

TEST_F(PageTest, TextExEmptiesItsTextOnFocus)
{
    // A plain text with a ValidatorTextEx and no field binding.
    auto* text = new wxTextCtrl(page, wxID_ANY, "1A5");
    text->SetValidator(PanelBase::ValidatorTextEx());
    // The arriving focus clears the text. The event is ended, and nothing is written.
    EXPECT_TRUE(guitest::focus(text, wxEVT_SET_FOCUS));
    EXPECT_EQ(text->GetValue(), "");
    EXPECT_EQ(counter.changes, 0);
}

TEST_F(PageTest, ControlsOfAFieldTheChipLacksShowZeroAndWriteNothing)
{
    // A non-zero selection shows that the refresh really resets it to item 0.
    page->unknownCombo->SetSelection(1);
    show("ONE", 1);
    // A field the chip lacks reads as zero for both controls.
    EXPECT_FALSE(page->unknownBox->GetValue());
    EXPECT_EQ(page->unknownCombo->GetSelection(), 0);
    EXPECT_TRUE(guitest::click(page->unknownBox));
    EXPECT_EQ(counter.changes, 2); // the flush still notifies
    // Only ONE's bit in register 0 is set. The unknown box's click changed no register.
    for (int a = 0; a < 5; ++a)
        EXPECT_EQ(chip.getRegister(a), a == 0 ? 0x04 : 0x00) << a;
}

TEST_F(PageTest, ToolTipsGiveTheFieldLocation)
{
    // A tip gives the name, the register and the bit range, high bit first. A field the chip lacks
    // gives only its name and a colon.
    const struct { wxWindow* control; const char* tip; } cases[] = {
        {page->multi, "MULTI: Register 0 bit1-0"}, {page->one, "ONE: Register 0 bit2"},
        {page->radio1, "RADIO: Register 2 bit1-0"}, {page->client, "CLIENT: Register 1 bit7-4"},
        {page->slider, "GAIN: Register 3 bit7-0"},  {page->hex, "HEX: Register 4 bit7-0"},
        {page->unknownBox, "NOPE: "}};
    for (const auto& c : cases)
        EXPECT_EQ(c.control->GetToolTipText(), c.tip);

    auto* button = new wxButton(page, wxID_ANY, "pulse");
    // Several fields are joined with newlines, and a later call replaces the earlier tip.
    page->setFieldToolTip(button, "ONE", "GAIN");
    EXPECT_EQ(button->GetToolTipText(), "ONE: Register 0 bit2\nGAIN: Register 3 bit7-0");
    page->setFieldToolTip(button, "MULTI");
    EXPECT_EQ(button->GetToolTipText(), "MULTI: Register 0 bit1-0");
}

namespace {

// Derived kinds as the model units make them: one replaces its base's handler and passes the
// event straight on, one adds to it.
struct PassingCheckBox : PanelBase::ValidatorCheckBox {
    using ValidatorCheckBox::ValidatorCheckBox;
    // Points at the test's call counter and must be set before any event arrives.
    int* calls = nullptr;
    // Clone must build the derived type, because a wx window keeps a clone of the validator it is
    // given. A base copy would drop the override.
    wxObject* Clone() const override { return new PassingCheckBox(*this); }
    void onCheckBox(wxCommandEvent& event) override
    {
        ++*calls;
        // Skips the event instead of calling the base, so nothing is written and the event reaches
        // the page.
        event.Skip();
    }
};

struct ExtendingCheckBox : PanelBase::ValidatorCheckBox {
    using ValidatorCheckBox::ValidatorCheckBox;
    int* calls = nullptr;
    wxObject* Clone() const override { return new ExtendingCheckBox(*this); }
    void onCheckBox(wxCommandEvent& event) override
    {
        ++*calls;
        // Runs the base handler after counting, which writes the field and ends the event.
        ValidatorCheckBox::onCheckBox(event);
    }
};

} // namespace

TEST_F(PageTest, DerivedValidatorReplacesItsBasesHandlerWithoutBothFiring)
{
    int passCalls = 0, extendCalls = 0;
    auto* passing = new wxCheckBox(page, wxID_ANY, "passing");
    PassingCheckBox p(page, &chip, "ONE");
    p.calls = &passCalls;
    page->bindValidator(passing, p);
    auto* extending = new wxCheckBox(page, wxID_ANY, "extending");
    ExtendingCheckBox x(page, &chip, "MULTI");
    x.calls = &extendCalls;
    page->bindValidator(extending, x);
    Seen pageSaw;
    pageSaw.watch(page, wxEVT_CHECKBOX);

    // The event was skipped, reached the page once, and ONE stayed 0.
    EXPECT_FALSE(guitest::click(passing));
    EXPECT_EQ(passCalls, 1);
    EXPECT_EQ(pageSaw.count, 1);
    EXPECT_EQ(counter.changes, 0);
    EXPECT_EQ(chip.getBits("ONE"), 0);

    // The base wrote MULTI = 1 and ended the event, so the page count stays at 1.
    EXPECT_TRUE(guitest::click(extending));
    EXPECT_EQ(extendCalls, 1);
    EXPECT_EQ(pageSaw.count, 1);
    EXPECT_EQ(counter.changes, 1);
    EXPECT_EQ(chip.getBits("MULTI"), 1);
}

namespace {

// Sets an environment variable for its lifetime and then puts back what was there.
class ScopedEnv {
public:
    // Saves any existing value before overwriting it. The destructor can then tell a value to
    // restore from a variable that did not exist.
    ScopedEnv(const char* name, const std::string& value) : name(name)
    {
        if (const char* old = std::getenv(name))
            previous = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv()
    {
        if (previous)
            setenv(name, previous->c_str(), 1);
        else
            unsetenv(name);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Holds the caller's pointer rather than a copy, so the name must outlive this object.
    const char* name;
    std::optional<std::string> previous;
};

// Switches LC_NUMERIC to an installed locale with a decimal comma; false when there is none.
bool useCommaLocale()
{
    // Tries each name in turn, and the first one the C library accepts decides. It counts only if
    // %.1f then prints 1.4 as 1,4.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
        if (std::setlocale(LC_NUMERIC, name)) {
            char buf[16];
            std::snprintf(buf, sizeof buf, "%.1f", 1.4);
            return std::string(buf) == "1,4";
        }
    }
    return false;
}

// A comma locale compiled from the system's locale sources, once for all runs of this build;
// empty when that is not possible. It is built beside its place and moved in whole, so a test
// running at the same time never sees half of it.
std::string compiledCommaLocaleDir()
{
    namespace fs = std::filesystem;
    const fs::path dir = HALVORN_TEST_LOCALE_DIR;
    const fs::path locale = dir / "de_DE.UTF-8";
    std::error_code ec;
    // Reuses a locale already compiled into this directory by an earlier run.
    if (fs::exists(locale / "LC_NUMERIC", ec))
        return dir.string();
    // The process id keeps the build directory of each concurrent process apart.
    const fs::path building = dir / ("de_DE.UTF-8." + std::to_string(getpid()));
    fs::create_directories(dir, ec);
    const std::string command = "localedef -i de_DE -f UTF-8 '" + building.string() + "' >/dev/null 2>&1";
    // Only the exit status of localedef matters, since its output is discarded. The build is moved
    // into place only on success, and any leftover is removed below.
    if (std::system(command.c_str()) == 0)
        fs::rename(building, locale, ec); // a concurrent build may have moved its own in first
    fs::remove_all(building, ec);
    // Checks again, because another process may have put the locale in place.
    return fs::exists(locale / "LC_NUMERIC", ec) ? dir.string() : std::string();
}

} // namespace

// Where the program runs under a locale with a decimal comma, the gain texts still read and
// print a point. Needs such a locale, installed or compiled; skipped otherwise.
TEST_F(PageTest, GainTextUsesThePointWhateverTheLocale)
{
    struct RestoreNumericLocale {
        // Saves the numeric locale before any switch. The destructor restores it when the test
        // ends, even after a skip.
        std::string previous = std::setlocale(LC_NUMERIC, nullptr);
        ~RestoreNumericLocale() { std::setlocale(LC_NUMERIC, previous.c_str()); }
    } restore;
    // LOCPATH is set, and later restored, only when the compiled locale is needed.
    std::optional<ScopedEnv> localePath;
    bool comma = useCommaLocale();
    if (!comma) {
        const std::string dir = compiledCommaLocaleDir();
        if (!dir.empty()) {
            localePath.emplace("LOCPATH", dir);
            comma = useCommaLocale();
        }
    }
    if (!comma)
        GTEST_SKIP() << "no locale with a decimal comma";
    // The point must hold both ways: code 7 shows as 1.4, and a typed 1.5 is read as a number,
    // giving code 7.
    show("GAIN", 7);
    const wxString shown = page->gain->GetValue();
    page->gain->ChangeValue("1.5");
    guitest::pressEnter(page->gain);
    const int32_t code = chip.getBits("GAIN");
    EXPECT_EQ(shown, "1.4");
    EXPECT_EQ(code, 7);
}
