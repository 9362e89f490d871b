// Hostile OpenAir input: junk, huge lines, absurd numbers and arcs by the ten
// thousand must neither crash nor hang the reader, and memory stays bounded.
#include "airspace/airspace.h"
#include "airspace/airspacesentences.h"
#include "airspace/cgeo.h"
#include "airspacefixture.h"
#include "memorypeak.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QtTest>

#include <thread>

namespace {

// Sum of the airspaces' bytes must equal the reader's total, whatever the input.
int bytesSum(const AirspaceFile &file)
{
    // The byte counts are summed in an int; the largest total asserted in these tests is
    // 2,400,032, in the arc test, which fits easily.
    int sum = 0;
    for (const Airspace &space : file.airspaces)
        sum += space.bytes;
    return sum;
}

} // namespace

// Each slot feeds the reader one kind of hostile input. Where it applies, a slot checks that the
// read returns, that the byte totals agree with the per-airspace counts, and that memory growth
// stays bounded.
class TestOpenAirHostile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void junk_data();
    void junk();
    void hugeInputFromDisk_data();
    void hugeInputFromDisk();
    void absurdNumbers_data();
    void absurdNumbers();
    void tenThousandNearlyFullArcs();
    void sizeCap_data();
    void sizeCap();
    void cancelFromAnotherThread();

private:
    // Holds the huge, sparse and cancel files written to disk; QTemporaryDir deletes the directory
    // and its contents when the test object is destroyed.
    QTemporaryDir dir;
};

void TestOpenAirHostile::initTestCase()
{
    // Every disk-based slot writes into dir, so an unusable directory stops the run here rather
    // than part way through a test.
    QVERIFY(dir.isValid());
}

void TestOpenAirHostile::junk_data()
{
    QTest::addColumn<QByteArray>("data");
    // A fixed seed gives the same random bytes and records on every run, so a failing input can be
    // replayed.
    QRandomGenerator rng(7);
    QByteArray binary(4 * 1024 * 1024, '\0');
    for (char &c : binary)
        c = char(rng.bounded(256));
    QTest::newRow("binary") << binary;

    // Records with random payloads: every handler sees junk, quotes, NULs and letters.
    static const char *const keywords[] = {"AC ", "AN ", "AL ", "AH ", "DP ", "DC ", "DA ", "DB ", "V X=", "V D=", "V ", "* "};
    // The alphabet mixes digits, separators, hemisphere letters, both quote marks, an embedded
    // NUL, control and high bytes. sizeof alphabet - 1 leaves out only the terminator that the
    // literal adds, so the embedded NUL can still be picked.
    static const char alphabet[] = "0123456789::..,,  NSEWnsew-+'\"\x00\x01\xff\tFLUNMSCG";
    QByteArray records;
    // 60000 lines, each one of the 12 keywords followed by 0 to 79 random characters. bounded(4)
    // is zero one time in four, so about a quarter of the lines end in CR LF and the rest in LF.
    for (int i = 0; i < 60000; ++i) {
        records += keywords[rng.bounded(int(sizeof keywords / sizeof *keywords))];
        const int n = rng.bounded(80);
        for (int k = 0; k < n; ++k)
            records += alphabet[rng.bounded(int(sizeof alphabet - 1))];
        records += rng.bounded(4) ? "\n" : "\r\n";
    }
    QTest::newRow("random records") << records;
}

void TestOpenAirHostile::junk()
{
    QFETCH(QByteArray, data);
    AirspaceFixture fixture;
    // Whatever survives the junk, the total is never negative and must equal the sum of the
    // airspaces' own byte counts.
    const int total = fixture.addFile(data);
    QVERIFY(total >= 0);
    QCOMPARE(bytesSum(fixture.file(0)), total);
    // No body built from junk may pass 255 characters or carry a '$', '*' or line feed; the
    // offending body is printed when the check fails.
    for (const QString &body : airspaceUploadBodies(fixture.selection))
        QVERIFY2(body.size() <= 255 && !body.contains('$') && !body.contains('*') && !body.contains('\n'), qPrintable(body));
}

void TestOpenAirHostile::hugeInputFromDisk_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("total");
    // "AN " and 63 MiB of 'A' on one line, then the trailing airspace. Its total is 42: 32 for the
    // airspace and 10 for its one point.
    QTest::newRow("a line of 63 MB") << "line" << 42;
    QTest::newRow("a quote never closed") << "quote" << 42;
    // Only commas and no trailing airspace, so nothing is kept and the total is 0.
    QTest::newRow("only commas") << "commas" << 0;
}

void TestOpenAirHostile::hugeInputFromDisk()
{
    QFETCH(QString, kind);
    QFETCH(int, total);
    const QString path = dir.filePath(kind + ".txt");
    {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        // Each 1 MiB chunk is all commas or all 'A'; the "quote" file opens with a single quote
        // that is never closed.
        const QByteArray chunk(1024 * 1024, kind == "commas" ? ',' : 'A');
        if (kind == "line")
            out.write("AN ");
        if (kind == "quote")
            out.write("'");
        // 63 MiB: the largest files the reader takes are 64 MiB.
        for (int i = 0; i < 63; ++i)
            out.write(chunk);
        // Reading goes on normally after the monster line.
        if (kind != "commas")
            out.write("\nAC R\nAN after\nDP 1:00:00 N 1:00:00 E\n");
    }
    // Where the peak can be reset, growth is measured on the peak, which also catches short-lived
    // buffers; otherwise only the current usage before and after the read is compared.
    const bool bPeak = resetPeak();
    const qint64 before = bPeak ? peakKiB() : currentKiB();
    AirSpace reader;
    const AirspaceFile file = reader.LoadFromFile(path);
    QCOMPARE(file.totalBytes, total);
    // The bound checked below is 16 MiB of growth for a 63 MiB file, so a read that held the huge
    // line or the whole file would fail it.
    const qint64 after = bPeak ? peakKiB() : currentKiB();
    // The "after" airspace must be the last one read, which shows that parsing resumed past the
    // huge line or the unclosed quote.
    if (total) {
        QCOMPARE(file.airspaces.back().name, QString("after"));
    }
    // The file is never held whole: a few buffers at most.
    QVERIFY2(after - before < 16 * 1024, qPrintable(QStringLiteral("%1 KiB more").arg(after - before)));
}

void TestOpenAirHostile::absurdNumbers_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("setAside");   // reported and kept from the instrument
    // Numbers far beyond any range, 1e300 in every field and a 20-digit longitude, must still give
    // exactly one airspace, set aside.
    QTest::newRow("huge coordinates") << QByteArray("AC R\nAN x\nDP 1e300:1e300:1e300 N 99999999999999999999 W\n"
                                                    "V X=-1e39 N 1e39 E\nDC 1e300\nDA 1e300,-1e300,1e300\n"
                                                    "DB 1e300 N 1e300 E, -1e300 S -1e300 W\n") << true;
    // A centre at the pole with arc ends near it is legal geometry: the airspace is kept and sent.
    QTest::newRow("pole centre") << QByteArray("AC R\nAN p\nV X=90:00:00 N 000:00:00 E\nDB 89:00:00 N 000:00:00 E, 89:00:00 N 090:00:00 E\n") << false;
    // End points at 180 E and 90 W on the equator, with the centre on the equator too, must still
    // give real points.
    QTest::newRow("antipodal ends") << QByteArray("AC R\nAN a\nV X=0:00:00 N 000:00:00 E\nDB 0:00:00 N 180:00:00 E, 0:00:00 N 090:00:00 W\n") << false;
    // 1e400 is beyond a double's range and 1e39 beyond a float's; either altitude sets the
    // airspace aside.
    QTest::newRow("altitudes") << QByteArray("AC R\nAN h\nAL FL1e400\nAH 1e39 M\nDP 1:00:00 N 1:00:00 E\n") << true;
    // Coordinate parts of 200 and 40 digits.
    QTest::newRow("long parts") << "AC R\nAN l\nDP " + QByteArray(200, '9') + ":" + QByteArray(40, '5') + " N 1 E\n" << true;
}

void TestOpenAirHostile::absurdNumbers()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, setAside);
    AirspaceFixture fixture;
    const int total = fixture.addFile(text);
    QCOMPARE(bytesSum(fixture.file(0)), total);
    // Absurd numbers never split or drop the airspace: exactly one is kept.
    QCOMPARE(fixture.file(0).airspaces.size(), size_t(1));
    QCOMPARE(fixture.airspace(0, 0).isSetAside(), setAside);
    const QStringList bodies = airspaceUploadBodies(fixture.selection);
    // Set aside, the airspace adds no body of its own, and only two bodies remain. These are the
    // same two that the arc test counts as the 2 in 2 + 1 + points. A kept airspace gives at least
    // three bodies: those two and its header.
    if (setAside)
        QCOMPARE(bodies, (QStringList{"PZTCTR,", "PZTCTT,"}));
    else
        QVERIFY(bodies.size() >= 3);
    // Nothing derived from the numbers may print as nan or pass 255 characters.
    for (const QString &body : bodies)
        QVERIFY2(body.size() <= 255 && !body.contains("nan", Qt::CaseInsensitive), qPrintable(body));
}

void TestOpenAirHostile::tenThousandNearlyFullArcs()
{
    // Clockwise from 10 degrees round to 9.9 degrees, 10 km out: 22 points between the ends.
    const GeoPoint centre = GeoPoint::fromDegrees(47.0, 8.0);
    // CGeo builds the arc's end points: SetPoint1 fixes the centre, and Direct puts Point2 at a
    // bearing in radians and a distance in kilometres.
    CGeo geo;
    geo.SetPoint1(centre);
    auto endText = [&](double bearingDeg) {
        geo.Direct(bearingDeg / GeoPoint::DegreesPerRadian, 10.0);
        const GeoPoint p = geo.Point2();
        return QByteArray::number(p.latDeg(), 'f', 7) + " N " + QByteArray::number(p.lonDeg(), 'f', 7) + " E";
    };
    // Every one of the 10000 V X and DB pairs uses the same centre and ends, all inside a single
    // airspace.
    const QByteArray arc = "V X=47:00:00 N 008:00:00 E\nDB " + endText(10.0) + ", " + endText(9.9) + "\n";
    QByteArray text = "AC R\nAN arcs\n";
    for (int i = 0; i < 10000; ++i)
        text += arc;
    const bool bPeak = resetPeak();
    const qint64 before = bPeak ? peakKiB() : currentKiB();
    AirspaceFixture fixture;
    const int total = fixture.addFile(text);
    const qint64 after = bPeak ? peakKiB() : currentKiB();
    const Airspace &space = fixture.airspace(0, 0);
    // Each DB line stays one record in the model.
    QCOMPARE(space.records.size(), size_t(10000));
    // 24 points per arc: the 22 between the ends plus the two ends.
    QCOMPARE(int(space.records.back().arcPointCount), 24);
    // 32 for the airspace plus 10 for each of 10000 × 24 = 240,000 points gives 2,400,032. The
    // upload checked below sends two fixed bodies, one header, and one body per point.
    QCOMPARE(total, 32 + 10 * 10000 * 24);
    // A quarter of a million points to send; the model holds the arcs, not the
    // points, and stays within twenty times the file's size.
    qInfo("%d bytes of text, %lld KiB", int(text.size()), after - before);
    // The growth in KiB is scaled to bytes and compared with twenty times the length of the text.
    QVERIFY2((after - before) * 1024 < 20 * text.size(), qPrintable(QStringLiteral("%1 KiB").arg(after - before)));
    // The upload makes every point again.
    QCOMPARE(airspaceUploadBodies(fixture.selection).size(), 2 + 1 + 10000 * 24);
}

void TestOpenAirHostile::sizeCap_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("refused");
    // MaxFileBytes is exactly the limit. One byte more must be refused, and so must 8 GiB, written
    // as 8 << 30.
    QTest::newRow("64 MiB is read") << AirSpace::MaxFileBytes << false;
    QTest::newRow("a byte more is refused") << AirSpace::MaxFileBytes + 1 << true;
    QTest::newRow("8 GiB is refused") << (qint64(8) << 30) << true;
}

void TestOpenAirHostile::sizeCap()
{
    QFETCH(qint64, size);
    QFETCH(bool, refused);
    // Sparse: the size costs no disk, and reads give zero bytes.
    const QString path = dir.filePath(QStringLiteral("sparse-%1.txt").arg(size));
    {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The airspace comes first, so the accepted 64 MiB file yields it before the zero bytes
        // that fill the rest.
        out.write("AC R\nAN first\nDP 1:00:00 N 1:00:00 E\n");
        QVERIFY(out.resize(size));
    }
    AirSpace reader;
    QElapsedTimer timer;
    timer.start();
    const AirspaceFile file = reader.LoadFromFile(path);
    // The file is removed right after reading, before any check can return early, so sparse files
    // never pile up across rows.
    QFile::remove(path);
    if (refused) {
        // The error must be TooLarge, and its message must name the 64 MiB limit.
        QCOMPARE(int(reader.error()), int(AirSpace::ReadError::TooLarge));
        QVERIFY2(reader.errorString().contains("64 MiB"), qPrintable(reader.errorString()));
        QVERIFY(file.airspaces.empty());
        QVERIFY2(timer.elapsed() < 1000, "refused without reading");
    } else {
        QCOMPARE(int(reader.error()), int(AirSpace::ReadError::None));
        QVERIFY(reader.errorString().isEmpty());
        QCOMPARE(file.airspaces.size(), size_t(1));
        QCOMPARE(file.airspaces[0].name, QString("first"));
    }
}

void TestOpenAirHostile::cancelFromAnotherThread()
{
    // A large file read on a worker thread, as the dialog does, and cancelled
    // from this one once the first progress has come.
    const QString path = dir.filePath("cancel.txt");
    {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write("\xEF\xBB\xBF");   // a byte order mark counts in the progress too
        // The four-line airspace is repeated until the chunk reaches at least 1 MiB. With 32
        // chunks and the three-byte mark, the file is a little over 32 MiB.
        QByteArray chunk;
        while (chunk.size() < 1024 * 1024)
            chunk += "AC R\nAN square\nDP 1:00:00 N 1:00:00 E\nDP 1:00:00 N 1:01:00 E\nDP 1:01:00 N 1:01:00 E\n";
        for (int i = 0; i < 32; ++i)
            out.write(chunk);
    }
    // The size includes the byte order mark, which the progress counts as well.
    const qint64 fileSize = QFileInfo(path).size();

    // First a whole read: the progress runs up to twice the size, never back.
    {
        AirSpace reader;
        qint64 last = -1, total = -1;
        bool bMonotonic = true;
        int calls = 0;
        // Progress must never go backwards or pass the total; every call is counted.
        reader.setProgressFunction([&](qint64 done, qint64 all) {
            bMonotonic = bMonotonic && done >= last && done <= all;
            last = done;
            total = all;
            ++calls;
        });
        const AirspaceFile file = reader.LoadFromFile(path);
        QCOMPARE(int(reader.error()), int(AirSpace::ReadError::None));
        QVERIFY(!file.airspaces.empty());
        QVERIFY(bMonotonic);
        // The reported total is twice the file size, and the last report reaches it exactly.
        QCOMPARE(total, 2 * fileSize);
        QCOMPARE(last, total);
        // At least one report per 64 KiB of that doubled range; for a file of about 32 MiB, that
        // is some 1024 calls.
        QVERIFY(calls >= int(2 * fileSize / (64 * 1024)));
    }

    // The reader keeps a pointer to this flag. It lives on this stack, so the worker must be
    // joined before the function can leave.
    std::atomic<bool> cancel{false};
    QSemaphore started;
    qint64 lastDone = 0, lastTotal = 0;
    AirSpace reader;
    reader.setCancelFlag(&cancel);
    // Runs on the worker thread. The first call, made while lastDone is still 0, releases the
    // semaphore the main thread waits on.
    reader.setProgressFunction([&](qint64 done, qint64 total) {
        if (lastDone == 0)
            started.release();
        lastDone = done;
        lastTotal = total;
    });
    AirspaceFile file;
    // The worker writes file, lastDone and lastTotal. The main thread reads them only after join,
    // which orders those writes before the reads.
    std::thread worker([&] { file = reader.LoadFromFile(path); });
    // Waits at most 10 seconds for the first progress report.
    const bool bStarted = started.tryAcquire(1, 10000);
    // Cancel is set whether or not progress came, so the join does not wait out a whole read.
    cancel = true;
    worker.join();
    // The checks come after join: a QVERIFY that returned earlier would destroy a still-joinable
    // std::thread, which terminates the program.
    QVERIFY(bStarted);
    QCOMPARE(int(reader.error()), int(AirSpace::ReadError::Cancelled));
    QVERIFY(file.airspaces.empty());
    // A last report short of the total shows that the read stopped part way through.
    QVERIFY2(lastDone < lastTotal, qPrintable(QStringLiteral("%1 of %2").arg(lastDone).arg(lastTotal)));
}

// The tests run without any application object.
QTEST_APPLESS_MAIN(TestOpenAirHostile)
#include "tst_openairhostile.moc"
