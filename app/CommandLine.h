#pragma once

#include <optional>
#include <string>
#include <vector>

class ChipIF;
class OptionManager;

// The first argument after the program name that starts with name, where either name ends
// with "=" or the argument is exactly name; the result is the text after name.
std::optional<std::string> findArgument(const std::vector<std::string>& args, const std::string& name);

// Selects the model and its option set from "--chip=", or index 1 without it; each falls
// back to index 0 on its own.
void selectModel(const std::vector<std::string>& args, ChipIF& chip, OptionManager& options);
