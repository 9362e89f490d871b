// The layout document: sixteen pages with their attributes and one ordered
// list of elements, each saying on which pages it is shown, plus the undo list.
// It needs no window: the main window owns one and forwards its slots, the
// page canvases read elementList and repaint on UpdateLayout.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVector>

#include <functional>

#include "document/filestamp.h"
#include "document/layout.h"
#include "editing/kxundo.h"
#include "render/elementpainter.h"

#include <QHash>

class QUndoStack;

class LayoutDocument : public QObject, public Layout
{
    Q_OBJECT

public:
    explicit LayoutDocument(QObject *parent = nullptr);
    ~LayoutDocument() override;

    // Creates a document element of the kind at the document's zoom, appends
    // it and wires its signals; returns its index.
    int NewElement(int kind) override;
    // Destroys every element (last first), empties selectedElements and, so
    // that no undo record outlives its element, the undo list too.
    void ClearLayout() override;
    // ClearLayout, forget the path, unmodified, repaint every page. Page attributes stay.
    void NewDocument();
    // Emits UpdateLayout for every page of the mask, in increasing order.
    void RefreshPages(unsigned mask);

    // How an element is marked on the canvases: 0 not selected, 1 selected, 2
    // the reference of the alignment commands. The mark and the selection list
    // are kept apart: a press selects before the release marks.
    int SelectionMark(const Kxelement *element) const { return selectionMarks.value(element, 0); }
    // Returns the element's pages (to repaint) when the mark changed, else 0.
    unsigned SetSelectionMark(const Kxelement *element, int iMark);
    SelectionMarkOf SelectionMarks() const
    {
        return [this](const Kxelement *element) { return SelectionMark(element); };
    }

    // Stores the trigger mask of the page and takes its bits from every other page.
    void SetPageTrigger(int iPage, int iTrigger);
    // Selection rule of a page switch: elements not shown on iPage leave the
    // selection, so that no command acts on what the pilot cannot see; a lone
    // survivor loses its reference mark. Returns the pages whose view changed.
    unsigned KeepSelectionShownOn(int iPage);
    // Stores what the page properties dialog accepted. A change is one undo step
    // (every page's attributes, since triggers move between pages) and marks the
    // layout modified; the same values change nothing. True when changed.
    bool SetPageAttributes(int iPage, const QString &strName, int iTrigger, int iDisabled);

    // Records the creation of an element of elementList as one undo step.
    void RecordCreation(Kxelement *element);
    // Records the element's present state as one undo step, whatever follows
    // (the properties dialog's OK on an existing element).
    void RecordChange(Kxelement *element);
    // Every edit of an element the pilot makes goes through here: the change is
    // made, and when it changed anything the state before becomes an undo step
    // (or joins the group or nudge under way). An element that is not in
    // elementList is changed and nothing is recorded. True when it changed.
    bool ChangeElement(Kxelement *element, const std::function<void(Kxelement *)> &change);
    // Puts the newest record back; returns the pages repainted.
    unsigned UnDo();
    // Makes the newest undone record again; returns the pages repainted.
    unsigned ReDo();
    // Undoes the creation record on top and drops it, so that no Redo brings
    // the element back (a drop whose properties dialog was cancelled).
    unsigned DiscardLastCreation();
    // The records that Undo can still put back.
    int UndoCount() const;
    void ClearUndo();
    QUndoStack *undoStack() const { return pUndoStack; }
    // Arrow-key nudges: the snapshots taken between the two calls are one
    // record, which merges with the previous nudge of the same elements.
    void BeginNudge();
    void EndNudge();
    // A command of the pilot's that changes several elements (an alignment, a
    // cut, a new page mask): the snapshots taken between the two calls are one
    // undo step named by the text; nothing is recorded when nothing changed.
    void BeginGroup(const QString &text);
    void EndGroup();
    // New elements made from the snapshots (kind, geometry, field, attributes,
    // range, page mask), appended to elementList as one undo step named by the
    // text. Each is kept inside the screen. Returns them in list order.
    // Pages change places: old page i becomes page place[i] (a permutation of
    // 0..15). The elements' page masks and the pages' names, triggers and
    // disabled flags follow, as one undo step named by the text.
    void RearrangePages(const QVector<int> &place, const QString &text);
    // Page `to` becomes a copy of page `from`: its own elements leave it, copies
    // of `from`'s elements (on `to` only) take their place, and it gets
    // `from`'s name and disabled flag; triggers belong to one page and stay.
    // One undo step named by the text.
    void DuplicatePage(int from, int to, const QString &text);
    QList<Kxelement *> AddElements(const QVector<ElementSnapshot> &elements, const QString &text);

    // Modified: the undo stack is away from the state last saved or loaded
    // (or a caller said so).
    bool IsModified() const;
    void SetModified(bool b);

    // Used by the undo records.
    void RemoveElementAt(int index);
    void ApplyPages(const QVector<PageSnapshot> &attributes);
    QVector<PageSnapshot> PagesSnapshot() const;
    void NoteUndoMask(unsigned mask) { uUndoMask |= mask; }

    // The zoom every page canvas of the editor shows the layout at.
    float Zoom() const { return fZoom; }
    void SetZoom(float z)
    {
        if (z > 0.0f)
            fZoom = z;
    }

    QString strDocPath;
    QString strCurFile;
    // The damaged file whose readable part this document holds; empty when
    // the document was read whole, made new or saved.
    QString strPartlyLoadedFrom;
    // The file at strDocPath as this document last read or wrote it.
    FileStamp diskStamp;
    // The ordered selection, shared by every page canvas of the document.
    QList<Kxelement *> selectedElements;

public slots:
    void VerifyTriggers(int iPage, int iTrigger);
    void RefreshPage(int iPage);

signals:
    void UpdateLayout(int iPage);
    void modifiedChanged(bool bModified);
    // An element left elementList; whoever holds it must let it go.
    void elementRemoved(Kxelement *element);

private:
    void UpdateModified();

    QUndoStack *pUndoStack;
    Kxundo *pNudge = nullptr;
    unsigned uUndoMask = 0;
    bool bModified = false;
    bool bForcedModified = false;
    float fZoom = 2.0f;
    // Elements taken out of the list, freed once control is back in the event
    // loop: the properties dialog may still hold the one its Cancel removed.
    QList<Kxelement *> retired;
    QHash<const Kxelement *, int> selectionMarks;
    void FreeRetired();
    // One undo step holding the element's state before the change (or its creation).
    void PushRecord(int type, const ElementSnapshot &before);
};
