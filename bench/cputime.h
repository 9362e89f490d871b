// CPU time of this process in milliseconds: what a benchmark's work costs,
// whatever else the shared machine runs at the same time.
#pragma once

#include <algorithm>
#include <ctime>
#include <vector>

inline double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The middle value (the upper one of an even count): a run's figure that a few
// rounds spoilt by the machine's other work do not move.
inline double median(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}
