// The layout document: sixteen pages with their attributes and one ordered
// list of elements, each saying on which pages it is shown, plus the undo list.
// It needs no window: the main window owns one and forwards its slots, the
// page canvases read elementList and repaint on UpdateLayout.
#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include "canvas/kxelement.h"
#include "document/kxundo.h"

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

// The one process-wide ordered selection, shared by every page canvas.
extern QList<Kxelement *> selectedElements;

class LayoutDocument : public QObject
{
    Q_OBJECT

public:
    explicit LayoutDocument(QObject *parent = nullptr);
    ~LayoutDocument() override;

    // Creates a document element of the kind at the document's zoom, appends
    // it and wires its signals; returns its index.
    int NewElement(int kind);
    // Destroys every element (last first), empties selectedElements and, so
    // that no undo record outlives its element, the undo list too.
    void ClearLayout();
    // ClearLayout, forget the path, unmodified, repaint every page. Page attributes stay.
    void NewDocument();
    // Emits UpdateLayout for every page of the mask, in increasing order.
    void RefreshPages(unsigned mask);

    // Page attributes.
    PageAttributes &page(int iPage) { return pages[iPage]; }
    const PageAttributes &page(int iPage) const { return pages[iPage]; }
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

    // Undo (records a snapshot; type Kxundo::Creation or Kxundo::Change).
    void PushUndo(int type, int index, Kxelement *element);
    // Puts the newest record back; returns the pages repainted.
    unsigned UnDo();
    int UndoCount() const { return undoList.size(); }
    // Loading and undoing change elements through setters that may announce;
    // those refits are no edits of the pilot and leave no undo records.
    void SetUndoRecording(bool bOn) { bRecordUndo = bOn; }
    bool IsUndoRecording() const { return bRecordUndo; }

    bool IsModified() const { return bModified; }
    void SetModified(bool b);

    float Zoom() const { return fZoom; }
    // Gives every element the new zoom.
    void SetZoom(float z);

    QList<Kxelement *> elementList;
    PageAttributes pages[PageCount];
    QList<Kxundo *> undoList;
    QString strDocPath;
    QString strCurFile;

public slots:
    void VerifyTriggers(int iPage, int iTrigger);
    void ElementGeometryChanging(int iIndex);
    void ElementFieldChanging(int iIndex);
    void RefreshPage(int iPage);

signals:
    void UpdateLayout(int iPage);
    void modifiedChanged(bool bModified);

private:
    bool bModified = false;
    bool bRecordUndo = true;
    float fZoom = 2.0f;
};
