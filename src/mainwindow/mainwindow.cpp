#include "mainwindow/mainwindow.h"

#include "app/appstate.h"

#include <QIcon>

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    theMainWindow = this;
    const float fZoom = 2.0f;
    const int H = 720;
    const int W = int(fZoom * 320 + 190);
    setMinimumSize(W, H);
    setMaximumSize(W, H);
    setWindowTitle(tr("Zephrotec Designer"));
    setWindowIcon(QIcon(QStringLiteral(":/images/main_design_iconSQ.png")));
}

MainWindow::~MainWindow()
{
    if (theMainWindow == this)
        theMainWindow = nullptr;
}
