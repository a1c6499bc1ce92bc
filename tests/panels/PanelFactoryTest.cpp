/*
 * Tests PanelFactory's registry and its page lists, using TestFactory, which builds two plain
 * pages. Constructing a factory with a name registers it, and find looks a name up in the
 * registry. createPanels fills the page list through addPanel, and reset empties it. The last test
 * fills the registry for the rest of the run, so it has to come after every test that registers a
 * factory.
 */
#include "panels/PanelBase.h"
#include "panels/PanelFactory.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <memory>
#include <vector>

namespace {

struct TestFactory : PanelFactory {
    using PanelFactory::PanelFactory;
    // Pages are added in tab order through addPanel, so getPage(0) is One.
    void createPanels(wxWindow* notebook, ChipIF* chip) override
    {
        addPanel(new PanelBase(notebook, chip, "One", wxVERTICAL, wxALL, 6));
        addPanel(new PanelBase(notebook, chip, "Two", wxVERTICAL, wxALL, 6));
    }
};

// Unranked: after every model factory of the program.
TestFactory testFactory("PanelTestChip");

} // namespace

TEST(PanelFactory, FindsByExactCaseSensitiveName)
{
    EXPECT_EQ(PanelFactory::find("PanelTestChip"), &testFactory);
    for (const char* name : {"paneltestchip", "PANELTESTCHIP", "PanelTestChi", "PanelTestChip ", ""})
        EXPECT_EQ(PanelFactory::find(name), nullptr) << '"' << name << '"';
    EXPECT_STREQ(testFactory.getName(), "PanelTestChip");
    // Static, so the registry's pointer to it stays valid after the test ends.
    static TestFactory sameName("PanelTestChip"); // registered later: the first one wins
    EXPECT_EQ(PanelFactory::find("PanelTestChip"), &testFactory);
}

TEST(PanelFactory, CreatesPagesInTabOrderAndNoSidePanelsByDefault)
{
    ChipIF chip;
    ASSERT_TRUE(chip.selectChipByName("PanelTestChip"));
    auto* frame = new wxFrame(nullptr, wxID_ANY, "factory");
    // reset comes first, since testFactory is global and earlier tests may have filled its lists.
    testFactory.reset();
    testFactory.createPanels(frame, &chip);
    testFactory.createSidePanels(frame, &chip);
    ASSERT_EQ(testFactory.getPageCount(), 2);
    EXPECT_EQ(testFactory.getPage(0)->GetLabel(), "One");
    EXPECT_EQ(testFactory.getPage(1)->GetLabel(), "Two");
    EXPECT_EQ(testFactory.getPage(1)->GetParent(), frame);
    EXPECT_EQ(testFactory.getPage(2), nullptr);
    // Indexes outside 0 to count-1, negative ones included, give null.
    EXPECT_EQ(testFactory.getPage(-1), nullptr);
    EXPECT_EQ(testFactory.getSidePanelCount(), 0);
    EXPECT_EQ(testFactory.getSidePanel(0), nullptr);

    testFactory.reset();
    EXPECT_EQ(testFactory.getPageCount(), 0);
    EXPECT_EQ(testFactory.getPage(0), nullptr);
    delete frame;
}

TEST(PanelFactory, RefusesAppendsBeyondItsFixedLists)
{
    static TestFactory factory("PanelFactoryLists"); // the registry keeps it
    factory.reset();
    PanelBase* page = nullptr; // only the counts matter here
    for (int i = 0; i < PanelFactory::kPages; ++i)
        EXPECT_TRUE(factory.addPanel(page));
    // One page more than kPages is refused, and the count stays at kPages.
    EXPECT_FALSE(factory.addPanel(page));
    EXPECT_EQ(factory.getPageCount(), PanelFactory::kPages);
    for (int i = 0; i < PanelFactory::kSidePanels; ++i)
        EXPECT_TRUE(factory.addSidePanel(page));
    EXPECT_FALSE(factory.addSidePanel(page));
    EXPECT_EQ(factory.getSidePanelCount(), PanelFactory::kSidePanels);
}

// Runs last in this binary's registry use: it fills the registry for good.
TEST(PanelFactory, RegistryRefusesFactoriesBeyondItsSlots)
{
    // Static, so the registry's pointers to the fillers stay valid for the rest of the run.
    static std::vector<std::unique_ptr<TestFactory>> extra;
    while (PanelFactory::registry.count < PanelFactory::kRegistrySlots)
        extra.push_back(std::make_unique<TestFactory>("filler"));
    const int before = PanelFactory::registry.count;
    // A factory constructed past the last slot is not registered: the count stays the same, and
    // addToRegistry reports false.
    extra.push_back(std::make_unique<TestFactory>("overflow"));
    EXPECT_EQ(PanelFactory::registry.count, before);
    EXPECT_FALSE(PanelFactory::addToRegistry(extra.back().get()));
    EXPECT_EQ(PanelFactory::find("overflow"), nullptr);
    EXPECT_EQ(PanelFactory::find("PanelTestChip"), &testFactory);
}
