// Elements a file can hold that the editor itself never makes: pages beyond
// the sixteen, a Large font the field forbids, a range beyond the dialog's
// bounds, a kind the editor does not know. The load mends the first three
// with a warning, the check finds them in a layout built in memory, and the
// unknown kind is drawn so that it can be found, selected and deleted.
#include "document/layoutcheck.h"
#include "document/layoutfile.h"
#include "document/layoutsentences.h"
#include "editing/documentfile.h"
#include "editing/layoutdocument.h"
#include "canvas/screenlayout.h"
#include "render/elementpainter.h"

#include "catalogfixture.h"

#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

using Fix = LayoutLoadWarning::Fix;

// The object is on line 3 of the file.
const QByteArray head =
    "<ZephrotecLayout>\n"
    "    <Page PageID=\"0\" Name=\"\" PageTrig=\"0\" Disabled=\"0\"/>\n";

QByteArray layoutWith(const QByteArray &objects)
{
    return head + objects + "</ZephrotecLayout>\n";
}

QList<int> fixesOf(const QList<LayoutLoadWarning> &warnings)
{
    QList<int> fixes;
    for (const LayoutLoadWarning &warning : warnings)
        fixes << int(warning.fix);
    return fixes;
}

// Marks every text it is asked for, so that a test sees which texts go
// through the translation and which are put together past it.
class MarkingTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char * = nullptr, int = -1) const override
    {
        const QByteArray name(context);
        if (name != "LayoutCheck" && name != "LayoutFile")
            return QString();
        return QStringLiteral("<") + QString::fromUtf8(source) + QStringLiteral(">");
    }
};

Kxelement *add(Layout &doc, int kind, int fieldId, unsigned screens)
{
    Kxelement *e = doc.elementList.at(doc.NewElement(kind));
    e->SetFieldId(fieldId);
    e->SetScreens(screens);
    return e;
}

} // namespace

class TestLayoutMends : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void loadMendsWithAWarning_data();
    void loadMendsWithAWarning();
    void warningsNameTheirLines();
    void checkFindsWhatTheLoadWouldMend();
    void findingsNameTheElement_data();
    void findingsNameTheElement();
    void textsAreTranslated();
    void unknownKindIsDrawnSelectedAndDeleted_data();
    void unknownKindIsDrawnSelectedAndDeleted();

private:
    QString fileWith(const QByteArray &bytes);
    QTemporaryDir dir;
    int fileCounter = 0;
};

void TestLayoutMends::initTestCase()
{
    QVERIFY(dir.isValid());
    QVERIFY(CatalogFixture::load(dir.path()));
}

QString TestLayoutMends::fileWith(const QByteArray &bytes)
{
    const QString path = dir.filePath(QStringLiteral("in%1.ztl").arg(++fileCounter));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return QString();
    return path;
}

void TestLayoutMends::loadMendsWithAWarning_data()
{
    QTest::addColumn<QByteArray>("object");
    QTest::addColumn<uint>("screens");
    QTest::addColumn<uint>("attrib");
    QTest::addColumn<float>("rangeMin");
    QTest::addColumn<float>("rangeMax");
    QTest::addColumn<QList<int>>("fixes");
    QTest::addColumn<QString>("body");   // what is sent for it; empty: not sent (nor saved)

    const QByteArray field = "ID=\"1\" X=\"0\" Y=\"0\" W=\"80\" H=\"29\" ";
    const QByteArray dial = "ID=\"53248\" X=\"0\" Y=\"0\" W=\"60\" H=\"60\" ";
    const int pages = int(Fix::PagesBeyondSixteen);
    const int font = int(Fix::LargeFontForbidden);
    const int range = int(Fix::RangeOutOfBounds);

    QTest::newRow("on no page of the sixteen")
        << field + "Screens=\"65536\" FieldID=\"33\" Attrib=\"44\"" << 0u << 44u << 0.0f << 0.0f << QList<int>{pages}
        << "";
    QTest::newRow("on page 0 and beyond the sixteen")
        << field + "Screens=\"65537\" FieldID=\"33\" Attrib=\"44\"" << 1u << 44u << 0.0f << 0.0f << QList<int>{pages}
        << "PZTFLO,1,33,0,0,80,29,44,1,0.00,0.00";
    QTest::newRow("every page") << field + "Screens=\"65535\" FieldID=\"33\" Attrib=\"44\"" << 65535u << 44u << 0.0f
                                << 0.0f << QList<int>{} << "PZTFLO,1,33,0,0,80,29,44,65535,0.00,0.00";
    QTest::newRow("large font the field forbids")
        << field + "Screens=\"1\" FieldID=\"40\" Attrib=\"45\"" << 1u << 44u << 0.0f << 0.0f << QList<int>{font}
        << "PZTFLO,1,40,0,0,80,29,44,1,0.00,0.00";
    QTest::newRow("large font the field allows")
        << field + "Screens=\"1\" FieldID=\"33\" Attrib=\"45\"" << 1u << 45u << 0.0f << 0.0f << QList<int>{}
        << "PZTFLO,1,33,0,0,80,29,45,1,0.00,0.00";
    QTest::newRow("tiny font the field allows")
        << field + "Screens=\"1\" FieldID=\"40\" Attrib=\"46\"" << 1u << 46u << 0.0f << 0.0f << QList<int>{}
        << "PZTFLO,1,40,0,0,80,29,46,1,0.00,0.00";
    // A dial's low bits are its direction, not a font.
    QTest::newRow("dial pointing down on that field")
        << dial + "Screens=\"1\" FieldID=\"40\" Attrib=\"45\"" << 1u << 45u << 0.0f << 0.0f << QList<int>{}
        << "PZTFLO,53248,40,0,0,60,60,45,1,0.00,0.00";
    QTest::newRow("range of 39 digits")
        << dial + "Screens=\"1\" FieldID=\"40\" Attrib=\"44\" RangeMin=\"-1e38\" RangeMax=\"1e38\"" << 1u << 44u
        << -1e6f << 1e6f << QList<int>{range} << "PZTFLO,53248,40,0,0,60,60,44,1,-1000000.00,1000000.00";
    QTest::newRow("range at the bounds")
        << dial + "Screens=\"1\" FieldID=\"40\" Attrib=\"44\" RangeMin=\"-1e+06\" RangeMax=\"1000000\"" << 1u << 44u
        << -1e6f << 1e6f << QList<int>{} << "PZTFLO,53248,40,0,0,60,60,44,1,-1000000.00,1000000.00";
    QTest::newRow("range just beyond")
        << dial + "Screens=\"1\" FieldID=\"40\" Attrib=\"44\" RangeMin=\"-5\" RangeMax=\"1000000.5\"" << 1u << 44u
        << -5.0f << 1e6f << QList<int>{range} << "PZTFLO,53248,40,0,0,60,60,44,1,-5.00,1000000.00";
    QTest::newRow("range of a data field")
        << field + "Screens=\"1\" FieldID=\"33\" Attrib=\"44\" RangeMax=\"3e9\"" << 1u << 44u << 0.0f << 1e6f
        << QList<int>{range} << "PZTFLO,1,33,0,0,80,29,44,1,0.00,1000000.00";
    QTest::newRow("all three at once")
        << field + "Screens=\"131073\" FieldID=\"40\" Attrib=\"45\" RangeMin=\"-1e7\"" << 1u << 44u << -1e6f << 0.0f
        << QList<int>{pages, font, range} << "PZTFLO,1,40,0,0,80,29,44,1,-1000000.00,0.00";
}

void TestLayoutMends::loadMendsWithAWarning()
{
    QFETCH(QByteArray, object);
    QFETCH(uint, screens);
    QFETCH(uint, attrib);
    QFETCH(float, rangeMin);
    QFETCH(float, rangeMax);
    QFETCH(QList<int>, fixes);
    QFETCH(QString, body);

    const QByteArray bytes = layoutWith("    <Object " + object + "/>\n");
    const QString path = fileWith(bytes);
    // A file and the clipboard's bytes are read alike.
    for (const bool bFile : {true, false}) {
        Layout doc;
        QList<LayoutLoadWarning> warnings;
        QString error;
        QVERIFY2(bFile ? ReadLayoutWithWarnings(doc, path, &error, nullptr, &warnings)
                       : ReadLayoutBytes(doc, bytes, &warnings),
                 qPrintable(error));
        QCOMPARE(doc.elementList.size(), 1);
        const Kxelement *e = doc.elementList.first();
        QCOMPARE(e->GetScreens(), screens);
        QCOMPARE(e->GetAttrib(), attrib);
        QCOMPARE(e->GetRangeMin(), rangeMin);
        QCOMPARE(e->GetRangeMax(), rangeMax);
        QCOMPARE(fixesOf(warnings), fixes);
        for (const LayoutLoadWarning &warning : qAsConst(warnings)) {
            QCOMPARE(warning.iLine, 3);
            QCOMPARE(warning.iElement, 0);
            QVERIFY(!warning.text.isEmpty() && !warning.text.contains(QLatin1Char('\n')));
        }

        // What is sent and saved is what is drawn and what the check looks at.
        const QStringList bodies = layoutSentences(doc);
        const QByteArray saved = LayoutBytes(doc);
        if (body.isEmpty()) {
            QVERIFY(bodies.isEmpty());
            QVERIFY(!saved.contains("<Object"));
            QCOMPARE(checkLayout(doc, fieldCatalog, 1).first().code, QStringLiteral("empty"));
            continue;
        }
        QCOMPARE(bodies.value(1), body);
        QVERIFY(checkLayout(doc, fieldCatalog, 1).isEmpty());

        // The mended layout is one the editor could have made: it opens again
        // without a warning, and saves the same bytes.
        Layout again;
        QVERIFY(ReadLayoutWithWarnings(again, fileWith(saved), nullptr, nullptr, &warnings));
        QCOMPARE(fixesOf(warnings), QList<int>{});
        QCOMPARE(LayoutBytes(again), saved);
    }

    // The lines for the pilot, one for each warning.
    Layout doc;
    QStringList lines{QStringLiteral("left from before")};
    QVERIFY(ReadLayout(doc, path, nullptr, nullptr, &lines));
    QCOMPARE(lines.size(), fixes.size());
}

void TestLayoutMends::warningsNameTheirLines()
{
    // An older file with everything on one line, a damaged end, and elements
    // between that are fine: each warning names the element and the line it is on.
    const QByteArray bytes = head
        + "    <Object ID=\"1\" Screens=\"1\" FieldID=\"33\"/>\n"
          "    <Object ID=\"1\" Screens=\"1\" FieldID=\"40\" Attrib=\"1\"/><Object ID=\"1\" Screens=\"65536\"/>\n"
          "    <Object ID=\"53248\" Screens=\"1\" FieldID=\"40\"\n"
          "            RangeMax=\"1e20\"/>\n"
          "    <Object ID=\"1\" Screens=\"2\" FieldID=\"40\" Attrib=\"1\"/>\n"
          "    <Object";
    const QString path = fileWith(bytes);
    Layout doc;
    QList<LayoutLoadWarning> warnings;
    QString error;
    QVERIFY(!ReadLayoutWithWarnings(doc, path, &error, nullptr, &warnings));
    QVERIFY(error.contains(QLatin1String("line 8")));
    QCOMPARE(doc.elementList.size(), 5);
    QList<QPoint> where;   // element, line
    for (const LayoutLoadWarning &warning : qAsConst(warnings))
        where << QPoint(warning.iElement, warning.iLine);
    QCOMPARE(fixesOf(warnings), (QList<int>{int(Fix::LargeFontForbidden), int(Fix::PagesBeyondSixteen),
                                            int(Fix::RangeOutOfBounds), int(Fix::LargeFontForbidden)}));
    QCOMPARE(where, (QList<QPoint>{{1, 4}, {2, 4}, {3, 6}, {4, 7}}));
}

void TestLayoutMends::checkFindsWhatTheLoadWouldMend()
{
    // Built in memory, as a script or a test would: nothing mended on the way.
    Layout doc;
    add(doc, DataField, CatalogFixture::VarioId, 0x4)->SetAttrib(Attrib::Default | Attrib::FontLarge);
    Kxelement *beyond = add(doc, DataField, CatalogFixture::AltitudeId, 0x10000);
    add(doc, DataField, CatalogFixture::AltitudeId, 0x1)->SetAttrib(Attrib::Default | Attrib::FontLarge);
    Kxelement *partly = add(doc, DataField, CatalogFixture::AltitudeId, 0x10002);
    add(doc, Dial, CatalogFixture::VarioId, 0x1)->SetAttrib(Attrib::Default | Attrib::DirDown);
    // A field the editor's catalog forbids the Large font, checked against a
    // catalog that allows it: the catalog passed in decides.
    FieldCatalog permissive;
    const QList<LayoutFinding> strict = checkLayout(doc, fieldCatalog, 1);
    QStringList codes;
    QList<int> elements;
    for (const LayoutFinding &finding : strict) {
        codes << finding.code;
        elements << finding.iElement;
    }
    QCOMPARE(codes, (QStringList{"large-font-forbidden", "no-page"}));
    QCOMPARE(elements, (QList<int>{0, 1}));
    for (const LayoutFinding &finding : checkLayout(doc, permissive, 1))
        QVERIFY2(finding.code != QLatin1String("large-font-forbidden"), qPrintable(finding.text));

    // What the check says of the element on no page of the sixteen is true:
    // it is neither sent nor saved, and the others go with their pages only.
    QCOMPARE(layoutElementCount(doc), 4);
    const QStringList bodies = layoutSentences(doc);
    QCOMPARE(bodies.size(), 4 + 3);
    QVERIFY(!bodies.contains(elementSentence(*beyond)));
    QCOMPARE(bodies.at(3), QStringLiteral("PZTFLO,1,33,0,0,80,29,44,2,0.00,0.00"));
    QCOMPARE(elementSentence(*partly), bodies.at(3));
    const QByteArray saved = LayoutBytes(doc);
    QCOMPARE(saved.count("<Object"), 4);
    QVERIFY(!saved.contains("Screens=\"65536\""));
    QVERIFY(saved.contains("Screens=\"2\""));
}

void TestLayoutMends::findingsNameTheElement_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("fieldId");
    QTest::addColumn<uint>("screens");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("text");

    QTest::newRow("dial of a field that cannot be one")
        << int(Dial) << CatalogFixture::SpeedId << 0x4u << "field-not-dial"
        << "Speed dial on page 2 shows \"Speed\", which cannot be a dial";
    QTest::newRow("field on two pages")
        << int(DataField) << 12345 << 0x3u << "unknown-field"
        << "Data field on pages 0, 1 shows field id 12345, which model 1's catalog does not know";
    QTest::newRow("large font of a field")
        << int(DataField) << CatalogFixture::VarioId << 0x8021u << "large-font-forbidden"
        << "Vario field on pages 0, 5, 15 has the large font, which its field does not allow";
    QTest::newRow("map on every page reaching beyond")
        << int(MapView) << 0 << 0xFFFFu << "off-screen"
        << "Map on every page at (200, 0) size 120 x 120 reaches beyond the 240 x 320 screen";
    QTest::newRow("kind the editor does not know")
        << 0x1234 << 0 << 0x1u << "unknown-kind"
        << "Unknown element on page 0 has the kind code 4660, which the editor does not know: "
           "it is sent as it is, and drawn as a box with a question mark";
    QTest::newRow("element deleted") << int(DataField) << CatalogFixture::AltitudeId << 0u << "no-page"
                                     << "Altitude field on no page: it is neither saved nor sent";
}

void TestLayoutMends::findingsNameTheElement()
{
    QFETCH(int, kind);
    QFETCH(int, fieldId);
    QFETCH(uint, screens);
    QFETCH(QString, code);
    QFETCH(QString, text);

    Layout doc;
    add(doc, DataField, CatalogFixture::AltitudeId, 0x1);   // something to send
    Kxelement *e = add(doc, kind, fieldId, screens);
    e->SetAttrib(Attrib::Default | Attrib::FontLarge);
    if (kind == MapView) {
        // Moved while small, grown after: as no editing path would leave it.
        e->SetSizeUnchecked(10, 10);
        e->SetPosi(QPoint(200, 0));
        e->SetSizeUnchecked(120, 120);
    }
    const QList<LayoutFinding> findings = checkLayout(doc, fieldCatalog, 1);
    QCOMPARE(findings.size(), 1);
    QCOMPARE(findings.first().code, code);
    QCOMPARE(findings.first().iElement, 1);
    QCOMPARE(findings.first().text, text);
}

void TestLayoutMends::textsAreTranslated()
{
    MarkingTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const auto marked = [](const QString &text) { return text.startsWith(QLatin1Char('<')); };

    for (int kind : {int(DataField), int(Dial), int(CapsuleBar), int(NotchScale), int(NumberedScale), int(TraceGraph),
                     int(CompassRose), int(SpeakerIcon), int(CellInfoIcon), int(BatteryIcon), int(SatsIcon),
                     int(MapView), int(PointerGauge), 0x1234})
        QVERIFY2(marked(elementKindLabel(kind)), qPrintable(elementKindLabel(kind)));

    Layout doc;
    add(doc, DataField, 12345, 0x10000);
    add(doc, Dial, CatalogFixture::SpeedId, 0x1);
    add(doc, DataField, CatalogFixture::VarioId, 0x3)->SetAttrib(Attrib::FontLarge);
    add(doc, 0x1234, 0, 0x1);
    doc.page(3).strPageName = QStringLiteral("Final$glide");
    doc.page(4).iTrigger = 0x800;
    doc.page(5).iTrigger = 1;
    doc.page(5).iDisabled = 1;
    const QList<LayoutFinding> findings = checkLayout(doc, fieldCatalog, 1);
    QCOMPARE(findings.size(), 7);
    for (const LayoutFinding &finding : findings)
        QVERIFY2(marked(finding.text), qPrintable(finding.text));
    QVERIFY(checkLayout(Layout(), fieldCatalog, 1).first().text.startsWith(QLatin1Char('<')));

    QList<LayoutLoadWarning> warnings;
    Layout read;
    QVERIFY(ReadLayoutBytes(read, layoutWith("<Object ID=\"1\" Screens=\"65536\" FieldID=\"40\" Attrib=\"1\""
                                             " RangeMin=\"-1e9\"/>\n"),
                            &warnings));
    QCOMPARE(warnings.size(), 3);
    for (const LayoutLoadWarning &warning : qAsConst(warnings)) {
        QVERIFY2(marked(warning.text), qPrintable(warning.text));
        QVERIFY(marked(layoutWarningLine(warning)));
    }
    QCoreApplication::removeTranslator(&translator);
}

void TestLayoutMends::unknownKindIsDrawnSelectedAndDeleted_data()
{
    QTest::addColumn<QByteArray>("object");
    QTest::addColumn<QRect>("drawn");   // canvas pixels at zoom 2
    QTest::newRow("no size") << QByteArray("ID=\"4660\" X=\"100\" Y=\"150\" W=\"0\" H=\"0\"") << QRect(200, 300, 24, 24);
    QTest::newRow("no size given") << QByteArray("ID=\"4660\" X=\"100\" Y=\"150\"") << QRect(200, 300, 24, 24);
    QTest::newRow("thin") << QByteArray("ID=\"61440\" X=\"10\" Y=\"20\" W=\"100\" H=\"1\"") << QRect(20, 40, 200, 24);
    QTest::newRow("sized") << QByteArray("ID=\"61440\" X=\"10\" Y=\"20\" W=\"60\" H=\"40\"") << QRect(20, 40, 120, 80);
}

void TestLayoutMends::unknownKindIsDrawnSelectedAndDeleted()
{
    QFETCH(QByteArray, object);
    QFETCH(QRect, drawn);

    const QByteArray line = "    <Object " + object + " Screens=\"1\" FieldID=\"0\" Attrib=\"44\"/>\n";
    LayoutDocument doc;
    QString error;
    QVERIFY2(LoadLayout(doc, fileWith(layoutWith(line)), &error), qPrintable(error));
    QCOMPARE(doc.elementList.size(), 1);
    Kxelement *e = doc.elementList.first();
    // Its size stays what the file gave: the instrument may know the kind.
    const QByteArray saved = LayoutBytes(doc);
    const QSize size = e->GetSize();
    QVERIFY(saved.contains(QStringLiteral("W=\"%1\" H=\"%2\"").arg(size.width()).arg(size.height()).toLatin1()));

    // Drawn where it is, at least as large as the placeholder: the canvas
    // shows ink inside the box (its frame and its mark) and none around it
    // (beyond the pixel its frame's edge may blend into).
    const QImage page = renderPage(doc.elementList, 0, 2.0f, false);
    const QRgb background = PageBackground.rgb();
    int inkInside = 0;
    int inkAround = 0;
    const QRect around = drawn.adjusted(-6, -6, 6, 6);
    for (int y = around.top(); y <= around.bottom(); ++y)
        for (int x = around.left(); x <= around.right(); ++x) {
            const bool ink = page.pixel(x, y) != background;
            if (drawn.contains(x, y))
                inkInside += ink;
            else if (!drawn.adjusted(-1, -1, 1, 1).contains(x, y))
                inkAround += ink && x > 1 && y > 1;   // the screen's frame is at 0
        }
    QVERIFY2(inkInside > drawn.width() + drawn.height(), qPrintable(QString::number(inkInside)));
    QCOMPARE(inkAround, 0);

    // A click on it selects it; Delete takes it from its pages.
    doc.SetZoom(2.0f);
    ScreenLayout canvas(&doc, 0, nullptr);
    canvas.resize(482, 642);
    QTest::mouseClick(&canvas, Qt::LeftButton, Qt::NoModifier, drawn.center());
    QCOMPARE(doc.selectedElements, QList<Kxelement *>{e});
    QTest::mouseClick(&canvas, Qt::LeftButton, Qt::NoModifier, drawn.bottomRight() + QPoint(3, 3));
    QVERIFY(doc.selectedElements.isEmpty());
    QTest::mouseClick(&canvas, Qt::LeftButton, Qt::NoModifier, drawn.topLeft() + QPoint(1, 1));
    QCOMPARE(doc.selectedElements, QList<Kxelement *>{e});
    canvas.RemoveFromPages();
    QCOMPARE(e->GetScreens(), 0u);
    QVERIFY(!LayoutBytes(doc).contains("<Object"));
}

QTEST_MAIN(TestLayoutMends)
#include "tst_layoutmends.moc"
