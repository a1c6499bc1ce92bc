/*
 * Lists the places port devices can appear and recognises their paths. Recognition relies on
 * platform::comPortPath for each COM number.
 */
#include "app/PortDevices.h"

#include "platform/ComPorts.h"

#include <cstdlib>

std::vector<std::string> portDeviceDirectories()
{
    std::vector<std::string> dirs{"/dev"};
    const char* portDir = std::getenv("QUENLET_PORT_DIR");
    if (portDir && *portDir)
        dirs.emplace_back(portDir);
    return dirs;
}

bool isPortDevicePath(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // COMn entries of the port directory, or the fixed device table (COM1-COM12).
    int n = 0;
    // Only "COM" followed by one to five digits gives a number. For example, "/d/COM15" gives 15,
    // which counts only if comPortPath(15) is that path. "COM0" gives 0 and is skipped.
    if (name.compare(0, 3, "COM") == 0 && name.size() > 3 && name.size() < 9 &&
        name.find_first_not_of("0123456789", 3) == std::string::npos)
        n = std::atoi(name.c_str() + 3);
    if (n > 0 && platform::comPortPath(n) == path)
        return true;
    // Any path not matched that way is checked against the paths of COM1 to COM12.
    for (int i = 1; i <= 12; ++i)
        if (platform::comPortPath(i) == path)
            return true;
    return false;
}

std::vector<std::string> presentPortNames()
{
    return platform::presentComPorts();
}
