// Installing a downloaded catalog, on arbitrary downloaded bytes: a refused
// catalog leaves the home copy byte for byte, an accepted one is a catalog the
// editor can load, and either way nothing is left beside the home copy.
#include "catalog/catalogdownload.h"
#include "fuzzcheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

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
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // The SQL driver is a plugin: it needs an application to be found.
    if (!QCoreApplication::instance())
        new QCoreApplication(*argc, *argv);
    return scratch().isValid() && QDir(scratch().path()).mkpath(QStringLiteral("home")) ? 0 : 1;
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

    QString error;
    const bool installed = installDownloadedCatalog(body, target, &error);
    KX_FUZZ_CHECK(entriesOf(home) == QStringList{QStringLiteral("Kxstrings.sqlite")},
                  "nothing is left beside the home copy");
    if (!installed) {
        KX_FUZZ_CHECK(!error.isEmpty(), "a refusal says why");
        KX_FUZZ_CHECK(contents(target) == homeBytes, "a refused catalog leaves the home copy byte for byte");
        return 0;
    }
    QString why;
    const bool loadable = catalogFileHasFields(target, &why);
    if (!loadable)
        std::fprintf(stderr, "%s\n", qPrintable(why));
    KX_FUZZ_CHECK(loadable, "an installed catalog has fields for every model");
    KX_FUZZ_CHECK(entriesOf(home) == QStringList{QStringLiteral("Kxstrings.sqlite")},
                  "reading the installed catalog leaves nothing beside it");
    return 0;
}
