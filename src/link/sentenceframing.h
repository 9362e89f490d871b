// Instrument sentence framing and the reply parser, kept apart from the port so
// that both can be checked byte by byte without a device.
#pragma once

#include <QByteArray>
#include <QString>

// Reply codes the parser yields at the end of a reply line.
enum ReplyCode {
    ReplyNone = 0,        // no result on this line
    ReplyIdentified = 1,  // a PZTSNP reply carried model and serial number
    ReplyAck = 15,        // "ACK"
    ReplyNak = 16,        // "NAK"
};

// XOR of every byte of the body up to its first NUL (if any). The '$', the comma
// before the '*' and the '*' itself are not covered.
quint8 sentenceChecksum(const QByteArray &body);

// The exact line sent for a body: "$" body ",*" checksum "\n", the checksum as two
// lower-case hex digits, right-aligned and padded with a blank (body "ab" gives "* 3").
QByteArray frameSentence(const QByteArray &body);

// Inverse of frameSentence for one received line (without its line end): the body
// when the line is a well-formed sentence with a correct checksum field.
bool unframeSentence(const QByteArray &line, QByteArray *body);

// The reply kind (tag table below) of the answer to a sentence with this body:
// the instrument answers with the tag the sentence starts with. 0 when the tag
// is not in the table.
int replyKindForBody(const QByteArray &body);

// Byte-by-byte parser of the instrument's replies. A reply line is split at commas;
// its first field is looked up in a fixed tag table, later fields carry the result.
// Checksums of replies are not verified: '*' and its digits are ordinary field bytes,
// so an "ACK" only counts when a comma or the line end follows it directly.
// The identification reply writes into the two strings given at construction, which
// are the link's own model and serial fields.
class ReplyParser
{
public:
    static constexpr int MaxFieldLength = 127;

    ReplyParser(QString &strModel, QString &strSerial);

    // One step: returns the reply code when c (CR or LF) ends a line, else 0.
    // '$' resets the parser for a new reply.
    int ParseChar(char c);

    int replyCode() const { return iReplyCode; }
    int sentenceKind() const { return iSentenceKind; }

private:
    void completeField();

    QString &strModel;
    QString &strSerial;
    char field[MaxFieldLength + 1] = {};
    int iFieldLength = 0;
    int iFieldCounter = -1;
    int iSentenceKind = 0;
    int iReplyCode = ReplyNone;
};
