/*
 * Wraps Layout with a QUndoStack. Edits are made on the elements and pages first, and then a
 * Kxundo holding the earlier state is pushed; its first redo does nothing. ChangeElement compares
 * snapshots taken before and after a caller's change and records only real changes. While a group
 * record is open (BeginGroup or BeginNudge), those changes are collected into it until EndGroup
 * pushes it. RearrangePages and DuplicatePage wrap several records in one macro, so each undoes as
 * one step. The modified state combines the stack's clean flag with a forced flag.
 */
#include "editing/layoutdocument.h"

#include <QTimer>
#include <QUndoStack>

#include <algorithm>

LayoutDocument::LayoutDocument(QObject *parent) : QObject(parent), pUndoStack(new QUndoStack(this))
{
    qRegisterMetaType<Kxelement *>();
    // Undoing back to the saved point makes the stack clean again, and through this connection the
    // document reports itself unmodified.
    connect(pUndoStack, &QUndoStack::cleanChanged, this, &LayoutDocument::UpdateModified);
}

LayoutDocument::~LayoutDocument()
{
    // The stack's records must not reach back into a half-destroyed document.
    disconnect(pUndoStack, nullptr, this, nullptr);
    // An open group record has not been pushed, so this object owns it.
    delete pNudge;
    pNudge = nullptr;
    // ClearLayout clears the stack before deleting the elements; retired elements are freed after
    // that, because the pending single-shot timer ends with this object.
    ClearLayout();
    qDeleteAll(retired);
}

int LayoutDocument::NewElement(int kind)
{
    const int index = Layout::NewElement(kind);
    RefreshPages(elementList.at(index)->GetScreens());
    return index;
}

void LayoutDocument::ClearLayout()
{
    // Records name elements by their place in the list; they go with the list.
    ClearUndo();
    // Each element is removed from the end and announced through elementRemoved before it is
    // deleted, so listeners drop it while the pointer is still valid.
    while (!elementList.isEmpty()) {
        Kxelement *element = elementList.takeLast();
        selectedElements.removeAll(element);
        selectionMarks.remove(element);
        emit elementRemoved(element);
        delete element;
    }
    selectedElements.clear();
    selectionMarks.clear();
}

void LayoutDocument::NewDocument()
{
    ClearLayout();
    strDocPath.clear();
    strPartlyLoadedFrom.clear();
    diskStamp = FileStamp();
    SetModified(false);
    RefreshPages(AllPagesMask);
}

void LayoutDocument::RefreshPages(unsigned mask)
{
    // Only the low PageCount bits are read; higher bits are ignored.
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
    // Each trigger bit ends on one page only: giving page 3 trigger 0x4 clears 0x4 on every other
    // page.
    for (int i = 0; i < PageCount; ++i)
        if (i != iPage)
            pages[i].iTrigger &= ~iTrigger;
}

void LayoutDocument::SetPageTrigger(int iPage, int iTrigger)
{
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
    for (Kxelement *element : qAsConst(elementList)) {
        // Any marked element not shown on iPage loses its mark and its selection; the returned
        // mask names the pages to repaint.
        if (SelectionMark(element) != 0 && !(element->GetScreens() & bit)) {
            changed |= SetSelectionMark(element, 0);
            selectedElements.removeAll(element);
        }
    }
    // Only elements that are still in the list stay selected.
    for (int i = selectedElements.size() - 1; i >= 0; --i)
        if (!elementList.contains(selectedElements.at(i)) || SelectionMark(selectedElements.at(i)) == 0)
            selectedElements.removeAt(i);
    // A lone remaining selected element is given mark 1.
    if (selectedElements.size() == 1)
        changed |= SetSelectionMark(selectedElements.first(), 1);
    return changed;
}

bool LayoutDocument::SetPageAttributes(int iPage, const QString &strName, int iTrigger, int iDisabled)
{
    if (iPage < 0 || iPage >= PageCount)
        return false;
    // The new state of every page is built first, so the change is judged and recorded as one
    // whole; the other pages lose the trigger bits given to iPage.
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
    // When nothing differs there is no record and no repaint, so confirming unchanged values
    // leaves the document unmodified.
    if (!bChanged)
        return false;
    const QVector<PageSnapshot> before = PagesSnapshot();
    for (int i = 0; i < PageCount; ++i)
        pages[i] = after[i];
    auto *record = new Kxundo(this, Kxundo::PageChange, tr("Page Properties"));
    // The pages already hold the new state, which matches a first redo that does nothing.
    record->setPages(before, PagesSnapshot());
    pUndoStack->push(record);
    RefreshPages(AllPagesMask);
    return true;
}

unsigned LayoutDocument::SetSelectionMark(const Kxelement *element, int iMark)
{
    // Returns 0 when the mark is already iMark, so callers repaint only on a real change;
    // otherwise it returns the pages that show the element.
    if (!element || SelectionMark(element) == iMark)
        return 0;
    if (iMark == 0)
        selectionMarks.remove(element);
    else
        selectionMarks.insert(element, iMark);
    return element->GetScreens();
}

void LayoutDocument::PushRecord(int type, const ElementSnapshot &before)
{
    auto *record = new Kxundo(this, type, type == Kxundo::Creation ? tr("Add Element") : tr("Change Element"));
    record->addElement(before);
    pUndoStack->push(record);
}

void LayoutDocument::RecordCreation(Kxelement *element)
{
    // An element not in the list gets no record.
    const int at = elementList.indexOf(element);
    if (at >= 0)
        PushRecord(Kxundo::Creation, ElementSnapshot::of(element, at));
}

void LayoutDocument::RecordChange(Kxelement *element)
{
    const int at = elementList.indexOf(element);
    if (at >= 0)
        PushRecord(Kxundo::Change, ElementSnapshot::of(element, at));
}

namespace {
bool sameState(const ElementSnapshot &a, const ElementSnapshot &b)
{
    return a.iKind == b.iKind && a.size == b.size && a.posi == b.posi && a.uAttrib == b.uAttrib
           && a.uScreens == b.uScreens && a.iFieldId == b.iFieldId && a.fRangeMin == b.fRangeMin
           && a.fRangeMax == b.fRangeMax;
}
}

bool LayoutDocument::ChangeElement(Kxelement *element, const std::function<void(Kxelement *)> &change)
{
    if (!element)
        return false;
    const int at = elementList.indexOf(element);
    // at is -1 for an element not in the list; such a change is still made and reported as made,
    // but not recorded.
    const ElementSnapshot before = ElementSnapshot::of(element, at);
    change(element);
    // All fields are compared exactly, the floats included; a change that sets the same values
    // records nothing.
    if (sameState(before, ElementSnapshot::of(element, at)))
        return false;
    if (at < 0)
        return true;
    // The change is made: a record's first redo does nothing.
    if (pNudge)
        pNudge->addElement(before);
    else
        PushRecord(Kxundo::Change, before);
    return true;
}

void LayoutDocument::BeginNudge()
{
    BeginGroup(tr("Move"));
    // BeginGroup opens a record only when none is open, so a nudge begun inside a group marks that
    // group's record as a nudge.
    pNudge->setNudge(true);
}

void LayoutDocument::EndNudge()
{
    EndGroup();
}

void LayoutDocument::BeginGroup(const QString &text)
{
    if (!pNudge)
        pNudge = new Kxundo(this, Kxundo::Change, text);
}

QList<Kxelement *> LayoutDocument::AddElements(const QVector<ElementSnapshot> &elements, const QString &text)
{
    QList<Kxelement *> added;
    if (elements.isEmpty())
        return added;
    // The record keeps each new element's state after it is placed; undo removes them last first,
    // and redo appends them again.
    auto *record = new Kxundo(this, Kxundo::Creation, text);
    unsigned mask = 0;
    for (const ElementSnapshot &snapshot : elements) {
        const int index = NewElement(snapshot.iKind);
        Kxelement *element = elementList.at(index);
        snapshot.applyTo(element);
        // The copy is clamped to the screen before its snapshot is taken, so redo recreates it at
        // the clamped place.
        element->FitToScreen();
        record->addElement(ElementSnapshot::of(element, index));
        mask |= element->GetScreens();
        added.append(element);
    }
    pUndoStack->push(record);
    RefreshPages(mask);
    return added;
}

void LayoutDocument::RearrangePages(const QVector<int> &place, const QString &text)
{
    // Page i's attributes and elements move to page place[i]. place must be a permutation of the
    // page indices; only its size is checked.
    if (place.size() != PageCount)
        return;
    const QVector<PageSnapshot> before = PagesSnapshot();
    QVector<PageSnapshot> after(PageCount);
    for (int i = 0; i < PageCount; ++i)
        after[place.at(i)] = before.at(i);
    pUndoStack->beginMacro(text);
    BeginGroup(text);
    for (Kxelement *element : qAsConst(elementList)) {
        const unsigned old = element->GetScreens();
        unsigned moved = 0;
        for (int i = 0; i < PageCount; ++i)
            if (old & (1u << i))
                moved |= 1u << place.at(i);
        // Bits outside AllPagesMask are kept. Swapping pages 0 and 1 turns mask 0x1 into 0x2 and
        // leaves 0x3 as 0x3.
        moved |= old & ~AllPagesMask;
        if (moved != old)
            ChangeElement(element, [moved](Kxelement *e) { e->SetScreens(moved); });
    }
    // The element record enters the macro before the page record, so undo restores the pages first
    // and then the elements.
    EndGroup();
    ApplyPages(after);
    auto *record = new Kxundo(this, Kxundo::PageChange, text);
    record->setPages(before, after);
    pUndoStack->push(record);
    pUndoStack->endMacro();
    RefreshPages(AllPagesMask);
}

void LayoutDocument::DuplicatePage(int from, int to, const QString &text)
{
    if (from < 0 || from >= PageCount || to < 0 || to >= PageCount || from == to)
        return;
    const unsigned toBit = 1u << to;
    const unsigned bothBits = toBit | (1u << from);
    // An element shown on both pages already is what the copy would be: it
    // stays one element, shared as before.
    const auto isShared = [bothBits](const Kxelement *e) { return (e->GetScreens() & bothBits) == bothBits; };
    QVector<ElementSnapshot> copies;
    for (const Kxelement *element : qAsConst(elementList)) {
        // Only elements on from and not already on to are copied, each copy shown on to alone.
        if (!(element->GetScreens() & (1u << from)) || isShared(element))
            continue;
        ElementSnapshot copy = ElementSnapshot::of(element, -1);
        copy.uScreens = toBit;
        copies.append(copy);
    }
    const bool bTargetShowsAny = std::any_of(elementList.cbegin(), elementList.cend(), [&](const Kxelement *e) {
        return (e->GetScreens() & toBit) != 0 && !isShared(e);
    });
    if (copies.isEmpty() && !bTargetShowsAny && pages[to].strPageName == pages[from].strPageName
        && pages[to].iDisabled == pages[from].iDisabled)
        return;   // two empty pages alike: no step that changes nothing
    pUndoStack->beginMacro(text);
    BeginGroup(text);
    for (Kxelement *element : qAsConst(elementList)) {
        // Elements on to but not on from lose the to bit, so the copies replace the target page's
        // content. An element whose only page was to stays in the list on no page.
        if ((element->GetScreens() & toBit) && !isShared(element))
            ChangeElement(element, [toBit](Kxelement *e) { e->SetScreens(e->GetScreens() & ~toBit); });
    }
    EndGroup();
    // AddElements pushes its own Creation record inside the macro; with no copies it pushes
    // nothing.
    AddElements(copies, text);
    const QVector<PageSnapshot> before = PagesSnapshot();
    QVector<PageSnapshot> after = before;
    // The name and the disabled flag come from from; to keeps its trigger.
    after[to].strName = before.at(from).strName;
    after[to].iDisabled = before.at(from).iDisabled;
    if (after.at(to).strName != before.at(to).strName || after.at(to).iDisabled != before.at(to).iDisabled) {
        ApplyPages(after);
        auto *record = new Kxundo(this, Kxundo::PageChange, text);
        record->setPages(before, after);
        pUndoStack->push(record);
    }
    pUndoStack->endMacro();
    RefreshPages(AllPagesMask);
}

void LayoutDocument::EndGroup()
{
    Kxundo *record = pNudge;
    pNudge = nullptr;
    if (!record)
        return;
    // An empty group record is deleted rather than pushed, so no undo step does nothing.
    if (record->isEmpty())
        delete record;   // nothing moved (the selection was at the edge)
    else
        pUndoStack->push(record);
}

unsigned LayoutDocument::UnDo()
{
    // Reset here; the record's undo reports the pages it touched through NoteUndoMask, and that
    // mask is returned.
    uUndoMask = 0;
    if (pUndoStack->canUndo())
        pUndoStack->undo();
    return uUndoMask;
}

unsigned LayoutDocument::ReDo()
{
    uUndoMask = 0;
    if (pUndoStack->canRedo())
        pUndoStack->redo();
    return uUndoMask;
}

unsigned LayoutDocument::DiscardLastCreation()
{
    // index() counts the commands done, so top is the last done record, and -1 means there is
    // nothing to undo.
    const int top = pUndoStack->index() - 1;
    if (top < 0)
        return 0;
    auto *record = const_cast<Kxundo *>(static_cast<const Kxundo *>(pUndoStack->command(top)));
    if (record->type() != Kxundo::Creation)
        return 0;
    // The record marks itself obsolete during this undo, so QUndoStack removes it and no Redo
    // brings the element back.
    record->setDiscardOnUndo(true);
    return UnDo();
}

int LayoutDocument::UndoCount() const
{
    return pUndoStack->index();
}

void LayoutDocument::ClearUndo()
{
    pUndoStack->clear();
}

void LayoutDocument::RemoveElementAt(int at)
{
    if (at < 0 || at >= elementList.size())
        return;
    Kxelement *element = elementList.takeAt(at);
    selectedElements.removeAll(element);
    selectionMarks.remove(element);
    emit elementRemoved(element);
    // Callers (the properties dialog's Cancel) may still hold it for a moment.
    if (retired.isEmpty())
        QTimer::singleShot(0, this, &LayoutDocument::FreeRetired);
    retired.append(element);
}

void LayoutDocument::FreeRetired()
{
    qDeleteAll(retired);
    retired.clear();
}

QVector<PageSnapshot> LayoutDocument::PagesSnapshot() const
{
    QVector<PageSnapshot> snapshot;
    for (const PageAttributes &page : pages)
        snapshot.append({page.strPageName, page.iTrigger, page.iDisabled});
    return snapshot;
}

void LayoutDocument::ApplyPages(const QVector<PageSnapshot> &attributes)
{
    // A shorter vector leaves the remaining pages unchanged.
    for (int i = 0; i < PageCount && i < attributes.size(); ++i) {
        pages[i].strPageName = attributes.at(i).strName;
        pages[i].iTrigger = attributes.at(i).iTrigger;
        pages[i].iDisabled = attributes.at(i).iDisabled;
    }
}

bool LayoutDocument::IsModified() const
{
    // bForcedModified keeps a partly loaded layout modified even while the stack is clean.
    return bForcedModified || !pUndoStack->isClean();
}

void LayoutDocument::SetModified(bool b)
{
    bForcedModified = b;
    // Only clearing the flag sets the clean point; SetModified(true) leaves the stack as it is.
    if (!b)
        pUndoStack->setClean();
    UpdateModified();
}

void LayoutDocument::UpdateModified()
{
    const bool b = IsModified();
    // modifiedChanged is emitted only when the state actually flips.
    if (b == bModified)
        return;
    bModified = b;
    emit modifiedChanged(b);
}
