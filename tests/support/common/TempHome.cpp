// Every test binary of the program keeps its settings below a temporary home, set before
// anything can open the settings store, and removed at exit.
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

struct TempHome {
    std::string dir;
    TempHome()
    {
        char pattern[] = "/tmp/halvorn-test-XXXXXX";
        if (const char* made = mkdtemp(pattern)) {
            dir = made;
            setenv("HOME", dir.c_str(), 1);
            setenv("XDG_CONFIG_HOME", (dir + "/config").c_str(), 1);
        }
    }
    ~TempHome()
    {
        std::error_code ignored;
        if (!dir.empty())
            std::filesystem::remove_all(dir, ignored);
    }
};

TempHome tempHome __attribute__((init_priority(101)));

} // namespace
