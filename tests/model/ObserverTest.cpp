#include "model/ChipIF.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

namespace {

struct Recorder final : ChipIF::ObserverEx {
    std::string name;
    std::vector<std::string>* log;
    std::function<void()> onChange;
    std::atomic<int> portEvents{0};
    std::atomic<bool> removed{false};
    std::atomic<bool> calledAfterRemoval{false};

    Recorder(std::string n, std::vector<std::string>* l) : name(std::move(n)), log(l) {}
    void onRegistersChanged(bool full) override
    {
        log->push_back(name + (full ? "+" : "-"));
        if (onChange)
            onChange();
    }
    void onRegistersWritten(int32_t first, int32_t count) override
    {
        log->push_back(name + ":" + std::to_string(first) + "/" + std::to_string(count));
    }
    void onPortEvent() override
    {
        if (removed)
            calledAfterRemoval = true;
        ++portEvents;
    }
};

using Log = std::vector<std::string>;

TEST(Observers, ToldInRegistrationOrderDuplicatesIncluded)
{
    ChipIF chip;
    Log log;
    Recorder a("a", &log), b("b", &log);
    chip.addObserver(&a);
    chip.addObserver(&b);
    chip.addObserver(&a);
    chip.notifyAll(true);
    chip.notifyWritten(16, 2);
    EXPECT_EQ(log, (Log{"a+", "b+", "a+", "a:16/2", "b:16/2", "a:16/2"}));
    log.clear();
    chip.removeObserver(&a); // every occurrence
    chip.notifyAll(false);
    EXPECT_EQ(log, (Log{"b-"}));
}

TEST(Observers, NestedWalkFinishesEachObserverBeforeTheNext)
{
    ChipIF chip;
    Log log;
    Recorder a("a", &log), b("b", &log), c("c", &log);
    chip.addObserver(&a);
    chip.addObserver(&b);
    chip.addObserver(&c);
    bool nested = false;
    a.onChange = [&] {
        if (!nested) {
            nested = true;
            chip.notifyWritten(1, 1);
        }
    };
    chip.notifyAll(true);
    EXPECT_EQ(log, (Log{"a+", "a:1/1", "b:1/1", "c:1/1", "b+", "c+"}));
}

TEST(Observers, RemovalAndAdditionDuringNestedWalks)
{
    ChipIF chip;
    Log log;
    Recorder a("a", &log), b("b", &log), c("c", &log), d("d", &log);
    chip.addObserver(&a);
    chip.addObserver(&b);
    chip.addObserver(&c);
    // a, inside a nested walk, removes c (not yet called by either walk) and adds d.
    bool once = false;
    a.onChange = [&] {
        if (once)
            return;
        once = true;
        chip.notifyAll(false);
        chip.removeObserver(&c);
        chip.addObserver(&d);
    };
    chip.notifyAll(true);
    // The outer walk skips c and does not reach d, which came after it started.
    EXPECT_EQ(log, (Log{"a+", "a-", "b-", "c-", "b+"}));
    log.clear();
    chip.notifyAll(true);
    EXPECT_EQ(log, (Log{"a+", "b+", "d+"}));
    // An observer that removes itself mid-walk is not called again in that walk.
    log.clear();
    b.onChange = [&] { chip.removeObserver(&b); };
    chip.notifyAll(true);
    chip.notifyAll(false);
    EXPECT_EQ(log, (Log{"a+", "b+", "d+", "a-", "d-"}));
}

// Port events arrive on the worker thread while the GUI thread adds and removes observers:
// a removed observer is never called once its removal has returned.
TEST(Observers, WorkerThreadWalkRacesAdditionsAndRemovals)
{
    ChipIF chip;
    Log unused;
    Recorder steady("steady", &unused);
    chip.addObserver(&steady);
    std::atomic<bool> stop{false};
    std::thread worker([&] {
        while (!stop)
            chip.notify();
    });
    // The additions and removals below must race a walk that is already running.
    while (steady.portEvents.load() == 0)
        std::this_thread::yield();
    for (int i = 0; i < 2000; ++i) {
        auto* transient = new Recorder("t", &unused);
        chip.addObserver(transient);
        chip.addObserver(transient);
        std::this_thread::yield();
        chip.removeObserver(transient);
        transient->removed = true;
        std::this_thread::yield();
        EXPECT_FALSE(transient->calledAfterRemoval);
        delete transient; // safe at once
    }
    stop = true;
    worker.join();
    EXPECT_GT(steady.portEvents.load(), 0);
}

} // namespace
