/*
 * Makes a unique temporary directory and sets QUENLET_PORT_DIR to it while the object lives;
 * destruction unsets the variable and removes the directory with everything in it.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace linktest {

using Bytes = std::vector<uint8_t>;

// A temporary directory made the port directory of this process.
class PortDir {
public:
    PortDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "quenlet-ports-XXXXXX").string();
        // mkdtemp fills in the XXXXXX in place; when it fails, path is left empty.
        path = mkdtemp(pattern.data()) ? pattern : std::string();
        setenv("QUENLET_PORT_DIR", path.c_str(), 1);
    }
    ~PortDir()
    {
        unsetenv("QUENLET_PORT_DIR");
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    PortDir(const PortDir&) = delete;
    PortDir& operator=(const PortDir&) = delete;

    std::string path;
};

} // namespace linktest
