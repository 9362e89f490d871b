/*
 * Fills an undo snapshot from an element's size, position, field, attributes and page mask; a null
 * element records only its index.
 */
#include "document/kxundo.h"

void Kxundo::Snapshot(Kxelement *element, int index)
{
    pElement = element;
    iIndex = index >= 0 ? index : (element ? element->GetIndex() : -1);
    if (!element)
        return;
    size = element->GetSize();
    posi = element->GetPosi();
    iFieldId = element->GetFieldId();
    uAttrib = element->GetAttrib();
    uScreens = element->GetScreens();
}
