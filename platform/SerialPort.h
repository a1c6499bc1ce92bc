#pragma once

#include "platform/Wait.h"

#include <cstdint>

namespace platform {

// An open serial device, raw 115200 baud 8N1, non-blocking, held exclusively.
struct SerialPort {
    int fd = -1;
    bool isOpen() const { return fd >= 0; }
};

struct SerialResult {
    enum class Status { Ok, NothingYet, Gone };
    Status status = Status::Ok;
    int count = 0;  // bytes moved
    int error = 0;  // errno of a failure
};

// Opens the device at path and applies the line settings; a port that is absent, in use,
// or not a terminal whose settings can be applied gives a closed port and the error.
SerialPort openSerialPort(const char* path, int* error);
void closeSerialPort(SerialPort& port);

// Reads what has arrived, up to capacity bytes. NothingYet when no byte is there;
// Gone when the device has vanished or hung up.
SerialResult readSerial(const SerialPort& port, uint8_t* buffer, int capacity);

// Writes all count bytes, waiting while the driver's queue is full, but for no longer than
// stallLimitMs in all; a device that has gone or cannot take the bytes in time gives Gone.
SerialResult writeSerial(const SerialPort& port, const uint8_t* bytes, int count, int stallLimitMs);

// Ready when input has arrived or the device has hung up (a read then tells which).
Waitable waitable(const SerialPort& port);

} // namespace platform
