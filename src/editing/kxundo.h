// Undo records of the layout document, as commands on its QUndoStack.
//
// An element record holds the state of one or more elements before a change (a
// drag, an alignment, a properties apply, a removal from pages) or the note that
// an element was just created. The state after the change is taken when the
// record is undone, so that Redo can put it back. Page records hold every page's
// attributes before and after, since a trigger given to one page leaves the others.
#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <QUndoCommand>
#include <QVector>

class Kxelement;
class LayoutDocument;

// What an undo record keeps of an element: enough to put it back or create it again.
struct ElementSnapshot {
    int iIndex = -1;
    int iKind = 0;
    QSize size = QSize(-1, -1);
    QPoint posi = QPoint(0, 0);
    unsigned uAttrib = 0;
    unsigned uScreens = 0;
    int iFieldId = 0;
    float fRangeMin = 0;
    float fRangeMax = 0;

    static ElementSnapshot of(const Kxelement *element, int index);
    // The stored values, then the refit of the element's kind; returns the pages
    // that show the element before or after.
    unsigned applyTo(Kxelement *element) const;
};

// The attributes of the sixteen pages, in page order.
struct PageSnapshot {
    QString strName;
    int iTrigger = 0;
    int iDisabled = 0;
};

class Kxundo : public QUndoCommand
{
public:
    enum Type { Creation = 0, Change = 1, PageChange = 2 };
    // Consecutive arrow-key nudges of the same elements are one step.
    enum { NudgeId = 1 };

    Kxundo(LayoutDocument *pDocument, int type, const QString &text);

    // Element records: the state before the change (the first one of an element counts).
    void addElement(const ElementSnapshot &before);
    // Page records.
    void setPages(const QVector<PageSnapshot> &before, const QVector<PageSnapshot> &after);
    void setNudge(bool bNudge) { bIsNudge = bNudge; }
    // A record undone with this set leaves the stack: a dropped element whose
    // properties dialog was cancelled is gone without a trace, not even a Redo.
    void setDiscardOnUndo(bool bDiscard) { bDiscardOnUndo = bDiscard; }

    int type() const { return iType; }
    const QVector<ElementSnapshot> &elementsBefore() const { return before; }
    bool isEmpty() const { return iType != PageChange && before.isEmpty(); }

    void undo() override;
    void redo() override;
    int id() const override { return bIsNudge ? NudgeId : -1; }
    bool mergeWith(const QUndoCommand *other) override;

private:
    LayoutDocument *pDoc;
    int iType;
    bool bIsNudge = false;
    bool bDiscardOnUndo = false;
    // The change itself is made by the caller; the first redo() is the push.
    bool bPushed = false;
    QVector<ElementSnapshot> before;
    QVector<ElementSnapshot> after;
    QVector<PageSnapshot> pagesBefore;
    QVector<PageSnapshot> pagesAfter;
};
