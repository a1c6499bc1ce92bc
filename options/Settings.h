#pragma once

#include <string>

class wxConfigBase;

// The per-user settings store: a file below $XDG_CONFIG_HOME (default ~/.config), in the
// vendor's folder, created on first use.
namespace settings {

constexpr const char* kVendorName = "Arvenite";
constexpr const char* kAppName = "Halvorn";

std::string storePath();
wxConfigBase& store();
// Writes what is stored to disk, so a crash loses nothing that was stored.
void flush();

} // namespace settings
