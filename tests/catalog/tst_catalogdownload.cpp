// The catalog update: what reaches the home directory, and what must never.
#include "app/appstate.h"
#include "app/startup.h"
#include "app/usermessage.h"
#include "app/catalogupdate.h"
#include "catalog/catalogdownload.h"
#include "catalog/fieldcatalog.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>

namespace {

// The most a TCP socket buffer of this kernel may hold (the last of the three
// figures in /proc/sys/net/ipv4/tcp_rmem or tcp_wmem), or fallback where
// it cannot be read.
qint64 largestSocketBuffer(const char *which, qint64 fallback)
{
    QFile file(QStringLiteral("/proc/sys/net/ipv4/%1").arg(QLatin1String(which)));
    if (!file.open(QIODevice::ReadOnly))
        return fallback;
    const QList<QByteArray> figures = file.readAll().simplified().split(' ');
    bool ok = false;
    const qint64 largest = figures.size() == 3 ? figures.last().toLongLong(&ok) : 0;
    return ok && largest > 0 ? largest : fallback;
}

// A one-answer HTTP server on the loopback address.
class TinyHttpServer : public QObject
{
public:
    enum Mode { Answer, Stall };
    Mode mode = Answer;
    int status = 200;
    QByteArray body;

    bool start() { return server.listen(QHostAddress::LocalHost); }
    QString url() const
    {
        return QStringLiteral("http://127.0.0.1:%1/Portals/0/Downloads/Kxstrings.sqlite").arg(server.serverPort());
    }

    TinyHttpServer()
    {
        connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    request += socket->readAll();
                    if (!request.contains("\r\n\r\n") || mode == Stall)
                        return;
                    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Type: application/octet-stream\r\n"
                                      "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n";
                    socket->write(head + body);
                    socket->disconnectFromHost();
                });
            }
        });
    }
    QByteArray request;

private:
    QTcpServer server;
};

// What a fixture catalog holds.
enum CatalogKind {
    Full,         // one data field for each of the four models
    NoTables,     // a database, but not a catalog
    NoRows,       // the three tables, empty
    Model1Only    // fields for the first model only
};

// A small catalog with one data field named fieldName for each model, padded with
// many other texts so that the file spans enough pages for truncation to damage it.
// In WAL mode the file is left as SQLite leaves such a database. fieldsPerModel,
// when given, says how many data fields each model 1 to 4 has instead (the first
// named fieldName, the others after it).
QByteArray makeCatalog(const QString &dir, const QString &fieldName, CatalogKind kind = Full, bool wal = false,
                       const QVector<int> &fieldsPerModel = {})
{
    QVector<int> fields = fieldsPerModel;
    if (fields.isEmpty())
        fields = kind == Model1Only ? QVector<int>{1, 0, 0, 0} : QVector<int>{1, 1, 1, 1};
    QString counts;
    for (int count : fieldsPerModel)
        counts += QString("-%1").arg(count);
    const QString path = dir + "/fixture-" + fieldName + QString::number(int(kind)) + counts + (wal ? "-wal" : "") + ".sqlite";
    const bool withTables = kind != NoTables;
    QFile::remove(path);   // the same fixture may be asked for twice
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fixture");
        db.setDatabaseName(path);
        if (!db.open())
            return {};
        QSqlQuery q(db);
        if (wal)
            q.exec("PRAGMA journal_mode=WAL");
        if (withTables) {
            q.exec("CREATE TABLE BaseStrings (Id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, String VARCHAR, stringID VARCHAR,"
                   " DataField BOOL, DataType INTEGER, Availability INTEGER, Description VARCHAR, NoLargeFont BOOL,"
                   " CanBeDial BOOL DEFAULT false, MinRange FLOAT, MaxRange FLOAT)");
            q.exec("CREATE TABLE ModelStrings (Id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, BaseId INTEGER, Sequence INTEGER,"
                   " FromVersion INTEGER, ToVersion INTEGER, ModelId INTEGER)");
            q.exec("CREATE TABLE LanguageStrings (Id INTEGER PRIMARY KEY NOT NULL, BaseId INTEGER, LanguageId INTEGER,"
                   " String VARCHAR, Description VARCHAR)");
            const int dataFields = kind == NoRows ? 0 : *std::max_element(fields.begin(), fields.end());
            for (int id = 1; id <= dataFields; ++id) {
                q.prepare("INSERT INTO BaseStrings (Id, String, stringID, DataField, DataType, Description) VALUES (?, ?, 'strid_x', 'true', 1, 'help')");
                q.addBindValue(id);
                q.addBindValue(id == 1 ? fieldName : QString("%1 %2").arg(fieldName).arg(id));
                q.exec();
                for (int model = 1; model <= 4; ++model) {
                    if (id > fields.at(model - 1))
                        continue;
                    q.prepare("INSERT INTO ModelStrings (BaseId, Sequence, FromVersion, ToVersion, ModelId) VALUES (?, ?, 100, 999, ?)");
                    q.addBindValue(id);
                    q.addBindValue(10 * id);
                    q.addBindValue(model);
                    q.exec();
                }
            }
            db.transaction();
            for (int i = 1000; kind != NoRows && i < 1600; ++i) {
                q.prepare("INSERT INTO BaseStrings (Id, String, Description) VALUES (?, ?, ?)");
                q.addBindValue(i);
                q.addBindValue(QString("menu text %1").arg(i));
                q.addBindValue(QString(120, QChar('a' + i % 26)));
                q.exec();
            }
            db.commit();
        } else {
            q.exec("CREATE TABLE Other (x INTEGER)");
            q.exec("INSERT INTO Other VALUES (1)");
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("fixture");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

Q_DECLARE_METATYPE(CatalogInstall)

class TestCatalogDownload : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void urlComesFromTheEnvironment();
    void badBodiesLeaveTheOldFile_data();
    void badBodiesLeaveTheOldFile();
    void fewerFieldsThanInUseAreRefused_data();
    void fewerFieldsThanInUseAreRefused();
    void firstStartWritesTheHomeCopy();
    void homeCopyIsReplacedAndFieldsFollow_data();
    void homeCopyIsReplacedAndFieldsFollow();
    void endlessBodyStopsAtTheCap_data();
    void endlessBodyStopsAtTheCap();
    void failedDownloadsLeaveEverything_data();
    void failedDownloadsLeaveEverything();
    void stallingServerBlocksNothing();
    void fetcherGoneReportsNothing();
    void unusableHomeCopyGivesWay_data();
    void unusableHomeCopyGivesWay();

private:
    // The download of the catalog URL through the network module, as the editor
    // makes it; false when no outcome came within waitMs.
    bool fetch(CatalogFetchOutcome *outcome, int waitMs = 5000, int timeoutMs = CatalogTransferTimeoutMs);
    // Serves body with status 200 and hands the outcome to the editor's handler.
    bool downloadAndHandle(const QByteArray &body, QByteArray *request = nullptr);
    QTemporaryDir *fixtures = nullptr;
    QTemporaryDir *home = nullptr;
    QByteArray goodOld, goodNew;
    QByteArray savedHome;
    std::unique_ptr<CatalogFetcher> fetcher;
};

void TestCatalogDownload::initTestCase()
{
    setUserMessageObserver([](const UserMessage &) { return QMessageBox::Ok; });
    fixtures = new QTemporaryDir;
    goodOld = makeCatalog(fixtures->path(), "Altitude");
    goodNew = makeCatalog(fixtures->path(), "Hoehe");
    QVERIFY(goodOld.size() > 20000);
    QVERIFY(!goodNew.isEmpty());
    savedHome = qgetenv("HOME");
    catalogDatabase = QSqlDatabase::addDatabase("QSQLITE");
    catalogDatabase.setConnectOptions("QSQLITE_OPEN_READONLY");
}

void TestCatalogDownload::init()
{
    // The fetcher the editor makes once its window is painted.
    QString error;
    fetcher = loadCatalogFetcher(&error);
    QVERIFY2(fetcher, qPrintable(error));
    home = new QTemporaryDir;
    qputenv("HOME", home->path().toUtf8());
    fieldCatalog.clear();
    targetModelId = 1;
    languageId = 1;
}

void TestCatalogDownload::cleanup()
{
    fetcher.reset();
    qputenv("HOME", savedHome);
    qunsetenv("KXDESIGNER_CATALOG_URL");
    delete home;
    home = nullptr;
}

bool TestCatalogDownload::fetch(CatalogFetchOutcome *outcome, int waitMs, int timeoutMs)
{
    bool done = false;
    fetcher->fetch(catalogUpdateUrl(), CatalogMaxBytes, timeoutMs, [&](const CatalogFetchOutcome &result) {
        *outcome = result;
        done = true;
    });
    QElapsedTimer clock;
    clock.start();
    while (!done && clock.elapsed() < waitMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return done;
}

bool TestCatalogDownload::downloadAndHandle(const QByteArray &body, QByteArray *request)
{
    TinyHttpServer server;
    server.body = body;
    if (!server.start())
        return false;
    qputenv("KXDESIGNER_CATALOG_URL", server.url().toUtf8());
    CatalogFetchOutcome outcome;
    const bool done = fetch(&outcome);
    if (request)
        *request = server.request;
    return done && handleCatalogOutcome(outcome);
}

void TestCatalogDownload::urlComesFromTheEnvironment()
{
    qunsetenv("KXDESIGNER_CATALOG_URL");
    QCOMPARE(catalogUpdateUrl().scheme(), QString("https"));
    QCOMPARE(catalogUpdateUrl().path(), QString("/Portals/0/Downloads/Kxstrings.sqlite"));
    qputenv("KXDESIGNER_CATALOG_URL", "http://127.0.0.1:8123/x.sqlite");
    QCOMPARE(catalogUpdateUrl(), QUrl("http://127.0.0.1:8123/x.sqlite"));
}

void TestCatalogDownload::badBodiesLeaveTheOldFile_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<CatalogInstall>("outcome");
    const CatalogInstall notACatalog = CatalogInstall::NotACatalog;
    QTest::newRow("empty") << QByteArray() << notACatalog;
    QTest::newRow("html page") << QByteArray("<!DOCTYPE html><html><body>Portal maintenance</body></html>") << notACatalog;
    QTest::newRow("truncated database") << goodNew.left(goodNew.size() / 2) << notACatalog;
    QTest::newRow("database without the tables") << makeCatalog(fixtures->path(), "x", NoTables) << notACatalog;
    QTest::newRow("the three tables without rows") << makeCatalog(fixtures->path(), "x", NoRows) << notACatalog;
    QTest::newRow("fields of one model only") << makeCatalog(fixtures->path(), "x", Model1Only) << notACatalog;
    QTest::newRow("WAL database without the tables") << makeCatalog(fixtures->path(), "x", NoTables, true) << notACatalog;
    QTest::newRow("WAL database without rows") << makeCatalog(fixtures->path(), "x", NoRows, true) << notACatalog;
    QTest::newRow("WAL database, truncated") << makeCatalog(fixtures->path(), "w", Full, true).left(5000) << notACatalog;
    QTest::newRow("beyond the size cap") << goodNew + QByteArray(int(CatalogMaxBytes), '\0') << CatalogInstall::TooLarge;
}

void TestCatalogDownload::badBodiesLeaveTheOldFile()
{
    QFETCH(QByteArray, body);
    QFETCH(CatalogInstall, outcome);
    const QString target = home->path() + "/Kxstrings.sqlite";
    QVERIFY(writeFile(target, goodOld));
    const CatalogInstallResult result = installDownloadedCatalog(body, target, target);
    QCOMPARE(result.outcome, outcome);
    QVERIFY(!result.error.isEmpty());
    QCOMPARE(readFile(target), goodOld);
    // Nothing is left behind beside the catalog.
    QCOMPARE(QDir(home->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Kxstrings.sqlite"});
}

void TestCatalogDownload::fewerFieldsThanInUseAreRefused_data()
{
    QTest::addColumn<QVector<int>>("inUse");        // fields of models 1 to 4 in the catalog in use; empty: not a catalog
    QTest::addColumn<bool>("homeInUse");            // the home copy is the one in use, else the program's own
    QTest::addColumn<QVector<int>>("downloaded");
    QTest::addColumn<CatalogInstall>("outcome");
    QTest::addColumn<int>("model");                 // the model reported with fewer fields
    using V = QVector<int>;
    QTest::newRow("one field per model over a full home copy")
        << V{5, 4, 6, 3} << true << V{1, 1, 1, 1} << CatalogInstall::Smaller << 1;
    QTest::newRow("the last model one short, over the program's copy")
        << V{3, 3, 3, 3} << false << V{3, 3, 3, 2} << CatalogInstall::Smaller << 4;
    QTest::newRow("more for one model, fewer for another")
        << V{2, 2, 2, 2} << true << V{5, 1, 2, 2} << CatalogInstall::Smaller << 2;
    QTest::newRow("as many for every model") << V{3, 2, 3, 2} << true << V{3, 2, 3, 2} << CatalogInstall::Installed << 0;
    QTest::newRow("more for every model") << V{1, 1, 1, 1} << false << V{2, 3, 2, 3} << CatalogInstall::Installed << 0;
    QTest::newRow("in use not a catalog") << V{} << true << V{1, 1, 1, 1} << CatalogInstall::Installed << 0;
}

// A sound catalog with fewer fields for some model than the one in use would
// take fields from the pilot: it is refused, and the home copy stays byte for byte.
void TestCatalogDownload::fewerFieldsThanInUseAreRefused()
{
    QFETCH(QVector<int>, inUse);
    QFETCH(bool, homeInUse);
    QFETCH(QVector<int>, downloaded);
    QFETCH(CatalogInstall, outcome);
    QFETCH(int, model);
    const QString target = home->path() + "/Kxstrings.sqlite";
    QTemporaryDir appDir;
    const QString inUsePath = homeInUse ? target : appDir.path() + "/Kxstrings.sqlite";
    const QByteArray inUseBytes = inUse.isEmpty() ? QByteArray("<html>gone</html>") : makeCatalog(fixtures->path(), "Altitude", Full, false, inUse);
    const QByteArray body = makeCatalog(fixtures->path(), "Hoehe", Full, false, downloaded);
    QVERIFY(!inUseBytes.isEmpty() && !body.isEmpty());
    QVERIFY(writeFile(inUsePath, inUseBytes));
    const QByteArray homeBefore = readFile(target);

    const CatalogInstallResult result = installDownloadedCatalog(body, target, inUsePath);
    QCOMPARE(result.outcome, outcome);
    QCOMPARE(readFile(inUsePath), outcome == CatalogInstall::Installed && homeInUse ? body : inUseBytes);
    QCOMPARE(readFile(target), outcome == CatalogInstall::Installed ? body : homeBefore);
    const QStringList left = QDir(home->path()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(left, QFileInfo::exists(target) ? QStringList{"Kxstrings.sqlite"} : QStringList());
    if (outcome != CatalogInstall::Smaller)
        return;
    QCOMPARE(result.model, model);
    QCOMPARE(result.fieldsInUse, inUse.at(model - 1));
    QCOMPARE(result.fieldsDownloaded, downloaded.at(model - 1));
}

void TestCatalogDownload::firstStartWritesTheHomeCopy()
{
    QTemporaryDir appDir;
    QVERIFY(writeFile(appDir.path() + "/Kxstrings.sqlite", goodOld));

    catalogPath = chooseCatalogPath(home->path(), appDir.path());
    QCOMPARE(catalogPath, appDir.path() + "/Kxstrings.sqlite");
    catalogDatabase.setDatabaseName(catalogPath);
    fieldCatalog.LoadCatalog(&catalogDatabase);
    QCOMPARE(fieldCatalog.records().value(0).FieldName, QString("Altitude"));

    QByteArray request;
    QVERIFY(downloadAndHandle(goodNew, &request));
    QCOMPARE(readFile(home->path() + "/Kxstrings.sqlite"), goodNew);
    QVERIFY(request.startsWith("GET /Portals/0/Downloads/Kxstrings.sqlite "));

    // The next start finds and opens the downloaded copy.
    QCOMPARE(chooseCatalogPath(home->path(), appDir.path()), home->path() + "/Kxstrings.sqlite");
    catalogDatabase.setDatabaseName(chooseCatalogPath(home->path(), appDir.path()));
    fieldCatalog.LoadCatalog(&catalogDatabase);
    QCOMPARE(fieldCatalog.records().value(0).FieldName, QString("Hoehe"));
}

void TestCatalogDownload::homeCopyIsReplacedAndFieldsFollow_data()
{
    QTest::addColumn<bool>("wal");
    QTest::newRow("rollback journal") << false;
    QTest::newRow("WAL mode") << true;
}

void TestCatalogDownload::homeCopyIsReplacedAndFieldsFollow()
{
    QFETCH(bool, wal);
    const QByteArray fresh = wal ? makeCatalog(fixtures->path(), "Hoehe", Full, true) : goodNew;
    QCOMPARE(fresh.at(18), char(wal ? 2 : 1));   // the header's journal mode
    const QString target = home->path() + "/Kxstrings.sqlite";
    QVERIFY(writeFile(target, goodOld));
    catalogDatabase.setDatabaseName(target);
    fieldCatalog.LoadCatalog(&catalogDatabase);
    QCOMPARE(fieldCatalog.records().value(0).FieldName, QString("Altitude"));

    QVERIFY(downloadAndHandle(fresh));
    QCOMPARE(catalogPath, target);
    QCOMPARE(fieldCatalog.count(), 1);
    QCOMPARE(fieldCatalog.records().value(0).FieldName, QString("Hoehe"));
    // Read again as every start reads it: still nothing but the catalog in HOME.
    catalogDatabase.setDatabaseName(target);
    fieldCatalog.LoadCatalog(&catalogDatabase);
    QCOMPARE(fieldCatalog.count(), 1);
    QCOMPARE(QDir(home->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Kxstrings.sqlite"});
}

void TestCatalogDownload::endlessBodyStopsAtTheCap_data()
{
    QTest::addColumn<bool>("announced");   // a Content-Length of 400 MB, or none at all
    QTest::newRow("no length, never ends") << false;
    QTest::newRow("400 MB announced") << true;
}

// A server that never stops sending: the editor must stop reading at the cap,
// keep the old catalog and write nothing.
void TestCatalogDownload::endlessBodyStopsAtTheCap()
{
    QFETCH(bool, announced);
    const QString target = home->path() + "/Kxstrings.sqlite";
    QVERIFY(writeFile(target, goodOld));
    catalogPath = target;
    catalogDatabase.setDatabaseName(target);
    fieldCatalog.LoadCatalog(&catalogDatabase);

    // What the sender can have handed over when the editor stops: what the
    // editor may hold (its read buffer is twice the cap), and what the kernel
    // may hold in flight, in the two loopback sockets' buffers at their
    // largest (autotuned receive buffers reach 32 MB on some machines).
    const QByteArray chunk(64 * 1024, 'S');
    const qint64 inFlight = largestSocketBuffer("tcp_rmem", 64 << 20) + largestSocketBuffer("tcp_wmem", 64 << 20);
    const qint64 bound = 2 * CatalogMaxBytes + inFlight + chunk.size();
    // Sends the next chunk whenever the last one has left, until the test ends
    // or (should the editor never stop) a guard far beyond that protects the machine.
    const qint64 guard = 2 * bound;
    qint64 sent = 0;
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    connect(&server, &QTcpServer::newConnection, this, [&] {
        QTcpSocket *socket = server.nextPendingConnection();
        connect(socket, &QTcpSocket::readyRead, socket, [&, socket] {
            if (!socket->readAll().contains("\r\n\r\n") || sent > 0)
                return;
            socket->write(QByteArray("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n")
                          + (announced ? "Content-Length: 400000000\r\n" : "") + "Connection: close\r\n\r\n");
            socket->write(chunk);
            sent += chunk.size();
        });
        connect(socket, &QTcpSocket::bytesWritten, socket, [&, socket] {
            if (socket->bytesToWrite() == 0 && sent < guard && socket->state() == QAbstractSocket::ConnectedState) {
                socket->write(chunk);
                sent += chunk.size();
            }
        });
    });
    qputenv("KXDESIGNER_CATALOG_URL", QString("http://127.0.0.1:%1/Portals/0/Downloads/Kxstrings.sqlite")
                                          .arg(server.serverPort()).toUtf8());
    bool done = false;
    CatalogFetchOutcome outcome;
    fetcher->fetch(catalogUpdateUrl(), CatalogMaxBytes, CatalogTransferTimeoutMs, [&](const CatalogFetchOutcome &result) {
        outcome = result;
        done = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(done || sent >= guard, 30000);
    QVERIFY2(done, qPrintable(QString("still reading after %1 bytes").arg(sent)));
    QCOMPARE(outcome.status, CatalogFetchOutcome::Status::TooLarge);
    QVERIFY(outcome.body.isEmpty());
    // Memory stays bounded: the sender was stopped before it could have handed
    // over more than the editor's buffer and the kernel's together.
    QVERIFY2(sent <= bound, qPrintable(QStringLiteral("%1 bytes sent, bound %2").arg(sent).arg(bound)));
    QVERIFY(!handleCatalogOutcome(outcome));
    QCOMPARE(readFile(target), goodOld);
    QCOMPARE(QDir(home->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Kxstrings.sqlite"});
    QCOMPARE(fieldCatalog.records().value(0).FieldName, QString("Altitude"));
}

void TestCatalogDownload::failedDownloadsLeaveEverything_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("serverRuns");
    QTest::newRow("no server") << 200 << QByteArray() << false;
    QTest::newRow("404 with a database body") << 404 << goodNew << true;
    QTest::newRow("500") << 500 << QByteArray("oops") << true;
    QTest::newRow("html page") << 200 << QByteArray("<html><body>Moved</body></html>") << true;
    QTest::newRow("truncated database") << 200 << goodNew.left(goodNew.size() / 3) << true;
    QTest::newRow("database without the tables") << 200 << makeCatalog(fixtures->path(), "y", NoTables) << true;
    QTest::newRow("the three tables without rows") << 200 << makeCatalog(fixtures->path(), "y", NoRows) << true;
}

void TestCatalogDownload::failedDownloadsLeaveEverything()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, serverRuns);
    const QString target = home->path() + "/Kxstrings.sqlite";
    QVERIFY(writeFile(target, goodOld));
    catalogPath = target;
    catalogDatabase.setDatabaseName(target);
    fieldCatalog.LoadCatalog(&catalogDatabase);

    TinyHttpServer server;
    server.status = status;
    server.body = body;
    QVERIFY(server.start());
    QString url = server.url();
    if (!serverRuns) {
        // A port that was just free: nothing listens there any more.
        TinyHttpServer gone;
        QVERIFY(gone.start());
        url = gone.url();
    }
    qputenv("KXDESIGNER_CATALOG_URL", url.toUtf8());
    CatalogFetchOutcome outcome;
    QVERIFY(fetch(&outcome));
    QCOMPARE(outcome.status == CatalogFetchOutcome::Status::Received, serverRuns && status < 400);
    if (serverRuns)
        QCOMPARE(outcome.httpStatus, status);
    QVERIFY(!handleCatalogOutcome(outcome));
    QCOMPARE(readFile(target), goodOld);
    QCOMPARE(fieldCatalog.records().value(0).FieldName, QString("Altitude"));
}

void TestCatalogDownload::stallingServerBlocksNothing()
{
    TinyHttpServer server;
    server.mode = TinyHttpServer::Stall;
    QVERIFY(server.start());
    qputenv("KXDESIGNER_CATALOG_URL", server.url().toUtf8());
    QElapsedTimer clock;
    clock.start();
    bool done = false;
    CatalogFetchOutcome outcome;
    const int timeoutMs = 600;
    fetcher->fetch(catalogUpdateUrl(), CatalogMaxBytes, timeoutMs, [&](const CatalogFetchOutcome &result) {
        outcome = result;
        done = true;
    });
    QVERIFY(clock.elapsed() < 200);   // issuing the request returns at once
    // The event loop keeps running: a timer fires on time while the download waits.
    QTimer tick;
    QSignalSpy ticks(&tick, &QTimer::timeout);
    tick.start(20);
    QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 10, 2000);
    QVERIFY(!done);
    // The time-out ends it: a server that never answers cannot hold the
    // download for the session (the editor's is a minute, this one shorter).
    QTRY_VERIFY_WITH_TIMEOUT(done, 10000);
    QVERIFY(clock.elapsed() >= timeoutMs);
    QCOMPARE(outcome.status, CatalogFetchOutcome::Status::Failed);
    QVERIFY(!handleCatalogOutcome(outcome));
}

// Closing the editor while a download waits: the fetcher goes, and its
// handler must not run on what is left.
void TestCatalogDownload::fetcherGoneReportsNothing()
{
    TinyHttpServer server;
    server.mode = TinyHttpServer::Stall;
    QVERIFY(server.start());
    qputenv("KXDESIGNER_CATALOG_URL", server.url().toUtf8());
    int calls = 0;
    fetcher->fetch(catalogUpdateUrl(), CatalogMaxBytes, CatalogTransferTimeoutMs,
                   [&](const CatalogFetchOutcome &) { ++calls; });
    QTRY_VERIFY_WITH_TIMEOUT(!server.request.isEmpty(), 5000);
    fetcher.reset();
    QTest::qWait(200);
    QCOMPARE(calls, 0);
}

void TestCatalogDownload::unusableHomeCopyGivesWay_data()
{
    QTest::addColumn<QByteArray>("homeCopy");
    QTest::addColumn<bool>("homeUsed");
    QTest::newRow("empty file") << QByteArray() << false;
    QTest::newRow("not a database") << QByteArray("<html>gone</html>") << false;
    QTest::newRow("the three tables without rows") << makeCatalog(fixtures->path(), "z", NoRows) << false;
    QTest::newRow("fields of one model only") << makeCatalog(fixtures->path(), "z", Model1Only) << false;
    QTest::newRow("a sound catalog") << goodNew << true;
}

void TestCatalogDownload::unusableHomeCopyGivesWay()
{
    QFETCH(QByteArray, homeCopy);
    QFETCH(bool, homeUsed);
    QTemporaryDir appDir;
    QVERIFY(writeFile(appDir.path() + "/Kxstrings.sqlite", goodOld));
    QVERIFY(writeFile(home->path() + "/Kxstrings.sqlite", homeCopy));
    QString notice;
    catalogPath = chooseUsableCatalogPath(home->path(), appDir.path(), &notice);
    QCOMPARE(catalogPath, (homeUsed ? home->path() : appDir.path()) + "/Kxstrings.sqlite");
    QCOMPARE(notice.isEmpty(), homeUsed);
    if (!homeUsed)
        QVERIFY2(notice.contains(home->path() + "/Kxstrings.sqlite"), qPrintable(notice));
    catalogDatabase.setDatabaseName(catalogPath);
    fieldCatalog.LoadCatalog(&catalogDatabase);
    QCOMPARE(fieldCatalog.records().value(0).FieldName, QString(homeUsed ? "Hoehe" : "Altitude"));
    // Without a usable installed copy the home copy stays the choice: nothing better exists.
    QFile::remove(appDir.path() + "/Kxstrings.sqlite");
    QCOMPARE(chooseUsableCatalogPath(home->path(), appDir.path()), home->path() + "/Kxstrings.sqlite");
}

QTEST_MAIN(TestCatalogDownload)
#include "tst_catalogdownload.moc"
