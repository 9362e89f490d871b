#include "app/fontwarmup.h"

#include <QFontMetrics>
#include <QGuiApplication>

#include <fontconfig/fontconfig.h>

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
    FcInit();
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
    if (!worker.started())
        return;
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
