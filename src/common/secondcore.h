// Work that the start-up can hand to a second processor core. A new thread
// waits on its creator's core until that one pauses (measured: up to 1.5 ms
// at start-up); sent to another core, it starts at once.
#pragma once

#include <functional>
#include <thread>

// Runs the work on a thread kept off the calling thread's core; an empty
// thread (nothing run) where the process may use a single core only, or no
// thread can be made: there it would only take turns with its creator.
std::thread runOnAnotherCore(std::function<void()> work);

// Waits for the thread to end. While the caller waits, the thread may use
// the caller's core too, should another program be keeping its own busy.
void joinFromAnyCore(std::thread &thread);
