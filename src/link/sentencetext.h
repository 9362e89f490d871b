// Free text (page names, airspace names) travels inside instrument sentences.
// These helpers keep such text from breaking a sentence or smuggling in another.
#pragma once

#include <QString>

// Longest sentence body the instrument accepts, without "$", checksum and line end.
constexpr int MaxSentenceBody = 255;

// Replaces CR, LF, NUL, every other control character, '$' and '*' with a blank.
// Commas stay: the instrument reads the free text as the sentence's last field.
QString cleanSentenceText(const QString &text);

// prefix + cleaned text + suffix, the text shortened so that the whole body stays
// within MaxSentenceBody characters. The prefix and suffix (numbers, tags) are never cut.
QString buildFreeTextBody(const QString &prefix, const QString &text, const QString &suffix = QString());
