// What reading an OpenAir file costs in memory: in proportion to what the reader
// keeps, so that a file of headers alone costs next to nothing and a file of
// every country at once fits in a small share of a pilot's computer.
#include "airspace/airspace.h"
#include "airspacefixture.h"
#include "memorypeak.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestOpenAirMemory : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void peakOfOneRead_data();
    void peakOfOneRead();

private:
    QTemporaryDir dir;
};

void TestOpenAirMemory::initTestCase()
{
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer keeps freed memory in quarantine and pads every block:
    // peaks measured under it say nothing about the reader's own.
    QSKIP("memory peaks are measured without AddressSanitizer");
#endif
    QVERIFY(dir.isValid());
}

void TestOpenAirMemory::peakOfOneRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("boundMiB");   // growth of the peak over the read
    // Two million headers (10 MB) and nothing else: nothing to keep.
    QTest::newRow("AC R two million times") << "headers" << 24;
    // France 25 times over (53 MB, some two million points).
    QTest::newRow("France 25 times") << "france" << 120;
}

void TestOpenAirMemory::peakOfOneRead()
{
    QFETCH(QString, kind);
    QFETCH(int, boundMiB);
    const QString path = dir.filePath(kind + ".txt");
    int airspaces = 0;
    {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        if (kind == "headers") {
            QByteArray chunk;
            for (int i = 0; i < 200000; ++i)
                chunk += "AC R\n";
            for (int i = 0; i < 10; ++i)
                QCOMPARE(out.write(chunk), qint64(chunk.size()));
        } else {
            KX_SKIP_WITHOUT_NATIONAL_FILES();
            QFile france(nationalOpenAirDir() + "/France.txt");
            QVERIFY(france.open(QIODevice::ReadOnly));
            const QByteArray text = france.readAll();
            for (int i = 0; i < 25; ++i)
                QCOMPARE(out.write(text), qint64(text.size()));
            airspaces = 25 * 1646;
        }
    }
    const bool bPeak = resetPeak();
    const qint64 before = bPeak ? peakKiB() : currentKiB();
    QVERIFY(before > 0);
    AirSpace reader;
    const AirspaceFile file = reader.LoadFromFile(path);
    const qint64 after = bPeak ? peakKiB() : currentKiB();
    qInfo("%s: %lld KiB more at the peak", qPrintable(kind), after - before);
    QVERIFY2(after - before < boundMiB * 1024, qPrintable(QStringLiteral("%1 KiB more").arg(after - before)));
    QCOMPARE(int(reader.error()), int(AirSpace::ReadError::None));
    QCOMPARE(int(file.airspaces.size()), airspaces);
}

QTEST_MAIN(TestOpenAirMemory)
#include "tst_openairmemory.moc"
