// The OpenAir reader on small fixtures: tokens, numbers, coordinates, records,
// the model it builds, and end-point arcs turned into points.
#include "airspace/airspace.h"
#include "airspace/airspacearc.h"
#include "airspace/airspacebudget.h"
#include "airspace/airspacesentences.h"
#include "airspace/cgeo.h"
#include "airspacefixture.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

#include <charconv>
#include <cmath>
#include <cstring>

namespace {

// Degrees per radian (180 divided by pi). It turns the tests' degree values into the radians the
// model stores.
constexpr double kDeg = 57.29577951308232;

// Reads tokens (or lines) until the end of the data: "text:result" for each read.
QStringList readAll(const QByteArray &data, bool bWholeLine, int capacity = 256)
{
    // QBuffer needs a non-const QByteArray, hence the copy of the caller's data.
    QByteArray copy(data);
    QBuffer device(&copy);
    device.open(QIODevice::ReadOnly);
    AirspaceByteReader reader(&device);
    QStringList reads;
    // The buffer starts filled with 'x', so a read that fails to NUL-terminate shows up as
    // trailing x's in the result.
    QByteArray buffer(capacity, 'x');
    // The guard of 1000 reads keeps a reader that never reports FileEnded from looping forever.
    for (int guard = 0; guard < 1000; ++guard) {
        const int r = AirSpace::ReadToken(&reader, buffer.data(), capacity, bWholeLine);
        // Each read becomes "text:code". From the rows below, 1 means a token ended by a blank or
        // comma, 2 a token ended by a line end, and 3 (FileEnded) the end of the data.
        reads << QStringLiteral("%1:%2").arg(QString::fromLatin1(buffer.constData()), QString::number(r));
        if (r == AirSpace::FileEnded)
            break;
    }
    return reads;
}

// Point of a DB arc's end, as OpenAir text in decimal degrees.
QByteArray endPointText(double latDeg, double lonDeg)
{
    // The hemisphere letter carries the sign, so the number is written as an absolute value with 7
    // decimals, about a centimetre of latitude.
    return QByteArray::number(std::fabs(latDeg), 'f', 7) + (latDeg < 0 ? " S " : " N ")
           + QByteArray::number(std::fabs(lonDeg), 'f', 7) + (lonDeg < 0 ? " W" : " E");
}

} // namespace

// Each slot tests one piece of the reader. They run from token and number parsing up to whole
// files, text encodings and airspaces set aside for faults.
class TestOpenAirReader : public QObject
{
    Q_OBJECT
private slots:
    void readToken_data();
    void readToken();
    void readTokenCutsLongTokens();
    void trimSpaces_data();
    void trimSpaces();
    void lookupKeyword_data();
    void lookupKeyword();
    void altitude_data();
    void altitude();
    void coordinates_data();
    void coordinates();
    void floats_data();
    void floats();
    void numbersAgreeWithFromChars();
    void records_data();
    void records();
    void airspaceFields();
    void geometryRecords();
    void endPointArcs_data();
    void endPointArcs();
    void endPointArcsFromTheFile_data();
    void endPointArcsFromTheFile();
    void degenerateEndPointArc();
    void unreadablePath();
    void readsFileFromDisk();
    void lineEndsAndByteOrderMark_data();
    void lineEndsAndByteOrderMark();
    void namesInUtf8AndLatin1_data();
    void namesInUtf8AndLatin1();
    void unicodeSavedFiles_data();
    void unicodeSavedFiles();
    void malformedAirspacesAreSetAside_data();
    void malformedAirspacesAreSetAside();
};

void TestOpenAirReader::readToken_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("wholeLine");
    QTest::addColumn<QStringList>("reads");
    QTest::newRow("blank and comma end tokens") << QByteArray("AC R,x\n") << false
        << QStringList{"AC:1", "R:1", "x:2", ":3"};
    // CR, LF and CR LF each end a line, so "\n\r" counts as two line ends, hence the empty ":2"
    // before E. The end of data then closes E with code 3.
    QTest::newRow("CR, CR LF and LF each end one line") << QByteArray("A\rB C\r\nD\n\rE") << false
        << QStringList{"A:2", "B:1", "C:2", "D:2", ":2", "E:3"};
    // Inside single quotes a blank, a comma and a double quote are all token text; the quotes
    // themselves are dropped.
    QTest::newRow("quotes keep blanks and commas") << QByteArray("'a b,\"c' d\n") << false
        << QStringList{"a b,\"c:1", "d:2", ":3"};
    // An unclosed quote stops at the line feed, giving "a b" and leaving c for the next line.
    QTest::newRow("line feed ends an open quote") << QByteArray("\"a b\nc") << false
        << QStringList{"a b:2", "c:3"};
    // In whole-line mode, leading and trailing blanks, commas and quotes are kept; only the line
    // end is removed.
    QTest::newRow("whole line keeps everything") << QByteArray(" a, 'b' \"c\" \r\nnext") << true
        << QStringList{" a, 'b' \"c\" :2", "next:3"};
    // Empty data gives the end-of-data read alone.
    QTest::newRow("empty data") << QByteArray() << false << QStringList{":3"};
}

void TestOpenAirReader::readToken()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, wholeLine);
    QFETCH(QStringList, reads);
    QCOMPARE(readAll(data, wholeLine), reads);
}

void TestOpenAirReader::readTokenCutsLongTokens()
{
    const QByteArray longToken(1000, 'a');
    // The buffer holds 256 bytes including the terminator. So 255 'a' are kept, the other 745 are
    // skipped, and b is read as the next token.
    QCOMPARE(readAll(longToken + " b\n", false),
             (QStringList{QString(255, 'a') + ":1", "b:2", ":3"}));
    // A smaller buffer cuts earlier and is still terminated.
    QCOMPARE(readAll("abcdef\n", true, 4), (QStringList{"abc:2", ":3"}));

    char buffer[8];
    // A null reader or a null buffer returns NoInput instead of reading.
    QCOMPARE(AirSpace::ReadToken(nullptr, buffer, sizeof buffer, false), int(AirSpace::NoInput));
    QBuffer device;
    device.open(QIODevice::ReadOnly);
    AirspaceByteReader reader(&device);
    // The device here is open but empty; the null buffer alone decides the result.
    QCOMPARE(AirSpace::ReadToken(&reader, nullptr, 8, false), int(AirSpace::NoInput));
}

void TestOpenAirReader::trimSpaces_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("trimmed");
    QTest::newRow("both ends") << QByteArray("  a b  ") << QByteArray("a b");
    // Only blanks are trimmed: tabs at either end stay.
    QTest::newRow("tabs stay") << QByteArray("\ta\t ") << QByteArray("\ta\t");
    // A string of blanks trims to empty.
    QTest::newRow("only blanks") << QByteArray("   ") << QByteArray("");
    QTest::newRow("empty") << QByteArray("") << QByteArray("");
}

void TestOpenAirReader::trimSpaces()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, trimmed);
    QByteArray buffer = text;
    AirSpace::TrimSpaces(buffer.data());
    QCOMPARE(QByteArray(buffer.constData()), trimmed);
}

void TestOpenAirReader::lookupKeyword_data()
{
    QTest::addColumn<QByteArray>("token");
    QTest::addColumn<bool>("classes");
    QTest::addColumn<int>("code");
    // Command codes come from the command table, matched against the whole token and
    // case-sensitively: AC is 1, DB 8, V 10.
    QTest::newRow("AC") << QByteArray("AC") << false << 1;
    QTest::newRow("DB") << QByteArray("DB") << false << 8;
    QTest::newRow("V") << QByteArray("V") << false << 10;
    QTest::newRow("lower case") << QByteArray("ac") << false << -1;
    // SP finds no code, so its lines are skipped, as the records rows show.
    QTest::newRow("SP not read") << QByteArray("SP") << false << -1;
    QTest::newRow("prefix only") << QByteArray("A") << false << -1;
    // Class codes come from the class table: R is 0, GP 7, CTR 8, W 9.
    QTest::newRow("class R") << QByteArray("R") << true << 0;
    QTest::newRow("class GP") << QByteArray("GP") << true << 7;
    QTest::newRow("class CTR") << QByteArray("CTR") << true << 8;
    QTest::newRow("class W") << QByteArray("W") << true << 9;
    // A class missing from the table, such as TMZ, gives -1; the airspace then keeps its class
    // name with no class text.
    QTest::newRow("class TMZ") << QByteArray("TMZ") << true << -1;
    QTest::newRow("empty") << QByteArray("") << true << -1;
}

void TestOpenAirReader::lookupKeyword()
{
    QFETCH(QByteArray, token);
    QFETCH(bool, classes);
    QFETCH(int, code);
    QCOMPARE(AirSpace::LookupKeyword(token.constData(), classes ? AirSpace::classTable : AirSpace::commandTable), code);
}

void TestOpenAirReader::altitude_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("metres");
    QTest::newRow("GND") << QByteArray("GND") << 0.0;
    // A flight level is in hundreds of feet: 65 × 100 × 0.3048 = 1981.2 m.
    QTest::newRow("FL65") << QByteArray("FL65") << 1981.2;
    QTest::newRow("FL 100") << QByteArray("FL 100") << 3048.0;
    // Feet convert at 0.3048: 3500 × 0.3048 = 1066.8 m.
    QTest::newRow("3500ft") << QByteArray("3500ft") << 1066.8;
    QTest::newRow("1000m") << QByteArray("1000m") << 1000.0;
    QTest::newRow("2000 M") << QByteArray(" 2000 M ") << 2000.0;
    // Unlimited, in full or abbreviated and in any case, gives 65535 m.
    QTest::newRow("UNLIMITED") << QByteArray("UNLIMITED") << 65535.0;
    QTest::newRow("unlim") << QByteArray("unlim") << 65535.0;
    QTest::newRow("sfc") << QByteArray("sfc") << 0.0;
    // AGL changes nothing: 1500 ft × 0.3048 = 457.2 m.
    QTest::newRow("1500 ft AGL") << QByteArray("1500 ft AGL") << 457.2;
    // With MSL after it, the M is not read as metres: 2000 × 0.3048 = 609.6.
    QTest::newRow("2000M MSL is feet") << QByteArray("2000M MSL") << 609.6;
    // 5577 × 0.3048 = 1699.8696 m; AMSL is ignored like AGL.
    QTest::newRow("5577ft AMSL") << QByteArray("5577ft AMSL") << 1699.8696;
    QTest::newRow("decimal") << QByteArray("1234.5 m") << 1234.5;
    QTest::newRow("no number") << QByteArray("abc") << 0.0;
    QTest::newRow("empty") << QByteArray("") << 0.0;
    // INF is not taken as a number and gives 0, the same as text without digits.
    QTest::newRow("no infinity") << QByteArray("INF") << 0.0;
}

void TestOpenAirReader::altitude()
{
    QFETCH(QByteArray, text);
    QFETCH(double, metres);
    QByteArray buffer = text;
    const float result = AirSpace::GetAltitude(buffer.data());
    // Compared within a millimetre, since the result is a float.
    QVERIFY2(std::fabs(double(result) - metres) < 1e-3, qPrintable(QString::number(double(result), 'f', 4)));
    // The buffer itself is trimmed and upper-cased.
    QCOMPARE(QByteArray(buffer.constData()), text.trimmed().toUpper());
}

void TestOpenAirReader::coordinates_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("lat");
    QTest::addColumn<double>("lon");
    // Degrees, minutes and seconds: 13 + 20/60 + 30/3600 = 13.341667.
    QTest::newRow("seconds") << QByteArray("52:30:00 N 013:20:30 E") << 52.5 << 13.341667;
    QTest::newRow("south west") << QByteArray("52:30:00 S 013:20:30 W") << -52.5 << -13.341667;
    // Minutes may carry decimals: 47 + 15.5/60 = 47.258333 and 8 + 30.25/60 = 8.504167.
    QTest::newRow("decimal minutes") << QByteArray("47:15.5 N 8:30.25 E") << 47.258333 << 8.504167;
    QTest::newRow("decimal degrees") << QByteArray("47.2583 N 8.5 W") << 47.2583 << -8.5;
    QTest::newRow("no blanks") << QByteArray("46:00:00N 007:30:00E") << 46.0 << 7.5;
    QTest::newRow("fourth part ignored") << QByteArray("46:00:00:99 N 7 E") << 46.0 << 7.0;
    // Lower-case letters are not hemispheres: the record keeps what it had.
    QTest::newRow("lower case") << QByteArray("52:30:00 n 013:20:30 e") << -1.0 << -2.0;
    // With no hemisphere letters nothing is written, and both sentinels stay.
    QTest::newRow("no letters") << QByteArray("52 13") << -1.0 << -2.0;
    // A lone latitude sets lat only; lon keeps its -2.
    QTest::newRow("latitude only") << QByteArray("12:00:00 S") << -12.0 << -2.0;
    // Each part is read from its first 15 characters: 30 minutes become 3.
    QTest::newRow("part cut at 15 characters") << QByteArray("47:0000000000000030 N 8 E") << 47.05 << 8.0;
    // Blanks around the parts and the letters are skipped: 47 + 30/60 = 47.5 and 8 + 15/60 = 8.25.
    QTest::newRow("blanks inside parts") << QByteArray("  47: 30 :  0 N  8 :15 E  ") << 47.5 << 8.25;
    // A count of 1 reads only the first point of the comma-separated pair.
    QTest::newRow("second record ignored") << QByteArray("1 N 2 E, 3 N 4 E") << 1.0 << 2.0;
}

void TestOpenAirReader::coordinates()
{
    QFETCH(QByteArray, text);
    QFETCH(double, lat);
    QFETCH(double, lon);
    // The sentinels -1 and -2 show which of the two fields GetCoordinates wrote.
    GeoPoint record = GeoPoint::fromDegrees(-1.0, -2.0);
    AirSpace::GetCoordinates(text.constData(), &record, 1);
    QVERIFY2(std::fabs(record.latDeg() - lat) < 1e-5, qPrintable(QString::number(record.latDeg(), 'f', 7)));
    QVERIFY2(std::fabs(record.lonDeg() - lon) < 1e-5, qPrintable(QString::number(record.lonDeg(), 'f', 7)));
}

void TestOpenAirReader::floats_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<float>>("values");
    QTest::newRow("three") << QByteArray(" 2,90,180 ") << QList<float>{2.0f, 90.0f, 180.0f};
    QTest::newRow("blanks and decimals") << QByteArray("1.5, 270.25 , 10") << QList<float>{1.5f, 270.25f, 10.0f};
    // Values past the requested count are not read.
    QTest::newRow("more than max") << QByteArray("1,2,3,4") << QList<float>{1.0f, 2.0f, 3.0f};
    // Missing values leave their outputs untouched.
    QTest::newRow("fewer keep the rest") << QByteArray("7") << QList<float>{7.0f, -1.0f, -1.0f};
    // An unreadable field and an empty one both read as 0.
    QTest::newRow("junk reads zero") << QByteArray("x,,5") << QList<float>{0.0f, 0.0f, 5.0f};
}

void TestOpenAirReader::floats()
{
    QFETCH(QByteArray, text);
    QFETCH(QList<float>, values);
    // out[3] lies past the count of 3 and must keep its -1.
    float out[4] = {-1.0f, -1.0f, -1.0f, -1.0f};
    AirSpace::GetFloats(text.constData(), out, 3);
    QCOMPARE((QList<float>{out[0], out[1], out[2]}), values);
    QCOMPARE(out[3], -1.0f);
}

// Short numbers take a fast path of their own: it must give the correctly
// rounded value that std::from_chars gives, for every length and point position.
void TestOpenAirReader::numbersAgreeWithFromChars()
{
    QRandomGenerator rng(1213);
    for (int i = 0; i < 100000; ++i) {
        QByteArray text;
        // 1 to 18 digits. The point goes before digit 0 up to digit digits - 1; point == digits
        // places no point at all.
        const int digits = 1 + int(rng.bounded(18));
        const int point = int(rng.bounded(digits + 1));
        for (int d = 0; d < digits; ++d) {
            if (d == point)
                text += '.';
            text += char('0' + rng.bounded(10));
        }
        // A quarter of the numbers are made negative.
        if (rng.bounded(4) == 0)
            text.prepend('-');
        double expected = 0.0;
        // from_chars gives the correctly rounded double, and that double converted to float is
        // what GetFloats must return exactly.
        std::from_chars(text.constData(), text.constData() + text.size(), expected);
        float value = -1.0f;
        AirSpace::GetFloats(text.constData(), &value, 1);
        if (value != float(expected))
            QFAIL(qPrintable(QStringLiteral("%1 read as %2, expected %3").arg(QString::fromLatin1(text)).arg(double(value), 0, 'g', 12).arg(expected, 0, 'g', 12)));
    }
}

void TestOpenAirReader::records_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("withoutGeometry");   // airspaces read and not kept
    const QByteArray square = "DP 52:00:00 N 013:00:00 E\nDP 52:00:00 N 013:10:00 E\n"
                              "DP 52:10:00 N 013:10:00 E\nDP 52:10:00 N 013:00:00 E\n";
    // 72 = 32 for the airspace plus 10 for each of the four points.
    QTest::newRow("four points") << "AC R\nAN Test\nAL GND\nAH FL65\n" + square
        << "Test|R restricted|72|point,point,point,point" << 72 << 0;
    // A final line without a line feed is still read: 32 + 10 = 42.
    QTest::newRow("CR LF and no final line feed") << QByteArray("AC Q\r\nAN X\r\nDP 1:00:00 N 1:00:00 E")
        << "X|Q danger|42|point" << 42 << 0;
    // Lines before the first AC belong to no airspace and are dropped, the V X centre included.
    QTest::newRow("records before the first AC") << "AN Lost\nDP 1:00:00 N 1:00:00 E\nV X=1:00:00 N 1:00:00 E\nDC 1\nAC P\nAN Kept\n" + square
        << "Kept|P prohibited|72|point,point,point,point" << 72 << 0;
    // Comment lines, lower-case keywords, SP and AT lines are all skipped.
    QTest::newRow("comments and lower case skipped") << QByteArray("* AC R\n*AC R\nac R\nAC CTR\nAN A\nSP 0,1,0,0,0\nAT 1:00:00 N 1:00:00 E\nDP 1:00:00 N 1:00:00 E\n")
        << "A|CTR CTR|42|point" << 42 << 0;
    // A tab does not end a keyword, so "AC\tR" and "AN\tx" are not recognised. Only the W airspace
    // is kept, and it has no name.
    QTest::newRow("tab after keyword") << QByteArray("AC\tR\nAC W\nAN\tx\nDP 1:00:00 N 1:00:00 E\n") << "|W Wave Window|42|point" << 42 << 0;
    // Blanks and commas before the keyword are skipped.
    QTest::newRow("leading blanks and commas") << QByteArray("  , AC GP\n ,AN G\nDP 1:00:00 N 1:00:00 E\n") << "G|GP glider prohibited|42|point" << 42 << 0;
    // An AC inside the name is plain text: a keyword counts only as the first token of a line.
    QTest::newRow("keyword only as first token") << QByteArray("AC D\nAN x AC R\nDP 1:00:00 N 1:00:00 E\n") << "x AC R|D Class D|42|point" << 42 << 0;
    // An AC with no class on its line takes the first token of the next line, here B.
    QTest::newRow("AC alone takes the next line") << QByteArray("AC\nB\nAN n\nDP 1:00:00 N 1:00:00 E\n") << "n|B Class B|42|point" << 42 << 0;
    QTest::newRow("unknown class") << QByteArray("AC TMZ\nAN T\nDP 1:00:00 N 1:00:00 E\n") << "T||42|point" << 42 << 0;
    // The AN text is taken as a whole line, with its quotes, commas and surrounding blanks kept.
    QTest::newRow("name kept as read") << QByteArray("AC A\nAN  'Quoted', name  \nDP 1:00:00 N 1:00:00 E\n") << " 'Quoted', name  |A Class A|42|point" << 42 << 0;
    // A circle costs 14: 32 + 14 = 46.
    QTest::newRow("circle") << QByteArray("AC C\nAN c\nV X=53:00:00 N 010:00:00 E\nDC 5\n") << "c|C Class C|46|circle" << 46 << 0;
    // The DA arc is recorded but adds nothing to the total.
    QTest::newRow("arc costs nothing") << QByteArray("AC C\nAN a\nV X=53:00:00 N 010:00:00 E\nDA 2,90,180\n") << "a|C Class C|32|arc" << 32 << 0;
    // The V X before the AC does not carry over, so DC, DA and DB have no centre. The airspace is
    // still counted at 32 and is listed with no shapes.
    QTest::newRow("centre must follow AC") << QByteArray("V X=53:00:00 N 010:00:00 E\nAC C\nAN a\nDC 5\nDA 1,2,3\nDB 53:01:00 N 010:00:00 E,53:00:00 N 010:01:00 E\n")
        << "a|C Class C|32|" << 32 << 0;   // set aside (no centre), kept to be reported
    QTest::newRow("two airspaces") << "AC R\nAN One\n" + square + "AC Q\nAN Two\n" + square
        << "One|R restricted|72|point,point,point,point\nTwo|Q danger|72|point,point,point,point" << 144 << 0;
    // Without geometry nothing is sent or counted, and nothing is kept.
    QTest::newRow("empty airspace") << QByteArray("AC R\nAN Empty\nAL 0\n") << "" << 0 << 1;
    // Three airspaces are counted without geometry: the first AC R, the second AC R, and the AC P
    // that has only a name and a floor. The total is 144 = 2 × 72.
    QTest::newRow("headers between airspaces") << "AC R\nAC Q\nAN One\n" + square + "AC R\nAC P\nAN x\nAL 0\nAC Q\nAN Two\n" + square
        << "One|Q danger|72|point,point,point,point\nTwo|Q danger|72|point,point,point,point" << 144 << 3;
}

void TestOpenAirReader::records()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, rows);
    QFETCH(int, total);
    QFETCH(int, withoutGeometry);
    AirspaceFixture fixture;
    // addFile returns the file's total, which must match the row.
    QCOMPARE(fixture.addFile(text), total);
    // describeAirspaces gives name|class|bytes|shapes for each kept airspace, one per line.
    QCOMPARE(describeAirspaces(fixture.file(0)), rows);
    QCOMPARE(fixture.file(0).withoutGeometry, withoutGeometry);
}

void TestOpenAirReader::airspaceFields()
{
    AirspaceFixture fixture;
    // Three airspaces. The R has points and a circle, the TMZ has no geometry, and the UNC has an
    // AY type.
    fixture.addFile("AC R\nAN <b>A&B</b>\nAL GND\nAH FL65\n"
                    "DP 52:00:00 N 013:00:00 E\nV X=52:00:00 N 014:00:00 E\nDC 1\nDP 52:00:00 N 012:00:00 W\n"
                    "AC TMZ\nAN Tmz\nAH 3500ft\n"
                    "AC UNC\nAY  FIS \nAN Info\nAH 1000ft\nDP 1:00:00 N 1:00:00 E\n");
    // Here 0, 0 addresses the first file and its first kept airspace.
    const Airspace &a = fixture.airspace(0, 0);
    QCOMPARE(a.className, QString("R"));
    QCOMPARE(a.classCode, 0);
    QVERIFY(!a.isSetAside());
    // A sound airspace is chosen for upload as soon as its file is added.
    QVERIFY(fixture.selection.isChosen(0, 0));
    QCOMPARE(a.floor, 0.0f);
    // FL65 gives 1981.2 m.
    QCOMPARE(a.ceiling, 1981.2f);
    // Longitude extent includes the circle's centre.
    QCOMPARE(a.lonMin, float(-12.0 / kDeg));
    // The extents are radians stored as float. lonMin comes from the point at 12 W, and lonMax is
    // the centre's 14 E exactly, with the circle's radius not added.
    QCOMPARE(a.lonMax, float(14.0 / kDeg));
    // The name is HTML-escaped inside the bold tags.
    QCOMPARE(airspaceToolTip(a), QString("Name:<b>&lt;b&gt;A&amp;B&lt;/b&gt;</b><br>Class:<b>R</b><br>Floor:0<br>Ceiling:1981.2<br>"));

    // With no AY line the type stays empty.
    QVERIFY(a.type.isEmpty());

    // The TMZ has no geometry: not kept, only counted.
    QCOMPARE(fixture.file(0).airspaces.size(), size_t(2));
    // The R and UNC airspaces are kept; the TMZ is only counted here.
    QCOMPARE(fixture.file(0).withoutGeometry, 1);

    // The type (AY) beside the class; a missing floor shows 0.
    const Airspace &t = fixture.airspace(0, 1);
    QCOMPARE(t.className, QString("UNC"));
    // The AY text is trimmed of its blanks.
    QCOMPARE(t.type, QString("FIS"));
    // UNC is not in the class table, so it has no class text.
    QCOMPARE(airspaceClassText(t.classCode), QString());
    // With no AL line the floor shows 0; 1000 ft is 304.8 m.
    QCOMPARE(airspaceToolTip(t), QString("Name:<b>Info</b><br>Class:<b>UNC</b><br>Floor:0<br>Ceiling:304.8<br>"));
}

void TestOpenAirReader::geometryRecords()
{
    AirspaceFixture fixture;
    fixture.addFile("AC R\nAN g\nDP 52:30:00 S 013:20:30 W\nV X=53:00:00 N 010:00:00 E\nDC 5\nDA 2,90,180\n");
    const Airspace &a = fixture.airspace(0, 0);
    // One record each for the DP, DC and DA lines; V X makes none. The byte count checked below is
    // 32 + 10 for the point + 14 for the circle + 0 for the arc = 56.
    QCOMPARE(a.records.size(), size_t(3));
    const AirspaceRecord &point = a.records[0];
    QCOMPARE(point.kind, AirspaceRecord::Point);
    // Positions are stored in radians, with south and west negative.
    QVERIFY(std::fabs(point.position().lat + 52.5 / kDeg) < 1e-9);
    QVERIFY(std::fabs(point.position().lon + 13.341667 / kDeg) < 1e-7);

    const AirspaceRecord &circle = a.records[1];
    QCOMPARE(circle.kind, AirspaceRecord::Circle);
    QVERIFY(std::fabs(circle.position().lat - 53.0 / kDeg) < 1e-9);
    QVERIFY(std::fabs(circle.position().lon - 10.0 / kDeg) < 1e-9);
    // The DC radius is in nautical miles: 5 × 1.852 = 9.26 km.
    QVERIFY(std::fabs(circle.radiusKm - 9.26f) < 1e-5f);

    const AirspaceRecord &arc = a.records[2];
    QCOMPARE(arc.kind, AirspaceRecord::Arc);
    // The DA takes the centre set by the earlier V X.
    QCOMPARE(arc.position(), circle.position());
    // 2 NM × 1.852 = 3.704 km; the angles 90 and 180 become pi/2 and pi.
    QVERIFY(std::fabs(arc.radiusKm - 3.704f) < 1e-5f);
    QVERIFY(std::fabs(arc.startAngle() - M_PI / 2) < 1e-7);
    QVERIFY(std::fabs(arc.endAngle() - M_PI) < 1e-7);
    // Each record is one shape, labelled as the dialog shows it.
    QCOMPARE(describeAirspaces(fixture.file(0)), QString("g|R restricted|56|point,circle,arc"));
}

void TestOpenAirReader::endPointArcs_data()
{
    QTest::addColumn<bool>("clockwise");
    QTest::addColumn<double>("from");    // bearings of the end points from the centre, degrees
    QTest::addColumn<double>("to");
    QTest::addColumn<QList<double>>("bearings");
    // Sweeps clear of whole 15-degree steps: the ends here are exact, and a
    // sweep of exactly six steps would hinge on the last bit of its azimuths.
    QTest::newRow("clockwise 47 to 138") << true << 47.0 << 138.0 << QList<double>{60, 75, 90, 105, 120};
    QTest::newRow("counter-clockwise 137 to 46") << false << 137.0 << 46.0 << QList<double>{120, 105, 90, 75, 60};
    QTest::newRow("20 degrees: ends only") << true << 100.0 << 120.0 << QList<double>{};
    QTest::newRow("start below 15 degrees") << true << 10.0 << 101.0 << QList<double>{30, 45, 60, 75, 90};
    // 350 clockwise to 40 crosses north, so bearings 0 and 15 fall between the ends.
    QTest::newRow("clockwise through north") << true << 350.0 << 40.0 << QList<double>{0, 15};
    QTest::newRow("counter-clockwise through north") << false << 40.0 << 350.0 << QList<double>{15, 0};
    // 50 clockwise to 40 sweeps 350 degrees, leaving 22 grid bearings between the ends.
    QTest::newRow("almost a full turn") << true << 50.0 << 40.0
        << QList<double>{60, 75, 90, 105, 120, 135, 150, 165, 180, 195, 210, 225, 240, 255, 270, 285, 300, 315, 330, 345, 0, 15};
}

// The arc function alone: exact ends, the points between on the circle through
// the first end and on the 15-degree grid of bearings.
void TestOpenAirReader::endPointArcs()
{
    QFETCH(bool, clockwise);
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(QList<double>, bearings);
    const double radiusKm = 10.0;
    const GeoPoint centre = GeoPoint::fromDegrees(47.0, 8.0);
    CGeo geo;
    geo.SetPoint1(centre);
    // Direct takes the bearing in radians and the distance in kilometres; Point2 is then an end
    // point exactly on the circle.
    geo.Direct(from / kDeg, radiusKm);
    const GeoPoint e1 = geo.Point2();
    geo.Direct(to / kDeg, radiusKm);
    const GeoPoint e2 = geo.Point2();

    // The seed point checks that appendArcPoints adds to the vector instead of replacing it.
    std::vector<GeoPoint> points{GeoPoint::fromDegrees(1, 1)};   // appended after what is there
    appendArcPoints(points, centre, e1, e2, clockwise);
    // The seed, the two ends and one point per expected bearing.
    QCOMPARE(int(points.size()), 1 + bearings.size() + 2);
    // The ends are the given points exactly, not recomputed.
    QCOMPARE(points[1], e1);
    QCOMPARE(points.back(), e2);
    for (int i = 0; i < bearings.size(); ++i) {
        // The points between the ends start at index 2.
        geo.SetPoint2(points[size_t(i) + 2]);
        QVERIFY(geo.Inverse());
        // Each point lies within a millimetre of the radius.
        QVERIFY2(std::fabs(geo.Distance() - radiusKm) < 1e-6, qPrintable(QString::number(geo.Distance() - radiusKm, 'g', 9)));
        double diff = std::fabs(geo.AzimuthDeg() - bearings.at(i));
        // Folding the difference round 360 lets 359.99999 and 0 agree.
        diff = qMin(diff, 360.0 - diff);
        QVERIFY2(diff < 1e-5, qPrintable(QStringLiteral("point %1 at %2, expected %3").arg(i).arg(geo.AzimuthDeg(), 0, 'f', 9).arg(bearings.at(i))));
    }
    // Same input, same points, bit for bit: the upload relies on it.
    std::vector<GeoPoint> again{GeoPoint::fromDegrees(1, 1)};
    appendArcPoints(again, centre, e1, e2, clockwise);
    // Compared with ==, so any difference in the last bit fails.
    QVERIFY(again == points);
}

void TestOpenAirReader::endPointArcsFromTheFile_data()
{
    QTest::addColumn<bool>("clockwise");
    QTest::addColumn<double>("from");    // bearings of the end points from the centre, degrees
    QTest::addColumn<double>("to");
    QTest::addColumn<QList<double>>("bearings");
    QTest::newRow("clockwise 47 to 137") << true << 47.0 << 137.0 << QList<double>{60, 75, 90, 105, 120};
    QTest::newRow("counter-clockwise 137 to 47") << false << 137.0 << 47.0 << QList<double>{120, 105, 90, 75, 60};
    QTest::newRow("20 degrees: ends only") << true << 100.0 << 120.0 << QList<double>{};
    QTest::newRow("start below 15 degrees") << true << 10.0 << 100.0 << QList<double>{30, 45, 60, 75, 90};
    QTest::newRow("clockwise through north") << true << 350.0 << 40.0 << QList<double>{0, 15};
    QTest::newRow("counter-clockwise through north") << false << 40.0 << 350.0 << QList<double>{15, 0};
    QTest::newRow("almost a full turn") << true << 50.0 << 40.0
        << QList<double>{60, 75, 90, 105, 120, 135, 150, 165, 180, 195, 210, 225, 240, 255, 270, 285, 300, 315, 330, 345, 0, 15};
}

// The same arcs written in a file: the reader keeps the DB record and counts the
// points the upload will send.
void TestOpenAirReader::endPointArcsFromTheFile()
{
    QFETCH(bool, clockwise);
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(QList<double>, bearings);
    const double radiusKm = 10.0;
    CGeo geo;
    geo.SetPoint1(GeoPoint::fromDegrees(47.0, 8.0));
    geo.Direct(from / kDeg, radiusKm);
    const GeoPoint e1 = geo.Point2();
    geo.Direct(to / kDeg, radiusKm);
    const GeoPoint e2 = geo.Point2();
    // The arc written as text. V D=- appears only for counter-clockwise arcs, and the record's
    // bClockwise must come back as given.
    const QByteArray text = QByteArray("AC R\nAN arc\n") + (clockwise ? "" : "V D=-\n")
                            + "V X=47:00:00 N 008:00:00 E\nDB " + endPointText(e1.latDeg(), e1.lonDeg())
                            + ", " + endPointText(e2.latDeg(), e2.lonDeg()) + "\n";
    AirspaceFixture fixture;
    const int total = fixture.addFile(text);
    const Airspace &a = fixture.airspace(0, 0);
    QCOMPARE(a.records.size(), size_t(1));
    // The DB stays one EndPointArc record; shapesOf expands it into the points to send.
    QCOMPARE(a.records[0].kind, AirspaceRecord::EndPointArc);
    QCOMPARE(a.records[0].bClockwise, clockwise);
    const std::vector<AirspaceShape> shapes = shapesOf(a);
    QCOMPARE(int(shapes.size()), bearings.size() + 2);
    QCOMPARE(a.records[0].arcPointCount, int(shapes.size()));
    // Points are charged 10 each: 47 to 137 clockwise gives 5 + 2 = 7 points, so 32 + 70 = 102.
    QCOMPARE(total, 32 + 10 * int(shapes.size()));
    QCOMPARE(a.bytes, total);
    // The first and last shapes are marked as the arc's ends.
    QCOMPARE(shapes.front().kind, AirspaceShape::ArcFirstPoint);
    QCOMPARE(shapes.back().kind, AirspaceShape::ArcLastPoint);
    double arcRadius = 0;
    for (size_t i = 0; i < shapes.size(); ++i) {
        geo.SetPoint2(shapes[i].position);
        QVERIFY(geo.Inverse());
        // The end points are read in single precision (about 0.5 m here); the points
        // between them lie on the circle through the first end point.
        if (i == 0 || i + 1 == shapes.size()) {
            // The ends may be a metre off the radius.
            QVERIFY2(std::fabs(geo.Distance() - radiusKm) < 1e-3, qPrintable(QString::number(geo.Distance(), 'f', 9)));
            if (i == 0)
                arcRadius = geo.Distance();
            continue;
        }
        QVERIFY2(std::fabs(geo.Distance() - arcRadius) < 1e-6, qPrintable(QString::number(geo.Distance() - arcRadius, 'g', 9)));
        QCOMPARE(shapes[i].kind, AirspaceShape::ArcPoint);
        // Shape 0 is the first end, so bearing i - 1 belongs to shape i.
        const double expected = bearings.at(int(i) - 1);
        double diff = std::fabs(geo.AzimuthDeg() - expected);
        diff = qMin(diff, 360.0 - diff);
        QVERIFY2(diff < 1e-5, qPrintable(QStringLiteral("point %1 at %2, expected %3").arg(i).arg(geo.AzimuthDeg(), 0, 'f', 9).arg(expected)));
    }
    // The extent covers every point sent, the arc's too.
    float lonMin = 99999.0f, lonMax = -99999.0f;
    for (const AirspaceShape &shape : shapes) {
        lonMin = qMin(lonMin, float(shape.position.lon));
        lonMax = qMax(lonMax, float(shape.position.lon));
    }
    // The stored extent must equal, as floats, the extent taken over every expanded shape.
    QCOMPARE(a.lonMin, lonMin);
    QCOMPARE(a.lonMax, lonMax);
}

void TestOpenAirReader::degenerateEndPointArc()
{
    // An end point on the centre: the arc collapses, the reader goes on.
    AirspaceFixture fixture;
    // Both DB ends and the DP lie on the centre.
    const int total = fixture.addFile("AC R\nAN d\nV X=47:00:00 N 008:00:00 E\n"
                                      "DB 47:00:00 N 008:00:00 E, 47:00:00 N 008:00:00 E\nDP 47:00:00 N 008:00:00 E\n"
                                      "AC Q\nAN next\n");
    // The collapsed arc still gives its two ends, labelled pointZ1 and pointZ2, then the DP: 32 +
    // 3 × 10 = 62.
    QCOMPARE(describeAirspaces(fixture.file(0)), QString("d|R restricted|62|pointZ1,pointZ2,point"));
    QCOMPARE(fixture.file(0).withoutGeometry, 1);   // "next": a header alone
    QCOMPARE(total, 62);
}

void TestOpenAirReader::unreadablePath()
{
    QTemporaryDir dir;
    AirSpace reader;
    // A missing file gives CannotOpen with a message; the path is kept and the model is empty.
    const AirspaceFile missing = reader.LoadFromFile(dir.path() + "/missing.txt");
    QCOMPARE(reader.error(), AirSpace::ReadError::CannotOpen);
    QVERIFY(!reader.errorString().isEmpty());
    QCOMPARE(missing.path, dir.path() + "/missing.txt");
    QCOMPARE(missing.totalBytes, 0);
    QVERIFY(missing.airspaces.empty());
    // A directory path gives no airspaces and a zero total too.
    const AirspaceFile directory = reader.LoadFromFile(dir.path());
    QCOMPARE(directory.totalBytes, 0);
    QVERIFY(directory.airspaces.empty());
    // A device that cannot be read gives an empty model too.
    QBuffer closed;
    // A QBuffer that was never opened reports NotReadable.
    QVERIFY(reader.LoadFromDevice(&closed).airspaces.empty());
    QCOMPARE(reader.error(), AirSpace::ReadError::NotReadable);
    // The next good read clears the error.
    QCOMPARE(reader.LoadFromData("AC R\nAN a\nDP 1:00:00 N 1:00:00 E\n").totalBytes, 42);
    QCOMPARE(reader.error(), AirSpace::ReadError::None);
}

void TestOpenAirReader::readsFileFromDisk()
{
    // A path outside Latin-1 opens as well.
    QTemporaryDir dir;
    const QString path = dir.path() + QString::fromUtf8("/Зона ✈.txt");
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    // The name's last byte is not valid UTF-8, so the file is read as Latin-1: bUtf8 is false and
    // the name becomes "Café".
    out.write("AC R\nAN Caf\xe9\nDP 1:00:00 N 1:00:00 E\n");
    out.close();
    AirSpace reader;
    const AirspaceFile file = reader.LoadFromFile(path);
    QCOMPARE(file.totalBytes, 42);
    QCOMPARE(file.path, path);
    QVERIFY(!file.bUtf8);
    QCOMPARE(file.airspaces.at(0).name, QString::fromUtf8("Café"));
}

void TestOpenAirReader::lineEndsAndByteOrderMark_data()
{
    QTest::addColumn<QByteArray>("lineEnd");
    QTest::addColumn<bool>("byteOrderMark");
    QTest::newRow("LF") << QByteArray("\n") << false;
    QTest::newRow("CR LF") << QByteArray("\r\n") << false;
    QTest::newRow("CR") << QByteArray("\r") << false;
    QTest::newRow("mark, LF") << QByteArray("\n") << true;
    QTest::newRow("mark, CR LF") << QByteArray("\r\n") << true;
    QTest::newRow("mark, CR") << QByteArray("\r") << true;
}

void TestOpenAirReader::lineEndsAndByteOrderMark()
{
    QFETCH(QByteArray, lineEnd);
    QFETCH(bool, byteOrderMark);
    QFile fixture(QStringLiteral(KX_TEST_DATA_DIR "/mixed.txt"));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    const QByteArray lf = fixture.readAll();
    QByteArray text = lf;
    // Every LF becomes the row's line end, bare CR included.
    text.replace("\n", lineEnd);
    if (byteOrderMark)
        text.prepend("\xEF\xBB\xBF");   // right before the first AC
    QTemporaryDir dir;
    QFile file(dir.filePath("pilot.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
    file.close();

    // The reference is the untouched LF text read from memory. The file read must match it in its
    // airspaces and its total.
    const AirspaceFile expected = AirSpace().LoadFromData(lf);
    const AirspaceFile read = AirSpace().LoadFromFile(file.fileName());
    // Three airspaces with every line end, with and without the mark.
    QCOMPARE(read.airspaces.size(), size_t(3));
    QCOMPARE(describeAirspaces(read), describeAirspaces(expected));
    QCOMPARE(read.totalBytes, expected.totalBytes);
    QCOMPARE(read.airspaces[0].name, QString("POLYGON ONE"));
}

void TestOpenAirReader::namesInUtf8AndLatin1_data()
{
    QTest::addColumn<QByteArray>("name");       // the AN text as written in the file
    QTest::addColumn<QString>("shown");         // in the tree
    QTest::addColumn<QByteArray>("sent");       // in the header sentence, Latin-1
    // Valid UTF-8 is decoded for the tree and sent as Latin-1.
    QTest::newRow("UTF-8") << QByteArray("M\xC3\xBCnchen \xC3\xA9t\xC3\xA9") << QString::fromUtf8("M\u00fcnchen \u00e9t\u00e9")
                           << QByteArray("M\xFCnchen \xE9t\xE9");
    // Characters beyond Latin-1 are sent as plain letters, and the dash as a hyphen.
    QTest::newRow("UTF-8 beyond Latin-1") << QByteArray("\xC5\xBDilina \xE2\x80\x93 \xC4\x8Cierna \xC5\x81\xC3\xB3" "d\xC5\xBA")
                                          << QString::fromUtf8("\u017dilina \u2013 \u010cierna \u0141\u00f3d\u017a")
                                          << QByteArray("Zilina - Cierna L\xF3" "dz");
    // Text encoded twice as UTF-8 is shown and sent as the single character it stands for.
    QTest::newRow("UTF-8 encoded twice") << QByteArray("CH\xC3\x83\xC2\xA2TEAUDUN") << QString::fromUtf8("CH\u00e2TEAUDUN")
                                         << QByteArray("CH\xE2TEAUDUN");
    // A Latin-1 name is shown and sent unchanged.
    QTest::newRow("Latin-1 as ever") << QByteArray("M\xFCnchen \xE9t\xE9") << QString::fromUtf8("M\u00fcnchen \u00e9t\u00e9")
                                     << QByteArray("M\xFCnchen \xE9t\xE9");
    // A name that is not valid UTF-8 is shown as Latin-1, and only in what is sent does the C1
    // byte become a blank.
    QTest::newRow("not UTF-8, C1 byte blanked") << QByteArray("A\x85" "B \xC3") << QString::fromLatin1("A\x85" "B \xC3")
                                                << QByteArray("A B \xC3");
}

void TestOpenAirReader::namesInUtf8AndLatin1()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, shown);
    QFETCH(QByteArray, sent);
    QTemporaryDir dir;
    QFile file(dir.filePath("names.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A two-point airspace, so the upload has five bodies.
    file.write("AC R\nAN " + name + "\nAL SFC\nAH FL100\nDP 47:00:00 N 008:00:00 E\nDP 47:10:00 N 008:00:00 E\n");
    file.close();
    AirspaceSelection selection;
    selection.addFile(AirSpace().LoadFromFile(file.fileName()));
    QCOMPARE(selection.file(0).airspaces.at(0).name, shown);
    const QStringList bodies = airspaceUploadBodies(selection);
    // Two fixed bodies, the header and one body per point.
    QCOMPARE(bodies.size(), 5);
    QVERIFY2(bodies.at(1).startsWith("PZTCTD,"), qPrintable(bodies.at(1)));
    // The header's last field is the name. The QString index also serves the Latin-1 bytes, since
    // each character is one byte.
    QCOMPARE(bodies.at(1).toLatin1().mid(bodies.at(1).lastIndexOf(',') + 1), sent);
}

void TestOpenAirReader::unicodeSavedFiles_data()
{
    QTest::addColumn<QByteArray>("codec");
    QTest::addColumn<QByteArray>("byteOrderMark");
    QTest::addColumn<QByteArray>("lineEnd");
    QTest::newRow("UTF-16 LE, CR LF (Notepad's Unicode)") << QByteArray("UTF-16LE") << QByteArray("\xFF\xFE") << QByteArray("\r\n");
    QTest::newRow("UTF-16 BE, LF") << QByteArray("UTF-16BE") << QByteArray("\xFE\xFF") << QByteArray("\n");
    // The four-byte mark contains NULs, so its length is given explicitly.
    QTest::newRow("UTF-32 LE, LF") << QByteArray("UTF-32LE") << QByteArray("\xFF\xFE\0\0", 4) << QByteArray("\n");
}

// The same airspaces as the file saved in UTF-8, names beyond Latin-1 included,
// read from a real file in pieces smaller than the file.
void TestOpenAirReader::unicodeSavedFiles()
{
    QFETCH(QByteArray, codec);
    QFETCH(QByteArray, byteOrderMark);
    QFETCH(QByteArray, lineEnd);
    QFile fixture(QStringLiteral(KX_TEST_DATA_DIR "/mixed.txt"));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    QByteArray utf8 = fixture.readAll();
    // A fourth airspace, whose name lies beyond Latin-1.
    utf8.append("\nAC R\nAN \xC5\xBDilina \xE2\x80\x93 \xC5\x81\xC3\xB3" "d\xC5\xBA\nAL SFC\nAH FL100\n"
                "DP 47:00:00 N 008:00:00 E\nDP 47:10:00 N 008:00:00 E\nDP 47:10:00 N 008:15:00 E\n");
    // Past the reader's 64 KiB piece, so that a character may fall across two.
    for (int i = 0; utf8.size() < 100 * 1024; ++i)
        utf8.append("* comment line " + QByteArray::number(i) + " \xC3\xA9t\xC3\xA9\n");
    // The row's line ends are applied only after padding, so the padding loop measures the LF
    // text.
    QByteArray text = utf8;
    text.replace("\n", lineEnd);
    // The mark is prepended by hand, ahead of the text the codec produces.
    const QByteArray encoded = byteOrderMark + QTextCodec::codecForName(codec)->fromUnicode(QString::fromUtf8(text));
    QTemporaryDir dir;
    QFile file(dir.filePath("notepad.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(encoded) == encoded.size());
    file.close();

    // The reference is the LF-ended UTF-8 text read from memory: four airspaces.
    const AirspaceFile expected = AirSpace().LoadFromData(utf8);
    QCOMPARE(expected.airspaces.size(), size_t(4));
    const AirspaceFile read = AirSpace().LoadFromFile(file.fileName());
    QCOMPARE(describeAirspaces(read), describeAirspaces(expected));
    QCOMPARE(read.totalBytes, expected.totalBytes);
    QCOMPARE(read.airspaces.front().name, QStringLiteral("POLYGON ONE"));
    QCOMPARE(read.airspaces.back().name, QString::fromUtf8("\u017dilina \u2013 \u0141\u00f3d\u017a"));
    // bUtf8 is set for these UTF-16 and UTF-32 files too.
    QVERIFY(read.bUtf8);
}

void TestOpenAirReader::malformedAirspacesAreSetAside_data()
{
    // Each fault sits in the second airspace, whose records start on line 9.
    QTest::addColumn<QByteArray>("records");
    // problem holds an AirspaceProblem value as int; line is the file line reported with it.
    QTest::addColumn<int>("problem");
    QTest::addColumn<int>("line");
    QTest::newRow("point without hemispheres") << QByteArray("AL SFC\nAH FL100\nDP 47:00:00 N 008:00:00 E\nDP 47:10:00 008:00:00\n")
                                               << int(PointWithoutHemisphere) << 12;
    QTest::newRow("arc with one end point") << QByteArray("AL SFC\nAH FL100\nV X=47:00:00 N 008:00:00 E\nDB 47:05:00 N 008:00:00 E\n")
                                            << int(ArcWithoutEnds) << 12;
    // A latitude of 999 is out of range and is reported on its own line, 11.
    QTest::newRow("latitude 999") << QByteArray("AL SFC\nAH FL100\nDP 999:00:00 N 008:00:00 E\nDP 47:10:00 N 008:00:00 E\n")
                                  << int(CoordinateOutOfRange) << 11;
    // 200 E is out of range, reported on the V X line, 11.
    QTest::newRow("centre beyond 180 E") << QByteArray("AL SFC\nAH FL100\nV X=47:00:00 N 200:00:00 E\nDC 5\n")
                                         << int(CoordinateOutOfRange) << 11;
    // 1e30 NM is 1.85e30 km, beyond any accepted radius; it is reported on the DC line, 12.
    QTest::newRow("radius 1.85e30 km") << QByteArray("AL SFC\nAH FL100\nV X=47:00:00 N 008:00:00 E\nDC 1e30\n")
                                       << int(RadiusOutOfRange) << 12;
    QTest::newRow("negative radius") << QByteArray("AL SFC\nAH FL100\nV X=47:00:00 N 008:00:00 E\nDC -5\n")
                                     << int(RadiusOutOfRange) << 12;
    QTest::newRow("negative arc radius") << QByteArray("AL SFC\nAH FL100\nV X=47:00:00 N 008:00:00 E\nDA -5,0,90\n")
                                         << int(RadiusOutOfRange) << 12;
    // 1e35 m as a floor is out of range, reported on the AL line, 9.
    QTest::newRow("floor 1e35 m") << QByteArray("AL 1e35M\nAH FL100\nDP 47:00:00 N 008:00:00 E\nDP 47:10:00 N 008:00:00 E\n")
                                  << int(AltitudeOutOfRange) << 9;
    // A circle or arc needs its own centre after the AC; without one it used to
    // vanish (DC, DA) or leave the points around it as a line (DB).
    QTest::newRow("circle without centre") << QByteArray("AL SFC\nAH FL100\nDC 5\n") << int(CentreMissing) << 11;
    QTest::newRow("arc between points without centre")
        << QByteArray("AL SFC\nAH FL100\nDP 47:00:00 N 008:00:00 E\nDB 47:05:00 N 008:00:00 E, 47:00:00 N 008:05:00 E\n")
        << int(CentreMissing) << 12;
    QTest::newRow("arc by angles without centre") << QByteArray("AL SFC\nAH FL100\nDP 47:00:00 N 008:00:00 E\nDA 5,0,90\n")
                                                  << int(CentreMissing) << 12;
    // Not numbers: read as 0 (the ground), they would be sent as such.
    QTest::newRow("floor inf") << QByteArray("AL inf\nAH FL100\nDP 47:00:00 N 008:00:00 E\nDP 47:10:00 N 008:00:00 E\n")
                               << int(AltitudeNotANumber) << 9;
    // nan as a ceiling is flagged on its AH line, 10.
    QTest::newRow("ceiling nan") << QByteArray("AL SFC\nAH nan\nDP 47:00:00 N 008:00:00 E\nDP 47:10:00 N 008:00:00 E\n")
                                 << int(AltitudeNotANumber) << 10;
    // A flight level of -INF is flagged the same way.
    QTest::newRow("ceiling FL -INF") << QByteArray("AL SFC\nAH FL -INF\nDP 47:00:00 N 008:00:00 E\n")
                                     << int(AltitudeNotANumber) << 10;
    QTest::newRow("CR line ends count too") << QByteArray("AL SFC\rAH FL100\rDP 47:00:00 N 008:00:00 E\rDP 47:10:00 008:00:00\r")
                                            << int(PointWithoutHemisphere) << 12;
}

void TestOpenAirReader::malformedAirspacesAreSetAside()
{
    QFETCH(QByteArray, records);
    QFETCH(int, problem);
    QFETCH(int, line);
    const QByteArray sound = "AC R\nAN SOUND\nAL SFC\nAH FL100\nDP 47:00:00 N 008:00:00 E\nDP 47:10:00 N 008:00:00 E\n";
    AirspaceFixture fixture;
    fixture.addFile(sound + "AC R\nAN BAD\n" + records + "AC R\nAN AFTER\nAL SFC\nAH FL100\nDP 47:00:00 N 008:00:00 E\n");
    const AirspaceFile &file = fixture.file(0);
    // All three are kept: setting an airspace aside does not drop it.
    QCOMPARE(file.airspaces.size(), size_t(3));
    const Airspace &bad = file.airspaces[1];
    QVERIFY(!file.airspaces[0].isSetAside());
    QVERIFY(!file.airspaces[2].isSetAside());
    QVERIFY(bad.isSetAside());
    // setAsideCount counts only BAD.
    QCOMPARE(file.setAsideCount(), 1);
    QCOMPARE(int(bad.problem), problem);
    // problemLine numbers the whole file, not the airspace.
    QCOMPARE(bad.problemLine, line);
    // A set-aside airspace is not chosen when its file is added.
    QVERIFY(!fixture.selection.isChosen(0, 1));
    // The tool tip reports "Line N:" followed by the problem text.
    QVERIFY2(airspaceToolTip(bad).contains(QStringLiteral("Line %1: %2").arg(line).arg(airspaceProblemText(AirspaceProblem(problem)))),
             qPrintable(airspaceToolTip(bad)));

    // Neither sent nor counted, even when chosen by other means; the others are.
    fixture.selection.setChosen(0, 1, true);
    // setChosen cannot choose it either.
    QVERIFY(!fixture.selection.isChosen(0, 1));
    // Choosing the whole file still leaves it out.
    fixture.selection.setFileChosen(0, true);
    QStringList headers;
    for (const QString &body : airspaceUploadBodies(fixture.selection))
        if (body.startsWith("PZTCTD,"))
            headers << body.mid(body.lastIndexOf(',') + 1);
    // Only the SOUND and AFTER headers are sent.
    QCOMPARE(headers, (QStringList{"SOUND", "AFTER"}));
    // Memory counts only the airspaces sent: 32 + 2 × 10 for SOUND plus 32 + 10 for AFTER, 94 in
    // all.
    QCOMPARE(airspaceMemoryUsed(fixture.selection), 32 + 2 * 10 + 32 + 10);
}

QTEST_MAIN(TestOpenAirReader)
#include "tst_openairreader.moc"
