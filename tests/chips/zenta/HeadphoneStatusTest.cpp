// The short-status read-out of the headphone page: the indicator colours from the shadow, CLEAR,
// and the one-shot auto-clear timer, which must not outlive its page.
#include "ZentAPageFixture.h"

#include <wx/checkbox.h>
#include <wx/colour.h>

namespace {

using namespace zentatest;
using Requests = std::vector<std::string>;

const wxColour kNeutral(238, 238, 238);
const wxColour kShort(255, 136, 136);
const wxColour kNoShort(136, 255, 136);

constexpr int kLeft = 3007;
constexpr int kRight = 3008;
constexpr int kRead = 3009;
constexpr int kClear = 3010;
constexpr int kAutoClear = 3011;

struct ZentAShortStatus : ZentAPage {
    wxColour colour(int id) { return byId(kHeadphone, id)->GetBackgroundColour(); }
    bool neutral() { return colour(kLeft) == kNeutral && colour(kRight) == kNeutral; }
};

TEST_F(ZentAShortStatus, ReadShowsTheShadowAndClearGoesBackToGrey)
{
    EXPECT_TRUE(neutral());
    EXPECT_EQ(byId(kHeadphone, kLeft)->GetToolTipText(), "SSHL: Register 16 bit0");
    EXPECT_EQ(press(kHeadphone, kRead), Requests{}); // no request of its own
    EXPECT_EQ(colour(kLeft), kNoShort);
    EXPECT_EQ(colour(kRight), kNoShort);

    m.board.setReg(0, 0x10, 0x01);
    ASSERT_TRUE(m.chip.readAll(false));
    EXPECT_EQ(press(kHeadphone, kRead), Requests{});
    EXPECT_EQ(colour(kLeft), kShort);
    EXPECT_EQ(colour(kRight), kNoShort);
    press(kHeadphone, kRead); // the same shadow, the same colours
    EXPECT_EQ(colour(kLeft), kShort);

    press(kHeadphone, kClear);
    EXPECT_TRUE(neutral());
    // Nothing is bound: a refresh keeps the colours.
    press(kHeadphone, kRead);
    m.chip.notifyAll(false);
    EXPECT_EQ(colour(kLeft), kShort);
}

TEST_F(ZentAShortStatus, AutoClearTurnsTheIndicatorsGreyOnce)
{
    guitest::click(static_cast<wxCheckBox*>(byId(kHeadphone, kAutoClear)));
    EXPECT_EQ(m.takeRequests(), Requests{});
    press(kHeadphone, kRead);
    EXPECT_EQ(colour(kLeft), kNoShort);
    EXPECT_TRUE(guitest::runLoopUntil([&] { return neutral(); }, 5000));

    // CLEAR does not stop a running timer; it fires later into grey indicators.
    press(kHeadphone, kRead);
    press(kHeadphone, kClear);
    EXPECT_TRUE(neutral());
    guitest::runLoopUntil([] { return false; }, 1300);
    EXPECT_TRUE(neutral());
}

// Closing the program while the timer runs: the page goes, and so does its timer.
TEST(ZentAShortStatusTimer, DoesNotFireIntoADestroyedPage)
{
    {
        pagetest::ModelBoard m("ZentA");
        ASSERT_TRUE(m.ok());
        PanelBase* page = m.page(kHeadphone);
        guitest::click(static_cast<wxCheckBox*>(page->FindWindow(kAutoClear)));
        guitest::press(page->FindWindow(kRead));
    }
    guitest::runLoopUntil([] { return false; }, 1300);
    SUCCEED();
}

} // namespace
