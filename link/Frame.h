#pragma once

// The board's serial frames: 1E, L, type<<4 | target, bus byte, body (L-2 bytes), sum high, sum low.

#include <cstdint>

namespace frame {

constexpr uint8_t kStart = 0x1E;
constexpr uint8_t kAck = 0x1F;      // followed by one code byte
constexpr uint8_t kAckOk = 0x00;
constexpr uint8_t kAckRefused = 0x01;

constexpr int kCapacity = 256;      // frame buffer and receive buffer alike
constexpr int kHeader = 4;          // start, length, type/target, bus byte
constexpr int kOverhead = 4;        // start, length and the two sum bytes around L
constexpr int kMaxLength = kCapacity - kOverhead;  // 252: longer frames never fit the buffer
// The largest request, an SPI read, takes n + 10 bytes, so a run covers at most 246 registers.
constexpr int kMaxRun = kCapacity - 10;

constexpr int kTargets = 8;
constexpr uint8_t kResetTarget = 15;

enum Type : uint8_t {
    kWrite = 0,
    kRead = 1,
    kWriteReply = 2,
    kReadReply = 3,
    kNotification = 4,
    kWriteTargetConfig = 5,
    kReadTargetConfig = 6,
    kTargetConfigReply = 7,
    kReset = 8,
    kResetReply = 9,
};

enum IfType : int32_t { kNoBus = 0, kI2cStd = 1, kI2cFast = 2, kSpi = 3, kCcb = 4 };

// 16-bit sum of the bytes, modulo 65536.
uint16_t checksum16(const uint8_t* bytes, int count);

} // namespace frame
