/*
 * Runs a task on a pthread whose affinity excludes the core the creating thread is on at
 * construction. join widens that affinity again before waiting, and the destructor calls join.
 */
#include "common/secondcore.h"

#include <sched.h>

namespace {
bool allowedCores(cpu_set_t *set)
{
    CPU_ZERO(set);
    return sched_getaffinity(0, sizeof *set, set) == 0;
}
}

SecondCoreThread::SecondCoreThread(std::function<void()> task)
    : work(std::move(task))
{
    cpu_set_t others;
    const int here = sched_getcpu();
    // Starts no thread when the affinity cannot be read, fewer than two cores are allowed, or the
    // current core is not among the allowed ones.
    if (!allowedCores(&others) || CPU_COUNT(&others) < 2 || here < 0 || !CPU_ISSET(here, &others))
        return;
    CPU_CLR(here, &others);
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0)
        return;
    // Set before the thread runs: it never starts on this core.
    if (pthread_attr_setaffinity_np(&attributes, sizeof others, &others) == 0)
        bStarted = pthread_create(&thread, &attributes, &SecondCoreThread::run, this) == 0;
    pthread_attr_destroy(&attributes);
}

SecondCoreThread::~SecondCoreThread()
{
    join();
}

void *SecondCoreThread::run(void *self)
{
    static_cast<SecondCoreThread *>(self)->work();
    return nullptr;
}

void SecondCoreThread::join()
{
    if (!bStarted)
        return;
    // Every allowed core is given back before the join, so the thread may also use the waiting
    // caller's core.
    cpu_set_t all;
    if (allowedCores(&all))
        pthread_setaffinity_np(thread, sizeof all, &all);
    pthread_join(thread, nullptr);
    bStarted = false;
}
