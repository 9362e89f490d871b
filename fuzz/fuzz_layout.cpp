// The layout reader on arbitrary bytes: whatever a file held, what the editor
// saves after opening it opens again in full and saves to the same bytes.
#include "../tests/document/catalogfixture.h"
#include "document/layout.h"
#include "document/layoutfile.h"
#include "fuzzcheck.h"

#include <QCoreApplication>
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

QString writeScratch(const QString &name, const QByteArray &bytes)
{
    const QString path = scratch().filePath(name);
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size())
        std::abort();
    return path;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // The layout needs no window system: a core application is enough.
    if (!QCoreApplication::instance())
        new QCoreApplication(*argc, *argv);
    // The fields a layout names are looked up in the catalog; a small one will do.
    if (!scratch().isValid() || !CatalogFixture::load(scratch().path()))
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(bytes), int(size));

    Layout opened;
    ReadLayout(opened, writeScratch(QStringLiteral("input.ztl"), input));
    const QByteArray firstSave = LayoutBytes(opened);
    KX_FUZZ_CHECK(!firstSave.isEmpty(), "every document that was opened can be saved");

    Layout reopened;
    QString error;
    const bool whole = ReadLayout(reopened, writeScratch(QStringLiteral("saved.ztl"), firstSave), &error);
    if (!whole)
        std::fprintf(stderr, "%s\n", qPrintable(error));
    KX_FUZZ_CHECK(whole, "a saved layout opens in full");
    const QByteArray secondSave = LayoutBytes(reopened);
    if (secondSave != firstSave)
        std::fprintf(stderr, "first save:\n%s\nsecond save:\n%s\n", firstSave.constData(), secondSave.constData());
    KX_FUZZ_CHECK(secondSave == firstSave, "save, open, save gives the same bytes");
    return 0;
}
