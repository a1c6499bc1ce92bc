#pragma once

#include <optional>
#include <string>

class wxWindow;

// The CSV file prompt of scripts, snapshots and the history; nothing when cancelled.
// A save prompt asks no question about replacing a file.
std::optional<std::string> chooseOpenFile(wxWindow* parent, const char* title);
std::optional<std::string> chooseSaveFile(wxWindow* parent, const char* title);
