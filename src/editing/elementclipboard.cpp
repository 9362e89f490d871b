/*
 * Moves elements between the document and the clipboard as layout XML. Copies go through a scratch
 * Layout so that LayoutBytes writes them. Pastes come back through ReadLayoutBytes as snapshots
 * tied to no list index. pastedPages then picks the pages of a pasted element, and
 * copiesPlacedApart picks a shared offset by trying offsets until no copy coincides with an
 * element or another copy on a common page.
 */
#include "editing/elementclipboard.h"

#include "document/kxelement.h"
#include "document/layout.h"
#include "document/layoutfile.h"

#include <QMimeData>

const char *const ElementsMimeType = "application/x-kxdesigner-elements";

QByteArray elementsXml(const QList<Kxelement *> &elements, unsigned pageMask)
{
    Layout copy;
    for (const Kxelement *element : elements) {
        ElementSnapshot snapshot = ElementSnapshot::of(element, -1);
        if (snapshot.uScreens == 0)
            snapshot.uScreens = pageMask;
        // NewElement returns the index of the element it appended; applyTo then writes the copied
        // state onto that element and refits it.
        snapshot.applyTo(copy.elementList.at(copy.NewElement(snapshot.iKind)));
    }
    return LayoutBytes(copy);
}

QMimeData *elementsMimeData(const QList<Kxelement *> &elements, unsigned pageMask)
{
    const QByteArray xml = elementsXml(elements, pageMask);
    auto *data = new QMimeData;
    data->setData(QString::fromLatin1(ElementsMimeType), xml);
    // The same bytes decoded from UTF-8 as text, so that pasting into a text editor shows the XML.
    data->setText(QString::fromUtf8(xml));
    return data;
}

QVector<ElementSnapshot> elementsFromXml(const QByteArray &xml)
{
    QVector<ElementSnapshot> elements;
    Layout read;
    // When ReadLayoutBytes reports failure, no element is returned.
    if (!ReadLayoutBytes(read, xml))
        return elements;
    for (const Kxelement *element : qAsConst(read.elementList))
        elements.append(ElementSnapshot::of(element, -1));
    return elements;
}

QVector<ElementSnapshot> elementsFromMimeData(const QMimeData *data)
{
    if (!data)
        return {};
    if (data->hasFormat(QString::fromLatin1(ElementsMimeType)))
        return elementsFromXml(data->data(QString::fromLatin1(ElementsMimeType)));
    // Layout XML edited in a text editor and copied from there comes as text.
    if (data->hasText())
        return elementsFromXml(data->text().toUtf8());
    return {};
}

unsigned pastedPages(unsigned copiedPages, int iPage)
{
    // Example: an element copied from pages 0 and 2 (mask 0x5) and pasted on page 2 finds bit 0x4
    // set and gets 0x5; pasted on page 1 it gets 0x2. iPage must lie in 0..31 for the shift to be
    // defined.
    const unsigned bit = 1u << iPage;
    return (copiedPages & bit) ? (copiedPages & AllPagesMask) : bit;
}

namespace {
// The place the copy takes on the screen, as the document will keep it.
QPoint placeOnScreen(const ElementSnapshot &copy)
{
    // A scratch element of the copy's kind, so FitToScreen applies that kind's limits without
    // touching the document.
    Kxelement element(copy.iKind);
    copy.applyTo(&element);
    element.FitToScreen();
    return element.GetPosi();
}
}

QVector<ElementSnapshot> copiesPlacedApart(const QVector<ElementSnapshot> &copies, const QList<Kxelement *> &present,
                                           bool bStartInPlace)
{
    constexpr int Step = 10;
    // Enough rounds for a step to cross the whole screen.
    constexpr int Rounds = InstrumentHeight / Step;
    QVector<QPoint> offsets;
    if (bStartInPlace)
        offsets.append(QPoint(0, 0));
    for (int k = 1; k <= Rounds; ++k)
        offsets << QPoint(k, k) * Step << QPoint(-k, -k) * Step << QPoint(k, -k) * Step << QPoint(-k, k) * Step;

    for (const QPoint &offset : qAsConst(offsets)) {
        // Each offset starts from the original copies, so the offsets tried do not add up.
        QVector<ElementSnapshot> placed = copies;
        bool bSeen = true;
        for (int i = 0; i < placed.size() && bSeen; ++i) {
            ElementSnapshot &copy = placed[i];
            copy.posi += offset;
            // The test uses the clamped position, because near an edge FitToScreen can pull
            // different offsets back onto one place.
            copy.posi = placeOnScreen(copy);
            // Only an exact position match on a shared page counts; overlapping is allowed.
            for (const Kxelement *element : present)
                if ((element->GetScreens() & copy.uScreens) && element->GetPosi() == copy.posi)
                    bSeen = false;
            // Copies are also checked against the earlier copies at this offset, since clamping
            // can stack them.
            for (int j = 0; j < i && bSeen; ++j)
                if ((placed.at(j).uScreens & copy.uScreens) && placed.at(j).posi == copy.posi)
                    bSeen = false;
        }
        if (bSeen)
            return placed;
    }
    // No offset worked.
    return {};
}
