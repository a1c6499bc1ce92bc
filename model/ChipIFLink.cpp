// Binding of the board-link library and the register traffic of the model.
#include "model/ChipIF.h"
#include "model/MessageBox.h"
#include "platform/PortLibrary.h"

#include <wx/dynlib.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>

namespace {

Quenlet* createPortInstance(wxDynamicLibrary& library)
{
    if (!library.IsLoaded() || !library.HasSymbol("_CreateInstanceImp"))
        return nullptr;
    auto create = reinterpret_cast<QuenletCreateFn>(library.GetSymbol("_CreateInstanceImp"));
    return create();
}

void deletePortInstance(wxDynamicLibrary& library, Quenlet* port)
{
    if (!library.IsLoaded() || !library.HasSymbol("_DeleteInstanceImp"))
        return;
    auto destroy = reinterpret_cast<QuenletDeleteFn>(library.GetSymbol("_DeleteInstanceImp"));
    destroy(port);
}

void requestFailed(const ChipIF& chip, const char* format, int32_t address, int32_t count)
{
    showMessageBox(chip, wxString::Format(format, address, count), wxOK | wxCENTRE | wxICON_NONE,
                   nullptr);
}

} // namespace

const char* getPortLibraryName()
{
    return platform::portLibraryFileName();
}

bool ChipIF::loadPort()
{
    // Like the Windows loader, look in the program's own directory.
    wxFileName path(wxStandardPaths::Get().GetExecutablePath());
    path.SetFullName(getPortLibraryName());
    module = std::make_unique<wxDynamicLibrary>();
    module->Load(path.GetFullPath(), wxDL_NOW | wxDL_QUIET);
    port = createPortInstance(*module);
    if (!port) {
        // A library without a port object is of no use; do not keep it loaded.
        module.reset();
        return false;
    }
    port->setObserver(this);
    return true;
}

void ChipIF::unloadPort()
{
    if (!port)
        return;
    port->clearObserver();
    deletePortInstance(*module, port);
    module.reset();
    port = nullptr;
}

bool ChipIF::connect()
{
    connected = false;
    if (!port)
        return false;
    port->start();
    return openPort();
}

bool ChipIF::openPort()
{
    if (!port) {
        connected = false;
        return false; // no library loaded: nothing to open, and no connection result
    }
    connected = port->open(0, &portNumber);
    notifyConnected(connected);
    return connected;
}

void ChipIF::disconnect()
{
    if (!connected)
        return;
    port->close();
    connected = false;
}

bool ChipIF::setTargetConfig(const TargetConfig targets[8])
{
    return connected && port->setTargetConfig(targets);
}

bool ChipIF::writeRegisters(int32_t target, int32_t address, const uint8_t* data, int32_t count)
{
    if (!connected)
        return false;
    if (port->write(target, address, data, count))
        return true;
    requestFailed(*this, "Unable to Write register [addr=%02x. cnt=%02x]", address, count);
    return false;
}

bool ChipIF::readRegisters(int32_t target, int32_t address, uint8_t* data, int32_t count)
{
    if (!connected)
        return false;
    if (port->read(target, address, data, count))
        return true;
    requestFailed(*this, "Unable to Read register [addr=%02x. cnt=%02x]", address, count);
    return false;
}

bool ChipIF::writeRegister16(int32_t target, int32_t address, uint16_t v)
{
    const uint8_t bytes[2] = {static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v & 0xFF)};
    return writeRegisters(target, address, bytes, 2);
}

// Both window walks: every maximal run of consecutive window addresses that qualify goes to
// transfer(first, count), in address order, until transfer reports that the walk must stop.
template <typename Qualifies, typename Transfer> void ChipIF::walkRuns(Qualifies qualifies, Transfer transfer)
{
    if (!chip)
        return;
    const int first = chip->getFirstAddress();
    const int end = first + chip->getAddressCount();
    int runStart = -1;
    // The sentinel step at end closes a run that reaches the window's last address.
    for (int a = first; a <= end; ++a) {
        if (a < end && qualifies(a)) {
            if (runStart < 0)
                runStart = a;
        } else if (runStart >= 0) {
            if (!transfer(runStart, a - runStart))
                return;
            runStart = -1;
        }
    }
}

bool ChipIF::flush(bool full)
{
    bool result = false;
    walkRuns([this](int a) { return pending[a] != 0; },
             [&](int start, int count) {
                 if (connected) {
                     result = writeRegisters(0, start, &value[start], count);
                     if (!result)
                         return false; // its box has been shown; a failed run is not announced
                 }
                 notifyWritten(start, count);
                 return true;
             });
    notifyAll(full);
    markSynced();
    return result;
}

bool ChipIF::readAll(bool full)
{
    bool result = false;
    walkRuns([this](int a) { return chip->findRegisterDef(a) != nullptr; },
             [&](int start, int count) {
                 if (!connected)
                     return true;
                 result = readRegisters(0, start, &value[start], count);
                 return result;
             });
    // Observers still see what differs from the previous synchronised state.
    notifyAll(full);
    markSynced();
    return result;
}
