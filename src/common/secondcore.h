// Work that the start-up can hand to a second processor core. A new thread
// is queued on its creator's core and waits there until that one pauses
// (measured: up to 1.5 ms at start-up); made for the other cores, it starts
// at once.
#pragma once

#include <functional>

#include <pthread.h>

class SecondCoreThread
{
public:
    // Runs the work on a thread kept off the calling thread's core. Runs
    // nothing where the caller may use one core only (there it would only
    // take turns with its creator), or no thread can be made.
    explicit SecondCoreThread(std::function<void()> work);
    // Waits for the work (join()).
    ~SecondCoreThread();

    // Whether the work runs, or ran, on a thread of its own.
    bool started() const { return bStarted; }
    // Waits for the work to end. While the caller waits, the thread may use
    // the caller's core too, should another program be keeping its own busy.
    void join();

    SecondCoreThread(const SecondCoreThread &) = delete;
    SecondCoreThread &operator=(const SecondCoreThread &) = delete;

private:
    static void *run(void *self);

    std::function<void()> work;
    pthread_t thread{};
    bool bStarted = false;
};
