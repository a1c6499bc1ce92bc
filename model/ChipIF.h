#pragma once

#include "Quenlet.h"
#include "model/ChipDef.h"

#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class wxDynamicLibrary;

// Name of the board-link library file, as shown in "Failed to load %s".
const char* getPortLibraryName();

// The one register model: a shadow of the selected chip's registers with pending and
// synchronised state, the field-name map, the observers, and the only client of the board link.
class ChipIF : public Quenlet::Observer {
public:
    static constexpr int kRegisters = 256;

    struct BitInfo {
        int32_t address;
        int32_t bit; // 0..7, -1 for a filler
    };

    // Observer of the register model; every operation has an empty default.
    class ObserverEx {
    public:
        virtual void onConnected(bool /*connected*/) {}
        virtual void onRegistersChanged(bool /*full*/) {}
        virtual void onRegistersWritten(int32_t /*first*/, int32_t /*count*/) {}
        virtual void onBusyBegin() {}
        virtual void onBusyEnd() {}
        virtual void onProgress(const std::string& /*first*/, const std::string& /*second*/) {}
        // Runs on the board link's worker thread.
        virtual void onPortEvent() {}

    protected:
        ~ObserverEx() = default;
    };

    ChipIF();
    ~ChipIF();
    ChipIF(const ChipIF&) = delete;
    ChipIF& operator=(const ChipIF&) = delete;

    // Chip selection and the table.
    bool selectChip(int index);
    bool selectChipByName(const std::string& name);
    const ChipDef* getChip() const { return chip; }
    std::string getChipName() const;
    int getRegisterCount() const;
    const RegisterDef* getRegisterDef(int index) const;
    const RegisterDef* findRegisterDef(int address) const;
    std::string getBitName(const RegisterDef& row, int bit) const;
    void loadResetValues();
    const std::vector<BitInfo>* findBits(const std::string& name) const;

    // Field access by name.
    int32_t getBits(const std::string& name) const;
    void setBits(const std::string& name, uint32_t value, bool pending);

    // Register access, address 0..255.
    uint8_t getRegister(int address) const { return value[address & 0xFF]; }
    void setRegister(int address, uint8_t v, bool isPending);
    bool isPending(int address) const { return pending[address & 0xFF] != 0; }
    bool isChanged(int address) const { return value[address & 0xFF] != synced[address & 0xFF]; }
    void resetRegisterCache();
    void markSynced();

    // Location texts for tool tips.
    std::string describeBits(const std::string& name) const;
    // An empty second name means none.
    std::string describeBitsPair(const std::string& first, const std::string& second = {}) const;

    // Observers, told in registration order.
    void addObserver(ObserverEx* observer);
    // Once it returns the observer is never called again; it waits for a worker-thread call of
    // that observer to finish, so it must not be called from onPortEvent.
    void removeObserver(ObserverEx* observer);
    void notifyAll(bool full);
    void notifyWritten(int32_t first, int32_t count);
    void notifyBusyBegin();
    void notifyBusyEnd();
    void notifyProgress(const std::string& first, const std::string& second);
    void notify() override;

    // Board link.
    bool loadPort();
    void unloadPort();
    bool connect();
    bool openPort();
    void disconnect();
    bool isConnected() const { return connected; }
    bool hasPort() const { return port != nullptr; }
    int32_t getPortNumber() const { return connected ? portNumber : -1; }
    bool setTargetConfig(const TargetConfig targets[8]);
    bool writeRegisters(int32_t target, int32_t address, const uint8_t* data, int32_t count);
    bool readRegisters(int32_t target, int32_t address, uint8_t* data, int32_t count);
    bool writeRegister16(int32_t target, int32_t address, uint16_t v);
    bool flush(bool full);
    bool readAll(bool full);

    // Scripts and snapshots.
    bool runScript(const std::string& path);
    bool saveSnapshot(const std::string& path);

private:
    template <typename Call> void walkObservers(Call call);
    void notifyConnected(bool ok);
    template <typename Qualifies, typename Transfer> void walkRuns(Qualifies qualifies, Transfer transfer);
    void removeNulledObservers();

    std::unique_ptr<wxDynamicLibrary> module;
    Quenlet* port = nullptr;
    int32_t portNumber = 0;
    bool connected = false;
    const ChipDef* chip = nullptr;
    std::map<std::string, std::vector<BitInfo>> bits;

    // The worker thread walks the list too: the mutex guards the list, never a call.
    // Entries removed during a walk are nulled and swept when no walk is running.
    std::vector<ObserverEx*> observers;
    std::mutex observersLock;
    std::condition_variable observerCallDone;
    int activeWalks = 0;
    ObserverEx* workerCalling = nullptr;

    uint8_t pending[kRegisters];
    uint8_t value[kRegisters];
    uint8_t synced[kRegisters];
};
