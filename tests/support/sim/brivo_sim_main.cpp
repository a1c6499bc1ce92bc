// brivo-sim: serves one simulated board on a pseudo-terminal linked as COMn, until stopped.

#include "SimBoard.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Written only by onSignal and polled by the main loop; the volatile sig_atomic_t type lets the
// handler's write be seen there.
volatile std::sig_atomic_t stopRequested = 0;

void onSignal(int)
{
    stopRequested = 1;
}

int usage()
{
    std::fprintf(stderr,
                 "usage: brivo-sim [--dir DIR] [--com N] [--paced] [--notify-every MS]\n"
                 "  Links DIR/COMN (default: $QUENLET_PORT_DIR, COM1) to a simulated board and serves\n"
                 "  it until interrupted. Start the program with QUENLET_PORT_DIR=DIR.\n");
    // Exit status 2 marks bad arguments, kept apart from status 1 for a failed link.
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    const char* env = std::getenv("QUENLET_PORT_DIR");
    // An empty variable counts as unset, so --dir is then required.
    std::string dir = env && *env ? env : "";
    int number = 1;
    bool paced = false;
    int notifyMs = 0;
    // An unknown flag, or a value flag given as the last argument, ends in usage().
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--dir" && i + 1 < argc)
            dir = argv[++i];
        else if (a == "--com" && i + 1 < argc)
            number = std::atoi(argv[++i]);
        else if (a == "--paced")
            paced = true;
        else if (a == "--notify-every" && i + 1 < argc)
            notifyMs = std::atoi(argv[++i]);
        else
            return usage();
    }
    // atoi gives 0 for non-numeric text, so a bad --com value is rejected here.
    if (dir.empty() || number < 1)
        return usage();
    // The result is ignored, so an existing directory is fine.
    mkdir(dir.c_str(), 0755);

    sim::SimBoard board(dir, number);
    if (!board.ok()) {
        std::fprintf(stderr, "brivo-sim: cannot link %s/COM%d to a pseudo-terminal: %s\n", dir.c_str(), number,
                     std::strerror(errno));
        return 1;
    }
    board.setPaced(paced);
    board.setLogger([](const std::string& line) {
        std::printf("brivo-sim: %s\n", line.c_str());
        std::fflush(stdout);
    });
    std::printf("brivo-sim: COM%d is %s -> %s%s; QUENLET_PORT_DIR=%s\n", number, board.linkPath().c_str(),
                board.devicePath().c_str(), paced ? " (paced at 115200 baud)" : "", dir.c_str());
    std::fflush(stdout);

    // Zero-initialised, so there are no flags and the signal mask is empty.
    struct sigaction sa {};
    sa.sa_handler = onSignal;
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
    int sinceNotify = 0;
    while (!stopRequested) {
        usleep(50 * 1000);
        sinceNotify += 50;
        // Checks happen only on 50 ms ticks, so the interval rounds up: with 120 ms, sinceNotify
        // reaches 50, 100 and then 150, and a notification goes out every 150 ms.
        if (notifyMs > 0 && sinceNotify >= notifyMs) {
            sinceNotify = 0;
            board.sendNotification();
        }
    }
    std::printf("brivo-sim: stopped, %s removed\n", board.linkPath().c_str());
    return 0;
}
