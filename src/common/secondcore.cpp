#include "common/secondcore.h"

#include <pthread.h>
#include <sched.h>

#include <system_error>

namespace {
bool allowedCores(cpu_set_t *set)
{
    CPU_ZERO(set);
    return sched_getaffinity(0, sizeof *set, set) == 0;
}
}

std::thread runOnAnotherCore(std::function<void()> work)
{
    cpu_set_t others;
    const int here = sched_getcpu();
    if (!allowedCores(&others) || CPU_COUNT(&others) < 2 || here < 0 || !CPU_ISSET(here, &others))
        return std::thread();
    CPU_CLR(here, &others);
    std::thread thread;
    try {
        thread = std::thread(std::move(work));
    } catch (const std::system_error &) {
        return std::thread();
    }
    pthread_setaffinity_np(thread.native_handle(), sizeof others, &others);
    return thread;
}

void joinFromAnyCore(std::thread &thread)
{
    if (!thread.joinable())
        return;
    cpu_set_t all;
    if (allowedCores(&all))
        pthread_setaffinity_np(thread.native_handle(), sizeof all, &all);
    thread.join();
}
