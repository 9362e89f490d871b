// Reading the system's font configuration (parsing its files, mapping its
// caches) is the longest single step before a window can show any text, and
// it needs no window. On a second processor core it runs while the first one
// builds the application object (common/secondcore.h).
#pragma once

#include <thread>

class FontConfigurationWarmUp
{
public:
    // Starts the reading on another core; does nothing where there is only one.
    FontConfigurationWarmUp();
    // Waits for it.
    ~FontConfigurationWarmUp();

    // Waits for the reading to end; then the toolkit finds it done. Before the
    // first window: the toolkit would otherwise read the configuration a
    // second time alongside (harmless, only slower).
    void wait();

    FontConfigurationWarmUp(const FontConfigurationWarmUp &) = delete;
    FontConfigurationWarmUp &operator=(const FontConfigurationWarmUp &) = delete;

private:
    std::thread reader;
};
