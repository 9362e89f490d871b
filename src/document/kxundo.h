// One undo snapshot: the state of an element before a change, the record that
// an element was just created (undoing it removes the element again), or every
// page's attributes before a page properties change.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QStringList>

#include "canvas/kxelement.h"

class Kxundo : public QObject
{
public:
    enum Type { Creation = 0, Change = 1, PageChange = 2 };

    explicit Kxundo(int type, QObject *parent = nullptr) : QObject(parent), iType(type) {}

    // Copies the element's current geometry, page mask, attributes and field.
    void Snapshot(Kxelement *element, int index);

    int iType;
    int iIndex = -1;
    // Not owned; a guarded pointer so that a record can never reach an element
    // that has been destroyed meanwhile.
    QPointer<Kxelement> pElement;
    QSize size = QSize(-1, -1);
    QPoint posi = QPoint(0, 0);
    unsigned uAttrib = 0;
    unsigned uScreens = 0;
    int iFieldId = 0;
    // PageChange: the attributes of the sixteen pages, in page order.
    QStringList pageNames;
    QList<int> pageTriggers;
    QList<int> pageDisabled;
};
