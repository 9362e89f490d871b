// Elements on the system clipboard: the layout XML of the copied elements under
// a MIME type of our own, and the same XML as plain text, so that two editor
// windows can exchange elements and a text editor shows what was copied.
#pragma once

#include "editing/kxundo.h"

#include <QByteArray>
#include <QList>
#include <QVector>

class Kxelement;
class QMimeData;

extern const char *const ElementsMimeType;   // "application/x-kxdesigner-elements"

// The layout XML of the elements, each shown on the pages of its own mask
// (an element on no page is given pageMask, so that the file keeps it).
QByteArray elementsXml(const QList<Kxelement *> &elements, unsigned pageMask);
// The clipboard's data for the elements: our type and text/plain.
QMimeData *elementsMimeData(const QList<Kxelement *> &elements, unsigned pageMask);
// What the clipboard's data holds as elements: our type first, else plain text
// that is layout XML. Empty when there are none.
QVector<ElementSnapshot> elementsFromMimeData(const QMimeData *data);
// The elements of layout XML as snapshots (index -1).
QVector<ElementSnapshot> elementsFromXml(const QByteArray &xml);
// Where copies land: moved by the offset (instrument pixels) and put on the
// pages of the mask; the document keeps them inside the screen.
QVector<ElementSnapshot> placedCopies(QVector<ElementSnapshot> elements, const QPoint &offset, unsigned pageMask);
