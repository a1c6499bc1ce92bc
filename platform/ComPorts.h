#pragma once

#include <string>
#include <vector>

namespace platform {

// Device path of COM port n: the entry "COMn" of $QUENLET_PORT_DIR when that is set,
// otherwise the fixed table (COM1-4 ttyS0-3, COM5-8 ttyUSB0-3, COM9-12 ttyACM0-3).
// Empty when the number names no device.
std::string comPortPath(int number);

// The COM number whose device path is path; 0 when it is the path of none.
int comPortNumberOf(const std::string& path);

// "COMn" of every port whose path exists and is a character device, in rising n.
std::vector<std::string> presentComPorts();

// Directories in which device paths of COM ports come and go: /dev, and $QUENLET_PORT_DIR when set.
std::vector<std::string> comPortDirectories();

} // namespace platform
