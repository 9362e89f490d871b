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
        snapshot.applyTo(copy.elementList.at(copy.NewElement(snapshot.iKind)));
    }
    return LayoutBytes(copy);
}

QMimeData *elementsMimeData(const QList<Kxelement *> &elements, unsigned pageMask)
{
    const QByteArray xml = elementsXml(elements, pageMask);
    auto *data = new QMimeData;
    data->setData(QString::fromLatin1(ElementsMimeType), xml);
    data->setText(QString::fromUtf8(xml));
    return data;
}

QVector<ElementSnapshot> elementsFromXml(const QByteArray &xml)
{
    QVector<ElementSnapshot> elements;
    Layout read;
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

QVector<ElementSnapshot> placedCopies(QVector<ElementSnapshot> elements, const QPoint &offset, unsigned pageMask)
{
    for (ElementSnapshot &element : elements) {
        element.posi += offset;
        element.uScreens = pageMask;
    }
    return elements;
}
