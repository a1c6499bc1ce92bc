/*
 * Tests the settings store and the option registry without any window. The cases cover where the
 * store file lives, how writeSetting and writeDefaults treat keys that already exist, and how
 * interface type texts map to codes. They also cover how choice tables write a default and read a
 * value back, and how OptionManager selects an option by index or by name.
 */
#include "options/Option.h"
#include "options/OptionManager.h"
#include "options/Settings.h"

#include <gtest/gtest.h>
#include <wx/config.h>

#include <cstdlib>

namespace {

// Each item holds a text, a value and a default flag; two items share value 1, and two are
// flagged.
const ChoiceTable kClock = {"Clock", "Target6/PLL_SCK",
                            {{"22.5792 MHz", 1, false}, {"12.288 MHz", 1, true}, {"24.576 MHz", 2, false},
                             {"6.144 MHz", 3, true}}};
const ChoiceTable kNoDefault = {"Fmt", "Target6/Format", {{"I2S", 4, false}, {"Left", 5, false}}};

Option& sample()
{
    OptionManager manager;
    // selectByName succeeds with "UNKNOWN", though the option reports its name as "Unknown".
    EXPECT_TRUE(manager.selectByName("UNKNOWN"));
    return *manager.getCurrent();
}

TEST(Settings, StoreLivesBelowTheConfigHome)
{
    EXPECT_EQ(settings::storePath(), std::string(std::getenv("XDG_CONFIG_HOME")) + "/Arvenite/Halvorn.conf");
}

TEST(Settings, DefaultsAreWrittenOnlyWhereAbsent)
{
    Option& option = sample();
    option.writeDefaults();
    EXPECT_EQ(Option::readSetting("Option_Unknown/Target0/IfType", "?"), "I2C(Std.)");
    EXPECT_EQ(Option::readSetting("Option_Unknown/Target0/Address", "?"), "46");
    EXPECT_EQ(Option::readSetting("Option_Unknown/Target7/IfType", "?"), "Generic");
    EXPECT_EQ(Option::readSetting("Option_Unknown/Target7/Address", "?"), "00");
    EXPECT_TRUE(Option::writeSetting("Option_Unknown/Target0/Address", "50", true));
    // With overwrite false, an existing key is left alone and false is returned.
    EXPECT_FALSE(Option::writeSetting("Option_Unknown/Target0/Address", "60", false));
    option.writeDefaults();
    EXPECT_EQ(Option::readSetting("Option_Unknown/Target0/Address", "?"), "50");

    // What was stored reaches the file and a store opened afresh reads it back.
    settings::flush();
    delete wxConfigBase::Set(nullptr);
    EXPECT_EQ(Option::readSetting("Option_Unknown/Target0/Address", "?"), "50");
}

TEST(Settings, InterfaceTypeTexts)
{
    const struct {
        const char* text;
        int code;
    } cases[] = {{"Kolmic", 0}, {"Generic", 0}, {"I2C(Std.)", 1}, {"I2C(Fast)", 2}, {"SPI", 3},
                 {"CCB", 4}, {"", 0}, {"I2C", 0}, {"spi", 0}};
    // Only the exact texts map to codes; another case, a short form, the empty text and Generic
    // all give 0.
    for (const auto& c : cases)
        EXPECT_EQ(Option::interfaceTypeCode(c.text), c.code) << c.text;
}

TEST(Settings, ChoiceTables)
{
    Option& option = sample();
    option.writeChoiceDefault(kClock); // the first flagged item
    EXPECT_EQ(Option::readSetting(option.makeKey("Target6/PLL_SCK"), ""), "12.288 MHz");
    option.writeChoiceDefault(kNoDefault); // item 0 when none is flagged
    EXPECT_EQ(Option::readSetting(option.makeKey("Target6/Format"), ""), "I2S");

    const struct {
        const char* stored;
        int value;
    } cases[] = {{"22.5792 MHz", 1}, {"12.288 MHz", 1}, {"24.576 MHz", 2}, {"nothing like it", 3}};
    // A stored text gives its item's value; an unknown text gives 3 here, the value of the last
    // flagged item.
    for (const auto& c : cases) {
        Option::writeSetting(option.makeKey("Target6/PLL_SCK"), c.stored, true);
        EXPECT_EQ(option.choiceValue(kClock), c.value) << c.stored;
    }
    Option::writeSetting(option.makeKey("Target6/Format"), "other", true);
    // With no item flagged, an unknown text gives 4, the value of item 0.
    EXPECT_EQ(option.choiceValue(kNoDefault), 4);
}

TEST(Settings, OptionSetSelection)
{
    OptionManager manager;
    // An index equal to the count is out of range and leaves no option current.
    EXPECT_FALSE(manager.select(Option::registryCount()));
    EXPECT_EQ(manager.getCurrent(), nullptr);
    EXPECT_FALSE(manager.selectByName("ZentQ"));
    EXPECT_TRUE(manager.select(0));
    EXPECT_STREQ(manager.getCurrent()->getName(), "Unknown");
}

} // namespace
