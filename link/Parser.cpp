#include "link/Sequencers.h"

#include <cstring>

void QuenletImp::sendAck(Link& link, uint8_t code)
{
    const uint8_t pair[2] = {frame::kAck, code};
    link.writeFrame(pair, 2);
}

int32_t QuenletImp::parseInput(Link& link, Sequencer* active, uint8_t* buffer, int& count)
{
    int32_t decision = kRunning;
    auto take = [&decision](int32_t d) {
        if (d != kRunning)
            decision = d;
    };
    int pos = 0;
    while (pos < count) {
        const uint8_t* p = buffer + pos;
        const int left = count - pos;
        if (p[0] == frame::kStart) {
            if (left >= 2 && p[1] > frame::kMaxLength) {
                ++pos;  // can never fit the buffer: not a frame start after all
                continue;
            }
            if (left < frame::kHeader)
                break;
            const int length = p[1];
            if (left < length + frame::kOverhead)
                break;  // the rest of the frame is still on its way
            const uint16_t sent = static_cast<uint16_t>((p[length + 2] << 8) | p[length + 3]);
            if (frame::checksum16(p, length + 2) == sent) {
                sendAck(link, frame::kAckOk);
                // A frame shorter than its type and bus byte carries nothing to hand on.
                if (length >= 2) {
                    const uint8_t type = p[2] >> 4;
                    if (active)
                        take(active->onFrame(type, p[2] & 0x0F, p[3] & 0x07, p + 4, length - 2));
                    if (type == frame::kNotification)
                        link.notifyObserver();
                }
            } else {
                sendAck(link, frame::kAckRefused);
            }
            pos += length + frame::kOverhead;
        } else if (p[0] == frame::kAck) {
            if (left < 2)
                break;
            if (active)
                take(active->onAck(p[1]));
            pos += 2;
        } else {
            ++pos;  // bytes between frames are dropped
        }
    }
    std::memmove(buffer, buffer + pos, static_cast<size_t>(count - pos));
    count -= pos;
    return decision;
}
