/*
 * Lets QWidget handle each move or resize first, then emits the matching signal.
 */
#include "mainwindow/workarea.h"

WorkArea::WorkArea(QWidget *parent)
    : QWidget(parent)
{
}

void WorkArea::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    emit WorkAreaMoved();
}

void WorkArea::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    emit WorkAreaResized();
}
