/*
 * Checks how the command line is read and how it picks a model. findArgument skips argv[0] and
 * returns the rest of the first argument that begins with the given name, matching case exactly; a
 * name without '=' must match the whole argument, and no match gives nullopt. selectModel sets the
 * chip definition and the option set separately. Each falls back to the sample model "Unknown"
 * when the named model is missing, and with no --chip= argument both take ZentA.
 */
#include "app/CommandLine.h"
#include "model/ChipIF.h"
#include "options/Option.h"
#include "options/OptionManager.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLine, FindArgument)
{
    using Args = std::vector<std::string>;
    const struct {
        Args args;
        const char* name;
        std::optional<std::string> result;
    } cases[] = {
        {{"halvorn", "--chip=ZentB"}, "--chip=", "ZentB"},
        {{"halvorn", "--chip="}, "--chip=", ""},
        {{"halvorn", "--chip", "--noboardx"}, "--chip=", std::nullopt},
        {{"halvorn", "--chip", "--noboardx"}, "--noboard", std::nullopt},
        {{"halvorn", "--noboard"}, "--noboard", ""},
        {{"halvorn", "--chip=a", "--chip=b"}, "--chip=", "a"},
        {{"--chip=prog"}, "--chip=", std::nullopt}, // the program name is not an argument
        {{"halvorn", "--CHIP=x"}, "--chip=", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(findArgument(c.args, c.name), c.result) << c.args.back();
}

// The program's models stand at their ranks (0 the sample model, 1 ZentA) and the test chip,
// which has no option set, after them: the two selections fall back independently.
TEST(CommandLine, ModelSelectionAndFallbacks)
{
    ASSERT_STREQ(Option::registryEntry(1)->getName(), "ZentA");
    ASSERT_STREQ(ChipDef::registryEntry(1)->getName(), "ZentA");
    // Model names match regardless of case ("zentd" picks ZentD). The test chip has a definition
    // but no option set, so only the options fall back.
    const struct {
        std::vector<std::string> args;
        const char* chip;
        const char* options;
    } cases[] = {
        {{"halvorn"}, "ZentA", "ZentA"},
        {{"halvorn", "--chip=testchip"}, "TestChip", "Unknown"},
        {{"halvorn", "--chip=zentd"}, "ZentD", "ZentD"},
        {{"halvorn", "--chip="}, "Unknown", "Unknown"},
        {{"halvorn", "--chip=NoSuchModel"}, "Unknown", "Unknown"},
        {{"halvorn", "--chip=unknown", "--noboard"}, "Unknown", "Unknown"},
        {{"halvorn", "--chip"}, "ZentA", "ZentA"},
    };
    for (const auto& c : cases) {
        ChipIF chip;
        OptionManager options;
        selectModel(c.args, chip, options);
        EXPECT_EQ(chip.getChipName(), c.chip) << c.args.back();
        ASSERT_NE(options.getCurrent(), nullptr);
        EXPECT_STREQ(options.getCurrent()->getName(), c.options) << c.args.back();
    }
}

} // namespace
