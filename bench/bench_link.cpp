// bench_link: the board link's throughput against the simulated board, answering at once and
// paced at 115200 baud 8N1, and what an idle port costs. Prints figures; fails nothing.

#include "SimBoard.h"
#include "link/QuenletImp.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <string>
#include <sys/eventfd.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// 1000 single-register writes and 100 reads of a 246-register run each.
constexpr int kWrites = 1000;
constexpr int kReads = 100;
constexpr int kRun = 246;

// Bytes on the line for one request, both directions, which follow one another:
// the request, the board's acknowledgement and reply, and the library's acknowledgement.
constexpr int kWriteWireBytes = 9 + 2 + 7 + 2;           // I2C write of one register
// 10 + 2 + (246 + 9) + 2 gives 269 bytes for one read request, against 20 for a write.
constexpr int kReadWireBytes = 10 + 2 + (kRun + 9) + 2;  // I2C read of 246 registers

struct Figures {
    double seconds = 0;
    int requests = 0;
    int failures = 0;
};

double wireMicros(int bytes)
{
    // Turns a byte count into line time from the simulated board's per-byte pacing.
    return bytes * sim::SimBoard::kByteNanos / 1000.0;
}

Figures writes(QuenletImp& port)
{
    Figures f;
    const auto start = Clock::now();
    for (int i = 0; i < kWrites; ++i) {
        // Values wrap at 256, and the register address cycles through 0 to 245.
        const uint8_t value = static_cast<uint8_t>(i);
        if (!port.write(0, i % kRun, &value, 1))
            ++f.failures;
    }
    // A failed write is counted but still timed, so the rate covers every request.
    f.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    f.requests = kWrites;
    return f;
}

Figures reads(QuenletImp& port)
{
    Figures f;
    uint8_t values[kRun];
    const auto start = Clock::now();
    for (int i = 0; i < kReads; ++i)
        if (!port.read(0, 0x00, values, kRun))
            ++f.failures;
    f.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    f.requests = kReads;
    return f;
}

// The floors this machine sets, whatever the library does: one byte there and back through a
// pseudo-terminal, and a wake-up there and back between two threads.
struct Floors {
    double ptyMicros = 0;
    double handOverMicros = 0;
};

template <typename Ping>
double roundTripMicros(int fdA, int fdB, int times, Ping ping)
{
    // The echo thread answers each ping on fdB while the calling thread pings on fdA. The total is
    // divided by the count, so the result is one round trip.
    std::thread echo([&] {
        for (int i = 0; i < times; ++i)
            ping(fdB, true);
    });
    const auto start = Clock::now();
    for (int i = 0; i < times; ++i)
        ping(fdA, false);
    const double micros = std::chrono::duration<double, std::micro>(Clock::now() - start).count() / times;
    echo.join();
    return micros;
}

Floors measureFloors()
{
    Floors f;
    constexpr int kTimes = 2000;
    // The pseudo-terminal is put in raw mode, so the byte is passed through at once without echo
    // or line buffering.
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0) {
        termios tio;
        tcgetattr(master, &tio);
        cfmakeraw(&tio);
        tcsetattr(master, TCSANOW, &tio);
        const int slave = open(ptsname(master), O_RDWR | O_NOCTTY);
        if (slave >= 0) {
            // The slave side pings and the master side echoes. The poll's one-second timeout caps
            // the wait for each byte.
            f.ptyMicros = roundTripMicros(slave, master, kTimes, [](int fd, bool answer) {
                char c = 'x';
                if (!answer && write(fd, &c, 1) != 1)
                    return;
                pollfd p{fd, POLLIN, 0};
                poll(&p, 1, 1000);
                if (read(fd, &c, 1) == 1 && answer && write(fd, &c, 1) != 1)
                    return;
            });
            close(slave);
        }
    }
    if (master >= 0)
        close(master);
    // One eventfd carries pings and the other carries replies. Whichever fd it is given, the
    // lambda waits on the opposite one and reads from it, which also resets its counter.
    const int there = eventfd(0, EFD_NONBLOCK);
    const int back = eventfd(0, EFD_NONBLOCK);
    f.handOverMicros = roundTripMicros(there, back, kTimes, [there, back](int fd, bool answer) {
        uint64_t v = 1;
        if (!answer && write(there, &v, sizeof v) < 0)
            return;
        pollfd p{fd == there ? back : there, POLLIN, 0};
        poll(&p, 1, 1000);
        if (read(p.fd, &v, sizeof v) > 0 && answer && write(back, &v, sizeof v) < 0)
            return;
    });
    close(there);
    close(back);
    return f;
}

void report(const char* what, const Figures& f, int wireBytes, bool paced, const Floors& floors)
{
    // For example, 1000 requests in 0.5 s give 500 µs per request and 2000 requests per second.
    const double perRequest = f.seconds * 1e6 / f.requests;
    const double wire = wireMicros(wireBytes);
    std::printf("  %-32s %7.0f requests/s %9.1f us/request", what, f.requests / f.seconds, perRequest);
    if (paced) {
        // On the critical path: the library's acknowledgement to the board and the board's reply,
        // one pseudo-terminal round trip that a real line would not add.
        const double beyond = perRequest - wire - floors.ptyMicros;
        std::printf("\n      wire %.1f us, overhead %.1f us, paced/wire-limit %.3f;"
                    " less one pty round trip: overhead %.1f us, ratio %.3f",
                    wire, perRequest - wire, wire / perRequest, beyond, wire / (wire + std::max(beyond, 0.0)));
    } else {
        // An unpaced board adds no line time, so the whole per-request time counts as overhead.
        std::printf("\n      overhead %.1f us (the line takes no time); beyond one pty round trip and one"
                    " thread hand-over: %.1f us",
                    perRequest, perRequest - floors.ptyMicros - floors.handOverMicros);
    }
    if (f.failures)
        std::printf("  %d FAILED", f.failures);
    std::printf("\n");
}

// Context switches of every thread of this process but the calling one.
long otherThreadSwitches()
{
    long total = 0;
    const std::string self = std::to_string(gettid());
    if (DIR* d = opendir("/proc/self/task")) {
        while (const dirent* e = readdir(d)) {
            const std::string tid = e->d_name;
            if (tid == "." || tid == ".." || tid == self)
                continue;
            std::ifstream status("/proc/self/task/" + tid + "/status");
            for (std::string line; std::getline(status, line);)
                if (line.find("ctxt_switches:") != std::string::npos)
                    total += std::atol(line.substr(line.find(':') + 1).c_str());
        }
        closedir(d);
    }
    return total;
}

} // namespace

int main()
{
    // mkdtemp replaces the XXXXXX in place, so pattern then holds the created directory's name.
    std::string pattern = (std::filesystem::temp_directory_path() / "bench-link-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        std::printf("bench_link: no temporary directory\n");
        return 0;
    }
    const std::string dir = pattern;
    // The environment variable is set before the board and port exist, making the temporary
    // directory a place where port devices appear.
    setenv("QUENLET_PORT_DIR", dir.c_str(), 1);
    {
        sim::SimBoard board(dir, 1);
        QuenletImp port;
        port.start();
        TargetConfig records[8] = {};
        records[0] = {0, 1, 0x46};
        if (!board.ok() || !port.open(1, nullptr) || !port.setTargetConfig(records)) {
            std::printf("bench_link: the simulated board did not answer\n");
        } else {
            const Floors floors = measureFloors();
            std::printf("bench_link: this machine: pty round trip %.1f us, thread hand-over round trip %.1f us\n",
                        floors.ptyMicros, floors.handOverMicros);
            std::printf("bench_link: board answering at once\n");
            // This pass warms up the link, and its figures are discarded.
            writes(port);  // warm-up
            report("write 1000 registers, one each:", writes(port), kWriteWireBytes, false, floors);
            report("read 246 registers, 100 times:", reads(port), kReadWireBytes, false, floors);

            board.setPaced(true);
            std::printf("bench_link: board paced at 115200 baud 8N1 (%.2f us a byte)\n", wireMicros(1));
            report("write 1000 registers, one each:", writes(port), kWriteWireBytes, true, floors);
            report("read 246 registers, 100 times:", reads(port), kReadWireBytes, true, floors);

            // The idle cost is measured over one second as the change in worker cycles and in
            // other threads' context switches. Both are sampled before and after the sleep.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            const uint64_t cycles = port.workerCycles();
            const long switches = otherThreadSwitches();
            std::this_thread::sleep_for(std::chrono::seconds(1));
            std::printf("bench_link: open port idle for 1 s: %llu worker loop cycles, %ld context switches of "
                        "the worker and board threads\n",
                        static_cast<unsigned long long>(port.workerCycles() - cycles), otherThreadSwitches() - switches);
        }
    }
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
    return 0;
}
