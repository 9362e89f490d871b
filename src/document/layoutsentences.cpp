#include "document/layoutsentences.h"

#include "document/kxelement.h"
#include "document/layout.h"
#include "link/sentencetext.h"

namespace {
// The instrument reads attribute bits only for these kinds; the others get 0.
bool sendsAttributes(int kind)
{
    return kind == DataField || kind == Dial || kind == MapView;
}

// The instrument shows 8-bit text: a character outside Latin-1 becomes one
// '?', also when it takes two UTF-16 units (emoji).
QString latin1Text(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const uint code : text.toUcs4())
        out += code <= 0xFF ? QChar(code) : QLatin1Char('?');
    return out;
}

// An element on no page of the sixteen (bits above page 15 only) is shown
// nowhere: it is as deleted, neither saved nor sent.
bool isSent(const Kxelement &element)
{
    return (element.GetScreens() & AllPagesMask) != 0;
}

// Trigger numbers the instrument knows: 1 to 11 (bits 0x1 to 0x400).
constexpr int TriggerCount = 11;
}

QString elementSentence(const Kxelement &element)
{
    const unsigned attrib = sendsAttributes(element.GetKind()) ? element.GetAttrib() : 0u;
    return QStringLiteral("PZTFLO,%1,%2,%3,%4,%5,%6,%7,%8,%9,%10")
        .arg(element.GetKind())
        .arg(element.GetFieldId())
        .arg(element.GetPosi().x())
        .arg(element.GetPosi().y())
        .arg(element.GetSize().width())
        .arg(element.GetSize().height())
        .arg(attrib)
        .arg(element.GetScreens() & AllPagesMask)
        .arg(QString::number(double(element.GetRangeMin()), 'f', 2))
        .arg(QString::number(double(element.GetRangeMax()), 'f', 2));
}

int layoutElementCount(const Layout &doc)
{
    int count = 0;
    for (const Kxelement *element : doc.elementList)
        if (isSent(*element))
            ++count;
    return count;
}

QStringList layoutSentences(const Layout &doc)
{
    QStringList bodies;
    if (layoutElementCount(doc) == 0)
        return bodies;

    unsigned disabled = 0;
    for (int i = 0; i < PageCount; ++i)
        if (doc.page(i).iDisabled != 0)
            disabled |= 1u << i;

    bodies << QStringLiteral("PZTFLO,START");
    for (const Kxelement *element : doc.elementList)
        if (isSent(*element))
            bodies << elementSentence(*element);
    for (int i = 0; i < PageCount; ++i) {
        const QString &name = doc.page(i).strPageName;
        if (!name.isEmpty())
            // The name is free text from a file: cleaned and kept within one body.
            bodies << buildFreeTextBody(QStringLiteral("PZTFLO,NAME,%1,").arg(i), latin1Text(name),
                                        QStringLiteral(")"));
    }
    for (int i = 0; i < PageCount; ++i) {
        const PageAttributes &page = doc.page(i);
        if (page.iDisabled != 0 || page.iTrigger == 0)
            continue;
        for (int n = 1; n <= TriggerCount; ++n)
            if (unsigned(page.iTrigger) & (1u << (n - 1)))
                bodies << QStringLiteral("PZTFLO,TRIGGER,%1,%2,").arg(n).arg(i);
    }
    bodies << QStringLiteral("PZTFLO,DISABLED,%1").arg(disabled);
    bodies << QStringLiteral("PZTFLO,END");
    return bodies;
}
