// The main window's central widget: empty, it only reports when it moves so
// the window can lay the page canvases and thumbnails out around it.
#pragma once

#include <QWidget>

class WorkArea : public QWidget
{
    Q_OBJECT
public:
    explicit WorkArea(QWidget *parent = nullptr);

signals:
    void WorkAreaMoved();

protected:
    void moveEvent(QMoveEvent *event) override;
};
