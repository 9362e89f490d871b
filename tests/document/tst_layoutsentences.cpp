// The "PZTFLO" bodies that upload a layout: order, number formats, which
// elements and triggers are sent, and page names that cannot break a sentence.
#include "document/layoutsentences.h"

#include "editing/layoutdocument.h"

#include <QtTest>

namespace {
// Checks layoutSentences, which turns a LayoutDocument into bodies framed by a START body and an
// END body, and checks layoutElementCount. Each test builds a document with the add helper, which
// creates an element of one kind with a screens mask. It then sets fields, page names, triggers
// and disabled flags, and compares the exact bodies. Between START and END come one body per
// counted element, then page names, then triggers, then one DISABLED body, in that order. Page
// names are also checked for anything that could end a body or start another.
Kxelement *add(LayoutDocument &doc, int kind, unsigned screens)
{
    Kxelement *e = doc.elementList.at(doc.NewElement(kind));
    // A screens mask of 0 leaves the element out of both the count and the bodies, as
    // deletedElementsNeitherCountedNorSent shows.
    e->SetScreens(screens);
    return e;
}
}

class TestLayoutSentences : public QObject
{
    Q_OBJECT

private slots:
    void fourBodyExample();
    void elementBodies_data();
    void elementBodies();
    void namesTriggersAndDisabled();
    void deletedElementsNeitherCountedNorSent();
    void pageNameCannotSmuggleASentence_data();
    void pageNameCannotSmuggleASentence();
};

void TestLayoutSentences::fourBodyExample()
{
    LayoutDocument doc;
    Kxelement *e = add(doc, DataField, 0x3);
    e->SetFieldId(33);
    e->SetPosi(QPoint(10, 20));
    // The element body holds, in order: a kind code, the field id 33, the position 10,20, two
    // values that come from the kind, attributes 44 although none were set, the screens mask 3,
    // and the range as 0.00,0.00. With no page disabled, the DISABLED body still goes out,
    // carrying 0.
    QCOMPARE(layoutSentences(doc), QStringList({QStringLiteral("PZTFLO,START"),
                                                QStringLiteral("PZTFLO,1,33,10,20,80,29,44,3,0.00,0.00"),
                                                QStringLiteral("PZTFLO,DISABLED,0"),
                                                QStringLiteral("PZTFLO,END")}));
}

// Every row uses screens mask 0x8000, which shows up as 32768, and position 5,6. CompassRose and
// CapsuleBar send 0 whatever attributes they hold. The range is printed with two decimals, so
// 7.126 rounds to 7.13 and 1e6 prints as 1000000.00 with no exponent.
void TestLayoutSentences::elementBodies_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<uint>("attrib");
    QTest::addColumn<float>("rangeMin");
    QTest::addColumn<float>("rangeMax");
    QTest::addColumn<QString>("body");

    QTest::newRow("CompassRose sends 0 attributes") << int(CompassRose) << 0x4u << 0.0f << 0.0f
                                                   << "PZTFLO,57360,0,5,6,110,110,0,32768,0.00,0.00";
    QTest::newRow("CapsuleBar sends 0 attributes") << int(CapsuleBar) << 0xFFu << 0.0f << 0.0f
                                                  << "PZTFLO,57345,0,5,6,30,130,0,32768,0.00,0.00";
    QTest::newRow("Dial with range") << int(Dial) << 0x1u << -12.5f << 7.126f
                                    << "PZTFLO,53248,0,5,6,60,60,1,32768,-12.50,7.13";
    QTest::newRow("MapView attributes") << int(MapView) << 0x2Eu << 0.0f << 1e6f
                                       << "PZTFLO,57408,0,5,6,120,120,46,32768,0.00,1000000.00";
    // 0x80000000 comes out as 2147483648, so the attribute word is printed unsigned.
    QTest::newRow("DataField unsigned attributes") << int(DataField) << 0x80000000u << 0.0f << 0.0f
                                                  << "PZTFLO,1,0,5,6,80,29,2147483648,32768,0.00,0.00";
}

void TestLayoutSentences::elementBodies()
{
    QFETCH(int, kind);
    QFETCH(uint, attrib);
    QFETCH(float, rangeMin);
    QFETCH(float, rangeMax);
    QFETCH(QString, body);

    LayoutDocument doc;
    Kxelement *e = add(doc, kind, 0x8000);
    e->SetFieldId(0);
    e->SetAttrib(attrib);
    e->SetPosi(QPoint(5, 6));
    e->SetRangeMin(rangeMin);
    e->SetRangeMax(rangeMax);
    const QStringList bodies = layoutSentences(doc);
    // START, the one element, DISABLED and END make four bodies, so the element body is always at
    // index 1.
    QCOMPARE(bodies.size(), 4);
    QCOMPARE(bodies.at(1), body);
}

void TestLayoutSentences::namesTriggersAndDisabled()
{
    LayoutDocument doc;
    add(doc, DataField, 0x1)->SetFieldId(33);
    add(doc, SpeakerIcon, 0x4)->SetFieldId(0);
    doc.page(2).strPageName = QStringLiteral("Thermal");
    doc.page(0).strPageName = QStringLiteral("Cruise, fast");
    doc.page(3).iTrigger = 0x5;
    doc.page(1).iTrigger = 0x800 | 0x400;   // only 0x400 (trigger 11) is sent
    doc.page(7).iTrigger = 0x2;
    doc.page(7).iDisabled = 1;              // triggers of disabled pages stay home
    doc.page(9).iDisabled = 1;

    // Names go out in page order, 0 before 2, each with a closing ')' and with any comma kept.
    // Each set bit n of a page's trigger mask is sent as trigger n+1 for that page, so 0x5 on page
    // 3 gives triggers 1 and 3; trigger bodies follow page order. DISABLED carries bit p for each
    // disabled page p, so pages 7 and 9 give 128 + 512 = 640.
    QCOMPARE(layoutSentences(doc), QStringList({
                                       QStringLiteral("PZTFLO,START"),
                                       QStringLiteral("PZTFLO,1,33,0,0,80,29,44,1,0.00,0.00"),
                                       QStringLiteral("PZTFLO,57376,0,0,0,25,16,0,4,0.00,0.00"),
                                       QStringLiteral("PZTFLO,NAME,0,Cruise, fast)"),
                                       QStringLiteral("PZTFLO,NAME,2,Thermal)"),
                                       QStringLiteral("PZTFLO,TRIGGER,11,1,"),
                                       QStringLiteral("PZTFLO,TRIGGER,1,3,"),
                                       QStringLiteral("PZTFLO,TRIGGER,3,3,"),
                                       QStringLiteral("PZTFLO,DISABLED,640"),
                                       QStringLiteral("PZTFLO,END"),
                                   }));

    // Disabling page 3 drops both of its triggers and adds bit 3, giving 640 + 8 = 648; DISABLED
    // stays second to last, just before END.
    doc.page(3).iDisabled = 1;
    const QStringList bodies = layoutSentences(doc);
    QVERIFY(!bodies.contains(QStringLiteral("PZTFLO,TRIGGER,1,3,")));
    QVERIFY(!bodies.contains(QStringLiteral("PZTFLO,TRIGGER,3,3,")));
    QCOMPARE(bodies.at(bodies.size() - 2), QStringLiteral("PZTFLO,DISABLED,648"));
}

void TestLayoutSentences::deletedElementsNeitherCountedNorSent()
{
    LayoutDocument doc;
    add(doc, DataField, 0);
    doc.page(0).strPageName = QStringLiteral("Start");
    // The only element has a zero screens mask, so the count is 0 and no body at all is made: not
    // START, not END, not the page name.
    QCOMPARE(layoutElementCount(doc), 0);
    QVERIFY(layoutSentences(doc).isEmpty());   // nothing to send: the caller warns

    add(doc, Dial, 0x2);
    add(doc, DataField, 0);
    // Of the Dial with mask 0x2 and a second zero-mask DataField, only the Dial counts. The five
    // bodies are START, the Dial, the name, DISABLED and END.
    QCOMPARE(layoutElementCount(doc), 1);
    const QStringList bodies = layoutSentences(doc);
    QCOMPARE(bodies.size(), 5);
    QVERIFY(bodies.at(1).startsWith(QStringLiteral("PZTFLO,53248,")));
    QCOMPARE(bodies.at(2), QStringLiteral("PZTFLO,NAME,0,Start)"));
}

// Line feeds, CRs, NULs, other control characters, '$' and '*' each become one space. The first
// row's text therefore stays inside a single name body and never forms an END body of its own.
void TestLayoutSentences::pageNameCannotSmuggleASentence_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("body");

    QTest::newRow("line feed and dollar") << QStringLiteral("Glide\n$PZTFLO,END*00")
                                          << "PZTFLO,NAME,5,Glide  PZTFLO,END 00)";
    QTest::newRow("CR, NUL, control") << QStringLiteral("A\rB") + QChar(0) + QStringLiteral("C\x01")
                                      << "PZTFLO,NAME,5,A B C )";
    // The prefix "PZTFLO,NAME,5," is 14 characters, so 240 x's plus the closing ')' bring the body
    // to exactly 255.
    QTest::newRow("too long") << QString(400, QLatin1Char('x'))
                              << "PZTFLO,NAME,5," + QString(255 - 15, QLatin1Char('x')) + ")";
    // The instrument takes 8-bit text: one '?' for each character beyond Latin-1.
    QTest::newRow("emoji is one character") << QStringLiteral("Climb \U0001F680!") << "PZTFLO,NAME,5,Climb ?!)";
    // ö lies within Latin-1 and passes through unchanged; the euro sign does not and becomes '?'.
    QTest::newRow("Latin-1 kept, euro sign not") << QStringLiteral("H\u00f6he \u20ac") << "PZTFLO,NAME,5,H\u00f6he ?)";
}

void TestLayoutSentences::pageNameCannotSmuggleASentence()
{
    QFETCH(QString, name);
    QFETCH(QString, body);

    LayoutDocument doc;
    add(doc, DataField, 0x1);
    doc.page(5).strPageName = name;
    const QStringList bodies = layoutSentences(doc);
    QCOMPARE(bodies.size(), 5);
    QCOMPARE(bodies.at(2), body);
    // Whatever the row, every body must stay within 255 characters, survive a Latin-1 round trip
    // unchanged, and hold no character below 0x20, no '$' and no '*'.
    for (const QString &b : bodies) {
        QVERIFY(b.size() <= 255);
        QCOMPARE(QString::fromLatin1(b.toLatin1()), b);
        for (QChar c : b)
            QVERIFY2(c.unicode() >= 0x20 && c != QLatin1Char('$') && c != QLatin1Char('*'), qPrintable(b));
    }
}

QTEST_MAIN(TestLayoutSentences)
#include "tst_layoutsentences.moc"
