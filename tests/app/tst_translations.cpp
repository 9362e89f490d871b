// The translation sources: complete, and in step with the program's texts.
// lupdate is run over today's sources into copies of the .ts files; a text
// it would add or drop is one the translators have not seen.
#include <QDir>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// One message of a .ts file as readTs builds it; context is the text of the most recent <name>
// seen before the message, not a field of the message element itself.
struct TsMessage {
    QString context;
    QString source;
    QString comment;
    QString translationType;   // "", "unfinished", "vanished" or "obsolete"
    QStringList translations;  // one per plural form
};

// A non-empty error means the file could not be opened or its XML failed to parse; language and
// messages then hold only what was read before the failure.
struct TsFile {
    QString language;
    QList<TsMessage> messages;
    QString error;
};

// Reacts only to start elements. A message is appended only when its <translation> element is
// reached, so a message with no translation is never recorded.
TsFile readTs(const QString &path)
{
    TsFile ts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ts.error = file.errorString();
        return ts;
    }
    QXmlStreamReader xml(&file);
    QString context;
    TsMessage message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QStringRef name = xml.name();
        if (name == QLatin1String("TS")) {
            ts.language = xml.attributes().value("language").toString();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Reset so that a comment or translations from the previous message do not carry over
            // into this one.
            message = TsMessage();
            message.context = context;
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            message.translationType = xml.attributes().value("type").toString();
            // Plural translations hold <numerusform> children; plain ones the text.
            while (!(xml.isEndElement() && xml.name() == QLatin1String("translation")) && !xml.atEnd()) {
                xml.readNext();
                if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    message.translations << xml.readElementText();
                else if (xml.isCharacters() && !xml.isWhitespace())
                    message.translations << xml.text().toString();
            }
            ts.messages << message;
        }
    }
    // Covers parse errors only; the message is formatted as path:line: reason so a failing test
    // points into the file.
    if (xml.hasError())
        ts.error = QStringLiteral("%1:%2: %3").arg(path).arg(xml.lineNumber()).arg(xml.errorString());
    return ts;
}

// The identity both tests compare, for example "MainWindow | Open", with " | comment" added only
// when a comment exists. Two messages that differ only in their comment get distinct keys, while
// exact duplicates collapse into one key.
QString keyOf(const TsMessage &m)
{
    return m.context + QLatin1String(" | ") + m.source + (m.comment.isEmpty() ? QString() : " | " + m.comment);
}

QSet<QString> keysOf(const TsFile &ts)
{
    QSet<QString> keys;
    for (const TsMessage &m : ts.messages)
        keys.insert(keyOf(m));
    return keys;
}

// The placeholders %1..%99 and %n a text uses, each once.
QSet<QString> placeholders(const QString &text)
{
    // One or two digits only, so "%123" is read as "%12". captured(0) keeps the percent sign, and
    // the set ignores order and repeats: "%1 of %1" gives {"%1"}.
    static const QRegularExpression re(QStringLiteral("%(\\d{1,2}|n)"));
    QSet<QString> found;
    auto it = re.globalMatch(text);
    while (it.hasNext())
        found.insert(it.next().captured(0));
    return found;
}

// Takes a copy so it can sort; the join indent matches the two spaces after each failure heading.
QString listed(QStringList keys)
{
    keys.sort();
    return keys.join(QLatin1String("\n  "));
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void complete_data();
    void complete();
    void inStepWithTheSources_data();
    void inStepWithTheSources();

private:
    // A member rather than a local so lupdate's output from initTestCase is still there for every
    // row of inStepWithTheSources; it is removed when the test object is destroyed.
    QTemporaryDir updated;
};

// The shared data column of both data-driven tests, one row per language, so both tests cover the
// same files.
static void languages()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"de_DE", "fr_FR", "it_IT", "es_ES", "pt_PT"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

static QString committed(const QString &language)
{
    return QStringLiteral(KX_SOURCE_DIR "/translations/kxdesigner_%1.ts").arg(language);
}

// If any check here fails, QtTest runs no test function, so a broken lupdate run is reported once
// rather than per language.
void TestTranslations::initTestCase()
{
    // One lupdate run over today's sources, into copies of the committed files.
    QVERIFY(updated.isValid());
    QProcess lupdate;
    lupdate.start(QStringLiteral(KX_SOURCE_DIR "/scripts/update-translations"), {updated.path()});
    // Two minutes; this returns false both on timeout and when the script cannot be started.
    QVERIFY(lupdate.waitForFinished(120000));
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
             lupdate.readAllStandardError().constData());
}

void TestTranslations::complete_data()
{
    languages();
}

void TestTranslations::complete()
{
    QFETCH(QString, language);
    const TsFile ts = readTs(committed(language));
    QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
    QCOMPARE(ts.language, language);
    QVERIFY(!ts.messages.isEmpty());
    QStringList unfinished, stale, empty, wrongPlaceholders;
    // Each message lands in at most one list, checked in this order, so placeholders are compared
    // only for finished, non-empty translations.
    for (const TsMessage &m : ts.messages) {
        if (m.translationType == QLatin1String("unfinished"))
            unfinished << keyOf(m);
        else if (!m.translationType.isEmpty())
            stale << keyOf(m);
        else if (m.translations.isEmpty() || m.translations.contains(QString()))
            empty << keyOf(m);
        else
            for (const QString &translation : m.translations)
                // %n may be left out of a plural form that names its number in words.
                if (placeholders(translation) - QSet<QString>{"%n"} != placeholders(m.source) - QSet<QString>{"%n"}) {
                    wrongPlaceholders << keyOf(m) + QLatin1String(" -> ") + translation;
                    break;
                }
    }
    // Each list is complete before any check, so a failure names every problem of its kind; a
    // failing check returns at once, though, so later kinds go unreported until it passes.
    QVERIFY2(unfinished.isEmpty(), qPrintable(QStringLiteral("%1 unfinished:\n  %2").arg(unfinished.size()).arg(listed(unfinished))));
    QVERIFY2(stale.isEmpty(), qPrintable("vanished or obsolete:\n  " + listed(stale)));
    QVERIFY2(empty.isEmpty(), qPrintable("empty translations:\n  " + listed(empty)));
    QVERIFY2(wrongPlaceholders.isEmpty(), qPrintable("placeholders differ:\n  " + listed(wrongPlaceholders)));
}

void TestTranslations::inStepWithTheSources_data()
{
    languages();
}

void TestTranslations::inStepWithTheSources()
{
    QFETCH(QString, language);
    const TsFile before = readTs(committed(language));
    const TsFile after = readTs(updated.filePath(QStringLiteral("kxdesigner_%1.ts").arg(language)));
    QVERIFY2(before.error.isEmpty(), qPrintable(before.error));
    QVERIFY2(after.error.isEmpty(), qPrintable(after.error));
    const QSet<QString> was = keysOf(before), now = keysOf(after);
    // missing holds keys lupdate produced that the committed file lacks; gone holds committed keys
    // lupdate no longer produced.
    const QStringList missing = (now - was).values();
    const QStringList gone = (was - now).values();
    QVERIFY2(missing.isEmpty(), qPrintable("texts of the program missing from the file (run scripts/update-translations):\n  "
                                           + listed(missing)));
    QVERIFY2(gone.isEmpty(), qPrintable("texts no longer in the program (run scripts/update-translations):\n  "
                                        + listed(gone)));
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
