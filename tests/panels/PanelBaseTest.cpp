/*
 * Tests PanelBase, the page class a chip's panels derive from: its title, the sizers it builds,
 * and what it does when the chip notifies its observers. Recording stands in for a field validator
 * and logs each transfer to the window, while Page exposes the inner sizer and logs its own
 * notification. refresh swaps in a counting log target around ChipIF::notifyAll, so a test can see
 * both the order of transfers and whether any log message was raised. The fixture selects
 * PanelTestChip and gives the pages a frame that is deleted along with them.
 */
#include "GuiTest.h"

#include "panels/PanelBase.h"
#include "panels/ValidatorBase.h"
#include "panels/ValidatorTextEx.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// Logs its field name when shown and reports the given result.
struct Recording : PanelBase::ValidatorBase {
    Log* log;
    bool result;
    Recording(PanelBase* page, ChipIF* chip, const std::string& name, Log* log, bool result = true)
        : ValidatorBase(page, chip, name), log(log), result(result)
    {
    }
    // SetValidator stores a clone, so without this override the stored copy would not be a
    // Recording.
    wxObject* Clone() const override { return new Recording(*this); }
    bool TransferToWindow() override
    {
        // fieldName comes from ValidatorBase, which sets it from the name given to the
        // constructor.
        log->push_back(fieldName);
        return result;
    }
};

struct Page : PanelBase {
    Log* log = nullptr;
    Page(wxWindow* parent, ChipIF* chip, int orientation = wxVERTICAL, int flags = wxALL, int border = 6)
        : PanelBase(parent, chip, "Page Title", orientation, flags, border)
    {
    }
    using PanelBase::innerSizer;
    // Logs before calling the base, so the log shows when the page was notified relative to the
    // other observers.
    void onRegistersChanged(bool full) override
    {
        if (log)
            log->push_back("page");
        PanelBase::onRegistersChanged(full);
    }
};

struct Named final : ChipIF::ObserverEx {
    std::string name;
    Log* log;
    Named(std::string n, Log* l) : name(std::move(n)), log(l) {}
    void onRegistersChanged(bool) override { log->push_back(name); }
};

// Counts what the toolkit would have shown as a log box.
struct LogCapture : wxLog {
    int messages = 0;
    void DoLogTextAtLevel(wxLogLevel, const wxString&) override { ++messages; }
};

// A refresh of every observer; returns the number of log messages it raised.
int refresh(ChipIF& chip, bool full)
{
    auto* capture = new LogCapture;
    // SetActiveTarget returns the old target without taking ownership of the new one, so capture
    // is deleted here after the previous target is restored.
    wxLog* previous = wxLog::SetActiveTarget(capture);
    chip.notifyAll(full);
    // Flushing before the restore makes buffered messages reach the capture rather than the
    // previous target.
    wxLog::FlushActive();
    wxLog::SetActiveTarget(previous);
    const int messages = capture->messages;
    delete capture;
    return messages;
}

class PanelBaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(chip.selectChipByName("PanelTestChip"));
        frame = new wxFrame(nullptr, wxID_ANY, "panels");
    }
    // Deleting the frame also deletes the pages built on it.
    void TearDown() override { delete frame; }

    ChipIF chip;
    wxFrame* frame = nullptr;
};

} // namespace

TEST_F(PanelBaseTest, TitleIsWindowNameAndLabel)
{
    auto* page = new Page(frame, &chip);
    EXPECT_EQ(page->GetName(), "Page Title");
    EXPECT_EQ(page->GetLabel(), "Page Title");
    EXPECT_EQ(page->getChip(), &chip);
    EXPECT_EQ(page->GetParent(), frame);
}

TEST_F(PanelBaseTest, InnerSizerFillsTheOuterVerticalSizerWithTheGivenBorder)
{
    // Whatever orientation, flags and border are given, the outer sizer stays vertical and only
    // the inner sizer takes the orientation.
    const struct { int orientation, flags, border; } cases[] = {
        {wxVERTICAL, wxALL, 6}, {wxHORIZONTAL, wxTOP, 2}, {wxHORIZONTAL, wxLEFT | wxRIGHT, 0}};
    for (const auto& c : cases) {
        auto* page = new Page(frame, &chip, c.orientation, c.flags, c.border);
        auto* outer = dynamic_cast<wxBoxSizer*>(page->GetSizer());
        ASSERT_NE(outer, nullptr);
        EXPECT_EQ(outer->GetOrientation(), wxVERTICAL);
        ASSERT_EQ(outer->GetItemCount(), 1u);
        wxSizerItem* item = outer->GetItem(static_cast<size_t>(0));
        EXPECT_EQ(item->GetSizer(), page->innerSizer);
        EXPECT_EQ(page->innerSizer->GetOrientation(), c.orientation);
        EXPECT_EQ(item->GetProportion(), 1);
        EXPECT_EQ(item->GetFlag(), wxEXPAND | c.flags);
        EXPECT_EQ(item->GetBorder(), c.border);
        page->Destroy();
    }
}

TEST_F(PanelBaseTest, RefreshReadsDirectChildrenInCreationOrderUpToTheFirstFailure)
{
    Log log;
    auto* page = new Page(frame, &chip);
    new wxStaticText(page, wxID_ANY, "no validator");
    (new wxStaticText(page, wxID_ANY, "a"))->SetValidator(Recording(page, &chip, "a", &log));
    // Only direct children of the page are read, so the validator on the child panel's text is
    // never called.
    auto* child = new wxPanel(page);
    (new wxStaticText(child, wxID_ANY, "grandchild"))->SetValidator(Recording(page, &chip, "grandchild", &log));
    (new wxStaticText(page, wxID_ANY, "b"))->SetValidator(Recording(page, &chip, "b", &log));
    (new wxStaticText(page, wxID_ANY, "fails"))->SetValidator(Recording(page, &chip, "fails", &log, false));
    (new wxStaticText(page, wxID_ANY, "c"))->SetValidator(Recording(page, &chip, "c", &log));

    // Children are read in creation order, and the walk ends at the first validator that returns
    // false, so c is never read. The text without a validator is passed over, and the failure
    // raises no log message, for a full refresh or a partial one.
    EXPECT_EQ(refresh(chip, true), 0);
    EXPECT_EQ(log, (Log{"a", "b", "fails"}));
    log.clear();
    EXPECT_EQ(refresh(chip, false), 0);
    EXPECT_EQ(log, (Log{"a", "b", "fails"}));
}

TEST_F(PanelBaseTest, RefreshStopsAtTheFocusEmptyingText)
{
    Log log;
    auto* page = new Page(frame, &chip);
    (new wxStaticText(page, wxID_ANY, "a"))->SetValidator(Recording(page, &chip, "a", &log));
    (new wxTextCtrl(page, wxID_ANY, "00"))->SetValidator(PanelBase::ValidatorTextEx());
    (new wxStaticText(page, wxID_ANY, "b"))->SetValidator(Recording(page, &chip, "b", &log));
    // The ValidatorTextEx control ends the walk: a is read, b never is, and no log message is
    // raised.
    EXPECT_EQ(refresh(chip, false), 0);
    EXPECT_EQ(log, (Log{"a"}));
}

TEST_F(PanelBaseTest, PageObservesWhileItLivesAndLeavesTheObserverListAsItWas)
{
    Log log;
    Named before("before", &log), after("after", &log);
    chip.addObserver(&before);
    // The page adds itself as an observer when built, so it is notified between the observers
    // added before and after it, in the order they were added.
    auto* page = new Page(frame, &chip);
    page->log = &log;
    chip.addObserver(&after);
    chip.notifyAll(false);
    EXPECT_EQ(log, (Log{"before", "page", "after"}));

    log.clear();
    // Deleting the page takes only it off the list; the two other observers are still notified.
    delete page;
    chip.notifyAll(true);
    EXPECT_EQ(log, (Log{"before", "after"}));
    chip.removeObserver(&before);
    chip.removeObserver(&after);
}
