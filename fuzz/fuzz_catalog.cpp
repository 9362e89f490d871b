// Installing a downloaded catalog, on arbitrary downloaded bytes: a refused
// catalog leaves the home copy byte for byte, an accepted one is a catalog the
// editor can load with no fewer fields for any model than the catalog in use,
// and either way nothing is left beside the home copy.
#include "catalog/catalogdownload.h"
#include "catalog/fieldcatalog.h"
#include "fuzzcheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVector>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {
// Removed at exit, also when the regression tests run the target.
QTemporaryDir &scratch()
{
    static QTemporaryDir dir;
    return dir;
}

// The copy in the home directory before the download; only its bytes matter here.
const QByteArray homeBytes = QByteArrayLiteral("SQLite format 3\0 the catalog installed before, byte for byte\n");

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The catalog in use (the program's own, as on a first start, when the home copy
// is not a catalog): two fields for model 1, one for each of the others. The
// seed "four-models" has fewer for model 1, "model1-two-fields" as many.
const QVector<int> fieldsInUse{2, 1, 1, 1};

QString inUsePath()
{
    return scratch().filePath(QStringLiteral("program/Kxstrings.sqlite"));
}

bool writeCatalogInUse()
{
    bool written = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("in-use"));
        db.setDatabaseName(inUsePath());
        if (db.open()) {
            QSqlQuery q(db);
            written = q.exec(QStringLiteral("CREATE TABLE BaseStrings (Id INTEGER PRIMARY KEY, String VARCHAR, stringID VARCHAR,"
                                            " DataField BOOL, DataType INTEGER, Description VARCHAR, NoLargeFont BOOL,"
                                            " CanBeDial BOOL, MinRange FLOAT, MaxRange FLOAT)"))
                      && q.exec(QStringLiteral("CREATE TABLE ModelStrings (Id INTEGER PRIMARY KEY, BaseId INTEGER, Sequence INTEGER,"
                                               " FromVersion INTEGER, ToVersion INTEGER, ModelId INTEGER)"))
                      && q.exec(QStringLiteral("CREATE TABLE LanguageStrings (Id INTEGER PRIMARY KEY, BaseId INTEGER,"
                                               " LanguageId INTEGER, String VARCHAR, Description VARCHAR)"))
                      && q.exec(QStringLiteral("INSERT INTO BaseStrings (Id, String, DataField) VALUES (33, 'Altitude', 'true'),"
                                               " (40, 'Vario', 'true')"))
                      && q.exec(QStringLiteral("INSERT INTO ModelStrings (BaseId, Sequence, ModelId) VALUES (33, 12, 1),"
                                               " (40, 5, 1), (40, 5, 2), (33, 12, 3), (40, 5, 4)"));
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("in-use"));
    return written;
}

// The fields of each model 1 to 4 of the catalog at path, as the editor reads them.
QVector<int> fieldsOf(const QString &path)
{
    QVector<int> counts;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("count"));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        db.setDatabaseName(path);
        FieldCatalog catalog;
        for (int model = 1; model <= 4; ++model)
            counts << (catalog.LoadCatalog(&db, model, 1) == CatalogLoad::Loaded ? catalog.count() : -1);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("count"));
    return counts;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // The SQL driver is a plugin: it needs an application to be found.
    if (!QCoreApplication::instance())
        new QCoreApplication(*argc, *argv);
    return scratch().isValid() && QDir(scratch().path()).mkpath(QStringLiteral("home"))
                   && QDir(scratch().path()).mkpath(QStringLiteral("program")) && writeCatalogInUse()
                   && fieldsOf(inUsePath()) == fieldsInUse
               ? 0
               : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    const QByteArray body(reinterpret_cast<const char *>(bytes), int(size));
    const QString home = scratch().filePath(QStringLiteral("home"));
    const QString target = home + QStringLiteral("/Kxstrings.sqlite");
    {
        QFile file(target);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(homeBytes) != homeBytes.size())
            std::abort();
    }

    const CatalogInstallResult result = installDownloadedCatalog(body, target, inUsePath());
    KX_FUZZ_CHECK(entriesOf(home) == QStringList{QStringLiteral("Kxstrings.sqlite")},
                  "nothing is left beside the home copy");
    if (result.outcome != CatalogInstall::Installed) {
        KX_FUZZ_CHECK(!result.error.isEmpty(), "a refusal says why");
        KX_FUZZ_CHECK(contents(target) == homeBytes, "a refused catalog leaves the home copy byte for byte");
        if (result.outcome == CatalogInstall::Smaller)
            KX_FUZZ_CHECK(result.model >= 1 && result.model <= 4 && result.fieldsInUse == fieldsInUse.at(result.model - 1)
                              && result.fieldsDownloaded < result.fieldsInUse,
                          "a smaller catalog is refused for a model it has fewer fields of");
        return 0;
    }
    QString why;
    const bool loadable = catalogFileHasFields(target, &why);
    if (!loadable)
        std::fprintf(stderr, "%s\n", qPrintable(why));
    KX_FUZZ_CHECK(loadable, "an installed catalog has fields for every model");
    const QVector<int> installed = fieldsOf(target);
    bool noFewer = installed.size() == fieldsInUse.size();
    for (int i = 0; noFewer && i < installed.size(); ++i)
        noFewer = installed.at(i) >= fieldsInUse.at(i);
    KX_FUZZ_CHECK(noFewer, "an installed catalog has no fewer fields for any model than the one in use");
    KX_FUZZ_CHECK(entriesOf(home) == QStringList{QStringLiteral("Kxstrings.sqlite")},
                  "reading the installed catalog leaves nothing beside it");
    return 0;
}
