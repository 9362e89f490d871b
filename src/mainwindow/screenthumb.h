// The small picture of one page in the column of thumbnails: the page drawn
// directly at the thumbnail's scale (no copy of the canvas), that makes its page current when clicked and edits the
// page's attributes (name, triggers, disabled flag) on a double click. The
// attributes live in the layout document; the thumbnail is their view.
#pragma once

#include <QImage>
#include <QWidget>

class LayoutDocument;
class QPainter;
struct PageAttributes;

class ScreenThumb : public QWidget
{
    Q_OBJECT

public:
    ScreenThumb(LayoutDocument *document, int iPage, QWidget *parent = nullptr);

    int page() const { return iPage; }
    // What the thumbnail shows inside its one-pixel margin, at its own size.
    QImage picture() const;

    // The page's attributes as the document holds them.
    QString PageName() const;
    int PageTrigger() const;
    int PageDisabled() const;

    // The double-click path: names an unnamed page, runs the page properties
    // dialog modally and stores what was accepted. Returns whether it was.
    bool EditProperties();

    // The current page's thumbnail is highlighted.
    void SetCurrent(bool bCurrent);
    bool IsCurrent() const { return bIsCurrent; }
    // Number, name, triggers and whether the page is disabled, as its tool tip shows them.
    QString ToolTipText() const;

signals:
    // A click on the thumbnail: its page is to become the current one.
    void SelectPage(int iPage);
    void NewTrigger(int iPage, int iTrigger);

public slots:
    // Repaints when the page is its own.
    void RefreshThumb(int iPage);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

signals:
    // A right click asks for the page's commands at the global position.
    void PageMenuRequested(int iPage, const QPoint &globalPos);

private:
    PageAttributes *Attributes() const;

    LayoutDocument *pDocument;
    int iPage;
    bool bIsCurrent = false;
    // Draws the page scaled into the rectangle.
    void paintPicture(QPainter *painter, const QRect &target) const;
};
