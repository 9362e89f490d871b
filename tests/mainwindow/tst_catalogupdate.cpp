#include "app/catalogupdate.h"
#include "editorenvironment.h"

#include "canvas/screenlayout.h"

#include "canvas/kxelementprop.h"

#include <QAction>
#include <QComboBox>
#include <QSqlQuery>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTcpSocket>

// A one-page HTTP server on the loopback address: records each request line and
// answers with the body, or never answers at all.
class LoopbackServer : public QObject
{
public:
    explicit LoopbackServer(const QByteArray &body, bool bStall)
    {
        QObject::connect(&server, &QTcpServer::newConnection, this, [this, body, bStall] {
            QTcpSocket *socket = server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket, body, bStall] {
                const QByteArray request = socket->readAll();
                requests.append(request.left(request.indexOf("\r\n")));
                if (bStall) {
                    held = socket;
                    return;
                }
                socket->write("HTTP/1.0 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: "
                              + QByteArray::number(body.size()) + "\r\n\r\n" + body);
                socket->disconnectFromHost();
            });
        });
    }
    bool listen() { return server.listen(QHostAddress::LocalHost); }
    QByteArray url() const
    {
        return "http://127.0.0.1:" + QByteArray::number(server.serverPort()) + "/Portals/0/Downloads/Kxstrings.sqlite";
    }

    // Answers a held request now (for a server made stalling).
    void answer(const QByteArray &body)
    {
        held->write("HTTP/1.0 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: "
                    + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        held->disconnectFromHost();
    }

    QTcpServer server;
    QList<QByteArray> requests;
    QPointer<QTcpSocket> held;
};

namespace {
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The built catalog written to path and changed by the statements of change.
bool writeChangedCatalog(const QString &path, const QStringList &change)
{
    QFile::remove(path);
    if (!QFile::copy(QStringLiteral(KX_BUILD_DIR "/Kxstrings.sqlite"), path))
        return false;
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    bool changed = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "change");
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            changed = true;
            for (const QString &statement : change)
                changed = changed && query.exec(statement) && query.numRowsAffected() > 0;
            db.close();
        }
    }
    QSqlDatabase::removeDatabase("change");
    return changed;
}

// The built catalog written to path with model 1 cut to its first ten fields.
bool writeShrunkCatalog(const QString &path)
{
    return writeChangedCatalog(path, {"DELETE FROM ModelStrings WHERE ModelId = 1 AND Sequence > 100"});
}

// The number of fields of a catalog model in English, as the editor reads them.
int fieldCount(const QString &path, int model)
{
    int count = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "count");
        db.setDatabaseName(path);
        FieldCatalog catalog;
        if (catalog.LoadCatalog(&db, model, 1) == CatalogLoad::Loaded)
            count = catalog.count();
    }
    QSqlDatabase::removeDatabase("count");
    return count;
}

// The catalog files in the home folder, hidden ones and companions included.
QStringList catalogFilesIn(const QString &folder)
{
    return QDir(folder).entryList({"*Kxstrings*"}, QDir::Files | QDir::Hidden | QDir::System);
}

// The built catalog as the home copy, cut to the first ten fields of model 1, in use.
bool useShrunkHomeCopy(const QString &home)
{
    if (!writeShrunkCatalog(home))
        return false;
    catalogDatabase.setDatabaseName(home);
    fieldCatalog.LoadCatalog(&catalogDatabase);
    return fieldCatalog.count() == 10;
}
}

class TestCatalogUpdate : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void downloadReplacesHomeCopy();
    void firstDownloadIsReadAtOnce();
    void smallerCatalogIsRefused_data();
    void smallerCatalogIsRefused();
    void stallingServerDoesNotBlockWindow();
    void downloadWaitsForTheWindowOnScreen();
    void openPropertiesDialogKeepsItsChoices();
    void accessMessageStandsInFrontOfTheWindow();

private:
    EditorEnvironment env;
};

void TestCatalogUpdate::initTestCase()
{
    QVERIFY(env.setUp());
}

void TestCatalogUpdate::downloadReplacesHomeCopy()
{
    QFile built(QStringLiteral(KX_BUILD_DIR "/Kxstrings.sqlite"));
    QVERIFY(built.open(QIODevice::ReadOnly));
    const QByteArray catalog = built.readAll();
    LoopbackServer server(catalog, false);
    QVERIFY(server.listen());
    qputenv("KXDESIGNER_CATALOG_URL", server.url());

    // An older home copy with only the first ten fields of model 1 is the one in use.
    const QString home = env.path(QStringLiteral("Kxstrings.sqlite"));
    QVERIFY(writeShrunkCatalog(home));
    const QString startupCatalog = catalogDatabase.databaseName();
    catalogDatabase.setDatabaseName(home);
    fieldCatalog.LoadCatalog(&catalogDatabase);
    QCOMPARE(fieldCatalog.count(), 10);

    std::unique_ptr<MainWindow> window(newShownWindow());
    QVERIFY(window);
    QTRY_VERIFY_WITH_TIMEOUT(fieldCatalog.count() > 10, 10000);
    QFile copy(home);
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), catalog);
    QCOMPARE(server.requests, QList<QByteArray>{"GET /Portals/0/Downloads/Kxstrings.sqlite HTTP/1.1"});
    // The properties dialog lists the new fields at once.
    Kxelement *field = addElement(window->document(), DataField, QPoint(0, 0), 0x1);
    window->EditElement(field);
    QCOMPARE(window->propertiesDialog()->findChild<QComboBox *>("fieldList")->count(), fieldCatalog.count());

    window.reset();
    catalogDatabase.setDatabaseName(startupCatalog);
    fieldCatalog.LoadCatalog(&catalogDatabase);
    QFile::remove(home);
}

void TestCatalogUpdate::firstDownloadIsReadAtOnce()
{
    // The first start on a machine: no home copy, the program's own catalog is
    // open. The downloaded catalog lands in the home folder and is the one read
    // from then on, without a restart.
    const QString appCopy = QCoreApplication::applicationDirPath() + QStringLiteral("/Kxstrings.sqlite");
    const QString home = env.path(QStringLiteral("Kxstrings.sqlite"));
    QVERIFY(!QFileInfo::exists(home));
    QCOMPARE(catalogDatabase.databaseName(), appCopy);
    QCOMPARE(fieldCatalog.count(), 85);
    // What the server has: the catalog with a field more for model 1.
    QTemporaryDir scratch;
    const QString served = scratch.path() + QStringLiteral("/Kxstrings.sqlite");
    QVERIFY(writeChangedCatalog(served, {"INSERT INTO BaseStrings (String, stringID, DataField, DataType, Description)"
                                         " VALUES ('Newer field', 'strid_newer', 'true', 1, 'help')",
                                         "INSERT INTO ModelStrings (BaseId, Sequence, FromVersion, ToVersion, ModelId)"
                                         " SELECT max(Id), 9990, 100, 999, 1 FROM BaseStrings"}));
    LoopbackServer server(readAll(served), false);
    QVERIFY(server.listen());
    qputenv("KXDESIGNER_CATALOG_URL", server.url());

    // Back to the program's catalog however this ends, for the tests after.
    const auto restore = qScopeGuard([&] {
        QFile::remove(home);
        catalogPath = appCopy;
        catalogDatabase.setDatabaseName(appCopy);
        fieldCatalog.LoadCatalog(&catalogDatabase);
    });

    std::unique_ptr<MainWindow> window(newShownWindow());
    QVERIFY(window);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(home), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(fieldCatalog.count(), 86, 5000);
    QCOMPARE(catalogDatabase.databaseName(), home);
}

void TestCatalogUpdate::smallerCatalogIsRefused_data()
{
    QTest::addColumn<bool>("homeCopy");          // a full home copy in use, else the program's own catalog
    QTest::addColumn<QStringList>("change");     // what makes the served catalog smaller than the built one
    QTest::addColumn<int>("model");              // the catalog model that has fewer fields
    QTest::addColumn<QString>("modelName");
    QTest::newRow("one field per model, over the program's catalog")
        << false
        << QStringList{"DELETE FROM ModelStrings WHERE Id NOT IN (SELECT min(ModelStrings.Id) FROM ModelStrings, BaseStrings"
                       " WHERE BaseStrings.Id = ModelStrings.BaseId AND BaseStrings.DataField = 'true' GROUP BY ModelId)"}
        << 1 << "Orla";
    QTest::newRow("another model than the pilot's cut, over a full home copy")
        << true << QStringList{"DELETE FROM ModelStrings WHERE ModelId = 4 AND Sequence > 100"} << 4 << "Sorel";
}

// A download with fewer fields for some model than the catalog in use is not
// installed: the pilot is told, the catalog in use stays byte for byte.
void TestCatalogUpdate::smallerCatalogIsRefused()
{
    QFETCH(bool, homeCopy);
    QFETCH(QStringList, change);
    QFETCH(int, model);
    QFETCH(QString, modelName);
    const QString built = QStringLiteral(KX_BUILD_DIR "/Kxstrings.sqlite");
    const QString home = env.path(QStringLiteral("Kxstrings.sqlite"));
    QTemporaryDir scratch;
    const QString served = scratch.path() + QStringLiteral("/Kxstrings.sqlite");
    QVERIFY(writeChangedCatalog(served, change));
    const int fieldsInUse = fieldCount(built, model);
    const int fieldsServed = fieldCount(served, model);
    QVERIFY2(fieldsServed > 0 && fieldsServed < fieldsInUse, qPrintable(QString("%1 of %2").arg(fieldsServed).arg(fieldsInUse)));
    LoopbackServer server(readAll(served), false);
    QVERIFY(server.listen());
    qputenv("KXDESIGNER_CATALOG_URL", server.url());

    const QString startupCatalog = catalogDatabase.databaseName();
    const auto restore = qScopeGuard([&] {
        QFile::remove(home);
        catalogPath = startupCatalog;
        catalogDatabase.setDatabaseName(startupCatalog);
        fieldCatalog.LoadCatalog(&catalogDatabase);
    });
    QVERIFY(!QFileInfo::exists(home));
    if (homeCopy) {
        QVERIFY(QFile::copy(built, home));
        catalogPath = home;
        catalogDatabase.setDatabaseName(home);
    }
    fieldCatalog.LoadCatalog(&catalogDatabase);
    QCOMPARE(fieldCatalog.count(), 85);
    const QByteArray homeBefore = readAll(home);
    const QStringList filesBefore = catalogFilesIn(env.home.path());

    MessageRecorder recorder;
    std::unique_ptr<MainWindow> window(newShownWindow());
    QVERIFY(window);
    QTRY_COMPARE_WITH_TIMEOUT(server.requests.size(), 1, 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!recorder.seen.isEmpty() || fieldCatalog.count() != 85
                                 || catalogFilesIn(env.home.path()) != filesBefore || readAll(home) != homeBefore,
                             10000);
    QCOMPARE(readAll(home), homeBefore);
    QCOMPARE(catalogFilesIn(env.home.path()), filesBefore);
    QCOMPARE(catalogDatabase.databaseName(), homeCopy ? home : startupCatalog);
    QCOMPARE(fieldCatalog.count(), 85);
    QCOMPARE(recorder.seen.size(), 1);
    const UserMessage message = recorder.seen.first();
    QCOMPARE(message.icon, QMessageBox::Warning);
    QVERIFY(!message.modal);
    for (const QString &part : {modelName, QString::number(fieldsServed), QString::number(fieldsInUse)})
        QVERIFY2(message.text.contains(part), qPrintable(message.text));
}

void TestCatalogUpdate::stallingServerDoesNotBlockWindow()
{
    LoopbackServer server(QByteArray(), true);
    QVERIFY(server.listen());
    qputenv("KXDESIGNER_CATALOG_URL", server.url());

    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<MainWindow> window(newShownWindow());
    QVERIFY(window);
    QVERIFY2(timer.elapsed() < 3000, qPrintable(QString::number(timer.elapsed())));
    QTRY_COMPARE_WITH_TIMEOUT(server.requests.size(), 1, 5000);
    // The editor works while the request hangs, and goes away with it pending.
    addElement(window->document(), DataField, QPoint(10, 10), 0x1);
    window->pageCanvas(0)->SelectInRect(QRect(30, 30, 1, 1), nullptr);
    window->alignBottomAction->trigger();
    QCOMPARE(window->document().elementList.first()->GetPosi().y(), 291);
    QVERIFY(!QFileInfo::exists(env.path(QStringLiteral("Kxstrings.sqlite"))));
}

void TestCatalogUpdate::downloadWaitsForTheWindowOnScreen()
{
    // The pilot sees the window before the network is set up: a window built
    // but not yet shown asks for nothing; once shown, it asks.
    LoopbackServer server(QByteArray(), true);
    QVERIFY(server.listen());
    qputenv("KXDESIGNER_CATALOG_URL", server.url());
    MainWindow::setScreenHeightsSource([] { return QList<int>{1000}; });
    auto window = std::make_unique<MainWindow>();
    QTest::qWait(300);
    QVERIFY(server.requests.isEmpty());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTRY_COMPARE_WITH_TIMEOUT(server.requests.size(), 1, 5000);
}

void TestCatalogUpdate::openPropertiesDialogKeepsItsChoices()
{
    const QByteArray catalog = readAll(QStringLiteral(KX_BUILD_DIR "/Kxstrings.sqlite"));
    QVERIFY(!catalog.isEmpty());
    LoopbackServer server(QByteArray(), true);
    QVERIFY(server.listen());
    qputenv("KXDESIGNER_CATALOG_URL", server.url());
    const QString home = env.path(QStringLiteral("Kxstrings.sqlite"));
    const QString startupCatalog = catalogDatabase.databaseName();
    QVERIFY(useShrunkHomeCopy(home));

    std::unique_ptr<MainWindow> window(newShownWindow());
    QVERIFY(window);
    QTRY_VERIFY_WITH_TIMEOUT(server.held, 5000);
    Kxelement *field = addElement(window->document(), DataField, QPoint(0, 0), 0x1);
    field->SetFieldId(fieldCatalog.records().at(3).Id);
    field->SetAttrib(Attrib::FontTiny | Attrib::AlignRight | Attrib::Border);
    window->EditElement(field);
    KxelementProp *dialog = window->propertiesDialog();
    QVERIFY(dialog->isVisible());
    const QStringList shown{"fieldList", "fontList", "alignList", "unitsList"};
    QStringList before;
    for (const QString &name : shown)
        before << dialog->findChild<QComboBox *>(name)->currentText();
    QCOMPARE(before.at(1), KxelementProp::tr("Tiny"));
    QCOMPARE(before.at(2), KxelementProp::tr("Right"));

    // The download finishes while the pilot looks at the dialog.
    server.answer(catalog);
    QTRY_COMPARE_WITH_TIMEOUT(readAll(home), catalog, 10000);
    QTest::qWait(100);
    QStringList after;
    for (const QString &name : shown)
        after << dialog->findChild<QComboBox *>(name)->currentText();
    QCOMPARE(after, before);
    QCOMPARE(dialog->findChild<QComboBox *>("fieldList")->count(), 10);

    // OK applies what was shown; then the lists follow the new catalog.
    const int fieldId = field->GetFieldId();
    QTest::mouseClick(dialog->findChild<QPushButton *>("okButton"), Qt::LeftButton);
    QCOMPARE(field->GetFieldId(), fieldId);
    QCOMPARE(field->GetAttrib() & (Attrib::LowBits | Attrib::AlignRight | Attrib::AlignCenter),
             Attrib::FontTiny | Attrib::AlignRight);
    QTRY_VERIFY_WITH_TIMEOUT(fieldCatalog.count() > 10, 5000);
    window->EditElement(field);
    QCOMPARE(dialog->findChild<QComboBox *>("fieldList")->count(), fieldCatalog.count());
    dialog->hide();

    window.reset();
    catalogDatabase.setDatabaseName(startupCatalog);
    fieldCatalog.LoadCatalog(&catalogDatabase);
    QFile::remove(home);
}

void TestCatalogUpdate::accessMessageStandsInFrontOfTheWindow()
{
    // As at start-up: the catalog load fails before the main window exists.
    QVERIFY(!theMainWindow);
    const QString startupCatalog = catalogDatabase.databaseName();
    catalogDatabase.setDatabaseName(env.path(QStringLiteral("no-such-folder/Kxstrings.sqlite")));
    loadFieldCatalog();   // what start-up calls
    std::unique_ptr<MainWindow> window(newShownWindow());
    QVERIFY(window);
    QMessageBox *box = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((box = window->findChild<QMessageBox *>()) != nullptr, 5000);
    QCOMPARE(box->text(), QString("could not access DB!"));
    QVERIFY(box->isVisible());
    QVERIFY(box->isWindow());   // a window of its own, kept in front of its parent
    box->close();
    window.reset();
    catalogDatabase.setDatabaseName(startupCatalog);
    fieldCatalog.LoadCatalog(&catalogDatabase);
}

QTEST_MAIN(TestCatalogUpdate)
#include "tst_catalogupdate.moc"
