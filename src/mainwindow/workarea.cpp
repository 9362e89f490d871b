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
