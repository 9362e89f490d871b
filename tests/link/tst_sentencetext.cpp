/*
 * Checks the text handling for free text in sentences. cleanSentenceText must turn LF, CR, '$',
 * '*', NUL, tab and DEL into blanks while it keeps commas and accented letters. buildFreeTextBody
 * must shorten only the free text, so that the body fits MaxSentenceBody.
 */
#include "link/sentencetext.h"

#include <QtTest>

class TestSentenceText : public QObject
{
    Q_OBJECT
private slots:
    void clean_data();
    void clean();
    void longTextIsShortenedNotTheNumbers();
};

void TestSentenceText::clean_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "Thermal" << "Thermal";
    QTest::newRow("comma stays") << "CTR, Zurich" << "CTR, Zurich";
    // Each of LF, '$' and '*' becomes one blank, so the length is unchanged.
    QTest::newRow("line feed and dollar") << QString("A\n$PZTFLO,END*00") << QString("A  PZTFLO,END 00");
    QTest::newRow("cr nul tab del") << QString::fromLatin1("a\rb\0c\td\x7f", 8) << QString("a b c d ");
    QTest::newRow("accents stay") << QString::fromUtf8("Zürich") << QString::fromUtf8("Zürich");
}

void TestSentenceText::clean()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(cleanSentenceText(input), expected);
}

void TestSentenceText::longTextIsShortenedNotTheNumbers()
{
    // With 400 characters of text the limit is exceeded, yet the prefix and ")" stay whole.
    const QString body = buildFreeTextBody("PZTFLO,NAME,15,", QString(400, 'x'), ")");
    QCOMPARE(body.size(), MaxSentenceBody);
    QVERIFY(body.startsWith("PZTFLO,NAME,15,xxx"));
    QVERIFY(body.endsWith("x)"));
    QCOMPARE(buildFreeTextBody("P,", "ab", ")"), QString("P,ab)"));
}

QTEST_APPLESS_MAIN(TestSentenceText)
#include "tst_sentencetext.moc"
