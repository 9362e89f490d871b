// Layout files: what the writer produces, round trips at the window's zooms,
// attributes of older files, Save As names, encodings, and hostile input.
#include "document/layoutfile.h"

#include "catalogfixture.h"
#include "document/layoutdocument.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>

namespace {
struct ElementState {
    int kind;
    QPoint posi;
    QSize size;
    unsigned screens;
    int fieldId;
    unsigned attrib;
    float rangeMin;
    float rangeMax;
    bool operator==(const ElementState &o) const
    {
        return kind == o.kind && posi == o.posi && size == o.size && screens == o.screens
               && fieldId == o.fieldId && attrib == o.attrib && rangeMin == o.rangeMin
               && rangeMax == o.rangeMax;
    }
};

ElementState stateOf(const Kxelement *e)
{
    return {e->GetKind(), e->GetPosi(), e->GetSize(), e->GetScreens(), e->GetFieldId(),
            e->GetAttrib(), e->GetRangeMin(), e->GetRangeMax()};
}

char *toString(const ElementState &s)
{
    return QTest::toString(QStringLiteral("kind %1 at %2,%3 size %4x%5 screens %6 field %7 attrib %8 range %9..%10")
                               .arg(s.kind).arg(s.posi.x()).arg(s.posi.y()).arg(s.size.width())
                               .arg(s.size.height()).arg(s.screens).arg(s.fieldId).arg(s.attrib)
                               .arg(double(s.rangeMin)).arg(double(s.rangeMax)));
}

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
    Kxelement *e = doc.elementList.at(doc.NewElement(kind));
    e->SetSize(size.width(), size.height());
    e->SetZoom(-1);
    e->SetPosi(posi);
    e->SetScreens(screens);
    return e;
}

const QByteArray pagesXml =
    "<ZephrotecLayout>\n"
    "    <Page PageID=\"0\" Name=\"\" PageTrig=\"0\" Disabled=\"0\"/>\n";
}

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
    void unreadableFileLeavesDocument();
    void encodingsAndPrologue_data();
    void encodingsAndPrologue();
    void badInput_data();
    void badInput();
    void externalEntityNotRead();

private:
    QString fileWith(const QByteArray &bytes);
    QTemporaryDir dir;
    int fileCounter = 0;
};

void TestLayoutFile::initTestCase()
{
    QVERIFY(dir.isValid());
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
    doc.page(0).strPageName = QStringLiteral("Climb & \"glide\" <1>");
    doc.page(0).iTrigger = 0x5;
    doc.page(15).iDisabled = 1;
    // A character XML cannot carry would make the whole file unreadable.
    doc.page(14).strPageName = QStringLiteral("a") + QChar(1) + QStringLiteral("b");
    Kxelement *e = place(doc, DataField, QPoint(10, 20), QSize(80, 29), 0x3);
    e->SetFieldId(CatalogFixture::AltitudeId);
    e->SetRangeMin(1e6f);
    e->SetRangeMax(-12.5f);
    place(doc, Dial, QPoint(0, 0), QSize(60, 60), 0);   // deleted: not written
    QVERIFY(doc.IsModified());

    const QString path = dir.filePath(QStringLiteral("out.ztl"));
    QString error;
    QVERIFY2(WriteLayout(doc, path, &error), qPrintable(error));
    QVERIFY(!doc.IsModified());

    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1 + 16 + 1 + 1);
    // Nothing before the root, four spaces per level, empty elements.
    QCOMPARE(lines.first(), QStringLiteral("<ZephrotecLayout>"));
    QCOMPARE(lines.at(1), QStringLiteral("    <Page PageID=\"0\" Name=\"Climb &amp; &quot;glide&quot; &lt;1&gt;\" "
                                         "PageTrig=\"5\" Disabled=\"0\"/>"));
    QCOMPARE(lines.at(16), QStringLiteral("    <Page PageID=\"15\" Name=\"\" PageTrig=\"0\" Disabled=\"1\"/>"));
    QCOMPARE(lines.at(17), QStringLiteral("    <Object ID=\"1\" X=\"10\" Y=\"20\" W=\"80\" H=\"29\" Screens=\"3\" "
                                          "FieldID=\"33\" Attrib=\"44\" RangeMin=\"1e+06\" RangeMax=\"-12.5\"/>"));
    QCOMPARE(lines.last(), QStringLiteral("</ZephrotecLayout>"));

    LayoutDocument back;
    QVERIFY(LoadLayout(back, path));
    QCOMPARE(back.page(14).strPageName, QStringLiteral("a b"));
    QCOMPARE(back.page(0).strPageName, doc.page(0).strPageName);
}

void TestLayoutFile::onlyDeletedElementsWritesPagesOnly()
{
    LayoutDocument doc;
    place(doc, DataField, QPoint(1, 1), QSize(80, 29), 0);
    const QString path = dir.filePath(QStringLiteral("deleted.ztl"));
    QVERIFY(WriteLayout(doc, path));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    QCOMPARE(text.count("<Page "), 16);
    QVERIFY(!text.contains("<Object"));
}

void TestLayoutFile::roundTrip_data()
{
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
    for (int i = 0; i < PageCount; i += 3) {
        doc.page(i).strPageName = QStringLiteral("Page %1 \u00e4\u20ac\u2708 'q' & <b>\tx\ny").arg(i);
        doc.page(i).iTrigger = 1 << i;
        doc.page(i).iDisabled = i % 2;
    }
    struct Placement { int kind; QPoint posi; QSize size; unsigned screens; };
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
        e->SetFieldId(n % 2 ? CatalogFixture::VarioId : 1000 + n);
        e->SetAttribSilently(0x2C ^ unsigned(n));
        // Six significant digits are what the file keeps.
        e->SetRangeMin(-0.25f * float(n));
        e->SetRangeMax(1000.0f * float(n) + 0.5f);
        QCOMPARE(e->GetSize(), p.size);
        QCOMPARE(e->GetPosi(), p.posi);
        ++n;
    }

    const QString path = dir.filePath(QStringLiteral("round.ztl"));
    QVERIFY(WriteLayout(doc, path));

    LayoutDocument back;
    back.SetZoom(zoom);
    QSignalSpy update(&back, &LayoutDocument::UpdateLayout);
    QString error;
    bool changed = false;
    QVERIFY2(LoadLayout(back, path, &error, &changed), qPrintable(error));
    QVERIFY(changed);
    QCOMPARE(back.strDocPath, path);
    QCOMPARE(back.strCurFile, path);
    QCOMPARE(update.count(), 16);
    QCOMPARE(back.UndoCount(), 0);
    QVERIFY(!back.IsModified());

    for (int i = 0; i < PageCount; ++i) {
        QCOMPARE(back.page(i).strPageName, doc.page(i).strPageName);
        QCOMPARE(back.page(i).iTrigger, doc.page(i).iTrigger);
        QCOMPARE(back.page(i).iDisabled, doc.page(i).iDisabled);
    }
    QList<ElementState> expected = statesOf(doc);
    expected.removeAt(15);   // the deleted element is not stored
    QCOMPARE(statesOf(back), expected);
    for (int i = 0; i < back.elementList.size(); ++i)
        QCOMPARE(back.elementList.at(i)->GetIndex(), i);
    QCOMPARE(back.elementList.at(1)->GetFieldName(), QStringLiteral("Vario"));

    // Writing what was read gives the same bytes.
    const QString again = dir.filePath(QStringLiteral("again.ztl"));
    QVERIFY(WriteLayout(back, again));
    QFile a(path), b(again);
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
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
    QTest::newRow("old Trigger 3") << QByteArray("PageID=\"2\" Trigger=\"3\"") << 2 << "" << 4 << 0;
    QTest::newRow("old Trigger 1") << QByteArray("PageID=\"2\" Trigger=\"1\"") << 2 << "" << 1 << 0;
    QTest::newRow("old Trigger 0") << QByteArray("PageID=\"2\" Trigger=\"0\"") << 2 << "" << 0 << 0;
    QTest::newRow("Trigger 11") << QByteArray("PageID=\"2\" Trigger=\"11\"") << 2 << "" << 0x400 << 0;
    QTest::newRow("Trigger 99") << QByteArray("PageID=\"2\" Trigger=\"99\"") << 2 << "" << 0 << 0;
    QTest::newRow("PageTrig wins") << QByteArray("PageID=\"2\" Trigger=\"3\" PageTrig=\"0\"") << 2 << "" << 0 << 0;
    QTest::newRow("PageID missing") << QByteArray("Name=\"First\" PageTrig=\"8\"") << 0 << "First" << 8 << 0;
    QTest::newRow("PageID 16") << QByteArray("PageID=\"16\" Name=\"x\" PageTrig=\"8\"") << -1 << "" << 0 << 0;
    QTest::newRow("PageID -1") << QByteArray("PageID=\"-1\" Name=\"x\" PageTrig=\"8\"") << -1 << "" << 0 << 0;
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
    for (int i = 0; i < PageCount; ++i) {
        doc.page(i).strPageName = QStringLiteral("old");
        doc.page(i).iTrigger = 0x800;
    }
    const QString path = fileWith("<ZephrotecLayout><Page " + page + "/></ZephrotecLayout>");
    QVERIFY(LoadLayout(doc, path));
    for (int i = 0; i < PageCount; ++i) {
        // Pages the file does not mention keep their attributes.
        const bool set = i == index;
        QCOMPARE(doc.page(i).strPageName, set ? name : QStringLiteral("old"));
        QCOMPARE(doc.page(i).iTrigger, set ? trigger : 0x800);
        QCOMPARE(doc.page(i).iDisabled, set ? disabled : 0);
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

    const QByteArray base = "ID=\"1\" W=\"80\" H=\"29\" Screens=\"1\" ";
    QTest::newRow("X 10.7") << base + "X=\"10.7\" Y=\"5\" FieldID=\"99\"" << 1 << QPoint(10, 5)
                            << QSize(80, 29) << 99 << "Speed";
    QTest::newRow("X -3.5") << base + "X=\"-3.5\" Y=\"5\"" << 1 << QPoint(0, 5) << QSize(80, 29) << -1 << "";
    QTest::newRow("Y exponent") << base + "X=\"1\" Y=\"1e2\"" << 1 << QPoint(1, 100) << QSize(80, 29) << -1 << "";
    QTest::newRow("X not a number") << base + "X=\"left\" Y=\"huge\"" << 1 << QPoint(0, 0) << QSize(80, 29) << -1 << "";
    QTest::newRow("X beyond int") << base + "X=\"1e300\" Y=\"-1e300\"" << 1 << QPoint(160, 0) << QSize(80, 29) << -1 << "";
    QTest::newRow("old Field") << base + "Field=\"12\" FieldID=\"99\"" << 1 << QPoint(0, 0) << QSize(80, 29)
                               << CatalogFixture::AltitudeId << "Altitude";
    QTest::newRow("old Field unknown") << base + "Field=\"50\" FieldID=\"99\"" << 1 << QPoint(0, 0)
                                       << QSize(80, 29) << -1 << "";
    QTest::newRow("Field -1 uses FieldID") << base + "Field=\"-1\" FieldID=\"40\"" << 1 << QPoint(0, 0)
                                           << QSize(80, 29) << 40 << "Vario";
    QTest::newRow("size missing raised to minimum") << QByteArray("ID=\"1\" Screens=\"1\"") << 1 << QPoint(0, 0)
                                                    << QSize(10, 10) << -1 << "";
    QTest::newRow("Dial refitted square") << QByteArray("ID=\"53248\" W=\"70\" H=\"50\" X=\"200\" Screens=\"1\"")
                                          << int(Dial) << QPoint(170, 0) << QSize(70, 70) << -1 << "";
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
    doc.SetZoom(1.9f);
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
    QTest::newRow("abc") << "abc" << "abc.ztl";
    QTest::newRow("abc.XML") << "abc.XML" << "abc.XML.ztl";
    QTest::newRow("abc.xml") << "abc.xml" << "abc.xml";
    QTest::newRow("abc.ztl") << "/home/p/abc.ztl" << "/home/p/abc.ztl";
    QTest::newRow("abc.ZTL") << "abc.ZTL" << "abc.ZTL.ztl";
    QTest::newRow("dot only") << "abc." << "abc..ztl";
}

void TestLayoutFile::saveAsNames()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QCOMPARE(layoutSaveName(chosen), written);
    QCOMPARE(defaultLayoutName(), QDir::homePath() + QDir::separator() + QStringLiteral("layout.ztl"));
}

void TestLayoutFile::writeFailureKeepsModified()
{
    LayoutDocument doc;
    place(doc, DataField, QPoint(1, 1), QSize(80, 29), 1);
    QVERIFY(doc.IsModified());
    const QString path = dir.filePath(QStringLiteral("no-such-folder/layout.ztl"));
    QString error;
    QVERIFY(!WriteLayout(doc, path, &error));
    QVERIFY(doc.IsModified());
    QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
    QVERIFY(!QFile::exists(path));
}

void TestLayoutFile::unreadableFileLeavesDocument()
{
    LayoutDocument doc;
    place(doc, DataField, QPoint(1, 1), QSize(80, 29), 1);
    doc.strDocPath = QStringLiteral("kept.ztl");
    const QString path = dir.filePath(QStringLiteral("missing.ztl"));
    QString error;
    bool changed = true;
    QVERIFY(!LoadLayout(doc, path, &error, &changed));
    QVERIFY(!changed);
    QCOMPARE(doc.elementList.size(), 1);
    QCOMPARE(doc.strDocPath, QStringLiteral("kept.ztl"));
    QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
}

void TestLayoutFile::encodingsAndPrologue_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");

    const QByteArray rest = "<Page PageID=\"3\" Name=\"H\xc3\xb6he \xe2\x82\xac\"/><Object ID=\"1\" Screens=\"1\"/></ZephrotecLayout>";
    QTest::newRow("UTF-8") << "<ZephrotecLayout>" + rest << QStringLiteral("H\u00f6he \u20ac");
    QTest::newRow("UTF-8 with BOM") << "\xef\xbb\xbf<ZephrotecLayout>" + rest << QStringLiteral("H\u00f6he \u20ac");
    QTest::newRow("declaration, comment, doctype")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- by hand -->\n<!DOCTYPE ZephrotecLayout>\n"
           "<ZephrotecLayout>" + rest
        << QStringLiteral("H\u00f6he \u20ac");
    QTest::newRow("other root name") << "<Layout>" + rest.left(rest.indexOf("</")) + "</Layout>"
                                     << QStringLiteral("H\u00f6he \u20ac");
    // Older files written on Windows in its Western 8-bit encoding.
    QTest::newRow("Windows-1252") << QByteArray("<ZephrotecLayout><Page PageID=\"3\" Name=\"H\xf6he \x80\"/>"
                                                "<Object ID=\"1\" Screens=\"1\"/></ZephrotecLayout>")
                                  << QStringLiteral("H\u00f6he \u20ac");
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
    QCOMPARE(doc.elementList.size(), 1);
}

void TestLayoutFile::badInput_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("elements");    // read before the error
    QTest::addColumn<bool>("wellFormed");

    const QByteArray object = "<Object ID=\"1\" X=\"5\" Y=\"6\" W=\"80\" H=\"29\" Screens=\"1\"/>";
    QTest::newRow("empty") << QByteArray() << 0 << false;
    QTest::newRow("truncated") << pagesXml + object + object + "<Object ID=\"1\" X=\"5" << 2 << false;
    QTest::newRow("unclosed root") << "<ZephrotecLayout>" + object << 1 << false;
    QTest::newRow("text only") << QByteArray("just some words") << 0 << false;

    QByteArray binary(64 * 1024, '\0');
    QRandomGenerator rng(42);
    for (char &c : binary)
        c = char(rng.bounded(256));
    QTest::newRow("binary") << binary << 0 << false;
    QTest::newRow("binary after objects") << "<ZephrotecLayout>" + object + binary << 1 << false;

    QByteArray nested = "<ZephrotecLayout>" + object;
    for (int i = 0; i < 200000; ++i)
        nested += "<a>";
    QTest::newRow("deeply nested, unclosed") << nested << 1 << false;
    QByteArray closedNest = "<ZephrotecLayout>" + object + "<Page PageID=\"1\">";
    for (int i = 0; i < 100000; ++i)
        closedNest += "<Object ID=\"1\" Screens=\"1\">";
    for (int i = 0; i < 100000; ++i)
        closedNest += "</Object>";
    closedNest += "</Page></ZephrotecLayout>";
    QTest::newRow("deeply nested objects inside a page") << closedNest << 1 << true;

    QByteArray bomb = "<?xml version=\"1.0\"?>\n<!DOCTYPE ZephrotecLayout [\n<!ENTITY a0 \"xxxxxxxxxx\">\n";
    for (int i = 1; i <= 12; ++i)
        bomb += QStringLiteral("<!ENTITY a%1 \"&a%2;&a%2;&a%2;&a%2;&a%2;&a%2;&a%2;&a%2;&a%2;&a%2;\">\n")
                    .arg(i).arg(i - 1).toLatin1();
    bomb += "]>\n<ZephrotecLayout>" + object + "<Page PageID=\"1\" Name=\"&a12;\"/></ZephrotecLayout>";
    QTest::newRow("entity expansion bomb") << bomb << 1 << false;

    QByteArray huge = "<ZephrotecLayout><Page PageID=\"2\" Name=\"";
    huge += QByteArray(10 * 1024 * 1024, 'n');
    huge += "\"/>" + object + "</ZephrotecLayout>";
    QTest::newRow("10 MB attribute") << huge << 1 << true;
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
    place(doc, Dial, QPoint(3, 3), QSize(60, 60), 0x1);   // the layout open before
    const QString path = fileWith(bytes);
    QVERIFY(!path.isEmpty());
    QSignalSpy update(&doc, &LayoutDocument::UpdateLayout);
    QString error;
    bool changed = false;
    QCOMPARE(LoadLayout(doc, path, &error, &changed), wellFormed);
    QVERIFY(changed);
    // The document now names the file and holds what was read before any error.
    QCOMPARE(doc.strDocPath, path);
    QCOMPARE(doc.elementList.size(), elements);
    for (const Kxelement *e : qAsConst(doc.elementList))
        QCOMPARE(e->GetKind(), int(DataField));
    QCOMPARE(update.count(), 16);
    if (!wellFormed) {
        QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
        QVERIFY2(error.contains(QStringLiteral("line")), qPrintable(error));
    }
}

void TestLayoutFile::externalEntityNotRead()
{
    const QString secret = fileWith("secret-text");
    LayoutDocument doc;
    const QByteArray bytes = "<!DOCTYPE ZephrotecLayout [<!ENTITY e SYSTEM \"file://" + secret.toUtf8() + "\">]>"
                             "<ZephrotecLayout><Page PageID=\"1\" Name=\"a&e;b\"/></ZephrotecLayout>";
    LoadLayout(doc, fileWith(bytes));
    for (int i = 0; i < PageCount; ++i)
        QVERIFY(!doc.page(i).strPageName.contains(QStringLiteral("secret")));
}

QTEST_MAIN(TestLayoutFile)
#include "tst_layoutfile.moc"
