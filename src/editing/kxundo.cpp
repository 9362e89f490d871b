#include "editing/kxundo.h"

#include "document/kxelement.h"
#include "editing/layoutdocument.h"

#include <algorithm>

ElementSnapshot ElementSnapshot::of(const Kxelement *element, int index)
{
    ElementSnapshot snapshot;
    snapshot.iIndex = index;
    if (!element)
        return snapshot;
    snapshot.iKind = element->GetKind();
    snapshot.size = element->GetSize();
    snapshot.posi = element->GetPosi();
    snapshot.uAttrib = element->GetAttrib();
    snapshot.uScreens = element->GetScreens();
    snapshot.iFieldId = element->GetFieldId();
    snapshot.fRangeMin = element->GetRangeMin();
    snapshot.fRangeMax = element->GetRangeMax();
    return snapshot;
}

unsigned ElementSnapshot::applyTo(Kxelement *element) const
{
    const unsigned old = element->GetScreens();
    element->SetAttrib(uAttrib);
    element->SetScreens(uScreens);
    element->SetSizeUnchecked(size.width(), size.height());
    element->SetPosi(posi);
    element->SetFieldId(iFieldId);
    element->SetRangeMin(fRangeMin);
    element->SetRangeMax(fRangeMax);
    element->Refit();
    return old | element->GetScreens();
}

Kxundo::Kxundo(LayoutDocument *pDocument, int type, const QString &text)
    : QUndoCommand(text), pDoc(pDocument), iType(type)
{
}

void Kxundo::addElement(const ElementSnapshot &snapshot)
{
    const bool bKnown = std::any_of(before.cbegin(), before.cend(),
                                    [&](const ElementSnapshot &s) { return s.iIndex == snapshot.iIndex; });
    if (!bKnown)
        before.append(snapshot);
}

void Kxundo::setPages(const QVector<PageSnapshot> &pagesBeforeChange, const QVector<PageSnapshot> &pagesAfterChange)
{
    pagesBefore = pagesBeforeChange;
    pagesAfter = pagesAfterChange;
}

void Kxundo::undo()
{
    unsigned mask = 0;
    if (iType == PageChange) {
        pDoc->ApplyPages(pagesBefore);
        mask = AllPagesMask;
    } else if (iType == Creation) {
        after.clear();
        // Last first: removing an element moves the ones behind it up the list.
        for (int i = before.size() - 1; i >= 0; --i) {
            const ElementSnapshot &created = before.at(i);
            Kxelement *element = pDoc->elementList.value(created.iIndex);
            if (!element)
                continue;
            after.prepend(ElementSnapshot::of(element, created.iIndex));
            mask |= element->GetScreens();
            pDoc->RemoveElementAt(created.iIndex);
        }
    } else {
        after.clear();
        // Newest first, so that an element listed twice ends in its oldest state.
        for (int i = before.size() - 1; i >= 0; --i) {
            Kxelement *element = pDoc->elementList.value(before.at(i).iIndex);
            if (!element)
                continue;
            after.prepend(ElementSnapshot::of(element, before.at(i).iIndex));
            mask |= before.at(i).applyTo(element);
        }
    }
    pDoc->NoteUndoMask(mask);
    pDoc->RefreshPages(mask);
    if (bDiscardOnUndo)
        setObsolete(true);
}

void Kxundo::redo()
{
    if (!bPushed) {
        bPushed = true;   // pushed after (or just before) the caller made the change
        return;
    }
    unsigned mask = 0;
    if (iType == PageChange) {
        pDoc->ApplyPages(pagesAfter);
        mask = AllPagesMask;
    } else if (iType == Creation) {
        for (const ElementSnapshot &created : qAsConst(after)) {
            // Records are undone and redone in order, so the element comes back
            // at the end of the list, where it was.
            const int index = pDoc->NewElement(created.iKind);
            mask |= created.applyTo(pDoc->elementList.at(index));
        }
    } else {
        for (const ElementSnapshot &changed : qAsConst(after)) {
            if (Kxelement *element = pDoc->elementList.value(changed.iIndex))
                mask |= changed.applyTo(element);
        }
    }
    pDoc->NoteUndoMask(mask);
    pDoc->RefreshPages(mask);
}

bool Kxundo::mergeWith(const QUndoCommand *other)
{
    const auto *next = static_cast<const Kxundo *>(other);
    if (!bIsNudge || !next->bIsNudge || next->before.size() != before.size())
        return false;
    for (int i = 0; i < before.size(); ++i)
        if (before.at(i).iIndex != next->before.at(i).iIndex)
            return false;
    // This record keeps the state before the first nudge; the state after the
    // last one is taken when it is undone.
    return true;
}
