// Test set-up shared by the editor's window tests: a throw-away home and
// settings store, a catalog URL that fails at once, and the built field catalog.
#pragma once

#include "app/appstate.h"
#include "app/startup.h"
#include "catalog/fieldcatalog.h"

#include <QDir>
#include <QSettings>
#include <QSqlDatabase>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class EditorEnvironment
{
public:
    // Call from initTestCase(), before anything reads the settings or the home directory.
    bool setUp()
    {
        if (!home.isValid())
            return false;
        QStandardPaths::setTestModeEnabled(true);
        qputenv("HOME", home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
        // Port 9 on the loopback refuses at once: the start-up download fails quietly.
        qputenv("KXDESIGNER_CATALOG_URL", "http://127.0.0.1:9/Portals/0/Downloads/Kxstrings.sqlite");
        setApplicationIdentity();
        appSettings = new QSettings(home.path() + "/settings.ini", QSettings::IniFormat);
        return prepareEditor();
    }

    void resetSettings()
    {
        appSettings->clear();
        appSettings->sync();
        targetModelId = 1;
        languageId = 1;
        fieldCatalog.LoadCatalog(&catalogDatabase);
    }

    QString path(const QString &name) const { return home.path() + QLatin1Char('/') + name; }

    QTemporaryDir home;
};
