#include "app/fontwarmup.h"

#include <fontconfig/fontconfig.h>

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

FontConfigurationWarmUp::FontConfigurationWarmUp()
{
    cpu_set_t others;
    const int here = sched_getcpu();
    if (!allowedCores(&others) || CPU_COUNT(&others) < 2 || here < 0 || !CPU_ISSET(here, &others))
        return;
    CPU_CLR(here, &others);
    try {
        reader = std::thread([] { FcInit(); });
    } catch (const std::system_error &) {
        return;   // no thread: the toolkit reads the configuration itself, as it would anyway
    }
    // A new thread waits on its creator's core until that one pauses (measured:
    // up to 1.5 ms here); sent to another core, it starts at once.
    pthread_setaffinity_np(reader.native_handle(), sizeof others, &others);
}

FontConfigurationWarmUp::~FontConfigurationWarmUp()
{
    wait();
}

void FontConfigurationWarmUp::wait()
{
    if (!reader.joinable())
        return;
    // While this core waits, the reading may use it too, should another
    // program be keeping the other core busy.
    cpu_set_t all;
    if (allowedCores(&all))
        pthread_setaffinity_np(reader.native_handle(), sizeof all, &all);
    reader.join();
}
