// Sentence framing, free text put into sentences, and the reply parser, fed
// with arbitrary bytes.
#include "fuzzcheck.h"
#include "link/sentenceframing.h"
#include "link/sentencetext.h"

#include <QString>

#include <cstddef>
#include <cstdint>

namespace {

bool isForbiddenInText(QChar c)
{
    const ushort u = c.unicode();
    return u < 0x20 || u == 0x7F || (u >= 0x80 && u < 0xA0) || c == QLatin1Char('$') || c == QLatin1Char('*');
}

void checkFraming(const QByteArray &data)
{
    // Any body: the frame carries it up to its first NUL and unframes to exactly that.
    const QByteArray line = frameSentence(data);
    const int nul = data.indexOf('\0');
    const QByteArray text = nul < 0 ? data : data.left(nul);
    KX_FUZZ_CHECK(line.size() == text.size() + 6, "frame length is body + 6");
    KX_FUZZ_CHECK(line.startsWith('$') && line.endsWith('\n'), "frame starts with $ and ends the line");
    KX_FUZZ_CHECK(line.mid(1, text.size()) == text, "frame carries the body unchanged");
    QByteArray back;
    KX_FUZZ_CHECK(unframeSentence(line.chopped(1), &back), "a framed body unframes");
    KX_FUZZ_CHECK(back == text, "unframe gives the framed body back");

    // Any line: what unframes frames back to that very line.
    QByteArray body;
    if (unframeSentence(data, &body)) {
        KX_FUZZ_CHECK(frameSentence(body) == data + '\n', "an accepted line is the frame of its body");
        KX_FUZZ_CHECK(!body.contains('\0'), "an accepted body has no NUL");
    }
}

void checkReplyParser(const QByteArray &data)
{
    QString model;
    QString serial;
    ReplyParser parser(model, serial);
    for (char c : data) {
        const int code = parser.ParseChar(c);
        KX_FUZZ_CHECK(code == ReplyNone || code == ReplyIdentified || code == ReplyAck || code == ReplyNak,
                      "the parser yields only known reply codes");
        KX_FUZZ_CHECK(code == ReplyNone || c == '\r' || c == '\n', "a reply code comes only at a line end");
        KX_FUZZ_CHECK(model.size() <= ReplyParser::MaxFieldLength && serial.size() <= ReplyParser::MaxFieldLength,
                      "fields are kept within their length");
    }
    // Whatever came before, '$' starts afresh: a well-formed reply is understood.
    int code = ReplyNone;
    for (char c : QByteArray("$PZTCTR,ACK,* 4\r\n"))
        if (const int r = parser.ParseChar(c))
            code = r;
    KX_FUZZ_CHECK(code == ReplyAck, "an ACK after any junk is an ACK");
    code = ReplyNone;
    for (char c : QByteArray("$PZTSNP,Orla,x,4711\n"))
        if (const int r = parser.ParseChar(c))
            code = r;
    KX_FUZZ_CHECK(code == ReplyIdentified && model == QLatin1String("Orla") && serial == QLatin1String("4711"),
                  "an identification after any junk names model and serial");
}

void checkFreeText(const QByteArray &data)
{
    if (data.size() < 2)
        return;
    // Prefix and suffix stand for the tags and numbers around a name; never cut.
    const int prefixLength = qMin(int(uint8_t(data[0]) % 96), data.size() - 2);
    const int suffixLength = qMin(int(uint8_t(data[1]) % 24), data.size() - 2 - prefixLength);
    const QString prefix = QString::fromLatin1(data.mid(2, prefixLength));
    const QString suffix = QString::fromLatin1(data.mid(2 + prefixLength, suffixLength));
    const QString text = QString::fromUtf8(data.mid(2 + prefixLength + suffixLength));

    const QString body = buildFreeTextBody(prefix, text, suffix);
    KX_FUZZ_CHECK(body.size() <= MaxSentenceBody, "a body with free text stays within 255 characters");
    KX_FUZZ_CHECK(body.startsWith(prefix) && body.endsWith(suffix), "prefix and suffix are never cut");
    const QString middle = body.mid(prefix.size(), body.size() - prefix.size() - suffix.size());
    const QString cleaned = cleanSentenceText(text);
    KX_FUZZ_CHECK(cleaned.startsWith(middle), "only the end of the free text is cut");
    KX_FUZZ_CHECK(middle.size() == qMin(text.size(), MaxSentenceBody - prefix.size() - suffix.size()),
                  "the free text is cut only as far as needed");
    for (QChar c : middle)
        KX_FUZZ_CHECK(!isForbiddenInText(c), "free text carries no control character, '$' or '*'");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    // fromRawData: a read past the input is a read past the fuzzer's buffer, which ASan sees.
    const QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char *>(bytes), int(size));
    checkFraming(data);
    checkReplyParser(data);
    checkFreeText(data);
    return 0;
}
