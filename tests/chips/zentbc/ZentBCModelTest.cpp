// ZentB and ZentC: one register table under two names, selected from the command line.
#include "app/CommandLine.h"
#include "model/ChipDef.h"
#include "model/ChipIF.h"
#include "options/Option.h"
#include "options/OptionManager.h"
#include "panels/PanelFactory.h"

#include "PageTest.h"

#include <gtest/gtest.h>

namespace {

TEST(ZentBCModel, CommandLineSelectsEitherModelInAllThreeRegistries)
{
    const struct {
        const char* argument;
        const char* model;
        int index;
    } cases[] = {
        {"--chip=ZentB", "ZentB", 2}, {"--chip=zentb", "ZentB", 2},
        {"--chip=ZentC", "ZentC", 3}, {"--chip=ZENTC", "ZentC", 3},
    };
    for (const auto& c : cases) {
        ChipIF chip;
        OptionManager options;
        // The first element plays the part of the program name. The --chip value must match
        // case-insensitively, as "zentb" and "ZENTC" show.
        selectModel({"halvorn", c.argument}, chip, options);
        EXPECT_EQ(chip.getChipName(), c.model) << c.argument;
        ASSERT_NE(options.getCurrent(), nullptr);
        EXPECT_STREQ(options.getCurrent()->getName(), c.model);
        EXPECT_EQ(std::string(options.getCurrent()->getGroup()), std::string("Option_") + c.model);
        // Each model must sit at the same index, 2 for ZentB and 3 for ZentC, in the chip, option
        // and panel registries.
        EXPECT_EQ(ChipDef::registry.indexOf(c.model), c.index);
        EXPECT_EQ(Option::registry.indexOf(c.model), c.index);
        EXPECT_EQ(PanelFactory::registry.indexOf(c.model), c.index);
    }
    // Both entries return the same register definition pointer, so the two models share a single
    // register table.
    EXPECT_EQ(ChipDef::registry.at(2)->getRegisterDef(0), ChipDef::registry.at(3)->getRegisterDef(0));
}

TEST(ZentBCModel, ReadBackRunsAndResetValues)
{
    for (const char* model : {"ZentB", "ZentC"}) {
        pagetest::ModelBoard m(model);
        ASSERT_TRUE(m.ok());
        // setRegister with false fills only the shadow. resetRegisterCache must then clear every
        // register from 0x40 to 0x7F back to zero.
        for (int a = 0x40; a < 0x80; ++a)
            m.chip.setRegister(a, 0x5A, false);
        m.chip.resetRegisterCache();
        for (int a = 0x40; a < 0x80; ++a)
            EXPECT_EQ(m.chip.getRegister(a), 0x00) << a;

        m.board.setReg(0, 0x7D, 0x1C);
        // readAll fetches four blocks: 0x40–0x4D, 0x4F–0x5A, 0x5C–0x68 and 0x7D. The board's 0x1C
        // at 0x7D then reads back as RES 28.
        EXPECT_TRUE(m.chip.readAll(false));
        EXPECT_EQ(m.takeRequests(), (std::vector<std::string>{pagetest::read(0x40, 14), pagetest::read(0x4F, 12),
                                                              pagetest::read(0x5C, 13), pagetest::read(0x7D, 1)}))
            << model;
        EXPECT_EQ(m.chip.getBits("RES"), 28);
    }
}

TEST(ZentBCModel, SixteenBitCoefficientsAndTheAddressWindow)
{
    pagetest::ModelBoard m("ZentB");
    ASSERT_TRUE(m.ok());
    // F1 is sixteen bits wide and split low byte first. 0x1234 lands as 0x34 at 0x61 and 0x12 at
    // 0x62, and flush sends both in address order.
    m.chip.setBits("F1", 0x1234, true);
    m.chip.flush(false);
    EXPECT_EQ(m.chip.getRegister(0x61), 0x34);
    EXPECT_EQ(m.chip.getRegister(0x62), 0x12);
    EXPECT_EQ(m.takeRequests(), (std::vector<std::string>{pagetest::write(0x61, 0x34), pagetest::write(0x62, 0x12)}));

    // Inside the window a register without a row is still written; below it stays in the shadow.
    m.chip.setRegister(0x4E, 0x07, true);
    // 0x3F lies below the 0x40 window, so it is kept in the shadow and sent nowhere. 0x4E lies
    // inside the window, so it is written even though readAll skips it.
    m.chip.setRegister(0x3F, 0x07, true);
    m.chip.flush(false);
    EXPECT_EQ(m.takeRequests(), std::vector<std::string>{pagetest::write(0x4E, 0x07)});
    EXPECT_EQ(m.chip.getRegister(0x3F), 0x07);
}

} // namespace
