// Fonts take the better part of a window's first start: reading the system's
// font configuration (parsing its files, mapping its caches), then listing
// the installed fonts and finding the face the application font stands for.
// The first needs no window and the others only the application object, and
// their results are kept for the whole process: on a second processor core
// they run while the first one builds the application object and the window
// (common/secondcore.h).
#pragma once

#include "common/secondcore.h"

#include <condition_variable>
#include <mutex>

class FontWarmUp
{
public:
    // Starts reading the configuration on another core; does nothing where
    // there is only one: the toolkit does it all when it first needs it.
    FontWarmUp();
    // Waits for the work (see finish()).
    ~FontWarmUp();

    // The application object and its style are made: the fonts may now be
    // listed and the application font found.
    void applicationReady();
    // Waits until the configuration has been read. Before the first window:
    // the toolkit would otherwise read it a second time alongside (harmless,
    // only slower).
    void waitForConfiguration();
    // Waits for all the work, and for none not yet begun. While the
    // application object still exists: the fonts are found through it.
    void finish();

    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;

private:
    void work();

    std::mutex lock;
    std::condition_variable changed;
    bool bConfigured = false;
    bool bApplicationReady = false;
    bool bStopped = false;
    SecondCoreThread worker;   // last: it starts when all the rest is made
};
