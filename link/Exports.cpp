// The library's entry points. Everything else in the library is hidden.

#include "link/QuenletImp.h"

#include <algorithm>
#include <mutex>
#include <new>
#include <vector>

#define QUENLET_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Port objects made through the factory; only these are ever destroyed through it, so a
// pointer the library did not make, or one already destroyed, is never touched.
std::mutex instancesLock;
std::vector<QuenletImp*> instances;

// The plain function interface's one port. Its calls are serialised, so two callers can never
// release it under each other.
std::mutex apiLock;
QuenletImp* apiPort = nullptr;

QuenletImp* makePort()
{
    QuenletImp* port = new (std::nothrow) QuenletImp;
    if (port && !port->isUsable()) {
        delete port;
        port = nullptr;
    }
    return port;
}

void releaseApiPort()
{
    delete apiPort;
    apiPort = nullptr;
}

} // namespace

namespace __gnu_cxx {
void __freeres() noexcept;  // the C++ run-time's release of its own start-up allocations
}

// The loader runs these, never the export "_init" (the library is linked without the standard
// start files and with these as its load and unload hooks). Loading does nothing; unloading
// hands back the emergency exception pool of the C++ run-time linked into the library, which
// would otherwise be lost with every unload (the program unloads on every reconnect).
extern "C" __attribute__((visibility("hidden"), used)) void quenletLoaded() {}
extern "C" __attribute__((visibility("hidden"), used)) void quenletUnloaded()
{
    __gnu_cxx::__freeres();
}

QUENLET_EXPORT Quenlet* _CreateInstanceImp() noexcept
{
    QuenletImp* port = makePort();
    if (!port)
        return nullptr;
    try {
        std::lock_guard<std::mutex> lock(instancesLock);
        instances.push_back(port);
    } catch (const std::bad_alloc&) {
        delete port;
        return nullptr;
    }
    return port;
}

QUENLET_EXPORT void _DeleteInstanceImp(Quenlet* port) noexcept
{
    QuenletImp* found = nullptr;
    {
        std::lock_guard<std::mutex> lock(instancesLock);
        const auto it = std::find_if(instances.begin(), instances.end(),
                                     [port](QuenletImp* p) { return static_cast<Quenlet*>(p) == port; });
        if (it == instances.end())
            return;
        found = *it;
        instances.erase(it);
    }
    delete found;
}

QUENLET_EXPORT int32_t _init(int32_t port, const InitItem* items) noexcept
{
    std::lock_guard<std::mutex> lock(apiLock);
    releaseApiPort();  // a second "_init" starts afresh
    if (!items)
        return 0;
    apiPort = makePort();
    if (!apiPort)
        return 0;
    apiPort->start();
    int32_t opened = 0;
    if (!apiPort->open(port, &opened)) {
        releaseApiPort();
        return 0;
    }
    TargetConfig records[8];
    for (int i = 0; i < 8; ++i) {
        records[i].mode = (items[i].code >> 6) & 3;
        records[i].ifType = items[i].code & 7;
        records[i].address = items[i].address;
    }
    if (!apiPort->setTargetConfig(records)) {
        releaseApiPort();
        return 0;
    }
    return opened;
}

QUENLET_EXPORT void _close() noexcept
{
    std::lock_guard<std::mutex> lock(apiLock);
    releaseApiPort();
}

QUENLET_EXPORT int32_t _readData(int32_t target, int32_t reg, uint8_t* data, int32_t count) noexcept
{
    std::lock_guard<std::mutex> lock(apiLock);
    return apiPort && apiPort->read(target, reg, data, count) ? 0 : -1;
}

QUENLET_EXPORT int32_t _writeData(int32_t target, int32_t reg, const uint8_t* data, int32_t count) noexcept
{
    std::lock_guard<std::mutex> lock(apiLock);
    return apiPort && apiPort->write(target, reg, data, count) ? 0 : -1;
}
