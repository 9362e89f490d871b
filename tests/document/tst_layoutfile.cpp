// Layout files: what the writer produces, round trips at the window's zooms,
// attributes of older files, Save As names, encodings, and hostile input.
#include "document/layoutfile.h"
#include "editing/documentfile.h"

#include "catalogfixture.h"
#include "fullfilesystem.h"
#include "editing/layoutdocument.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QtTest>

#include <cerrno>
#include <thread>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/sysmacros.h>
#include <sys/stat.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Tests the layout file reader and writer end to end. Documents are built with place and
// fillLayout, saved with WriteLayout, then checked byte for byte against LayoutBytes or read back
// with LoadLayout and compared as ElementState snapshots. Small files from fileWith feed the
// reader old attributes, other encodings, out-of-range numbers, and broken or oversized input. The
// tests then check what the document holds, its path, its modified flag and the error text. Failed
// saves are forced with a nearly full filesystem, a file size limit set in a forked child, named
// pipes and device nodes; each must leave the old file in place and no stray copy behind.
struct ElementState {
    int kind;
    QPoint posi;
    QSize size;
    unsigned screens;
    int fieldId;
    unsigned attrib;
    float rangeMin;
    float rangeMax;
    // Compares every captured value exactly, floats included, so a range value that loses a digit
    // in the file makes a round trip fail.
    bool operator==(const ElementState &o) const
    {
        return kind == o.kind && posi == o.posi && size == o.size && screens == o.screens
               && fieldId == o.fieldId && attrib == o.attrib && rangeMin == o.rangeMin
               && rangeMax == o.rangeMax;
    }
};

// Reads the element through its getters in the order the ElementState fields are declared.
ElementState stateOf(const Kxelement *e)
{
    return {e->GetKind(), e->GetPosi(), e->GetSize(), e->GetScreens(), e->GetFieldId(),
            e->GetAttrib(), e->GetRangeMin(), e->GetRangeMax()};
}

// QCOMPARE finds this through argument lookup in the same namespace, so a failing list comparison
// prints the differing element readably. QTest::toString hands back a buffer that the test
// framework frees.
char *toString(const ElementState &s)
{
    return QTest::toString(QStringLiteral("kind %1 at %2,%3 size %4x%5 screens %6 field %7 attrib %8 range %9..%10")
                               .arg(s.kind).arg(s.posi.x()).arg(s.posi.y()).arg(s.size.width())
                               .arg(s.size.height()).arg(s.screens).arg(s.fieldId).arg(s.attrib)
                               .arg(double(s.rangeMin)).arg(double(s.rangeMax)));
}

// Keeps elementList order and includes elements with no screens, which the writer drops; roundTrip
// removes that entry from the expected list itself.
QList<ElementState> statesOf(const LayoutDocument &doc)
{
    QList<ElementState> states;
    for (const Kxelement *e : doc.elementList)
        states << stateOf(e);
    return states;
}

// Adds an element as a pilot would leave it: placed, fitted, on some pages.
Kxelement *place(LayoutDocument &doc, int kind, QPoint posi, QSize size, unsigned screens)
{
    // NewElement returns the index of the new element in elementList.
    Kxelement *e = doc.elementList.at(doc.NewElement(kind));
    // Placed as the pilot would, so that the document counts as modified.
    doc.ChangeElement(e, [&](Kxelement *x) {
        x->SetSize(size.width(), size.height());
        // Refit runs after SetSize and before SetPosi, so the position applies to the size the
        // kind allows. roundTrip checks that its chosen sizes come through the refit unchanged.
        x->Refit();
        x->SetPosi(posi);
        // A screens mask of 0 counts as deleted: the writer leaves such elements out, as the rows
        // marked deleted rely on.
        x->SetScreens(screens);
    });
    return e;
}

// Holds only the opening root tag and page 0, with no closing tag; callers append their Object
// lines and close the root themselves.
const QByteArray pagesXml =
    "<ZephrotecLayout>\n"
    "    <Page PageID=\"0\" Name=\"\" PageTrig=\"0\" Disabled=\"0\"/>\n";
}

// Each private slot is one QtTest case; a slot with a _data twin runs once for each row the twin
// adds.
class TestLayoutFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void writerOutput();
    void onlyDeletedElementsWritesPagesOnly();
    void roundTrip_data();
    void roundTrip();
    void pageAttributes_data();
    void pageAttributes();
    void objectAttributes_data();
    void objectAttributes();
    void saveAsNames_data();
    void saveAsNames();
    void writeFailureKeepsModified();
    void fullFilesystem_data();
    void fullFilesystem();
    void fileSizeLimit();
    void specialFilesAreWrittenInto_data();
    void specialFilesAreWrittenInto();
    void loadedElementsStayOnScreen_data();
    void loadedElementsStayOnScreen();
    void unreadableFileLeavesDocument();
    void oversizedFileLeavesDocument_data();
    void oversizedFileLeavesDocument();
    void encodingsAndPrologue_data();
    void encodingsAndPrologue();
    void badInput_data();
    void badInput();
    void externalEntityNotRead();

private:
    // Returns an empty string when the bytes cannot all be written, so a caller that needs the
    // file checks for that.
    QString fileWith(const QByteArray &bytes);
    // Shared by all cases and removed together with the test object.
    QTemporaryDir dir;
    // Gives every fileWith call a new name, in1.ztl then in2.ztl and so on, so no row reads the
    // bytes of another.
    int fileCounter = 0;
};

void TestLayoutFile::initTestCase()
{
    QVERIFY(dir.isValid());
    // The catalog is loaded before any case runs; later cases compare field names such as
    // Altitude, Vario and Speed that come from it.
    QVERIFY(CatalogFixture::load(dir.path()));
}

QString TestLayoutFile::fileWith(const QByteArray &bytes)
{
    const QString path = dir.filePath(QStringLiteral("in%1.ztl").arg(++fileCounter));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return QString();
    return path;
}

void TestLayoutFile::writerOutput()
{
    LayoutDocument doc;
    // The name holds all four characters that must be escaped inside an XML attribute: & " < >.
    doc.page(0).strPageName = QStringLiteral("Climb & \"glide\" <1>");
    // Trigger 0x5 is expected in the file as decimal 5.
    doc.page(0).iTrigger = 0x5;
    doc.page(15).iDisabled = 1;
    // A character XML cannot carry would make the whole file unreadable.
    doc.page(14).strPageName = QStringLiteral("a") + QChar(1) + QStringLiteral("b");
    Kxelement *e = place(doc, DataField, QPoint(10, 20), QSize(80, 29), 0x3);
    e->SetFieldId(CatalogFixture::AltitudeId);
    // A minimum above the maximum is written as it stands; 1e6 is expected back as "1e+06".
    e->SetRangeMin(1e6f);
    e->SetRangeMax(-12.5f);
    place(doc, Dial, QPoint(0, 0), QSize(60, 60), 0);   // deleted: not written
    // place() went through ChangeElement, so the document counts as modified before the save.
    QVERIFY(doc.IsModified());

    const QString path = dir.filePath(QStringLiteral("out.ztl"));
    QString error;
    QVERIFY2(WriteLayout(doc, path, &error), qPrintable(error));
    // A successful save clears the modified flag.
    QVERIFY(!doc.IsModified());

    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray raw = f.readAll();
    QVERIFY2(raw.startsWith("<ZephrotecLayout>\n"), raw.left(40).constData());
    // The file holds exactly what LayoutBytes builds in memory for the same document.
    QCOMPARE(raw, LayoutBytes(doc));
    const QStringList lines = QString::fromUtf8(raw).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // One root line, 16 Page lines, one Object line for the data field (the dial with no screens
    // is dropped) and the closing tag. SkipEmptyParts drops the empty piece after the last
    // newline.
    QCOMPARE(lines.size(), 1 + 16 + 1 + 1);
    // Nothing before the root, four spaces per level, empty elements.
    QCOMPARE(lines.first(), QStringLiteral("<ZephrotecLayout>"));
    QCOMPARE(lines.at(1), QStringLiteral("    <Page PageID=\"0\" Name=\"Climb &amp; &quot;glide&quot; &lt;1&gt;\" "
                                         "PageTrig=\"5\" Disabled=\"0\"/>"));
    QCOMPARE(lines.at(16), QStringLiteral("    <Page PageID=\"15\" Name=\"\" PageTrig=\"0\" Disabled=\"1\"/>"));
    // FieldID 33 is the AltitudeId set above. Attrib 44 is what the element carries without
    // SetAttrib, the same 0x2C that roundTrip starts from.
    QCOMPARE(lines.at(17), QStringLiteral("    <Object ID=\"1\" X=\"10\" Y=\"20\" W=\"80\" H=\"29\" Screens=\"3\" "
                                          "FieldID=\"33\" Attrib=\"44\" RangeMin=\"1e+06\" RangeMax=\"-12.5\"/>"));
    QCOMPARE(lines.last(), QStringLiteral("</ZephrotecLayout>"));

    LayoutDocument back;
    QVERIFY(LoadLayout(back, path));
    // The control character in page 14's name comes back as a space.
    QCOMPARE(back.page(14).strPageName, QStringLiteral("a b"));
    // The escaped name reads back as it was set.
    QCOMPARE(back.page(0).strPageName, doc.page(0).strPageName);
}

void TestLayoutFile::onlyDeletedElementsWritesPagesOnly()
{
    LayoutDocument doc;
    // Screens 0: the only element is one the writer drops.
    place(doc, DataField, QPoint(1, 1), QSize(80, 29), 0);
    const QString path = dir.filePath(QStringLiteral("deleted.ztl"));
    QVERIFY(WriteLayout(doc, path));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    // All 16 pages are written even with no element to store.
    QCOMPARE(text.count("<Page "), 16);
    QVERIFY(!text.contains("<Object"));
}

void TestLayoutFile::roundTrip_data()
{
    // The same element states must come back at each zoom, including ones that are not whole
    // numbers.
    QTest::addColumn<float>("zoom");
    QTest::newRow("2.0") << 2.0f;
    QTest::newRow("1.9") << 1.9f;
    QTest::newRow("1.3666667") << 1.3666667f;
}

void TestLayoutFile::roundTrip()
{
    QFETCH(float, zoom);

    LayoutDocument doc;
    doc.SetZoom(zoom);
    // Every third page (0, 3, 6, 9, 12 and 15) gets a name with non-ASCII, quote, ampersand, angle
    // bracket, tab and newline characters. Each also gets trigger 1 << i, which is 0x8000 for page
    // 15; Disabled is set on the odd ones, 3, 9 and 15.
    for (int i = 0; i < PageCount; i += 3) {
        doc.page(i).strPageName = QStringLiteral("Page %1 \u00e4\u20ac\u2708 'q' & <b>\tx\ny").arg(i);
        doc.page(i).iTrigger = 1 << i;
        doc.page(i).iDisabled = i % 2;
    }
    struct Placement { int kind; QPoint posi; QSize size; unsigned screens; };
    // One placement per named kind, with screens bits spread out and one 0xFFFF. The screens-0
    // entry is the deleted one, and 0x4321 is none of the named kinds, yet it must come back with
    // its own kind and state.
    const Placement placements[] = {
        {DataField, QPoint(10, 20), QSize(80, 29), 0x1},
        {DataField, QPoint(161, 291), QSize(79, 29), 0x8001},
        {DataField, QPoint(3, 7), QSize(33, 17), 0x2},
        {Dial, QPoint(99, 101), QSize(73, 73), 0x4},
        {NumberedScale, QPoint(1, 151), QSize(57, 168), 0x10},
        {TraceGraph, QPoint(47, 61), QSize(119, 61), 0x20},
        {MapView, QPoint(13, 17), QSize(227, 303), 0xFFFF},
        {PointerGauge, QPoint(31, 37), QSize(41, 43), 0x40},
        {CapsuleBar, QPoint(209, 189), QSize(30, 130), 0x80},
        {NotchScale, QPoint(169, 119), QSize(70, 200), 0x100},
        {CompassRose, QPoint(129, 209), QSize(110, 110), 0x200},
        {SpeakerIcon, QPoint(214, 303), QSize(25, 16), 0x400},
        {CellInfoIcon, QPoint(157, 301), QSize(82, 16), 0x800},
        {BatteryIcon, QPoint(207, 1), QSize(32, 16), 0x1000},
        {SatsIcon, QPoint(211, 19), QSize(28, 16), 0x2000},
        {DataField, QPoint(50, 50), QSize(80, 29), 0},   // deleted
        {0x4321, QPoint(17, 19), QSize(23, 29), 0x4000},
    };
    int n = 0;
    for (const Placement &p : placements) {
        Kxelement *e = place(doc, p.kind, p.posi, p.size, p.screens);
        // Odd n shows Vario; even n gets 1000 + n, e.g. 1002 for n 2.
        e->SetFieldId(n % 2 ? CatalogFixture::VarioId : 1000 + n);
        // Element 1 shows Vario, which forbids the Large font (low bits 1):
        // it gets low bits 3 instead, which the editor allows and keeps.
        e->SetAttrib(0x2C ^ unsigned(n == 1 ? 3 : n));
        // Six significant digits are what the file keeps.
        e->SetRangeMin(-0.25f * float(n));
        // The last element, n 16, gets -4 and 16000.5, the longest value here and still within six
        // significant digits.
        e->SetRangeMax(1000.0f * float(n) + 0.5f);
        // These sizes and positions survive the refit in place(), so the states written are the
        // ones requested.
        QCOMPARE(e->GetSize(), p.size);
        QCOMPARE(e->GetPosi(), p.posi);
        ++n;
    }

    const QString path = dir.filePath(QStringLiteral("round.ztl"));
    QVERIFY(WriteLayout(doc, path));

    LayoutDocument back;
    // The reading document uses the same zoom as the writing one.
    back.SetZoom(zoom);
    QSignalSpy update(&back, &LayoutDocument::UpdateLayout);
    QString error;
    // Starts false, so the load itself must report the change.
    bool changed = false;
    QVERIFY2(LoadLayout(back, path, &error, &changed), qPrintable(error));
    QVERIFY(changed);
    // A clean load points both the document path and the current file at the file read.
    QCOMPARE(back.strDocPath, path);
    QCOMPARE(back.strCurFile, path);
    // The load emits UpdateLayout 16 times.
    QCOMPARE(update.count(), 16);
    // A load leaves no undo steps and does not mark the document modified.
    QCOMPARE(back.UndoCount(), 0);
    QVERIFY(!back.IsModified());

    for (int i = 0; i < PageCount; ++i) {
        QCOMPARE(back.page(i).strPageName, doc.page(i).strPageName);
        QCOMPARE(back.page(i).iTrigger, doc.page(i).iTrigger);
        QCOMPARE(back.page(i).iDisabled, doc.page(i).iDisabled);
    }
    QList<ElementState> expected = statesOf(doc);
    // Index 15 is the placement with screens 0.
    expected.removeAt(15);   // the deleted element is not stored
    QCOMPARE(statesOf(back), expected);
    // Element 1 got VarioId, which the catalog names Vario.
    QCOMPARE(back.elementList.at(1)->GetFieldName(), QStringLiteral("Vario"));

    // Writing what was read gives the same bytes.
    const QString again = dir.filePath(QStringLiteral("again.ztl"));
    QVERIFY(WriteLayout(back, again));
    QFile a(path), b(again);
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    // Matching bytes show the reader keeps everything the writer stores, and the writer gives the
    // same output for the same state.
    QCOMPARE(b.readAll(), a.readAll());
}

void TestLayoutFile::pageAttributes_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<int>("index");      // page that should be set, -1 none
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("trigger");
    QTest::addColumn<int>("disabled");

    QTest::newRow("current") << QByteArray("PageID=\"4\" Name=\"Thermal\" PageTrig=\"6\" Disabled=\"1\"")
                             << 4 << "Thermal" << 6 << 1;
    // An old Trigger n becomes bit n - 1: 3 gives 4, 1 gives 1, and 11 gives 0x400. 0 gives no
    // trigger, and so does 99.
    QTest::newRow("old Trigger 3") << QByteArray("PageID=\"2\" Trigger=\"3\"") << 2 << "" << 4 << 0;
    QTest::newRow("old Trigger 1") << QByteArray("PageID=\"2\" Trigger=\"1\"") << 2 << "" << 1 << 0;
    QTest::newRow("old Trigger 0") << QByteArray("PageID=\"2\" Trigger=\"0\"") << 2 << "" << 0 << 0;
    QTest::newRow("Trigger 11") << QByteArray("PageID=\"2\" Trigger=\"11\"") << 2 << "" << 0x400 << 0;
    QTest::newRow("Trigger 99") << QByteArray("PageID=\"2\" Trigger=\"99\"") << 2 << "" << 0 << 0;
    // When both are present PageTrig is used, even when it is 0.
    QTest::newRow("PageTrig wins") << QByteArray("PageID=\"2\" Trigger=\"3\" PageTrig=\"0\"") << 2 << "" << 0 << 0;
    // A Page without PageID sets page 0.
    QTest::newRow("PageID missing") << QByteArray("Name=\"First\" PageTrig=\"8\"") << 0 << "First" << 8 << 0;
    // PageID 16 and -1 set no page at all.
    QTest::newRow("PageID 16") << QByteArray("PageID=\"16\" Name=\"x\" PageTrig=\"8\"") << -1 << "" << 0 << 0;
    QTest::newRow("PageID -1") << QByteArray("PageID=\"-1\" Name=\"x\" PageTrig=\"8\"") << -1 << "" << 0 << 0;
    // Text where a number belongs reads as 0.
    QTest::newRow("not numbers") << QByteArray("PageID=\"7\" PageTrig=\"lots\" Disabled=\"yes\"") << 7 << "" << 0 << 0;
}

void TestLayoutFile::pageAttributes()
{
    QFETCH(QByteArray, page);
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(int, trigger);
    QFETCH(int, disabled);

    LayoutDocument doc;
    // Every page starts with values no row expects, so a page the load left untouched would show
    // up in the checks below.
    for (int i = 0; i < PageCount; ++i) {
        doc.page(i).strPageName = QStringLiteral("old");
        doc.page(i).iTrigger = 0x800;
        doc.page(i).iDisabled = 1;
    }
    // The file holds one Page element inside the root and nothing else.
    const QString path = fileWith("<ZephrotecLayout><Page " + page + "/></ZephrotecLayout>");
    QVERIFY(LoadLayout(doc, path));
    for (int i = 0; i < PageCount; ++i) {
        // Pages the file does not mention get the defaults, not the previous layout's.
        const bool set = i == index;
        QCOMPARE(doc.page(i).strPageName, set ? name : QString());
        QCOMPARE(doc.page(i).iTrigger, set ? trigger : 0);
        QCOMPARE(doc.page(i).iDisabled, set ? disabled : 0);
        // iPage always matches the page's index, whatever PageID said.
        QCOMPARE(doc.page(i).iPage, i);
    }
}

void TestLayoutFile::objectAttributes_data()
{
    QTest::addColumn<QByteArray>("object");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QPoint>("posi");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("fieldId");
    QTest::addColumn<QString>("fieldName");

    // Attributes shared by the rows; each row adds position and field attributes.
    const QByteArray base = "ID=\"1\" W=\"80\" H=\"29\" Screens=\"1\" ";
    // X 10.7 is cut to 10, and FieldID 99 is the catalog's Speed.
    QTest::newRow("X 10.7") << base + "X=\"10.7\" Y=\"5\" FieldID=\"99\"" << 1 << QPoint(10, 5)
                            << QSize(80, 29) << 99 << "Speed";
    // Negative X is raised to 0. With no field attribute the id is -1 and the name empty.
    QTest::newRow("X -3.5") << base + "X=\"-3.5\" Y=\"5\"" << 1 << QPoint(0, 5) << QSize(80, 29) << -1 << "";
    // 1e2 reads as 100.
    QTest::newRow("Y exponent") << base + "X=\"1\" Y=\"1e2\"" << 1 << QPoint(1, 100) << QSize(80, 29) << -1 << "";
    QTest::newRow("X not a number") << base + "X=\"left\" Y=\"huge\"" << 1 << QPoint(0, 0) << QSize(80, 29) << -1 << "";
    // X 1e300 is clamped to 160, the 240-pixel width less the 80-pixel element, and Y -1e300 to 0.
    QTest::newRow("X beyond int") << base + "X=\"1e300\" Y=\"-1e300\"" << 1 << QPoint(160, 0) << QSize(80, 29) << -1 << "";
    // Old Field 12 maps to AltitudeId and wins over FieldID 99.
    QTest::newRow("old Field") << base + "Field=\"12\" FieldID=\"99\"" << 1 << QPoint(0, 0) << QSize(80, 29)
                               << CatalogFixture::AltitudeId << "Altitude";
    // An unknown old Field value gives no field; FieldID is not used in its place.
    QTest::newRow("old Field unknown") << base + "Field=\"50\" FieldID=\"99\"" << 1 << QPoint(0, 0)
                                       << QSize(80, 29) << -1 << "";
    // Field -1 counts as absent, so FieldID 40, named Vario, is used.
    QTest::newRow("Field -1 uses FieldID") << base + "Field=\"-1\" FieldID=\"40\"" << 1 << QPoint(0, 0)
                                           << QSize(80, 29) << 40 << "Vario";
    // Missing W and H are raised to 10 by 10.
    QTest::newRow("size missing raised to minimum") << QByteArray("ID=\"1\" Screens=\"1\"") << 1 << QPoint(0, 0)
                                                    << QSize(10, 10) << -1 << "";
    // Kind 53248 is Dial here. Its 70 by 50 is refitted to 70 by 70, and X 200 moves to 170 so the
    // 70 pixels end at 240.
    QTest::newRow("Dial refitted square") << QByteArray("ID=\"53248\" W=\"70\" H=\"50\" X=\"200\" Screens=\"1\"")
                                          << int(Dial) << QPoint(170, 0) << QSize(70, 70) << -1 << "";
    // A missing ID gives kind 0, with the size kept as written.
    QTest::newRow("ID missing") << QByteArray("W=\"20\" H=\"30\" Screens=\"1\"") << 0 << QPoint(0, 0)
                                << QSize(20, 30) << -1 << "";
}

void TestLayoutFile::objectAttributes()
{
    QFETCH(QByteArray, object);
    QFETCH(int, kind);
    QFETCH(QPoint, posi);
    QFETCH(QSize, size);
    QFETCH(int, fieldId);
    QFETCH(QString, fieldName);

    LayoutDocument doc;
    // Read at a fractional zoom, yet every expected value is the file's number clamped or
    // refitted, never scaled.
    doc.SetZoom(1.9f);
    // An Other element with an ID follows the Object; only the Object becomes an element.
    const QString path = fileWith(pagesXml + "    <Object " + object + "/>\n    <Other ID=\"1\"/>\n</ZephrotecLayout>\n");
    QString error;
    QVERIFY2(LoadLayout(doc, path, &error), qPrintable(error));
    QCOMPARE(doc.elementList.size(), 1);
    const Kxelement *e = doc.elementList.first();
    QCOMPARE(e->GetKind(), kind);
    QCOMPARE(e->GetPosi(), posi);
    QCOMPARE(e->GetSize(), size);
    QCOMPARE(e->GetFieldId(), fieldId);
    QCOMPARE(e->GetFieldName(), fieldName);
    QCOMPARE(e->GetScreens(), 1u);
}

void TestLayoutFile::saveAsNames_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    // layoutSaveName appends .ztl unless the name already ends in lower-case .ztl or .xml. So
    // abc.XML and abc.ZTL get .ztl added, and abc. becomes abc..ztl.
    QTest::newRow("abc") << "abc" << "abc.ztl";
    QTest::newRow("abc.XML") << "abc.XML" << "abc.XML.ztl";
    QTest::newRow("abc.xml") << "abc.xml" << "abc.xml";
    // A full path keeps its folder.
    QTest::newRow("abc.ztl") << "/home/p/abc.ztl" << "/home/p/abc.ztl";
    QTest::newRow("abc.ZTL") << "abc.ZTL" << "abc.ZTL.ztl";
    QTest::newRow("dot only") << "abc." << "abc..ztl";
}

void TestLayoutFile::saveAsNames()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QCOMPARE(layoutSaveName(chosen), written);
    // The default is layout.ztl in the home directory, joined with the native separator.
    QCOMPARE(defaultLayoutName(), QDir::homePath() + QDir::separator() + QStringLiteral("layout.ztl"));
}

void TestLayoutFile::writeFailureKeepsModified()
{
    LayoutDocument doc;
    place(doc, DataField, QPoint(1, 1), QSize(80, 29), 1);
    QVERIFY(doc.IsModified());
    // The folder does not exist, so the file cannot be created.
    const QString path = dir.filePath(QStringLiteral("no-such-folder/layout.ztl"));
    QString error;
    QVERIFY(!WriteLayout(doc, path, &error));
    // A failed save leaves the changes flagged as unsaved.
    QVERIFY(doc.IsModified());
    // The message names the path with native separators.
    QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
    // The failed save creates nothing under that name.
    QVERIFY(!QFile::exists(path));
}

// A document of n data fields on page 0, as large as a pilot's busy layout.
static void fillLayout(LayoutDocument &doc, int n)
{
    // E.g. i 50 lands at 50,60 since 350 % 290 is 60. Screens 1u << (i % 16) is never 0, so no
    // element is dropped as deleted.
    for (int i = 0; i < n; ++i) {
        Kxelement *e = place(doc, DataField, QPoint(i % 160, (i * 7) % 290), QSize(80, 29), 1u << (i % 16));
        e->SetFieldId(CatalogFixture::AltitudeId);
    }
}

static QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    // The placeholder for an unreadable file equals no layout, so a comparison against it fails
    // visibly.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void TestLayoutFile::fullFilesystem_data()
{
    QTest::addColumn<int>("oldElements");   // the layout on the disk, opened and saved again
    QTest::addColumn<int>("newElements");   // elements added before the save
    QTest::addColumn<qint64>("freeBytes");  // left free on the filesystem before the save
    // The first two rows leave no byte free. The last leaves room for part of the new layout but
    // not all of it, which the LayoutBytes check below confirms.
    QTest::newRow("no space at all, small layout") << 20 << 0 << qint64(0);
    QTest::newRow("no space at all, 12 KB layout") << 85 << 0 << qint64(0);
    QTest::newRow("34 KB layout, 32 KB free") << 4 << 300 << qint64(32 * 1024);
}

void TestLayoutFile::fullFilesystem()
{
    QFETCH(int, oldElements);
    QFETCH(int, newElements);
    QFETCH(qint64, freeBytes);
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    // Mounted under the scratch directory; when that is not possible here the case is skipped with
    // the reason given.
    const FullFilesystem full(scratch.filePath(QStringLiteral("tmpfs")));
    if (!full.mounted())
        QSKIP(qPrintable(full.whyNot() + QStringLiteral("; fileSizeLimit covers a failed write without it")));
    const QDir mountPoint(full.path());
    // statvfs takes the path in the local 8-bit encoding.
    const QByteArray where = QFile::encodeName(full.path());

    // The layout the pilot opens: saved while there was room.
    const QString path = mountPoint.filePath(QStringLiteral("flight.ztl"));
    {
        LayoutDocument first;
        fillLayout(first, oldElements);
        first.page(2).strPageName = QStringLiteral("Final glide");
        QString error;
        QVERIFY2(WriteLayout(first, path, &error), qPrintable(error));
    }
    // The bytes of the layout as saved, which the failed save must leave intact.
    const QByteArray before = fileBytes(path);

    // The rest of the filesystem fills up.
    {
        QFile filler(mountPoint.filePath(QStringLiteral("filler")));
        // Unbuffered, so each write reaches the filesystem before statvfs is asked again.
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(512, 'x');
        struct statvfs fs;
        // Each step writes at most 512 bytes and never more than the excess over freeBytes. E.g.
        // with 33000 available and 32768 wanted, the last step writes 232. A short write ends the
        // loop when nothing more fits.
        for (;;) {
            QCOMPARE(::statvfs(where.constData(), &fs), 0);
            const qint64 available = qint64(fs.f_bavail) * qint64(fs.f_frsize);
            if (available <= freeBytes)
                break;
            const qint64 chunk = qMin<qint64>(block.size(), available - freeBytes);
            if (filler.write(block.constData(), chunk) != chunk)
                break;
        }
        QCOMPARE(::statvfs(where.constData(), &fs), 0);
        // The fill must leave exactly freeBytes free, or the row would test something else.
        QCOMPARE(qint64(fs.f_bavail) * qint64(fs.f_frsize), freeBytes);
    }

    LayoutDocument doc;
    QString error;
    QVERIFY2(LoadLayout(doc, path, &error), qPrintable(error));
    // One edit so that the document is modified even on rows that add no elements.
    doc.ChangeElement(doc.elementList.first(), [](Kxelement *e) { e->SetPosi(QPoint(3, 4)); });   // an edit
    fillLayout(doc, newElements);
    QVERIFY(doc.IsModified());
    // The new layout cannot fit in what is free, so the save has to fail.
    QVERIFY(LayoutBytes(doc).size() > freeBytes);

    QVERIFY(!WriteLayout(doc, path, &error));
    // The failed save leaves the file on disk as it was and the document still modified.
    QCOMPARE(fileBytes(path), before);
    QVERIFY(doc.IsModified());
    // The message carries the system's reason as a sentence with its full stop, plus the path.
    QVERIFY2(error.contains(QStringLiteral("No space left on device.")), qPrintable(error));
    QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
    QVERIFY2(!error.contains(QStringLiteral("encoded")), qPrintable(error));
    // No half-written temporary copy is left taking the space.
    QCOMPARE(QDir(mountPoint.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{QStringLiteral("filler"), QStringLiteral("flight.ztl")}));
}

void TestLayoutFile::specialFilesAreWrittenInto_data()
{
    QTest::addColumn<QString>("kind");   // "named pipe", "null device" or "full device"
    QTest::addColumn<bool>("written");
    QTest::newRow("named pipe") << "named pipe" << true;
    QTest::newRow("null device") << "null device" << true;
    // The kernel's device that refuses every write for want of room.
    QTest::newRow("full device") << "full device" << false;
}

// A save to a named pipe (a script reading the layout) or to a device goes
// into it: replacing it by a file of the same name would leave the reader
// waiting and, for root, a device gone from the system.
void TestLayoutFile::specialFilesAreWrittenInto()
{
    QFETCH(QString, kind);
    QFETCH(bool, written);
    QTemporaryDir here;
    QVERIFY(here.isValid());
    const QString path = here.filePath(QStringLiteral("special"));
    const QByteArray name = QFile::encodeName(path);
    const bool bPipe = kind == QLatin1String("named pipe");
    if (bPipe) {
        // A FIFO can be made without privileges.
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    } else {
        // Making a character device node needs root, so those rows are skipped otherwise.
        if (::geteuid() != 0)
            QSKIP("making a device node needs root; the named pipe row runs without it");
        const dev_t device = makedev(1, kind == QLatin1String("null device") ? 3 : 7);
        // Where device nodes are refused even for root, the row is skipped with the system's
        // reason.
        if (::mknod(name.constData(), S_IFCHR | 0600, device) != 0)
            QSKIP(qPrintable(QStringLiteral("cannot make a device node here: %1").arg(QString::fromLocal8Bit(strerror(errno)))));
    }

    LayoutDocument doc;
    // Five data fields: a small layout for the pipe.
    fillLayout(doc, 5);
    // What reads the pipe at the other end.
    QByteArray received;
    std::thread reader;
    if (bPipe) {
        // Opened without waiting for a writer, and given up after a quiet
        // while: a save that replaced the pipe must fail the test, not hang it.
        const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(fd >= 0);
        // The thread collects bytes until the writer closes its end (read returns 0), until a read
        // error other than EAGAIN, or until 5 seconds pass with nothing to read.
        reader = std::thread([fd, &received] {
            pollfd wait{fd, POLLIN, 0};
            char buffer[4096];
            while (::poll(&wait, 1, 5000) > 0) {
                const ssize_t n = ::read(fd, buffer, sizeof buffer);
                if (n > 0)
                    received.append(buffer, int(n));
                else if (n == 0 || errno != EAGAIN)
                    break;
            }
            ::close(fd);
        });
    }
    QString error;
    // The save runs in this thread while the reader drains the pipe.
    const bool ok = WriteLayout(doc, path, &error);
    // Joined before received is checked, since the thread fills it.
    if (reader.joinable())
        reader.join();

    QCOMPARE(ok, written);
    struct stat status {};
    QCOMPARE(::stat(name.constData(), &status), 0);
    // The node keeps its type, still a FIFO or a character device, so no regular file took its
    // place.
    QVERIFY(bPipe ? S_ISFIFO(status.st_mode) : S_ISCHR(status.st_mode));
    // The reader got exactly the layout's bytes.
    if (bPipe)
        QCOMPARE(received, LayoutBytes(doc));
    if (!written)
        QVERIFY2(error.contains(QString::fromLocal8Bit(strerror(ENOSPC))), qPrintable(error));
    // Only the special node is left in the directory, so no temporary copy remains.
    QCOMPARE(QDir(here.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("special")});
}

void TestLayoutFile::fileSizeLimit()
{
    // Without root: a child process whose files may not grow beyond 4 KiB, with
    // the signal of the limit ignored so that the write fails with EFBIG.
    const QString path = dir.filePath(QStringLiteral("limited.ztl"));
    {
        LayoutDocument first;
        fillLayout(first, 3);
        QVERIFY(WriteLayout(first, path));
    }
    const QByteArray before = fileBytes(path);
    LayoutDocument doc;
    QVERIFY(LoadLayout(doc, path));
    fillLayout(doc, 60);
    // The larger layout must pass 4096 bytes so the child's write runs into the limit.
    QVERIFY(LayoutBytes(doc).size() > 4096);

    // The child reports through this pipe, since checks made in a separate process would not reach
    // the parent's results.
    int channel[2];
    QCOMPARE(::pipe(channel), 0);
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        ::close(channel[0]);
        ::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit;
        // Soft and hard limits are both 4096 bytes and apply only to the child.
        limit.rlim_cur = limit.rlim_max = 4096;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        QString message;
        // The child works on its own copy of the document, so its modified flag after the failed
        // save is reported rather than checked here.
        const bool bWritten = WriteLayout(doc, path, &message);
        // E.g. a save that fails and leaves the document modified reports "failed modified" on the
        // first line, followed by the error text.
        const QByteArray report = QByteArray(bWritten ? "written" : "failed") + (doc.IsModified() ? " modified\n" : " clean\n")
                                  + message.toUtf8();
        (void)!::write(channel[1], report.constData(), size_t(report.size()));
        ::_exit(0);
    }
    ::close(channel[1]);
    QByteArray report;
    char buffer[512];
    // Reads until end of file, which comes only after the child exits, because the parent closed
    // its own write end first.
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, int(n));
    ::close(channel[0]);
    int status = 0;
    // Waits for this child alone and reaps it.
    QCOMPARE(::waitpid(child, &status, 0), child);
    // A normal exit shows the ignored size-limit signal did not end the child.
    QVERIFY(WIFEXITED(status));
    // The save failed and left the changes unsaved.
    QVERIFY2(report.startsWith("failed modified\n"), report.constData());
    // The reason given is the system's file-too-large text.
    QVERIFY2(report.contains(strerror(EFBIG)), report.constData());
    // The layout on disk is unchanged by the failed save.
    QCOMPARE(fileBytes(path), before);
    // Only the layout itself matches limited.ztl*, so no temporary copy named after it is left.
    QCOMPARE(QDir(dir.path()).entryList(QStringList{QStringLiteral("limited.ztl*")}, QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("limited.ztl")});
}

void TestLayoutFile::loadedElementsStayOnScreen_data()
{
    QTest::addColumn<QByteArray>("object");
    QTest::addColumn<QPoint>("posi");
    QTest::addColumn<QSize>("size");
    // The Dial is refitted to 70 by 70, then Y 300 moves up to 250 so its 70 pixels end at 320.
    QTest::newRow("Dial refitted square at the bottom")
        << QByteArray("ID=\"53248\" X=\"10\" Y=\"300\" W=\"70\" H=\"20\" Screens=\"1\" FieldID=\"7\"")
        << QPoint(10, 250) << QSize(70, 70);
    // Height 1681 is cut to 168 while width 99 stays; the position already fits and is kept.
    QTest::newRow("NumberedScale far too high")
        << QByteArray("ID=\"57347\" X=\"120\" Y=\"70\" W=\"99\" H=\"1681\" Screens=\"1\"") << QPoint(120, 70)
        << QSize(99, 168);
    // Width 2147483647 is cut to 240, and X moves to 0.
    QTest::newRow("data field wider than the screen")
        << QByteArray("ID=\"1\" X=\"30\" Y=\"10\" W=\"2147483647\" H=\"29\" Screens=\"1\"") << QPoint(0, 10)
        << QSize(240, 29);
    // Height 5000 is cut to 320, and Y moves to 0.
    QTest::newRow("data field higher than the screen")
        << QByteArray("ID=\"1\" X=\"30\" Y=\"10\" W=\"80\" H=\"5000\" Screens=\"1\"") << QPoint(30, 0)
        << QSize(80, 320);
}

void TestLayoutFile::loadedElementsStayOnScreen()
{
    QFETCH(QByteArray, object);
    QFETCH(QPoint, posi);
    QFETCH(QSize, size);

    LayoutDocument doc;
    const QString path = fileWith(pagesXml + "    <Object " + object + "/>\n</ZephrotecLayout>\n");
    QString error;
    QVERIFY2(LoadLayout(doc, path, &error), qPrintable(error));
    QCOMPARE(doc.elementList.size(), 1);
    const Kxelement *e = doc.elementList.first();
    QCOMPARE(e->GetPosi(), posi);
    QCOMPARE(e->GetSize(), size);
    // Whatever the row, the element lies wholly inside the instrument's area.
    QVERIFY(QRect(0, 0, InstrumentWidth, InstrumentHeight).contains(QRect(e->GetPosi(), e->GetSize())));

    // Save, open, save: the same bytes from the first save on.
    const QString first = dir.filePath(QStringLiteral("stay1.ztl"));
    const QString second = dir.filePath(QStringLiteral("stay2.ztl"));
    QVERIFY(WriteLayout(doc, first));
    LayoutDocument again;
    QVERIFY(LoadLayout(again, first));
    QVERIFY(WriteLayout(again, second));
    // The clamped values are stable: saving what was loaded from the first save gives the same
    // bytes.
    QCOMPARE(fileBytes(second), fileBytes(first));
}

void TestLayoutFile::unreadableFileLeavesDocument()
{
    LayoutDocument doc;
    place(doc, DataField, QPoint(1, 1), QSize(80, 29), 1);
    // A marker path that a failed load must keep.
    doc.strDocPath = QStringLiteral("kept.ztl");
    const QString path = dir.filePath(QStringLiteral("missing.ztl"));
    QString error;
    // Starts true, so the load has to clear it.
    bool changed = true;
    QVERIFY(!LoadLayout(doc, path, &error, &changed));
    QVERIFY(!changed);
    QCOMPARE(doc.elementList.size(), 1);
    QCOMPARE(doc.strDocPath, QStringLiteral("kept.ztl"));
    // The message names the path that could not be read.
    QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
}

void TestLayoutFile::oversizedFileLeavesDocument_data()
{
    QTest::addColumn<QString>("kind");   // "file" or "named pipe"
    // A file picked by mistake, far larger than any layout (sparse: no disk
    // is used). Read whole and decoded it took the editor down.
    QTest::newRow("1.5 GB file") << "file";
    // A pipe gives no size beforehand: the reading itself must stop.
    QTest::newRow("named pipe of 80 MB") << "named pipe";
}

void TestLayoutFile::oversizedFileLeavesDocument()
{
    QFETCH(QString, kind);
    LayoutDocument doc;
    place(doc, DataField, QPoint(1, 1), QSize(80, 29), 1);
    doc.strDocPath = QStringLiteral("kept.ztl");
    QTemporaryDir here;
    QVERIFY(here.isValid());
    const QString path = here.filePath(QStringLiteral("huge.ztl"));
    const QByteArray name = QFile::encodeName(path);

    std::thread writer;
    // The file row writes the root start tag, then resize extends the file to 1.5 GiB without
    // writing the rest.
    if (kind == QLatin1String("file")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write("<ZephrotecLayout>\n") > 0);
        QVERIFY(file.resize(1536LL * 1024 * 1024));
    } else {
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        // The writer sees a broken pipe once the reader has had enough.
        std::signal(SIGPIPE, SIG_IGN);
        // open blocks until LoadLayout opens the pipe for reading; if open fails, the thread just
        // ends.
        writer = std::thread([name] {
            const int fd = ::open(name.constData(), O_WRONLY);
            if (fd < 0)
                return;
            // Up to 80 blocks of 1 MiB of spaces follow the root tag. The loop stops at the first
            // failed write, which is how it ends once the reader has closed its end.
            const QByteArray element(1024 * 1024, ' ');
            ::write(fd, "<ZephrotecLayout>\n", 18);
            for (int i = 0; i < 80 && ::write(fd, element.constData(), size_t(element.size())) > 0; ++i) {
            }
            ::close(fd);
        });
    }
    QString error;
    bool changed = true;
    // On both rows the load has to give up by its own size limit.
    const bool loaded = LoadLayout(doc, path, &error, &changed);
    // Joined so the writer has stopped before the checks.
    if (writer.joinable())
        writer.join();
    QVERIFY(!loaded);
    // Neither elements nor path changed: the input is refused before the document is touched.
    QVERIFY(!changed);
    QCOMPARE(doc.elementList.size(), 1);
    QCOMPARE(doc.strDocPath, QStringLiteral("kept.ztl"));
    // The file and the pipe both report the system's file-too-large text.
    QVERIFY2(error.contains(QString::fromLocal8Bit(strerror(EFBIG))), qPrintable(error));
}

void TestLayoutFile::encodingsAndPrologue_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");

    // Page 3 with ö and € in UTF-8, one object, and the closing root tag.
    const QByteArray rest = "<Page PageID=\"3\" Name=\"H\xc3\xb6he \xe2\x82\xac\"/><Object ID=\"1\" Screens=\"1\"/></ZephrotecLayout>";
    // Every row expects the same name, however its bytes are encoded.
    QTest::newRow("UTF-8") << "<ZephrotecLayout>" + rest << QStringLiteral("H\u00f6he \u20ac");
    QTest::newRow("UTF-8 with BOM") << "\xef\xbb\xbf<ZephrotecLayout>" + rest << QStringLiteral("H\u00f6he \u20ac");
    // A declaration, a comment and a doctype before the root are passed over.
    QTest::newRow("declaration, comment, doctype")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- by hand -->\n<!DOCTYPE ZephrotecLayout>\n"
           "<ZephrotecLayout>" + rest
        << QStringLiteral("H\u00f6he \u20ac");
    // indexOf("</") finds the closing root tag, the only "</" in rest since the other elements
    // close themselves; it is cut off so the root can carry another name.
    QTest::newRow("other root name") << "<Layout>" + rest.left(rest.indexOf("</")) + "</Layout>"
                                     << QStringLiteral("H\u00f6he \u20ac");
    // Older files written on Windows in its Western 8-bit encoding.
    QTest::newRow("Windows-1252") << QByteArray("<ZephrotecLayout><Page PageID=\"3\" Name=\"H\xf6he \x80\"/>"
                                                "<Object ID=\"1\" Screens=\"1\"/></ZephrotecLayout>")
                                  << QStringLiteral("H\u00f6he \u20ac");
    // Declared ISO-8859-1; bytes 0xFC and 0xDF read as ü and ß.
    QTest::newRow("Windows-1252 declared Latin-1")
        << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><ZephrotecLayout>"
                      "<Page PageID=\"3\" Name=\"Gr\xfc\xdf\"/><Object ID=\"1\" Screens=\"1\"/></ZephrotecLayout>")
        << QStringLiteral("Gr\u00fc\u00df");
}

void TestLayoutFile::encodingsAndPrologue()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);

    LayoutDocument doc;
    QString error;
    QVERIFY2(LoadLayout(doc, fileWith(bytes), &error), qPrintable(error));
    QCOMPARE(doc.page(3).strPageName, name);
    // Every row's single object is read.
    QCOMPARE(doc.elementList.size(), 1);
}

void TestLayoutFile::badInput_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("elements");    // read before the error
    QTest::addColumn<bool>("wellFormed");

    // A complete data field, used to count what is read before the damage.
    const QByteArray object = "<Object ID=\"1\" X=\"5\" Y=\"6\" W=\"80\" H=\"29\" Screens=\"1\"/>";
    // Empty bytes are not well formed and give no elements.
    QTest::newRow("empty") << QByteArray() << 0 << false;
    // The two objects complete before the cut are kept.
    QTest::newRow("truncated") << pagesXml + object + object + "<Object ID=\"1\" X=\"5" << 2 << false;
    // Without the closing root tag the object read is kept, but the file is not well formed.
    QTest::newRow("unclosed root") << "<ZephrotecLayout>" + object << 1 << false;
    QTest::newRow("text only") << QByteArray("just some words") << 0 << false;

    QByteArray binary(64 * 1024, '\0');
    // Seeded, so the binary rows are the same bytes on every run.
    QRandomGenerator rng(42);
    for (char &c : binary)
        c = char(rng.bounded(256));
    QTest::newRow("binary") << binary << 0 << false;
    QTest::newRow("binary after objects") << "<ZephrotecLayout>" + object + binary << 1 << false;

    QByteArray nested = "<ZephrotecLayout>" + object;
    // 200000 unclosed elements after one object: an error, with that object kept.
    for (int i = 0; i < 200000; ++i)
        nested += "<a>";
    QTest::newRow("deeply nested, unclosed") << nested << 1 << false;
    // 100000 Objects nested inside a Page, each one closed: well formed, yet only the object
    // directly under the root becomes an element.
    QByteArray closedNest = "<ZephrotecLayout>" + object + "<Page PageID=\"1\">";
    for (int i = 0; i < 100000; ++i)
        closedNest += "<Object ID=\"1\" Screens=\"1\">";
    for (int i = 0; i < 100000; ++i)
        closedNest += "</Object>";
    closedNest += "</Page></ZephrotecLayout>";
    QTest::newRow("deeply nested objects inside a page") << closedNest << 1 << true;

    QByteArray bomb = "<?xml version=\"1.0\"?>\n<!DOCTYPE ZephrotecLayout [\n<!ENTITY a0 \"xxxxxxxxxx\">\n";
    // a0 holds 10 characters and each of a1 to a12 repeats the one before ten times, so &a12;
    // stands for 10^13 characters. The load must fail, keeping the object read before.
    for (int i = 1; i <= 12; ++i)
        bomb += QStringLiteral("<!ENTITY a%1 \"&a%2;&a%2;&a%2;&a%2;&a%2;&a%2;&a%2;&a%2;&a%2;&a%2;\">\n")
                    .arg(i).arg(i - 1).toLatin1();
    bomb += "]>\n<ZephrotecLayout>" + object + "<Page PageID=\"1\" Name=\"&a12;\"/></ZephrotecLayout>";
    QTest::newRow("entity expansion bomb") << bomb << 1 << false;

    // A 10 MiB page name in a well-formed file is read, and the object after it is kept.
    QByteArray huge = "<ZephrotecLayout><Page PageID=\"2\" Name=\"";
    huge += QByteArray(10 * 1024 * 1024, 'n');
    huge += "\"/>" + object + "</ZephrotecLayout>";
    QTest::newRow("10 MB attribute") << huge << 1 << true;
    // An X of 10 million nines and a W of 1000 nines are accepted: the file loads with its one
    // object.
    QTest::newRow("10 MB number") << "<ZephrotecLayout><Object ID=\"1\" Screens=\"1\" X=\"" + QByteArray(10 * 1024 * 1024, '9')
                                         + "\" W=\"" + QByteArray(1000, '9') + "\"/></ZephrotecLayout>"
                                  << 1 << true;
}

void TestLayoutFile::badInput()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, elements);
    QFETCH(bool, wellFormed);

    LayoutDocument doc;
    // Every row expects this Dial to be gone, since each element counted afterwards must be a data
    // field.
    place(doc, Dial, QPoint(3, 3), QSize(60, 60), 0x1);   // the layout open before
    const QString path = fileWith(bytes);
    QVERIFY(!path.isEmpty());
    QSignalSpy update(&doc, &LayoutDocument::UpdateLayout);
    QString error;
    bool changed = false;
    // The result is whether the file was well formed.
    QCOMPARE(LoadLayout(doc, path, &error, &changed), wellFormed);
    // Even a failed load here changes the document, unlike a file that cannot be read at all.
    QVERIFY(changed);
    // The document holds what was read before any error. A whole file gives it
    // its path; a damaged one is kept apart, so that no Save writes over it.
    if (wellFormed) {
        QCOMPARE(doc.strDocPath, path);
        QVERIFY(!doc.IsModified());
    } else {
        QVERIFY(doc.strDocPath.isEmpty());
        QCOMPARE(doc.strPartlyLoadedFrom, path);
        // The partial content counts as unsaved.
        QVERIFY(doc.IsModified());
    }
    QCOMPARE(doc.elementList.size(), elements);
    for (const Kxelement *e : qAsConst(doc.elementList))
        QCOMPARE(e->GetKind(), int(DataField));
    // The 16 UpdateLayout emits come on failure too.
    QCOMPARE(update.count(), 16);
    if (!wellFormed) {
        QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
        // The message tells where in the file the parse stopped.
        QVERIFY2(error.contains(QStringLiteral("line")), qPrintable(error));
        // The parser's reason ends inside the sentence: one full stop, not two.
        QVERIFY2(!error.contains(QStringLiteral("..")), qPrintable(error));
    }

    // The clipboard's bytes are read alike: the same outcome, the same elements.
    LayoutDocument pasted;
    place(pasted, Dial, QPoint(3, 3), QSize(60, 60), 0x1);
    // ReadLayoutBytes starts from the same Dial and must give the same outcome and element count.
    QCOMPARE(ReadLayoutBytes(pasted, bytes), wellFormed);
    QCOMPARE(pasted.elementList.size(), elements);
}

void TestLayoutFile::externalEntityNotRead()
{
    // A file holding a marker text, named through a file URL in the external entity below.
    const QString secret = fileWith("secret-text");
    LayoutDocument doc;
    const QByteArray bytes = "<!DOCTYPE ZephrotecLayout [<!ENTITY e SYSTEM \"file://" + secret.toUtf8() + "\">]>"
                             "<ZephrotecLayout><Page PageID=\"1\" Name=\"a&e;b\"/></ZephrotecLayout>";
    // The load's result is not checked; only whether the marker text shows up.
    LoadLayout(doc, fileWith(bytes));
    for (int i = 0; i < PageCount; ++i)
        QVERIFY(!doc.page(i).strPageName.contains(QStringLiteral("secret")));
}

QTEST_MAIN(TestLayoutFile)
#include "tst_layoutfile.moc"
