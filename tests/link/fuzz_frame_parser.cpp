// Arbitrary bytes into the receive parser, in arbitrary pieces, with a request active. The
// first byte picks the request; each piece is preceded by its length.

#include "link/Sequencers.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>

namespace {

using Imp = QuenletImp;

struct NullLink final : Imp::Link {
    void armTimer(int) override {}
    bool writeFrame(const uint8_t*, int) override { return !refuse; }
    void notifyObserver() override {}
    bool refuse = false;
};

std::unique_ptr<Imp::Sequencer> pick(uint8_t choice)
{
    const TargetConfig config{0, choice % 6, 0x46};
    const uint8_t value = 0x5A;
    switch ((choice >> 3) % 5) {
    case 0: return std::make_unique<Imp::Seq_Write>(config, 0, 0x10, &value, 1);
    case 1: return std::make_unique<Imp::Seq_Read>(config, 0, 0x00, 1 + choice % frame::kMaxRun);
    case 2: return std::make_unique<Imp::Seq_WriteTgtCfg>(6, 0x04);
    case 3: return std::make_unique<Imp::Seq_ReadTgtCfg>(6);
    default: return std::make_unique<Imp::Seq_Reset>();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    NullLink link;
    link.refuse = data[0] & 0x80;
    std::unique_ptr<Imp::Sequencer> active = pick(data[0]);
    active->attach(&link);
    uint8_t buffer[frame::kCapacity];
    int count = 0;
    size_t pos = 1;
    while (pos < size) {
        const size_t piece = data[pos++];
        const size_t n = std::min({piece, size - pos, static_cast<size_t>(frame::kCapacity - count)});
        std::memcpy(buffer + count, data + pos, n);
        count += static_cast<int>(n);
        pos += n;
        const int32_t decision = Imp::parseInput(link, active.get(), buffer, count);
        // The pass consumes every complete frame, so the buffer always has room for more.
        if (count < 0 || count >= frame::kCapacity || decision < 0 || decision > 2)
            __builtin_trap();
        if (decision != Imp::kRunning)
            active = pick(static_cast<uint8_t>(data[0] + pos));
        if (active)
            active->attach(&link);
    }
    return 0;
}
