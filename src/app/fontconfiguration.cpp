#include "app/fontconfiguration.h"

#include <QtGlobal>

#include <fontconfig/fontconfig.h>

FcConfig *readFontConfiguration()
{
    FcConfig *config = FcConfigCreate();
    if (!config)
        return nullptr;
    bool bCacheDirs = false;
    // Quietly: where there is no configuration file, the library's own start says so.
    if (FcConfigParseAndLoad(config, nullptr, FcFalse)) {
        FcStrList *dirs = FcConfigGetCacheDirs(config);
        bCacheDirs = dirs && FcStrListNext(dirs);
        if (dirs)
            FcStrListDone(dirs);
    }
    if (!bCacheDirs || !FcConfigBuildFonts(config)) {
        FcConfigDestroy(config);
        return nullptr;
    }
    return config;
}

void configureFonts()
{
    if (FcConfig *config = qEnvironmentVariableIsSet("FC_DEBUG") ? nullptr : readFontConfiguration()) {
        const bool bCurrent = FcConfigSetCurrent(config);
        FcConfigDestroy(config);   // made current, the library keeps its own reference
        if (bCurrent)
            return;
    }
    FcInit();
}
