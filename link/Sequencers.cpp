/*
 * Builds the request frames a port object sends to the board and decides, for each reply,
 * acknowledgement or timer expiry, whether a request still runs, has succeeded or has failed. Each
 * request class fills the shared frame buffer in its constructor through beginFrame, append and
 * endFrame, so the finished bytes exist before the worker attaches a Link and calls transmit. The
 * base class supplies sending, resending after a refusal and failure on timeout. Each subclass
 * reads its own reply type in onFrame, and the read requests leave their values in out and
 * outCount.
 */
#include "link/Sequencers.h"

#include <algorithm>

namespace {

bool hasBus(int32_t ifType)
{
    // A plain range test, so every value from kI2cStd up to kCcb counts as a bus. Only these get a
    // finished frame, and a read reply naming any other bus fails.
    return ifType >= frame::kI2cStd && ifType <= frame::kCcb;
}

uint8_t lowByte(int32_t value)
{
    // Keeps the low eight bits only: a register of 0x1FF becomes 0xFF.
    return static_cast<uint8_t>(value & 0xFF);
}

} // namespace

int32_t QuenletImp::Sequencer::transmit()
{
    // The timer is armed before the write, so the request's time is counted from just before
    // sending.
    link->armTimer(kRequestTimeoutMs);
    return link->writeFrame(frame, length) ? kRunning : kFailed;
}

void QuenletImp::Sequencer::beginFrame(uint8_t command, uint8_t target, uint8_t bus)
{
    length = 0;
    append(frame::kStart);
    append(0x00);  // the length's place
    // The command goes in the high nibble and the target in the low one: command 2 with target 5
    // gives 0x25, and target 0x1A keeps only 0xA.
    append(static_cast<uint8_t>((command << 4) | (target & 0x0F)));
    append(bus);
}

void QuenletImp::Sequencer::append(uint8_t byte)
{
    // Bytes past the capacity are dropped, so an oversized request gives a cut-off frame rather
    // than a write past the buffer.
    if (length < frame::kCapacity)
        frame[length++] = byte;
}

void QuenletImp::Sequencer::endFrame()
{
    // The length counts every byte after the start and length bytes, before the checksum: a frame
    // of 7 bytes stores 5.
    frame[1] = static_cast<uint8_t>(length - 2);
    // The length is patched first because the sum covers it. The sum is appended high byte first.
    const uint16_t sum = frame::checksum16(frame, length);
    append(static_cast<uint8_t>(sum >> 8));
    append(static_cast<uint8_t>(sum & 0xFF));
}

int32_t QuenletImp::Sequencer::onAck(uint8_t code)
{
    if (code != frame::kAckRefused)
        return kRunning;
    // A refusal resends the same frame without rearming the timer.
    return link->writeFrame(frame, length) ? kRunning : kFailed;
}

int32_t QuenletImp::Sequencer::onTimeout()
{
    return kFailed;
}

// --- write registers ---

QuenletImp::Seq_Write::Seq_Write(const TargetConfig& config, int32_t target, int32_t reg, const uint8_t* data,
                                 int32_t n)
{
    // A negative count sends no data bytes.
    n = std::clamp(n, 0, frame::kMaxRun);
    beginFrame(frame::kWrite, lowByte(target), lowByte(config.ifType));
    const uint8_t r = lowByte(reg);
    switch (config.ifType) {
    case frame::kI2cStd:
    case frame::kI2cFast:
        append(config.address);
        append(r);
        for (int i = 0; i < n; ++i)
            append(data[i]);
        break;
    case frame::kSpi:
        append(r);
        // SPI frames carry the first and last register of the run: reg 0x10 with n 3 gives 0x10
        // and 0x12.
        append(lowByte(reg + n - 1));
        append(0x00);
        for (int i = 0; i < n; ++i)
            append(data[i]);
        break;
    case frame::kCcb:
        append(r);
        append(0x00);
        // CCB frames always carry exactly two data bytes, padded with zero; any bytes past the
        // second are not sent.
        append(n > 0 ? data[0] : 0x00);
        append(n > 1 ? data[1] : 0x00);
        break;
    default:
        break;
    }
    if (hasBus(config.ifType))
        endFrame();
}

int32_t QuenletImp::Seq_Write::onFrame(uint8_t type, uint8_t, uint8_t, const uint8_t* body, int bodyLength)
{
    if (type != frame::kWriteReply)
        return kRunning;
    // A zero status byte is success; an empty body is failure.
    return bodyLength >= 1 && body[0] == 0 ? kSucceeded : kFailed;
}

// --- read registers ---

QuenletImp::Seq_Read::Seq_Read(const TargetConfig& config, int32_t target, int32_t reg, int32_t n)
    : count(std::clamp(n, 1, frame::kMaxRun))
{
    // Set before any reply, so a short reply still hands back count bytes, with the missing ones
    // left at zero.
    outCount = count;
    beginFrame(frame::kRead, lowByte(target), lowByte(config.ifType));
    const uint8_t r = lowByte(reg);
    const uint8_t nByte = lowByte(count);
    switch (config.ifType) {
    case frame::kI2cStd:
    case frame::kI2cFast:
        append(config.address);
        append(r);
        append(nByte);
        append(0x00);
        break;
    case frame::kSpi:
        append(r);
        append(lowByte(reg + count - 1));
        append(nByte);
        append(0x00);
        for (int i = 0; i < count; ++i)
            append(0x00);  // clocks the registers out
        break;
    case frame::kCcb:
        append(r);
        append(0x00);
        append(nByte);
        break;
    default:
        break;
    }
    if (hasBus(config.ifType))
        endFrame();
}

int32_t QuenletImp::Seq_Read::onFrame(uint8_t type, uint8_t, uint8_t bus, const uint8_t* body, int bodyLength)
{
    if (type != frame::kReadReply)
        return kRunning;
    if (!hasBus(bus) || bodyLength < 1)
        return kFailed;
    // Status, two bytes not read, then the values; a short reply copies what it holds.
    const int values = std::min(std::max(bodyLength - 3, 0), count);
    // With count 4, a body of 5 bytes copies 2 values and a body of 2 bytes copies none.
    std::copy(body + 3, body + 3 + values, out);
    // The values are copied even when the status reports failure.
    return body[0] == 0 ? kSucceeded : kFailed;
}

// --- write one target's configuration ---

QuenletImp::Seq_WriteTgtCfg::Seq_WriteTgtCfg(int32_t target, uint8_t config)
{
    beginFrame(frame::kWriteTargetConfig, lowByte(target), 0x00);
    append(config);
    endFrame();
}

int32_t QuenletImp::Seq_WriteTgtCfg::onFrame(uint8_t, uint8_t, uint8_t, const uint8_t*, int)
{
    // Replies are ignored; only the acknowledgement decides.
    return kRunning;
}

int32_t QuenletImp::Seq_WriteTgtCfg::onAck(uint8_t code)
{
    // Any code other than OK or a refusal keeps the request running until the timer fails it.
    return code == frame::kAckOk ? kSucceeded : Sequencer::onAck(code);
}

// --- read one target's configuration ---

QuenletImp::Seq_ReadTgtCfg::Seq_ReadTgtCfg(int32_t target)
{
    beginFrame(frame::kReadTargetConfig, lowByte(target), 0x00);
    append(0x00);
    endFrame();
}

int32_t QuenletImp::Seq_ReadTgtCfg::onFrame(uint8_t type, uint8_t, uint8_t, const uint8_t* body, int bodyLength)
{
    if (type != frame::kTargetConfigReply)
        return kRunning;
    if (bodyLength < 1)
        return kFailed;
    out[0] = body[0];
    outCount = 1;
    return kSucceeded;
}

// --- reset ---

QuenletImp::Seq_Reset::Seq_Reset()
{
    beginFrame(frame::kReset, frame::kResetTarget, 0x00);
    append(0xFF);
    endFrame();
}

int32_t QuenletImp::Seq_Reset::onFrame(uint8_t type, uint8_t, uint8_t, const uint8_t*, int)
{
    // Any reset reply succeeds, whatever its body; openPort relies on this as its probe of each
    // port.
    return type == frame::kResetReply ? kSucceeded : kRunning;
}
