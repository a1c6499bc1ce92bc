#pragma once

#include <string>

namespace platform {

// File name of the board-link library on this platform, as loaded from the program's directory.
const char* portLibraryFileName();

} // namespace platform
