// A layout as plain data: sixteen pages with their attributes and one ordered
// list of elements, each saying on which pages it is shown. The layout file,
// the upload sentences and the check read and write it; the editor's document
// adds the undo stack and the selection on top.
#pragma once

#include "document/kxelement.h"

#include <QList>
#include <QString>

constexpr int PageCount = 16;
constexpr unsigned AllPagesMask = 0xFFFF;

// Attributes of one page: its name, the events that bring it up, whether the
// instrument skips it.
struct PageAttributes {
    int iPage = 0;
    QString strPageName;
    int iTrigger = 0;
    int iDisabled = 0;
};

class Layout
{
public:
    Layout();
    virtual ~Layout();
    Layout(const Layout &) = delete;
    Layout &operator=(const Layout &) = delete;

    // Creates an element of the kind and appends it; returns its index.
    virtual int NewElement(int kind);
    // Destroys every element, last first.
    virtual void ClearLayout();

    PageAttributes &page(int iPage) { return pages[iPage]; }
    const PageAttributes &page(int iPage) const { return pages[iPage]; }

    // Owned; element 0 is drawn on top.
    QList<Kxelement *> elementList;
    PageAttributes pages[PageCount];
};
