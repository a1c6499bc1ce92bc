#pragma once

// Helpers of the link tests that work on byte arrays: a link that records what requests and
// the parser send, and frames as the board sends them.

#include "PortDir.h"
#include "link/Sequencers.h"

#include <vector>

namespace linktest {

using Bytes = std::vector<uint8_t>;

struct RecordingLink final : QuenletImp::Link {
    void armTimer(int milliseconds) override
    {
        armedMs = milliseconds;
        ++arms;
    }
    bool writeFrame(const uint8_t* bytes, int count) override
    {
        if (refuse)
            return false;
        written.insert(written.end(), bytes, bytes + count);
        return true;
    }
    void notifyObserver() override { ++notifications; }

    Bytes written;
    int armedMs = -1;
    int arms = 0;
    int notifications = 0;
    bool refuse = false;
};

// A frame as the board sends it: start, length, type/target, bus byte, body, sum.
inline Bytes boardFrame(uint8_t type, uint8_t target, uint8_t bus, const Bytes& body)
{
    Bytes f{0x1E, static_cast<uint8_t>(body.size() + 2), static_cast<uint8_t>((type << 4) | target), bus};
    f.insert(f.end(), body.begin(), body.end());
    const uint16_t sum = frame::checksum16(f.data(), static_cast<int>(f.size()));
    f.push_back(static_cast<uint8_t>(sum >> 8));
    f.push_back(static_cast<uint8_t>(sum & 0xFF));
    return f;
}

inline Bytes frameOf(const QuenletImp::Sequencer& s)
{
    return Bytes(s.bytes(), s.bytes() + s.size());
}

inline Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace linktest
