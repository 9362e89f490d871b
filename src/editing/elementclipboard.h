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
// The pages a pasted element goes on: back on all the pages it was copied
// from when the page it is pasted on is one of them, else on that page only.
unsigned pastedPages(unsigned copiedPages, int iPage);

// Where copies land so that each can be seen: all move together by the first
// step of 10 pixels (down and right, then up and left, then the other
// diagonals, further each round) at which no copy, once kept inside the
// screen, lies exactly on an element of its pages or on another copy.
// bStartInPlace tries no move first (a paste where nothing is in the way).
// Empty when no step lets every copy be seen.
QVector<ElementSnapshot> copiesPlacedApart(const QVector<ElementSnapshot> &copies, const QList<Kxelement *> &present,
                                           bool bStartInPlace);
