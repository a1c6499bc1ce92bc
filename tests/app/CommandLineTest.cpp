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

// The test binary registers the sample model and, after it, the test chip, so index 1 is a
// chip without an option set of its own: the two selections fall back independently.
TEST(CommandLine, ModelSelectionAndFallbacks)
{
    ASSERT_EQ(Option::registryCount(), 1);
    const struct {
        std::vector<std::string> args;
        const char* chip;
        const char* options;
    } cases[] = {
        {{"halvorn"}, "TestChip", "Unknown"},
        {{"halvorn", "--chip=testchip"}, "TestChip", "Unknown"},
        {{"halvorn", "--chip="}, "Unknown", "Unknown"},
        {{"halvorn", "--chip=NoSuchModel"}, "Unknown", "Unknown"},
        {{"halvorn", "--chip=unknown", "--noboard"}, "Unknown", "Unknown"},
        {{"halvorn", "--chip"}, "TestChip", "Unknown"},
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
