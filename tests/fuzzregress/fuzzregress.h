// Runs a fuzz target's invariants under ctest on committed inputs: the seeds of
// fuzz/seeds/<target>/ and every input a fuzz run found, kept in data/<target>/.
// A broken invariant fails the row that names the input, instead of aborting.
#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QtTest>

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

struct FuzzInvariantBroken : std::runtime_error {
    using std::runtime_error::runtime_error;
};

#define KX_FUZZ_CHECK(condition, what)                                                                    \
    do {                                                                                                  \
        if (!(condition))                                                                                 \
            throw FuzzInvariantBroken(std::string(what) + " (" + #condition + ")");                       \
    } while (0)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size);

namespace FuzzRegress {

// One row per committed input of the target.
inline void addInputRows(const QString &target)
{
    QTest::addColumn<QString>("path");
    const QStringList folders{QStringLiteral(KX_SOURCE_DIR "/fuzz/seeds/") + target,
                              QStringLiteral(KX_TEST_DATA_DIR "/") + target};
    for (const QString &folder : folders) {
        const QDir dir(folder);
        for (const QString &name : dir.entryList(QDir::Files, QDir::Name))
            QTest::newRow(qPrintable(QDir(QStringLiteral(KX_SOURCE_DIR)).relativeFilePath(dir.filePath(name))))
                << dir.filePath(name);
    }
}

inline void runInput(const QString &path)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    const QByteArray data = file.readAll();
    QElapsedTimer clock;
    clock.start();
    try {
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(data.constData()), size_t(data.size()));
    } catch (const FuzzInvariantBroken &broken) {
        QFAIL(broken.what());
    }
    // The fuzz run counts an input that takes longer than this as a finding.
    QVERIFY2(clock.elapsed() < 10000, qPrintable(QStringLiteral("%1 ms").arg(clock.elapsed())));
}

} // namespace FuzzRegress
