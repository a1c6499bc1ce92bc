// The built library as the program meets it: its dynamic symbols, what loading it does, and
// its exports.

#include "Quenlet.h"
#include "SimBoard.h"
#include "PortDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <dlfcn.h>
#include <map>
#include <sstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace linktest;
using sim::SimBoard;

// Function pointer types for the plain exports, as the tests below call them through dlsym.
typedef int32_t (*InitFn)(int32_t, const InitItem*);
typedef void (*CloseFn)();
typedef int32_t (*DataFn)(int32_t, int32_t, uint8_t*, int32_t);

// Runs a shell command and returns all it printed on standard output, or an empty string if popen
// fails. Long lines arrive in pieces but are joined back unchanged.
std::string run(const std::string& command)
{
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char line[512];
        while (std::fgets(line, sizeof line, p))
            out += line;
        pclose(p);
    }
    return out;
}

// Defined dynamic symbols: "address type name" lines of nm.
std::map<std::string, unsigned long> definedSymbols()
{
    std::map<std::string, unsigned long> symbols;
    // Each line of nm's output splits into three words, and the address word is parsed as
    // hexadecimal.
    std::istringstream lines(run(std::string("nm -D --defined-only ") + QUENLET_LIBRARY));
    std::string address, type, name;
    while (lines >> address >> type >> name)
        symbols[name] = std::stoul(address, nullptr, 16);
    return symbols;
}

// Values of the dynamic section's entries of one tag, as readelf prints them.
std::vector<std::string> dynamicEntries(const std::string& tag)
{
    std::vector<std::string> values;
    // readelf -d lines read like "(NEEDED) Shared library: [libc.so.6]". The value is the text in
    // brackets, or without brackets, the rest after the tag. For example, an INIT line yields its
    // hex address.
    std::istringstream lines(run(std::string("readelf -d ") + QUENLET_LIBRARY));
    for (std::string line; std::getline(lines, line);) {
        const size_t at = line.find("(" + tag + ")");
        if (at == std::string::npos)
            continue;
        // Adding tag.size() + 2 skips the tag and its two parentheses.
        std::string value = line.substr(at + tag.size() + 2);
        const size_t open = value.find('[');
        if (open != std::string::npos)
            value = value.substr(open + 1, value.find(']') - open - 1);
        else
            value = value.substr(value.find_first_not_of(' '));
        values.push_back(value);
    }
    return values;
}

TEST(LibraryFile, ExportsExactlyTheSixEntryPoints)
{
    std::set<std::string> names;
    for (const auto& symbol : definedSymbols())
        names.insert(symbol.first);
    // Only these six names may be defined; any other exported symbol fails the case.
    EXPECT_EQ(names, (std::set<std::string>{"_CreateInstanceImp", "_DeleteInstanceImp", "_init", "_close",
                                            "_readData", "_writeData"}));
}

TEST(LibraryFile, NeedsOnlyTheCLibrary)
{
    const std::vector<std::string> needed = dynamicEntries("NEEDED");
    ASSERT_FALSE(needed.empty());
    // The C library with its loader (thread-local storage) and thread library; sanitizer builds
    // add their run-times.
    std::vector<std::string> allowed{"libc.so.", "ld-linux", "libpthread.so."};
    // When the build flag is set, the sanitizer run-times and the libraries they pull in are also
    // accepted.
    if (QUENLET_SANITIZED)
        allowed.insert(allowed.end(), {"libasan.so.", "libubsan.so.", "libtsan.so.", "libm.so.", "libdl.so.",
                                       "librt.so.", "libgcc_s.so.", "libstdc++.so."});
    for (const std::string& library : needed) {
        bool known = false;
        for (const std::string& prefix : allowed)
            known = known || library.rfind(prefix, 0) == 0;
        EXPECT_TRUE(known) << library;
    }
}

TEST(LibraryFile, TheLoaderNeverCallsTheInitExport)
{
    const auto symbols = definedSymbols();
    ASSERT_EQ(symbols.count("_init"), 1u);
    // The INIT entry is what the loader runs on dlopen, so its address must differ from the
    // exported _init. A library with no INIT entry passes.
    for (const std::string& init : dynamicEntries("INIT"))
        EXPECT_NE(std::stoul(init, nullptr, 16), symbols.at("_init"));
}

class Library : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The simulated board exists before dlopen, so anything the library sent while loading
        // would be captured.
        board = std::make_unique<SimBoard>(dir.path, 1);
        ASSERT_TRUE(board->ok());
        // RTLD_NOW resolves every symbol at load, so a missing dependency fails here rather than
        // on first call. RTLD_LOCAL keeps the symbols out of the global namespace.
        handle = dlopen(QUENLET_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle, nullptr) << dlerror();
    }
    void TearDown() override
    {
        // Tests that close the handle themselves set it to null, so it is not closed twice.
        if (handle)
            dlclose(handle);
    }
    template <typename T>
    T symbol(const char* name)
    {
        // dlsym gives null for an unknown name, so callers assert the pointers before using them.
        return reinterpret_cast<T>(dlsym(handle, name));
    }

    PortDir dir;
    std::unique_ptr<SimBoard> board;
    void* handle = nullptr;
};

TEST_F(Library, LoadingItSendsNothingToAnyPort)
{
    // Waits for anything the loading started to reach the board, then checks again after
    // unloading.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(board->received().empty());
    dlclose(handle);
    handle = nullptr;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(board->received().empty());
}

TEST_F(Library, TheFactoryDestroysOnlyWhatItMade)
{
    auto create = symbol<QuenletCreateFn>("_CreateInstanceImp");
    auto destroy = symbol<QuenletDeleteFn>("_DeleteInstanceImp");
    ASSERT_TRUE(create && destroy);
    // destroy must ignore null and any Quenlet it did not make. The foreign object lives on the
    // stack, so deleting it would be undefined behavior.
    destroy(nullptr);
    struct Foreign final : Quenlet {
        void setObserver(Observer*) override {}
        void clearObserver() override {}
        void start() override {}
        bool open(int32_t, int32_t*) override { return false; }
        bool close() override { return false; }
        bool setTargetConfig(const TargetConfig*) override { return false; }
        bool write(int32_t, int32_t, const uint8_t*, int32_t) override { return false; }
        bool read(int32_t, int32_t, uint8_t*, int32_t) override { return false; }
        bool writeTargetConfig(int32_t, uint8_t) override { return false; }
        bool readTargetConfig(int32_t, uint8_t*) override { return false; }
        bool reset() override { return false; }
    } foreign;
    destroy(&foreign);

    // A port from the factory is started and opened before use; open reports 1 through its out
    // parameter.
    Quenlet* port = create();
    ASSERT_NE(port, nullptr);
    port->start();
    int32_t opened = 0;
    EXPECT_TRUE(port->open(0, &opened));
    EXPECT_EQ(opened, 1);
    TargetConfig records[8] = {};
    // Only record 0 is filled; the other seven stay zeroed.
    records[0] = {0, 1, 0x46};
    EXPECT_TRUE(port->setTargetConfig(records));
    const uint8_t value = 0x5A;
    EXPECT_TRUE(port->write(0, 0x10, &value, 1));
    // The write reached register 0x10 of target 0 on the board.
    EXPECT_EQ(board->reg(0, 0x10), 0x5A);
    destroy(port);
    destroy(port);  // already gone: nothing
}

TEST_F(Library, ThePlainInterfaceHoldsOnePort)
{
    auto init = symbol<InitFn>("_init");
    auto close = symbol<CloseFn>("_close");
    auto readData = symbol<DataFn>("_readData");
    auto writeData = symbol<DataFn>("_writeData");
    ASSERT_TRUE(init && close && readData && writeData);
    uint8_t value = 0x66;
    EXPECT_EQ(writeData(0, 0x10, &value, 1), -1);  // before "_init"

    InitItem items[8] = {};
    items[0] = {0x7B, 0x46};  // mode 1, SPI; bits 5-3 dropped
    for (int t = 1; t < 8; ++t)
        items[t] = {0x01, 0x20};
    EXPECT_EQ(init(1, items), 1);
    // 0x7B with bits 5..3 (0x38) cleared is 0x43. The other targets' 0x01 arrives unchanged.
    EXPECT_EQ(board->targetConfig(0), 0x43);
    EXPECT_EQ(board->targetConfig(5), 0x01);

    board->clearReceived();
    // A length of 0 returns 0 and sends nothing to the board.
    EXPECT_EQ(writeData(0, 0x10, &value, 0), 0);
    EXPECT_TRUE(board->received().empty());
    EXPECT_EQ(writeData(0, 0x10, &value, 1), 0);
    EXPECT_EQ(board->reg(0, 0x10), 0x66);
    uint8_t back = 0;
    EXPECT_EQ(readData(0, 0x10, &back, 1), 0);
    EXPECT_EQ(back, 0x66);
    // Target 9 and a negative length are both refused with -1.
    EXPECT_EQ(readData(9, 0x10, &back, 1), -1);
    EXPECT_EQ(readData(0, 0x10, &back, -1), -1);

    // A second close must do no harm; after it, no port is left and reads fail.
    close();
    close();
    EXPECT_EQ(readData(0, 0x10, &back, 1), -1);
}

TEST_F(Library, AFailedInitLeavesNoPort)
{
    auto init = symbol<InitFn>("_init");
    auto writeData = symbol<DataFn>("_writeData");
    InitItem items[8] = {};
    for (int t = 0; t < 8; ++t)
        items[t] = {0x01, 0x20};
    // The board refuses target 3, so init fails even though a board answered.
    board->refuseTarget(3);
    EXPECT_EQ(init(0, items), 0);  // a board answered, but refused a target
    uint8_t value = 1;
    // A failed init leaves no port behind, so writes still return -1.
    EXPECT_EQ(writeData(0, 0x10, &value, 1), -1);

    // With the board gone, nothing answers, and init fails again.
    board.reset();  // no board at all now
    EXPECT_EQ(init(0, items), 0);
    EXPECT_EQ(writeData(0, 0x10, &value, 1), -1);
}

} // namespace
