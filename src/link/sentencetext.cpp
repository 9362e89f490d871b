/*
 * Turns free text into a sentence body: unprintable characters and the framing marks '$' and '*'
 * become blanks, and the text is cut to the room left beside the prefix and suffix.
 */
#include "link/sentencetext.h"

QString cleanSentenceText(const QString &text)
{
    QString cleaned = text;
    for (QChar &c : cleaned) {
        const ushort u = c.unicode();
        if (u < 0x20 || u == 0x7F || (u >= 0x80 && u < 0xA0) || c == QLatin1Char('$') || c == QLatin1Char('*'))
            c = QLatin1Char(' ');
    }
    return cleaned;
}

QString buildFreeTextBody(const QString &prefix, const QString &text, const QString &suffix)
{
    // Zero when prefix and suffix already fill the limit; the text is then dropped entirely.
    const int room = qMax(0, MaxSentenceBody - prefix.size() - suffix.size());
    return prefix + cleanSentenceText(text).left(room) + suffix;
}
