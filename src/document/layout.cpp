/*
 * Numbers the sixteen pages and creates, appends and deletes the elements the layout owns.
 */
#include "document/layout.h"

Layout::Layout()
{
    for (int i = 0; i < PageCount; ++i)
        pages[i].iPage = i;
}

Layout::~Layout()
{
    qDeleteAll(elementList);
    elementList.clear();
}

int Layout::NewElement(int kind)
{
    auto *element = new Kxelement(kind, true);
    // Refit then applies the kind's size rules and minimum to the start size the constructor gave.
    element->Refit();
    elementList.append(element);
    return elementList.size() - 1;
}

void Layout::ClearLayout()
{
    while (!elementList.isEmpty())
        delete elementList.takeLast();
}
