#include "app/fontwarmup.h"

#include <QFontMetrics>
#include <QGuiApplication>

#include <fontconfig/fontconfig.h>

FcConfig *readFontConfiguration()
{
    FcConfig *config = FcConfigCreate();
    if (!config)
        return nullptr;
    bool bCacheDirs = false;
    if (FcConfigParseAndLoad(config, nullptr, FcTrue)) {
        FcStrList *dirs = FcConfigGetCacheDirs(config);
        bCacheDirs = dirs && FcStrListNext(dirs);
        if (dirs)
            FcStrListDone(dirs);
    }
    // Without a configuration, or one naming no cache folder, the library's
    // own start knows what to fall back on.
    if (!bCacheDirs || !FcConfigBuildFonts(config)) {
        FcConfigDestroy(config);
        return nullptr;
    }
    return config;
}

namespace {
void configureFonts()
{
    // The library's debugging output is switched on by its own start.
    FcConfig *config = qEnvironmentVariableIsSet("FC_DEBUG") ? nullptr : readFontConfiguration();
    if (config && FcConfigSetCurrent(config))
        FcConfigDestroy(config);   // the library keeps its own reference
    else {
        if (config)
            FcConfigDestroy(config);
        FcInit();
    }
}
}

FontWarmUp::FontWarmUp()
    : worker([this] { work(); })
{
}

FontWarmUp::~FontWarmUp()
{
    finish();
}

void FontWarmUp::work()
{
    configureFonts();
    {
        std::unique_lock<std::mutex> held(lock);
        bConfigured = true;
        changed.notify_all();
        changed.wait(held, [this] { return bApplicationReady || bStopped; });
        if (bStopped)
            return;
    }
    // The toolkit keeps the font list and the faces a family stands for (the
    // application font's is an alias) for all threads. Asked through a font
    // of this thread's own: the face it loads along the way stays with this
    // thread and goes with it, where the application's font object, shared
    // with the windows, would carry it over to theirs.
    const QFont application = QGuiApplication::font();
    QFont font(application.family());
    font.setStyleHint(application.styleHint());
    font.setStyle(application.style());
    QFontMetrics(font).height();
}

void FontWarmUp::applicationReady()
{
    std::lock_guard<std::mutex> held(lock);
    bApplicationReady = true;
    changed.notify_all();
}

void FontWarmUp::waitForConfiguration()
{
    if (!worker.started()) {
        // One core: read here, still without the unused files' descriptions.
        if (!bConfigured)
            configureFonts();
        bConfigured = true;
        return;
    }
    std::unique_lock<std::mutex> held(lock);
    changed.wait(held, [this] { return bConfigured; });
}

void FontWarmUp::finish()
{
    {
        std::lock_guard<std::mutex> held(lock);
        bStopped = true;
        changed.notify_all();
    }
    worker.join();
}
