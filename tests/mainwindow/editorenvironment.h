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
#include <QTranslator>
#include <QtTest>

// A text of the program in German, read from the embedded translation itself
// (not through the translators the program has installed); empty when the
// translators have not done it yet.
inline QString germanText(const char *context, const char *source)
{
    static QTranslator german;
    static const bool bLoaded = german.load(QStringLiteral(":/translations/kxdesigner_de_DE"));
    return bLoaded ? german.translate(context, source) : QString();
}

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
        if (!prepareEditor())
            return false;
        // The tests work on the catalog connection directly: it is made now,
        // not at the first paint as in the program.
        fieldCatalog.RunDeferredLoad();
        return catalogDatabase.isValid();
    }

    void resetSettings()
    {
        appSettings->clear();
        appSettings->sync();
        targetModelId = 1;
        languageId = 1;
        // A language chosen in an earlier test goes with it.
        switchTranslations(languageId, QCoreApplication::applicationDirPath());
        fieldCatalog.LoadCatalog(&catalogDatabase);
    }

    QString path(const QString &name) const { return home.path() + QLatin1Char('/') + name; }

    QTemporaryDir home;
};

#include "app/usermessage.h"
#include "document/kxelement.h"
#include "editing/layoutdocument.h"
#include "mainwindow/mainwindow.h"

// Watches every message box and answers from a queue (the box's default
// button, else OK, once the queue is empty).
class MessageRecorder
{
public:
    MessageRecorder()
    {
        setUserMessageObserver([this](const UserMessage &message) {
            seen.append(message);
            if (!answers.isEmpty())
                return answers.takeFirst();
            return message.defaultButton != QMessageBox::NoButton ? message.defaultButton : QMessageBox::Ok;
        });
    }
    ~MessageRecorder() { setUserMessageObserver({}); }
    MessageRecorder(const MessageRecorder &) = delete;
    MessageRecorder &operator=(const MessageRecorder &) = delete;

    QStringList texts() const
    {
        QStringList list;
        for (const UserMessage &message : seen)
            list.append(message.text);
        return list;
    }

    QList<UserMessage> seen;
    QList<QMessageBox::StandardButton> answers;
};

// A document element of the kind at an instrument position on the pages of the mask.
inline Kxelement *addElement(LayoutDocument &doc, int kind, const QPoint &posi, unsigned screens)
{
    Kxelement *element = doc.elementList.at(doc.NewElement(kind));
    element->SetScreens(screens);
    element->SetPosi(posi);
    doc.RefreshPages(screens);
    return element;
}

// A main window at zoom 2.0 (the screens' height is given through the seam), shown offscreen.
inline MainWindow *newShownWindow()
{
    MainWindow::setScreenHeightsSource([] { return QList<int>{1000}; });
    auto *window = new MainWindow;
    window->show();
    if (!QTest::qWaitForWindowExposed(window)) {
        delete window;
        return nullptr;
    }
    return window;
}
