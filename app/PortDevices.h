#pragma once

#include <string>
#include <vector>

// Serial-port devices as the main frame sees them come and go.

// Directories whose entries can be port devices: /dev, and $QUENLET_PORT_DIR when set.
std::vector<std::string> portDeviceDirectories();
// Whether a path is the device path of some COM number.
bool isPortDevicePath(const std::string& path);
// "COMn" of the serial ports present now.
std::vector<std::string> presentPortNames();
