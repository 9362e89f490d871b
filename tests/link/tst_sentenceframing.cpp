/*
 * Checks line framing, unframing and reply parsing with plain byte arrays and no port. Data-driven
 * rows feed frame, unframe and parse. frameSentence must turn a body into '$', the body, ",*", a
 * two-character sum and LF, and unframeSentence must accept only that exact form. ReplyParser is
 * fed one byte at a time and must give a reply code at the byte that ends a line, while filling
 * the model and serial strings it was built with. A last test checks that the code is held until
 * the next '$'.
 */
#include "link/sentenceframing.h"

#include <QtTest>

// Framing and reply parsing without a port: the exact line bytes for a body, and
// the reply code the parser yields byte by byte.
class TestSentenceFraming : public QObject
{
    Q_OBJECT
private slots:
    void frame_data();
    void frame();
    void unframe_data();
    void unframe();
    void parse_data();
    void parse();
    void replyCodeStaysUntilReset();
};

void TestSentenceFraming::frame_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("line");
    // The expected sum is the XOR of the body bytes without the comma: 0x61 ^ 0x62 ^ 0x63 = 0x60
    // for "abc", written as two lower-case hex digits.
    QTest::newRow("abc") << QByteArray("abc") << QByteArray("$abc,*60\n");
    // 0x61 ^ 0x62 = 0x03, and a sum below 0x10 gets a blank, not a zero, as its first digit.
    QTest::newRow("ab: blank-padded") << QByteArray("ab") << QByteArray("$ab,* 3\n");
    QTest::newRow("a") << QByteArray("a") << QByteArray("$a,*61\n");
    // With no bytes the sum stays 0 and is written " 0".
    QTest::newRow("empty") << QByteArray() << QByteArray("$,* 0\n");
    QTest::newRow("identification") << QByteArray("PZTSNP") << QByteArray("$PZTSNP,*13\n");
    // Only the bytes before the NUL count, so the line equals the one for "ab".
    QTest::newRow("stops at NUL") << QByteArray("ab\0cd", 5) << QByteArray("$ab,* 3\n");
    // A byte above 0x7F passes through unchanged and enters the sum as it is.
    QTest::newRow("latin-1 byte") << QByteArray("\xe9") << QByteArray("$\xe9,*e9\n");
    // 254 'A' cancel out pairwise, so only the final 'B' (0x42) remains.
    const QByteArray longBody = QByteArray(254, 'A') + 'B';
    QTest::newRow("255 characters") << longBody << QByteArray("$" + longBody + ",*42\n");
}

void TestSentenceFraming::frame()
{
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, line);
    QCOMPARE(frameSentence(body), line);
}

void TestSentenceFraming::unframe_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("framed") << QByteArray("$PZTFLO,START,*77") << true << QByteArray("PZTFLO,START");
    QTest::newRow("blank pad") << QByteArray("$ab,* 3") << true << QByteArray("ab");
    QTest::newRow("empty body") << QByteArray("$,* 0") << true << QByteArray();
    QTest::newRow("wrong sum") << QByteArray("$PZTFLO,START,*78") << false << QByteArray();
    // Only the blank padding the framer writes is accepted; "03" fails for the same sum.
    QTest::newRow("zero pad") << QByteArray("$ab,*03") << false << QByteArray();
    QTest::newRow("hex letter") << QByteArray("$j,*6a") << true << QByteArray("j");
    // The sum digits must be lower-case, as frameSentence writes them.
    QTest::newRow("upper-case hex letter") << QByteArray("$j,*6A") << false << QByteArray();
    QTest::newRow("no dollar") << QByteArray("abc,*60") << false << QByteArray();
    QTest::newRow("no comma") << QByteArray("$abc*60") << false << QByteArray();
    // Shorter than "$,* 0", the line for an empty body, so it is rejected.
    QTest::newRow("too short") << QByteArray("$*") << false << QByteArray();
}

void TestSentenceFraming::unframe()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, valid);
    QFETCH(QByteArray, body);
    QByteArray got;
    // The body is compared only for valid lines; what got holds after a failure is not checked.
    QCOMPARE(unframeSentence(line, &got), valid);
    if (valid)
        QCOMPARE(got, body);
}

void TestSentenceFraming::parse_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("firstCodeAt");   // index of the first byte that returned a code
    QTest::addColumn<int>("code");          // that code (0 if none)
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("serial");

    // The code comes at index 15, the LF, not at the comma after ACK, so a code is reported only
    // once the line ends. ACK gives 15 and NAK gives 16.
    QTest::newRow("ack") << QByteArray("$PZTFLO,ACK,*7e\n") << 15 << 15 << "" << "";
    QTest::newRow("nak") << QByteArray("$PZTFLO,NAK,*73\n") << 15 << 16 << "" << "";
    // With no comma after ACK the field reads "ACK*7e", so no code is given.
    QTest::newRow("ack before star") << QByteArray("$PZTFLO,ACK*7e\n") << -1 << 0 << "" << "";
    // A line end also closes the field: the LF at index 11 carries the code.
    QTest::newRow("ack at line end") << QByteArray("$PZTCTR,ACK\n") << 11 << 15 << "" << "";
    // The CR at index 12 already ends the line and gives the code before the LF arrives.
    QTest::newRow("airspace tags") << QByteArray("$PZTCTP,ACK,\r\n") << 12 << 15 << "" << "";
    QTest::newRow("crlf: code at CR") << QByteArray("$PZTFLO,ACK,*7e\r\n") << 15 << 15 << "" << "";
    // PZTRLO is not among the tags that give a reply code.
    QTest::newRow("PZTRLO carries nothing") << QByteArray("$PZTRLO,ACK,\n") << -1 << 0 << "" << "";
    QTest::newRow("tag is case-sensitive") << QByteArray("$pztflo,ACK,\n") << -1 << 0 << "" << "";
    QTest::newRow("tag must be whole field") << QByteArray("$PZTFLOX,ACK,\n") << -1 << 0 << "" << "";
    QTest::newRow("other sentence") << QByteArray("$GPRMC,ACK,*00\n") << -1 << 0 << "" << "";
    // The model is the second field and the serial the fourth; code 1 comes at the LF, index 26.
    QTest::newRow("identification")
        << QByteArray("$PZTSNP,Orla,2.10,4711,*11\n") << 26 << 1 << "Orla" << "4711";
    // Without a serial field the model is still stored, but no code is returned.
    QTest::newRow("identification without serial")
        << QByteArray("$PZTSNP,Kel,2.10\n") << -1 << 0 << "Kel" << "";
    // The 200-character model is cut to 127. The LF sits at 8 + 200 + 6 = 214: "$PZTSNP," is 8
    // bytes and ",1,S9," is 6.
    QTest::newRow("field cut to 127")
        << QByteArray("$PZTSNP," + QByteArray(200, 'M') + ",1,S9,\n") << 214 << 1
        << QString(127, 'M') << "S9";
    // A line without '$' keeps the previous sentence's kind, so ACK in its second field counts at
    // its LF, index 21.
    QTest::newRow("line without $ keeps the kind")
        << QByteArray("$PZTFLO,X,\nnoise,ACK,\n") << 21 << 15 << "" << "";
    // The first field of a line without '$' is read as a tag, here PZTCTD after a GPRMC line.
    QTest::newRow("line without $ with its own tag")
        << QByteArray("$GPRMC,1,\nPZTCTD,ACK,\n") << 21 << 15 << "" << "";
    // A '$' in mid-line starts over and drops the ACK already read, and GPGGA gives no code.
    QTest::newRow("$ resets a finished field")
        << QByteArray("$PZTFLO,ACK,$GPGGA,1\n") << -1 << 0 << "" << "";
    // Bytes before '$' are skipped. '$' is at index 11, so the 16-byte sentence ends with its LF
    // at 26.
    QTest::newRow("junk before reply")
        << QByteArray("\x01\xfe#~GARBAGE$PZTFLO,ACK,*7e\n") << 26 << 15 << "" << "";
}

void TestSentenceFraming::parse()
{
    QFETCH(QByteArray, input);
    QFETCH(int, firstCodeAt);
    QFETCH(int, code);
    QFETCH(QString, model);
    QFETCH(QString, serial);

    QString strModel, strSerial;
    ReplyParser parser(strModel, strSerial);
    int at = -1, got = 0;
    for (int i = 0; i < input.size(); ++i) {
        const int r = parser.ParseChar(input.at(i));
        // Only the first nonzero result and its index are kept; later returns are ignored.
        if (r != 0 && at < 0) {
            at = i;
            got = r;
        }
    }
    QCOMPARE(at, firstCodeAt);
    QCOMPARE(got, code);
    QCOMPARE(strModel, model);
    QCOMPARE(strSerial, serial);
}

// The LF after a CR LF reply, parsed later, is an empty line that changes nothing;
// the next '$' (a new sentence sent) clears the code.
void TestSentenceFraming::replyCodeStaysUntilReset()
{
    QString strModel, strSerial;
    ReplyParser parser(strModel, strSerial);
    for (char c : QByteArray("$PZTFLO,NAK,\r"))
        parser.ParseChar(c);
    // The CR has ended the line, so the NAK code 16 is already set.
    QCOMPARE(parser.replyCode(), 16);
    // The LF that follows is an empty line: it returns the code still held and leaves the kind
    // that PZTFLO set.
    QCOMPARE(parser.ParseChar('\n'), 16);
    QCOMPARE(parser.sentenceKind(), 2);
    // A '$' clears the code at once, and it stays 0 through the next line end.
    QCOMPARE(parser.ParseChar('$'), 0);
    QCOMPARE(parser.replyCode(), 0);
    QCOMPARE(parser.ParseChar('\n'), 0);
}

QTEST_APPLESS_MAIN(TestSentenceFraming)
#include "tst_sentenceframing.moc"
