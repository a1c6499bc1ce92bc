/*
 * Sums bytes modulo 65536; 0xFFFF plus 0x02, for example, wraps to 0x0001.
 */
#include "link/Frame.h"

namespace frame {

uint16_t checksum16(const uint8_t* bytes, int count)
{
    uint16_t sum = 0;
    for (int i = 0; i < count; ++i)
        sum = static_cast<uint16_t>(sum + bytes[i]);
    return sum;
}

} // namespace frame
