/*
 * Frames outgoing sentences, checks received ones, and parses replies one byte at a time.
 * frameSentence and unframeSentence share checksumField, so a line built by one is accepted by the
 * other. The tag table serves both replyKindForBody and the parser's first field. ReplyParser
 * keeps its field buffer and counters between calls, so a reply's bytes must be fed in order; '$'
 * starts a fresh reply.
 */
#include "link/sentenceframing.h"

#include <cstring>

quint8 sentenceChecksum(const QByteArray &body)
{
    quint8 sum = 0;
    for (char c : body) {
        if (c == '\0')
            break;
        sum ^= static_cast<quint8>(c);
    }
    return sum;
}

static QByteArray checksumField(quint8 sum)
{
    static const char digits[] = "0123456789abcdef";
    QByteArray field(2, ' ');
    // Sums below 0x10 keep the blank in front: 0x03 gives " 3", never "03".
    if (sum >= 0x10)
        field[0] = digits[sum >> 4];
    field[1] = digits[sum & 0x0F];
    return field;
}

QByteArray frameSentence(const QByteArray &body)
{
    // Only the body up to a NUL is sent, as the checksum covers exactly that.
    const int nul = body.indexOf('\0');
    const QByteArray text = nul < 0 ? body : body.left(nul);
    QByteArray line;
    line.reserve(text.size() + 6);
    line += '$';
    line += text;
    line += ",*";
    line += checksumField(sentenceChecksum(text));
    line += '\n';
    return line;
}

bool unframeSentence(const QByteArray &line, QByteArray *body)
{
    // The shortest accepted line is "$,* 0": an empty body, whose checksum is 0.
    if (line.size() < 5 || line.at(0) != '$' || line.at(line.size() - 4) != ','
        || line.at(line.size() - 3) != '*')
        return false;
    const QByteArray text = line.mid(1, line.size() - 5);
    // A NUL is refused because the checksum stops there and would match only a shorter text.
    if (text.contains('\0') || checksumField(sentenceChecksum(text)) != line.right(2))
        return false;
    if (body)
        *body = text;
    return true;
}

namespace {
struct TagEntry {
    const char *tag;
    int kind;
};
// Searched in this order; kind 3 is not used by any instrument.
const TagEntry tagTable[] = {
    {"PZTSNP", 1}, {"PZTFLO", 2}, {"PZTCTR", 4}, {"PZTCTT", 5},
    {"PZTCTD", 6}, {"PZTCTP", 7}, {"PZTCTC", 8}, {"PZTRLO", 9},
};
}

int replyKindForBody(const QByteArray &body)
{
    const int comma = body.indexOf(',');
    const QByteArray tag = comma < 0 ? body : body.left(comma);
    for (const TagEntry &entry : tagTable) {
        if (tag == entry.tag)
            return entry.kind;
    }
    return 0;
}

ReplyParser::ReplyParser(QString &model, QString &serial)
    : strModel(model), strSerial(serial)
{
}

void ReplyParser::completeField()
{
    ++iFieldCounter;
    // Ends the collected bytes for strcmp; field has one slot past MaxFieldLength for this NUL.
    field[iFieldLength] = '\0';
    iFieldLength = 0;
    // The counter is -1 after '$' or a line end and becomes 0 here, so the first field picks the
    // sentence kind from the tag table.
    if (iFieldCounter == 0) {
        for (const TagEntry &entry : tagTable) {
            if (std::strcmp(field, entry.tag) == 0) {
                iSentenceKind = entry.kind;
                break;
            }
        }
        return;
    }
    switch (iSentenceKind) {
    case 1:
        // For PZTSNP the model is field 1 and the serial field 3; only the serial sets
        // ReplyIdentified, so a line cut short before field 3 yields no result.
        if (iFieldCounter == 1) {
            strModel = QString::fromLatin1(field);
        } else if (iFieldCounter == 3) {
            strSerial = QString::fromLatin1(field);
            iReplyCode = ReplyIdentified;
        }
        break;
    case 2: case 4: case 5: case 6: case 7: case 8:
        if (iFieldCounter == 1) {
            // Field 1 must be exactly ACK or NAK; "ACK*5a", with the checksum right behind it,
            // matches neither.
            if (std::strcmp(field, "ACK") == 0)
                iReplyCode = ReplyAck;
            else if (std::strcmp(field, "NAK") == 0)
                iReplyCode = ReplyNak;
        }
        break;
    default:
        break;
    }
}

int ReplyParser::ParseChar(char c)
{
    switch (c) {
    case '$':
        iReplyCode = ReplyNone;
        iSentenceKind = 0;
        iFieldCounter = -1;
        iFieldLength = 0;
        return 0;
    case ',':
        completeField();
        return 0;
    case '\r':
    case '\n':
        // A line end closes the last field, so "$PZTFLO,ACK\n" yields ReplyAck; with CR then LF
        // the second byte returns the same code again, since only '$' clears it.
        completeField();
        iFieldCounter = -1;
        return iReplyCode;
    default:
        // Bytes past 127 in one field are dropped, so an over-long field is compared cut short.
        if (iFieldLength < MaxFieldLength)
            field[iFieldLength++] = c;
        return 0;
    }
}
