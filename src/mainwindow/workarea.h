// The main window's central widget: empty, it only reports when it moves or
// changes size so the window can lay the page canvases, thumbnails and palette
// out in it.
#pragma once

#include <QWidget>

class WorkArea : public QWidget
{
    Q_OBJECT
public:
    explicit WorkArea(QWidget *parent = nullptr);

signals:
    void WorkAreaMoved();
    void WorkAreaResized();

protected:
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
};
