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

typedef struct _FcConfig FcConfig;

// The system's font configuration as the font library's own start reads it,
// the rules and the fonts, less the descriptions of the configuration files
// the system has but does not use: a third of the files it parses, for a list
// only its fc-conflist tool shows. Null where the library's own start must
// decide (no configuration file, none naming a cache folder).
FcConfig *readFontConfiguration();

class FontWarmUp
{
public:
    // Starts reading the configuration on another core. Where there is only
    // one, the configuration is read when it is waited for, and the toolkit
    // does the rest when it first needs it.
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
