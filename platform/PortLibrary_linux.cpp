/*
 * Gives the Linux shared-object name of the board-link library.
 */
#include "platform/PortLibrary.h"

namespace platform {

const char* portLibraryFileName()
{
    return "libQuenlet.so";
}

} // namespace platform
