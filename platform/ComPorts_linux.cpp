/*
 * Maps COM numbers to Linux device paths and back, in one of two ways. With QUENLET_PORT_DIR set
 * and non-empty, COMn is the entry of that name in the directory. Otherwise a fixed table of ttyS,
 * ttyUSB and ttyACM devices is used. comPortNumberOf and presentComPorts both go back through
 * comPortPath, so the two directions agree. The variable is read afresh on every call, so changing
 * it switches the mapping at once.
 */
#include "platform/ComPorts.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>

namespace platform {

namespace {

// comPortPath picks a family by (number - 1) / 4, so this stays four numbers for each of the three
// families.
constexpr int kTableSize = 12; // COM1-COM12 without a port directory

const char* portDirectory()
{
    const char* dir = std::getenv("QUENLET_PORT_DIR");
    // An empty value counts as unset, so the table is used.
    return dir && *dir ? dir : nullptr;
}

bool isCharacterDevice(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISCHR(st.st_mode);
}

// "COMn" with n a positive decimal number without leading zero; 0 for any other name.
int comNumberOf(const char* name)
{
    // Rejects a bare "COM" and a leading zero such as "COM07", so each number has a single name.
    if (std::strncmp(name, "COM", 3) != 0 || name[3] < '1' || name[3] > '9')
        return 0;
    long n = 0;
    for (const char* p = name + 3; *p; ++p) {
        // The bound is checked before multiplying. The largest accepted value is therefore 100000
        // * 10 + 9 = 1000009, which fits an int; a longer name gives 0.
        if (*p < '0' || *p > '9' || n > 100000)
            return 0;
        n = n * 10 + (*p - '0');
    }
    return static_cast<int>(n);
}

} // namespace

std::string comPortPath(int number)
{
    if (number < 1)
        return {};
    if (const char* dir = portDirectory())
        return std::string(dir) + "/COM" + std::to_string(number);
    if (number > kTableSize)
        return {};
    static const char* const families[] = {"/dev/ttyS", "/dev/ttyUSB", "/dev/ttyACM"};
    // Example: COM6 gives family (6 - 1) / 4 = 1, /dev/ttyUSB, and index (6 - 1) % 4 = 1, so
    // /dev/ttyUSB1.
    return families[(number - 1) / 4] + std::to_string((number - 1) % 4);
}

int comPortNumberOf(const std::string& path)
{
    if (portDirectory()) {
        const std::size_t slash = path.rfind('/');
        // Only the last path component is parsed. Comparing the rebuilt path with path rejects the
        // same name in another directory or spelled differently.
        const int n = comNumberOf(path.c_str() + (slash == std::string::npos ? 0 : slash + 1));
        return n > 0 && comPortPath(n) == path ? n : 0;
    }
    for (int n = 1; n <= kTableSize; ++n)
        if (comPortPath(n) == path)
            return n;
    return 0;
}

std::vector<std::string> presentComPorts()
{
    std::vector<int> numbers;
    if (const char* dir = portDirectory()) {
        if (DIR* d = opendir(dir)) {
            while (const dirent* e = readdir(d))
                if (int n = comNumberOf(e->d_name))
                    numbers.push_back(n);
            closedir(d);
        }
    } else {
        for (int n = 1; n <= kTableSize; ++n)
            numbers.push_back(n);
    }
    // readdir gives entries in no set order; sorting yields rising numbers.
    std::sort(numbers.begin(), numbers.end());
    std::vector<std::string> present;
    for (int n : numbers)
        if (isCharacterDevice(comPortPath(n)))
            present.push_back("COM" + std::to_string(n));
    return present;
}

std::vector<std::string> comPortDirectories()
{
    // /dev is listed even when the port directory replaces the table.
    std::vector<std::string> dirs{"/dev"};
    if (const char* dir = portDirectory())
        dirs.emplace_back(dir);
    return dirs;
}

} // namespace platform
