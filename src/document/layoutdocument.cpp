/*
 * Keeps sixteen page records, the element list it owns and a stack of undo records. NewElement
 * wires each element's will-change signals to slots that snapshot it into undoList before the
 * edit, and UnDo pops the newest usable record and puts it back. Repaints go out as one
 * UpdateLayout per page bit of a mask. The shared selectedElements loses every element that is
 * deleted, undone away or hidden by a page switch. bRecordUndo is switched off around internal
 * refits so they push no records.
 */
#include "document/layoutdocument.h"

QList<Kxelement *> selectedElements;

LayoutDocument::LayoutDocument(QObject *parent) : QObject(parent)
{
    for (int i = 0; i < PageCount; ++i)
        pages[i].iPage = i;
}

LayoutDocument::~LayoutDocument()
{
    ClearLayout();
}

int LayoutDocument::NewElement(int kind)
{
    // The element has no QObject parent: elementList owns it, and ClearLayout or UnDo deletes it.
    auto *element = new Kxelement(nullptr, kind, true);
    element->SetZoom(fZoom);
    elementList.append(element);
    const int index = elementList.size() - 1;
    // The change slots find the element by this index, so it must equal its position in
    // elementList.
    element->SetIndex(index);
    connect(element, &Kxelement::ElementGeometryWillChange, this, &LayoutDocument::ElementGeometryChanging);
    connect(element, &Kxelement::ElementFieldWillChange, this, &LayoutDocument::ElementFieldChanging);
    connect(element, &Kxelement::RefreshPage, this, &LayoutDocument::RefreshPage);
    element->ChangedProperties();
    return index;
}

void LayoutDocument::ClearLayout()
{
    // Records point at elements; they go first so none can outlive its element.
    qDeleteAll(undoList);
    undoList.clear();
    while (!elementList.isEmpty()) {
        Kxelement *element = elementList.takeLast();
        // Each deleted element first leaves the global selection, which would otherwise keep a
        // dangling pointer.
        selectedElements.removeAll(element);
        delete element;
    }
    selectedElements.clear();
}

void LayoutDocument::NewDocument()
{
    ClearLayout();
    strDocPath.clear();
    SetModified(false);
    RefreshPages(AllPagesMask);
}

void LayoutDocument::RefreshPages(unsigned mask)
{
    // Bit i stands for page i; mask 0x5 repaints pages 0 and 2, in that order.
    for (int i = 0; i < PageCount; ++i)
        if (mask & (1u << i))
            emit UpdateLayout(i);
}

void LayoutDocument::RefreshPage(int iPage)
{
    emit UpdateLayout(iPage);
}

void LayoutDocument::VerifyTriggers(int iPage, int iTrigger)
{
    // Each trigger bit belongs to at most one page: giving page 3 the mask 0x6 turns page 1's 0x3
    // into 0x1.
    for (int i = 0; i < PageCount; ++i)
        if (i != iPage)
            pages[i].iTrigger &= ~iTrigger;
}

void LayoutDocument::SetPageTrigger(int iPage, int iTrigger)
{
    // Out-of-range pages are ignored, since pages has PageCount entries.
    if (iPage < 0 || iPage >= PageCount)
        return;
    pages[iPage].iTrigger = iTrigger;
    VerifyTriggers(iPage, iTrigger);
}

unsigned LayoutDocument::KeepSelectionShownOn(int iPage)
{
    if (iPage < 0 || iPage >= PageCount)
        return 0;
    const unsigned bit = 1u << iPage;
    unsigned changed = 0;
    // For page 2 the bit is 0x4; a selected element with screens 0x3 is deselected.
    for (Kxelement *element : qAsConst(elementList)) {
        if (element->GetSelection() != 0 && !(element->GetScreens() & bit)) {
            changed |= element->SetSelection(0);
            selectedElements.removeAll(element);
        }
    }
    // Only elements that are still in the list stay selected.
    for (int i = selectedElements.size() - 1; i >= 0; --i)
        if (!elementList.contains(selectedElements.at(i)) || selectedElements.at(i)->GetSelection() == 0)
            selectedElements.removeAt(i);
    // A lone remaining element gets selection state 1 instead of its previous one.
    if (selectedElements.size() == 1)
        changed |= selectedElements.first()->SetSelection(1);
    return changed;
}

bool LayoutDocument::SetPageAttributes(int iPage, const QString &strName, int iTrigger, int iDisabled)
{
    if (iPage < 0 || iPage >= PageCount)
        return false;
    // The new state is built on a copy so that an unchanged result can be detected before any undo
    // record is pushed.
    PageAttributes after[PageCount];
    for (int i = 0; i < PageCount; ++i) {
        after[i] = pages[i];
        if (i != iPage)
            after[i].iTrigger &= ~iTrigger;
    }
    after[iPage].strPageName = strName;
    after[iPage].iTrigger = iTrigger;
    after[iPage].iDisabled = iDisabled;
    bool bChanged = false;
    for (int i = 0; i < PageCount; ++i)
        bChanged |= after[i].strPageName != pages[i].strPageName || after[i].iTrigger != pages[i].iTrigger
                    || after[i].iDisabled != pages[i].iDisabled;
    if (!bChanged)
        return false;
    if (bRecordUndo) {
        // The record holds the state of every page before the change, since the trigger bits may
        // have been taken from other pages.
        auto *record = new Kxundo(Kxundo::PageChange);
        record->iIndex = iPage;
        for (int i = 0; i < PageCount; ++i) {
            record->pageNames.append(pages[i].strPageName);
            record->pageTriggers.append(pages[i].iTrigger);
            record->pageDisabled.append(pages[i].iDisabled);
        }
        undoList.append(record);
    }
    for (int i = 0; i < PageCount; ++i)
        pages[i] = after[i];
    SetModified(true);
    RefreshPages(AllPagesMask);
    return true;
}

void LayoutDocument::ElementGeometryChanging(int iIndex)
{
    // Called before the change, so the snapshot holds the element's old state; a stale index is
    // ignored.
    if (iIndex >= 0 && iIndex < elementList.size())
        PushUndo(Kxundo::Change, iIndex, elementList.at(iIndex));
}

void LayoutDocument::ElementFieldChanging(int iIndex)
{
    if (iIndex >= 0 && iIndex < elementList.size())
        PushUndo(Kxundo::Change, iIndex, elementList.at(iIndex));
}

void LayoutDocument::PushUndo(int type, int index, Kxelement *element)
{
    // With recording off, the change neither adds a record nor marks the document modified.
    if (!element || !bRecordUndo)
        return;
    auto *record = new Kxundo(type);
    record->Snapshot(element, index);
    undoList.append(record);
    SetModified(true);
}

unsigned LayoutDocument::UnDo()
{
    unsigned mask = 0;
    // Records are popped until one can be applied; 0 comes back when the list empties without one.
    while (!undoList.isEmpty()) {
        Kxundo *record = undoList.takeLast();
        if (record->iType == Kxundo::PageChange) {
            for (int i = 0; i < PageCount && i < record->pageNames.size(); ++i) {
                pages[i].strPageName = record->pageNames.at(i);
                pages[i].iTrigger = record->pageTriggers.at(i);
                pages[i].iDisabled = record->pageDisabled.at(i);
            }
            delete record;
            mask = AllPagesMask;
            RefreshPages(mask);
            break;
        }
        Kxelement *element = record->pElement.data();
        // Records of elements that were deleted or are no longer in the list are dropped.
        if (!element || !elementList.contains(element)) {
            // The element is gone: nothing to put back, try the next record.
            delete record;
            continue;
        }
        const bool bWasRecording = bRecordUndo;
        // The restoring setters may emit the will-change signals, which would otherwise push
        // records for the undo itself.
        bRecordUndo = false;
        if (record->iType == Kxundo::Creation) {
            mask = element->GetScreens();
            // Remove the record's own element: an index that no longer points at
            // it must not take another element with it.
            const int at = elementList.indexOf(element);
            elementList.removeAt(at);
            for (int i = at; i < elementList.size(); ++i)
                elementList.at(i)->SetIndex(i);
            selectedElements.removeAll(element);
            element->SetIndex(-1);
            element->disconnect(this);
            // Callers (the properties dialog's Cancel) may still hold it for a moment.
            element->deleteLater();
        } else {
            const unsigned old = element->GetScreens();
            element->SetAttribSilently(record->uAttrib);
            element->SetScreens(record->uScreens);
            element->SetSizeSilently(record->size.width(), record->size.height());
            element->SetPosiSilently(record->posi);
            element->SetFieldId(record->iFieldId);
            element->SetZoom(-1);
            // Both the old and the restored pages repaint: screens 0x1 restored to 0x2 gives the
            // mask 0x3.
            mask = old | element->GetScreens();
        }
        bRecordUndo = bWasRecording;
        delete record;
        RefreshPages(mask);
        break;
    }
    return mask;
}

void LayoutDocument::SetModified(bool b)
{
    if (b == bModified)
        return;
    bModified = b;
    emit modifiedChanged(b);
}

void LayoutDocument::SetZoom(float z)
{
    // Rejects zero, negative values and NaN.
    if (!(z > 0.0f))
        return;
    fZoom = z;
    const bool bWasRecording = bRecordUndo;
    // Rezooming each element is no edit, so it must leave no undo record.
    bRecordUndo = false;
    for (Kxelement *element : qAsConst(elementList))
        element->SetZoom(z);
    bRecordUndo = bWasRecording;
}
