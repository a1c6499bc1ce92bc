/*
 * Binds one registered chip model to a register cache and to the observers that show it. Selecting
 * a chip builds a map from field names to bit positions, which getBits, setBits and describeBits
 * read. value holds the current register values, pending flags registers changed through the set
 * calls, and synced is the copy taken at reset or at markSynced. GUI-side walks and the worker's
 * notify share one observer list under observersLock. A removal nulls an entry rather than erasing
 * it, so a running walk keeps its indices.
 */
#include "model/ChipIF.h"

#include <wx/dynlib.h>

#include <algorithm>

#include <cstdio>
#include <cstdlib>
#include <cstring>

// The bit map stays empty until selectChip runs, so name lookups find nothing before then.
ChipIF::ChipIF() : chip(ChipDef::registryEntry(0))
{
    resetRegisterCache();
}

ChipIF::~ChipIF()
{
    if (port) {
        disconnect();
        unloadPort();
    }
}

bool ChipIF::selectChip(int index)
{
    // A failed selection leaves no model behind, and no field names of the last one.
    chip = nullptr;
    bits.clear();
    const ChipDef* def = ChipDef::registryEntry(index);
    if (!def)
        return false;
    chip = def;
    for (int r = 0; r < def->getRegisterCount(); ++r) {
        const RegisterDef& row = *def->getRegisterDef(r);
        for (int j = 0; j < 8; ++j) {
            const std::string cell = row.getBitName(j);
            if (cell.empty())
                continue; // a bit without a field
            const BitInfo entry{row.address, j};
            // Every cell is filed under its raw text. A cell NAME:n is also filed under its
            // display form and placed at position n of field NAME.
            bits[cell].push_back(entry);
            const auto colon = cell.find(':');
            if (colon == std::string::npos)
                continue;
            bits[def->displayName(cell)].push_back(entry);
            const std::size_t n = std::strtoul(cell.c_str() + colon + 1, nullptr, 10);
            std::vector<BitInfo>& field = bits[cell.substr(0, colon)];
            if (field.size() <= n)
                field.resize(n + 1, BitInfo{0, -1});
            field[n] = entry;
        }
    }
    return true;
}

bool ChipIF::selectChipByName(const std::string& name)
{
    return selectChip(ChipDef::registry.indexOf(name));
}

std::string ChipIF::getChipName() const
{
    return chip ? chip->getName() : "(unselected)";
}

int ChipIF::getRegisterCount() const
{
    return chip ? chip->getRegisterCount() : 0;
}

const RegisterDef* ChipIF::getRegisterDef(int index) const
{
    return chip ? chip->getRegisterDef(index) : nullptr;
}

const RegisterDef* ChipIF::findRegisterDef(int address) const
{
    return chip ? chip->findRegisterDef(address) : nullptr;
}

std::string ChipIF::getBitName(const RegisterDef& row, int bit) const
{
    return chip ? chip->getBitDisplayName(row, bit) : std::string();
}

void ChipIF::loadResetValues()
{
    for (int i = 0; i < getRegisterCount(); ++i) {
        const RegisterDef* row = chip->getRegisterDef(i);
        // Sets value and synced alike and leaves pending as it is.
        value[row->address] = synced[row->address] = row->resetValue;
    }
}

const std::vector<ChipIF::BitInfo>* ChipIF::findBits(const std::string& name) const
{
    const auto it = bits.find(name);
    return it == bits.end() ? nullptr : &it->second;
}

int32_t ChipIF::getBits(const std::string& name) const
{
    const std::vector<BitInfo>* list = findBits(name);
    if (!list)
        return 0;
    uint32_t result = 0;
    // Walks from the highest position down, shifting left, so position 0 lands in bit 0 and
    // fillers give a zero bit. Positions 0 and 1 on bits 4 and 6 of a register holding 0x40 give
    // 2.
    for (auto it = list->rbegin(); it != list->rend(); ++it) {
        result <<= 1;
        if (it->bit >= 0 && (value[it->address & 0xFF] >> it->bit) & 1)
            result |= 1;
    }
    return static_cast<int32_t>(result);
}

void ChipIF::setBits(const std::string& name, uint32_t v, bool isPending)
{
    const std::vector<BitInfo>* list = findBits(name);
    if (!list)
        return;
    // Position i takes bit i of v. A filler uses up a bit of v but changes nothing, and only
    // registers actually touched get their pending flag written.
    for (const BitInfo& b : *list) {
        if (b.bit >= 0) {
            uint8_t& reg = value[b.address & 0xFF];
            const uint8_t mask = static_cast<uint8_t>(1u << b.bit);
            reg = (v & 1) ? (reg | mask) : (reg & ~mask);
            pending[b.address & 0xFF] = isPending;
        }
        v >>= 1;
    }
}

void ChipIF::setRegister(int address, uint8_t v, bool isPending)
{
    value[address & 0xFF] = v;
    pending[address & 0xFF] = isPending;
}

void ChipIF::resetRegisterCache()
{
    std::memset(pending, 0, sizeof pending);
    std::memset(value, 0, sizeof value);
    std::memset(synced, 0, sizeof synced);
    // The caches are cleared first, so registers missing from the table stay zero.
    loadResetValues();
}

void ChipIF::markSynced()
{
    std::memset(pending, 0, sizeof pending);
    // After this, synced equals value and no register is pending.
    std::memcpy(synced, value, sizeof synced);
}

std::string ChipIF::describeBits(const std::string& name) const
{
    std::string text = name + ": ";
    const std::vector<BitInfo>* list = findBits(name);
    if (!list || list->empty())
        return text;
    char buf[64];
    if (list->size() == 1) {
        std::snprintf(buf, sizeof buf, "Register %d bit%d", (*list)[0].address, (*list)[0].bit);
        return text + buf;
    }
    // One group per run of consecutive positions in one register; fillers name no place.
    const char* prefix = "";
    for (std::size_t i = 0; i < list->size();) {
        if ((*list)[i].bit < 0) {
            ++i;
            continue;
        }
        const int address = (*list)[i].address;
        int high = (*list)[i].bit, low = high;
        // A group runs over consecutive entries in one register. Bits 0 and 1 of register 3, then
        // bit 0 of register 4, print "Register 3 bit1-0, Register 4 bit0-0".
        for (; i < list->size() && (*list)[i].bit >= 0 && (*list)[i].address == address; ++i) {
            high = std::max(high, (*list)[i].bit);
            low = std::min(low, (*list)[i].bit);
        }
        std::snprintf(buf, sizeof buf, "%sRegister %d bit%d-%d", prefix, address, high, low);
        text += buf;
        prefix = ", ";
    }
    return text;
}

std::string ChipIF::describeBitsPair(const std::string& first, const std::string& second) const
{
    std::string text = describeBits(first);
    if (!second.empty())
        text += "\n" + describeBits(second);
    return text;
}

void ChipIF::addObserver(ObserverEx* observer)
{
    std::lock_guard<std::mutex> lock(observersLock);
    observers.push_back(observer);
}

void ChipIF::removeObserver(ObserverEx* observer)
{
    std::unique_lock<std::mutex> lock(observersLock);
    // Nulling keeps the indices of walks in progress valid; the entries are erased once no walk
    // runs.
    for (auto& o : observers)
        if (o == observer)
            o = nullptr;
    if (activeWalks == 0)
        removeNulledObservers();
    // After this returns the worker never calls the observer again.
    observerCallDone.wait(lock, [&] { return workerCalling != observer; });
}

void ChipIF::removeNulledObservers()
{
    observers.erase(std::remove(observers.begin(), observers.end(), nullptr), observers.end());
}

// A walk visits the observers registered when it starts that are still registered when
// their turn comes; no lock is held across a call, so handlers may nest walks and
// add or remove observers.
template <typename Call> void ChipIF::walkObservers(Call call)
{
    std::size_t count;
    {
        std::lock_guard<std::mutex> lock(observersLock);
        ++activeWalks;
        // The count is fixed at the start, so observers added during the walk are not visited.
        count = observers.size();
    }
    for (std::size_t i = 0; i < count; ++i) {
        ObserverEx* o;
        {
            std::lock_guard<std::mutex> lock(observersLock);
            // Re-read under the lock, so an observer removed since the walk began is skipped.
            o = observers[i];
        }
        if (o)
            call(o);
    }
    std::lock_guard<std::mutex> lock(observersLock);
    // The last walk to finish erases the nulled entries.
    if (--activeWalks == 0)
        removeNulledObservers();
}

void ChipIF::notifyConnected(bool ok)
{
    walkObservers([ok](ObserverEx* o) { o->onConnected(ok); });
}

void ChipIF::notifyAll(bool full)
{
    walkObservers([full](ObserverEx* o) { o->onRegistersChanged(full); });
}

void ChipIF::notifyWritten(int32_t first, int32_t count)
{
    walkObservers([=](ObserverEx* o) { o->onRegistersWritten(first, count); });
}

void ChipIF::notifyBusyBegin()
{
    walkObservers([](ObserverEx* o) { o->onBusyBegin(); });
}

void ChipIF::notifyBusyEnd()
{
    walkObservers([](ObserverEx* o) { o->onBusyEnd(); });
}

void ChipIF::notifyProgress(const std::string& first, const std::string& second)
{
    walkObservers([&](ObserverEx* o) { o->onProgress(first, second); });
}

// The worker thread's walk: it marks the observer it is calling, so that a removal on the
// GUI thread waits for that call to finish.
void ChipIF::notify()
{
    std::unique_lock<std::mutex> lock(observersLock);
    ++activeWalks;
    const std::size_t count = observers.size();
    for (std::size_t i = 0; i < count; ++i) {
        ObserverEx* o = observers[i];
        if (!o)
            continue;
        workerCalling = o;
        // The lock is released for the call so the handler can take it; workerCalling tells
        // removeObserver which call to wait for.
        lock.unlock();
        o->onPortEvent();
        lock.lock();
        workerCalling = nullptr;
        // Wakes any removeObserver waiting for this call to end.
        observerCallDone.notify_all();
    }
    if (--activeWalks == 0)
        removeNulledObservers();
}
