// CPU time of this process in milliseconds: what a benchmark's work costs,
// whatever else the shared machine runs at the same time.
#pragma once

#include <ctime>

inline double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}
