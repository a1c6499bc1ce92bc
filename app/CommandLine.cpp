/*
 * Reads command-line options and picks the model and option set.
 */
#include "app/CommandLine.h"

#include "model/ChipIF.h"
#include "options/OptionManager.h"

std::optional<std::string> findArgument(const std::vector<std::string>& args, const std::string& name)
{
    const bool prefix = !name.empty() && name.back() == '=';
    // Index 0 is the program name, so it is never matched. With name "--chip=", "--chip=ZentA"
    // yields "ZentA". With "--noboard", "--noboard2" fails because the sizes differ.
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg.compare(0, name.size(), name) == 0 && (prefix || arg.size() == name.size()))
            return arg.substr(name.size());
    }
    return std::nullopt;
}

void selectModel(const std::vector<std::string>& args, ChipIF& chip, OptionManager& options)
{
    if (const auto name = findArgument(args, "--chip=")) {
        // The chip and the options fall back to index 0 independently, so one can match the name
        // while the other does not.
        if (!chip.selectChipByName(*name))
            chip.selectChip(0);
        if (!options.selectByName(*name))
            options.select(0);
    } else {
        if (!chip.selectChip(1))
            chip.selectChip(0);
        if (!options.select(1))
            options.select(0);
    }
}
