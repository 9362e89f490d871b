#include "mainwindow/mainwindow.h"
#include "app/resourceicon.h"

#include "uploaddialogs/aspacelist.h"
#include "app/appstate.h"
#include "app/preferencesdialog.h"
#include "common/settingskeys.h"
#include "app/startup.h"
#include "app/usermessage.h"
#include "document/kxelement.h"
#include "canvas/kxelementprop.h"
#include "canvas/screenlayout.h"
#include "app/catalogupdate.h"
#include "catalog/fieldcatalog.h"
#include "document/layoutfile.h"
#include "editing/documentfile.h"
#include "document/layoutsentences.h"
#include "uploaddialogs/firmwaresender.h"
#include "firmware/firmwaretodevice.h"
#include "link/commandsenderhost.h"
#include "uploaddialogs/progress.h"
#include "mainwindow/helpdialog.h"
#include "mainwindow/screenthumb.h"
#include "mainwindow/workarea.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLoggingCategory>
#include <QMenuBar>
#include <QMouseEvent>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>
#include <QTransform>
#include <QTimer>
#include <QUndoStack>

#include <climits>
#include <cmath>

// Diagnostics of the window; off unless enabled with QT_LOGGING_RULES="kx.mainwindow.debug=true".
Q_LOGGING_CATEGORY(lcMainWindow, "kx.mainwindow", QtInfoMsg)

namespace {
constexpr int MaxRecentFiles = 5;
// Beyond this zoom a canvas would be larger than the area its drags work in.
constexpr float LargestPageZoom = 2.0f;

MainWindow::FileNameChooser &fileNameChooser()
{
    static MainWindow::FileNameChooser chooser;
    return chooser;
}

MainWindow::ScreenHeightsSource &screenHeightsSource()
{
    static MainWindow::ScreenHeightsSource source;
    return source;
}

QList<int> availableScreenHeights()
{
    if (screenHeightsSource())
        return screenHeightsSource()();
    QList<int> heights;
    for (QScreen *screen : QGuiApplication::screens())
        heights.append(screen->availableGeometry().height());
    return heights;
}

// Halves round upward: 10.5 gives 11, -1.5 gives -1.
int roundHalfUp(float f)
{
    return int(std::floor(f + 0.5f));
}
}

WindowFit fitWindowToScreens(const QList<int> &availableHeights)
{
    WindowFit fit;
    fit.fZoom = 2.0f;
    fit.iHeight = 720;
    for (int available : availableHeights) {
        qCDebug(lcMainWindow) << QStringLiteral("height %1").arg(available);
        if (fit.iHeight + 35 > available) {
            fit.fZoom = float(available - 272) / 240.0f;
            fit.iHeight = int(fit.fZoom * 240 + 170 + 70);
        }
    }
    fit.iWidth = int(fit.fZoom * 320 + 190);
    return fit;
}

void MainWindow::setFileNameChooser(FileNameChooser chooser)
{
    fileNameChooser() = std::move(chooser);
}

void MainWindow::setScreenHeightsSource(ScreenHeightsSource source)
{
    screenHeightsSource() = std::move(source);
}

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    theMainWindow = this;

    // 1-3: zoom and start size from the screens; from then on the zoom follows
    // the window's size.
    const QList<int> screenHeights = availableScreenHeights();
    const WindowFit fit = fitWindowToScreens(screenHeights);
    fZoom = fit.fZoom;
    fMaxZoom = qMax(LargestPageZoom, fit.fZoom);
    iWidth = fit.iWidth;
    iHeight = fit.iHeight;
    doc.SetZoom(fZoom);
    setWindowIcon(resourceIcon(QStringLiteral(":/images/main_design_iconSQ.png")));
    qCDebug(lcMainWindow) << QStringLiteral("Pixel ratio %1").arg(devicePixelRatioF());

    // 4-5: progress dialog, then the layout sender on its own thread.
    pProgress = new Progress(this);
    pSenderHost = std::make_unique<CommandSenderHost>();
    pSenderHost->sender()->SetModelMask(0x1FF);
    pSenderHost->attach(this);
    pProgress->follow(pSenderHost->sender());

    // 6: the catalog download runs in the background; nothing waits for it. The
    // network stack is set up once the window is on the screen, not before.
    QTimer::singleShot(0, this, [this] {
        pNetwork = new QNetworkAccessManager(this);
        connect(pNetwork, &QNetworkAccessManager::finished, this, &MainWindow::downloadFinished);
        startCatalogUpdate(pNetwork);
    });

    // 7: the work area.
    pWorkArea = new WorkArea(this);
    setCentralWidget(pWorkArea);
    pWorkArea->setMinimumSize(
        layoutAtZoom(MinimumPageZoom, ElementPalette::extentAt(MinimumPageZoom)).contentSize());
    setMouseTracking(true);

    // Element repaint requests reach the canvases through the document; a
    // repaint of the current page may come with a new page name.
    connect(&doc, &LayoutDocument::UpdateLayout, this, &MainWindow::UpdateLayout);
    connect(&doc, &LayoutDocument::UpdateLayout, this, [this](int iPage) {
        if (iPage == iCurrentPage)
            UpdatePageLabel();
    });

    // 8: the sixteen canvases with their thumbnails.
    const int canvasWidth = int(fZoom * 240 + 2);
    const int canvasHeight = int(fZoom * 320 + 2);
    for (int i = 0; i < PageCount; ++i) {
        auto *page = new ScreenLayout(&doc, i, this);
        page->hide();
        page->setGeometry(0, 0, canvasWidth, canvasHeight);
        auto *thumb = new ScreenThumb(&doc, page, i, this);
        thumb->show();
        connect(page, &ScreenLayout::RefreshThumb, thumb, &ScreenThumb::RefreshThumb);
        connect(thumb, &ScreenThumb::SelectPage, this, &MainWindow::SelectPage);
        connect(thumb, &ScreenThumb::NewTrigger, this, &MainWindow::VerifyTriggers);
        connect(page, &ScreenLayout::RightClickElement, this, &MainWindow::EditElement);
        connect(page, &ScreenLayout::MultiSelect, this, &MainWindow::MultiSelect);
        pages.append(page);
        thumbs.append(thumb);
    }

    // 9-11.
    doc.RefreshPages(AllPagesMask);
    pPalette = std::make_unique<ElementPalette>(fZoom, QPoint());
    iCurrentPage = 0;
    pages.at(0)->show();

    // 12: the one properties dialog, hidden until an element is edited.
    pElementProp = new KxelementProp(this);
    pElementProp->hide();
    connect(pElementProp, &KxelementProp::ApplyProperties, this, &MainWindow::ApplyProperties);
    connect(pElementProp, &KxelementProp::CancelProperties, this, &MainWindow::CancelProperties);
    connect(pWorkArea, &WorkArea::WorkAreaMoved, this, &MainWindow::AdjustGeometry);
    connect(pWorkArea, &WorkArea::WorkAreaResized, this, &MainWindow::AdjustGeometry);

    // 13.
    CreateActions();
    CreateMenus();
    CreateToolBars();
    pPageLabel = new QLabel(this);
    statusBar()->addPermanentWidget(pPageLabel);
    // Before the size is worked out: the menu titles take part in it.
    RetranslateUi();
    setWindowModified(doc.IsModified());
    connect(&doc, &LayoutDocument::modifiedChanged, this, &QWidget::setWindowModified);
    // The fit leaves room for a menu bar and a toolbar; the window grows by what
    // its status bar and taller bars take beyond that, as far as the lowest
    // screen has room, so that it opens at the fitted zoom.
    resize(iWidth, iHeight);
    if (QLayout *windowLayout = layout())
        windowLayout->activate();
    {
        const QSize need = layoutAtZoom(fZoom, ElementPalette::extentAt(fZoom)).contentSize();
        int iRoom = screenHeights.isEmpty() ? iHeight : INT_MAX;
        for (int available : screenHeights)
            iRoom = qMin(iRoom, available - 35);
        const int iGrowX = qMax(0, need.width() - pWorkArea->width());
        const int iGrowY = qMax(0, need.height() - pWorkArea->height());
        // Wide enough for the toolbars in one row, where the screen is.
        const int iScreenWidth = screen() ? screen()->availableGeometry().width() - 10 : iWidth;
        const int iStartWidth = qMax(iWidth + iGrowX, qMin(sizeHint().width(), iScreenWidth));
        resize(iStartWidth, qMax(iHeight, qMin(iHeight + iGrowY, iRoom)));
    }
    if (appSettings) {
        restoreGeometry(appSettings->value(SettingsKey::MainWindowGeometry).toByteArray());
        restoreState(appSettings->value(SettingsKey::MainWindowState).toByteArray());
        // The View menu's switches stay the word on which toolbars show.
        fileToolBar->setVisible(fileToolBarAction->isChecked());
        formatToolBar->setVisible(formatToolBarAction->isChecked());
    }
    // The children are placed now, not at the first show, so the zoom is right from the start.
    if (QLayout *windowLayout = layout())
        windowLayout->activate();
    AdjustGeometry();
}

MainWindow::~MainWindow()
{
    // An upload in flight stops after its current sentence; the thread is joined
    // before anything it reports to goes away.
    pSenderHost.reset();
    // The canvases and thumbnails read the document: they go before it does.
    qDeleteAll(thumbs);
    thumbs.clear();
    qDeleteAll(pages);
    pages.clear();
    delete pElementProp;
    pElementProp = nullptr;
    if (theMainWindow == this)
        theMainWindow = nullptr;
}

void MainWindow::CreateActions()
{
    auto make = [this](const QString &icon, void (MainWindow::*slot)()) {
        auto *action = new QAction(this);
        if (!icon.isEmpty())
            action->setIcon(resourceIcon(QStringLiteral(":/images/") + icon));
        connect(action, &QAction::triggered, this, slot);
        return action;
    };

    newAction = make(QStringLiteral("Page-White.png"), &MainWindow::NewLayout);
    newAction->setShortcuts(QKeySequence::New);
    openAction = make(QStringLiteral("Folder-Page-White.png"), &MainWindow::OpenLayout);
    openAction->setShortcuts(QKeySequence::Open);
    saveAction = make(QStringLiteral("Disk.png"), &MainWindow::SaveLayouts);
    saveAction->setShortcuts(QKeySequence::Save);
    saveAsAction = make(QStringLiteral("Save-As.png"), &MainWindow::SaveAs);
    saveAsAction->setShortcuts(QKeySequence::SaveAs);
    for (int i = 0; i < MaxRecentFiles; ++i) {
        auto *action = new QAction(this);
        action->setVisible(false);
        connect(action, &QAction::triggered, this, &MainWindow::openRecentFile);
        recentFileActions.append(action);
    }
    sendAction = make(QStringLiteral("Update.png"), &MainWindow::SendToDevice);
    sendAction->setShortcuts(QKeySequence::Refresh);

    undoAction = make(QStringLiteral("Arrow-Rotate-Anticlockwise.png"), &MainWindow::UnDo);
    undoAction->setShortcuts(QKeySequence::Undo);
    undoAction->setEnabled(doc.undoStack()->canUndo());
    connect(doc.undoStack(), &QUndoStack::canUndoChanged, undoAction, &QAction::setEnabled);
    redoAction = make(QString(), &MainWindow::ReDo);
    {
        // The undo arrow, turned the other way.
        const QPixmap undoArrow = resourceIcon(QStringLiteral(":/images/Arrow-Rotate-Anticlockwise.png")).pixmap(32);
        redoAction->setIcon(QIcon(undoArrow.transformed(QTransform().scale(-1, 1))));
    }
    redoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    redoAction->setEnabled(doc.undoStack()->canRedo());
    connect(doc.undoStack(), &QUndoStack::canRedoChanged, redoAction, &QAction::setEnabled);
    deleteAction = make(QStringLiteral("Cross.png"), &MainWindow::DeleteElement);
    deleteAction->setShortcuts(QKeySequence::Delete);
    propertiesAction = make(QStringLiteral("Properties Icon.png"), &MainWindow::PropertiesAction);
    propertiesAction->setEnabled(false);
    preferencesAction = make(QString(), &MainWindow::PreferencesAction);

    formatToolBarAction = new QAction(this);
    formatToolBarAction->setCheckable(true);
    formatToolBarAction->setChecked(true);
    connect(formatToolBarAction, &QAction::toggled, this, &MainWindow::FormatToolBarShow);
    fileToolBarAction = new QAction(this);
    fileToolBarAction->setCheckable(true);
    fileToolBarAction->setChecked(appSettings ? appSettings->value(SettingsKey::FileToolBarVisible, true).toBool()
                                              : true);
    connect(fileToolBarAction, &QAction::toggled, this, &MainWindow::FileToolBarShow);

    alignTopAction = make(QStringLiteral("Shape-Align-Top-32.png"), &MainWindow::AlignTop);
    alignBottomAction = make(QStringLiteral("Shape-Align-Bottom-32.png"), &MainWindow::AlignBottom);
    alignLeftAction = make(QStringLiteral("Shape-Align-Left-32.png"), &MainWindow::AlignLeft);
    alignRightAction = make(QStringLiteral("Shape-Align-Right-32.png"), &MainWindow::AlignRight);
    joinHorizontalAction = make(QStringLiteral("Shape-Align-Join-32.png"), &MainWindow::AlignJoinHorizontal);
    joinVerticalAction = make(QStringLiteral("Shape-Align-JoinV-32.png"), &MainWindow::AlignJoinVertical);
    alignCenterAction = make(QStringLiteral("Shape-Align-Center-32.png"), &MainWindow::AlignCenter);
    alignMiddleAction = make(QStringLiteral("Shape-Align-Middle-32.png"), &MainWindow::AlignMiddle);
    alignHeightAction = make(QStringLiteral("Shape-Align-Height-32.png"), &MainWindow::AlignHeight);
    alignWidthAction = make(QStringLiteral("Shape-Align-Width-32.png"), &MainWindow::AlignWidth);
    textAlignLeftAction = make(QStringLiteral("Text-Align-Left.png"), &MainWindow::TextAlignLeft);
    textAlignCenterAction = make(QStringLiteral("Text-Align-Center.png"), &MainWindow::TextAlignCenter);
    textAlignRightAction = make(QStringLiteral("Text-Align-Right.png"), &MainWindow::TextAlignRight);
    for (QAction *action : {alignTopAction, alignBottomAction, alignLeftAction, alignRightAction,
                            joinHorizontalAction, joinVerticalAction, alignCenterAction, alignMiddleAction,
                            alignHeightAction, alignWidthAction, textAlignLeftAction, textAlignCenterAction,
                            textAlignRightAction})
        action->setEnabled(false);

    airspacesAction = make(QStringLiteral("airspace.png"), &MainWindow::OpenAirSpace);
    firmwareAction = make(QStringLiteral("firmwareinstall.png"), &MainWindow::OpenFirmware);
    manualAction = make(QString(), &MainWindow::ShowManual);
    manualAction->setShortcuts(QKeySequence::HelpContents);
    shortcutsAction = make(QString(), &MainWindow::ShowShortcuts);
    aboutAction = make(QString(), &MainWindow::AboutAction);
}

void MainWindow::CreateMenus()
{
    fileMenu = menuBar()->addMenu(QString());
    fileMenu->addAction(newAction);
    fileMenu->addAction(openAction);
    fileMenu->addAction(saveAction);
    fileMenu->addAction(saveAsAction);
    recentFileSeparator = fileMenu->addSeparator();
    for (QAction *action : qAsConst(recentFileActions))
        fileMenu->addAction(action);
    fileMenu->addSeparator();
    fileMenu->addAction(sendAction);

    editMenu = menuBar()->addMenu(QString());
    editMenu->addAction(undoAction);
    editMenu->addAction(redoAction);
    editMenu->addSeparator();
    editMenu->addAction(deleteAction);
    editMenu->addAction(propertiesAction);
    editMenu->addAction(preferencesAction);

    viewMenu = menuBar()->addMenu(QString());
    viewMenu->addAction(formatToolBarAction);
    viewMenu->addAction(fileToolBarAction);

    formatMenu = menuBar()->addMenu(QString());
    formatMenu->addActions({alignTopAction, alignBottomAction, alignLeftAction, alignRightAction,
                            joinHorizontalAction, joinVerticalAction, alignCenterAction, alignMiddleAction,
                            alignHeightAction, alignWidthAction});
    formatMenu->addSeparator();
    formatMenu->addActions({textAlignLeftAction, textAlignCenterAction, textAlignRightAction});

    toolsMenu = menuBar()->addMenu(QString());
    toolsMenu->addAction(airspacesAction);
    toolsMenu->addAction(firmwareAction);

    helpMenu = menuBar()->addMenu(QString());
    helpMenu->addAction(manualAction);
    helpMenu->addAction(shortcutsAction);
    helpMenu->addSeparator();
    helpMenu->addAction(aboutAction);
}

void MainWindow::CreateToolBars()
{
    fileToolBar = addToolBar(QString());
    fileToolBar->setObjectName(QStringLiteral("FileToolBar"));
    fileToolBar->addActions({newAction, openAction, saveAction});
    fileToolBar->setAllowedAreas(Qt::TopToolBarArea | Qt::LeftToolBarArea);
    fileToolBar->setVisible(fileToolBarAction->isChecked());

    formatToolBar = addToolBar(QString());
    formatToolBar->setObjectName(QStringLiteral("FormatToolBar"));
    formatToolBar->addActions({alignTopAction, alignBottomAction, alignLeftAction, alignRightAction,
                               joinHorizontalAction, joinVerticalAction, alignCenterAction, alignMiddleAction,
                               alignHeightAction, alignWidthAction});
    formatToolBar->setAllowedAreas(Qt::AllToolBarAreas);

    editToolBar = addToolBar(QString());
    editToolBar->setObjectName(QStringLiteral("EditToolBar"));
    editToolBar->addActions({textAlignLeftAction, textAlignCenterAction, textAlignRightAction});
    editToolBar->setAllowedAreas(Qt::TopToolBarArea | Qt::LeftToolBarArea);
}

void MainWindow::RetranslateUi()
{
    if (bTitleNamesProgram)
        setWindowTitle(tr("Zephrotec Designer") + QStringLiteral("[*]"));

    fileMenu->setTitle(tr("&File"));
    editMenu->setTitle(tr("&Edit"));
    viewMenu->setTitle(tr("&View"));
    formatMenu->setTitle(tr("F&ormat"));
    toolsMenu->setTitle(tr("&Tools"));
    helpMenu->setTitle(tr("&Help"));

    fileToolBar->setWindowTitle(tr("File"));
    formatToolBar->setWindowTitle(tr("Formating"));
    editToolBar->setWindowTitle(tr("Editing"));

    auto say = [](QAction *action, const QString &text, const QString &statusTip) {
        action->setText(text);
        action->setStatusTip(statusTip);
    };
    say(newAction, tr("&New"), tr("Start a new layout"));
    say(openAction, tr("&Open..."), tr("Open an existing layout"));
    say(saveAction, tr("&Save..."), tr("Save the layout"));
    say(saveAsAction, tr("Save &as..."), tr("Save the layout under a new name"));
    for (QAction *action : qAsConst(recentFileActions))
        action->setStatusTip(tr("Open this recently used layout"));
    UpdateRecentFileActions();
    say(sendAction, tr("S&end to device"), tr("Send the layout to the instrument connected by USB"));

    say(undoAction, tr("&Undo"), tr("Take back the last change"));
    say(redoAction, tr("&Redo"), tr("Make the last undone change again"));
    say(deleteAction, tr("&Delete"), tr("Remove the selected elements from the current page"));
    say(propertiesAction, tr("&Properties"), tr("Edit the field, font and place of the selected element"));
    say(preferencesAction, tr("Preferences..."), tr("Choose the language and the target instrument"));

    say(formatToolBarAction, tr("Format toolbar"), tr("Show or hide the formatting toolbar"));
    say(fileToolBarAction, tr("File toolbar"), tr("Show or hide the file toolbar"));

    say(alignTopAction, tr("Align top"), tr("Line up the top edges of the selected elements"));
    say(alignBottomAction, tr("Align bottom"), tr("Line up the bottom edges of the selected elements"));
    say(alignLeftAction, tr("Align left"), tr("Line up the left edges of the selected elements"));
    say(alignRightAction, tr("Align right"), tr("Line up the right edges of the selected elements"));
    say(joinHorizontalAction, tr("Horizontal join"), tr("Put two selected elements side by side, sharing an edge"));
    say(joinVerticalAction, tr("Vertical join"),
        tr("Put the lower of two selected elements right under the upper one"));
    say(alignCenterAction, tr("Align center"), tr("Center the selected elements horizontally"));
    say(alignMiddleAction, tr("Align middle"), tr("Center the selected elements vertically"));
    say(alignHeightAction, tr("Align height"), tr("Give the selected elements the same height"));
    say(alignWidthAction, tr("Align width"), tr("Give the selected elements the same width"));
    say(textAlignLeftAction, tr("Text align left"), tr("Align the text of the selected elements to the left"));
    say(textAlignCenterAction, tr("Text align center"), tr("Center the text of the selected elements"));
    say(textAlignRightAction, tr("Text align right"), tr("Align the text of the selected elements to the right"));

    say(airspacesAction, tr("Airspaces"), tr("Open an OpenAir airspace file and send its airspaces to the instrument"));
    say(firmwareAction, tr("Firmware"), tr("Send a new firmware to the instrument"));
    say(manualAction, tr("&Manual"), tr("Read how to make a layout and send it to the instrument"));
    say(shortcutsAction, tr("&Keyboard Shortcuts"), tr("List the keys of the commands"));
    say(aboutAction, tr("About"), tr("Show the program's version"));

    UpdatePageLabel();
    // Open help windows are written again, the shortcut list from the commands as they now read.
    if (pManual)
        pManual->Refresh({});
    if (pShortcuts)
        pShortcuts->Refresh(MenuActions());
}

void MainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QMainWindow::changeEvent(event);
}

void MainWindow::AdjustGeometry()
{
    const QPoint origin = pWorkArea->pos();
    const QSize area = pWorkArea->size();
    if (origin == workAreaPos && area == workAreaSize)
        return;
    workAreaPos = origin;
    workAreaSize = area;
    const float z = zoomForArea(area, fMaxZoom, &ElementPalette::extentAt);
    placement = layoutAtZoom(z, ElementPalette::extentAt(z));
    for (int i = 0; i < PageCount; ++i) {
        pages.at(i)->setGeometry(placement.canvas.translated(origin));
        thumbs.at(i)->setGeometry(placement.thumbRect(i).translated(origin));
    }
    if (z != fZoom)
        ApplyZoom(z);
    // A template being dragged stays in the hand; the palette moves once it is let go.
    if (!pPalette->dragged())
        pPalette = std::make_unique<ElementPalette>(fZoom, origin + placement.paletteTopLeft);
    update();
}

void MainWindow::ApplyZoom(float z)
{
    fZoom = z;
    // Only the canvas scale changes: positions and sizes on the instrument stay,
    // and so does the modified flag.
    doc.SetZoom(z);
    doc.RefreshPages(AllPagesMask);
}

// ---- painting, mouse and keys -------------------------------------------------

void MainWindow::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(this);
        pPalette->Paint(&painter);
    }
    QMainWindow::paintEvent(event);
}

void MainWindow::mousePressEvent(QMouseEvent *event)
{
    if (pPalette->MousePress(event))
        update();
    QMainWindow::mousePressEvent(event);
}

void MainWindow::mouseMoveEvent(QMouseEvent *event)
{
    if (pPalette->MouseMove(event))
        update();
    QMainWindow::mouseMoveEvent(event);
}

void MainWindow::mouseReleaseEvent(QMouseEvent *event)
{
    ElementPalette::Drop drop;
    if (pPalette->MouseRelease(event, &drop)) {
        DropTemplate(drop);
        update();
    }
    QMainWindow::mouseReleaseEvent(event);
}

void MainWindow::DropTemplate(const ElementPalette::Drop &drop)
{
    if (iCurrentPage < 0)
        return;
    ScreenLayout *canvas = pages.at(iCurrentPage);
    const int index = doc.NewElement(drop.iKind);
    Kxelement *element = doc.elementList.at(index);
    const QPoint offset = drop.dropPoint - canvas->pos();
    element->SetPosiSilently(QPoint(roundHalfUp(float(offset.x()) / fZoom), roundHalfUp(float(offset.y()) / fZoom)));
    // A drop whose dialog is cancelled leaves no trace, not even the modified flag.
    doc.PushUndo(Kxundo::Creation, index, element);
    element->SetScreens(1u << iCurrentPage);
    element->SetNew(true);
    canvas->SelectDropped(element);
    doc.RefreshPages(element->GetScreens());
    EditElement(element);
}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    if (iCurrentPage >= 0) {
        ScreenLayout *canvas = pages.at(iCurrentPage);
        unsigned mask = 0;
        // Repeated nudges of the same elements are one undo step.
        doc.BeginNudge();
        switch (event->key()) {
        case Qt::Key_Left: mask = canvas->NudgeLeft(); break;
        case Qt::Key_Up: mask = canvas->NudgeUp(); break;
        case Qt::Key_Right: mask = canvas->NudgeRight(); break;
        case Qt::Key_Down: mask = canvas->NudgeDown(); break;
        default: break;
        }
        doc.EndNudge();
        doc.RefreshPages(mask);
    }
    QMainWindow::keyPressEvent(event);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!MaybeSave()) {
        event->ignore();
        return;
    }
    if (appSettings) {
        appSettings->setValue(SettingsKey::FileToolBarVisible, !fileToolBar->isHidden());
        appSettings->setValue(SettingsKey::MainWindowGeometry, saveGeometry());
        appSettings->setValue(SettingsKey::MainWindowState, saveState());
    }
    event->accept();
}

// ---- pages, selection and editing ---------------------------------------------

void MainWindow::RefreshPage(int iPage)
{
    doc.RefreshPage(iPage);
}

void MainWindow::VerifyTriggers(int iPage, int iTrigger)
{
    doc.VerifyTriggers(iPage, iTrigger);
}

void MainWindow::ElementGeometryChanging(int iIndex)
{
    doc.ElementGeometryChanging(iIndex);
}

void MainWindow::ElementFieldChanging(int iIndex)
{
    doc.ElementFieldChanging(iIndex);
}

void MainWindow::SelectPage(ScreenLayout *page)
{
    if (!page)
        return;
    for (int i = 0; i < PageCount; ++i) {
        if (pages.at(i) == page) {
            page->show();
            iCurrentPage = i;
        } else {
            pages.at(i)->hide();
        }
    }
    UpdatePageLabel();
    const int iBefore = selectedElements.size();
    doc.RefreshPages(doc.KeepSelectionShownOn(iCurrentPage));
    if (selectedElements.size() != iBefore)
        MultiSelect(selectedElements.size());
}

void MainWindow::MultiSelect(int iNumberOfSelections)
{
    pElementProp->hide();
    const QList<QAction *> formatting{alignTopAction, alignBottomAction, alignLeftAction, alignRightAction,
                                      alignCenterAction, alignMiddleAction, alignHeightAction, alignWidthAction,
                                      joinHorizontalAction, joinVerticalAction};
    const QList<QAction *> textAlign{textAlignLeftAction, textAlignCenterAction, textAlignRightAction};
    auto enable = [](const QList<QAction *> &actions, bool bOn) {
        for (QAction *action : actions)
            action->setEnabled(bOn);
    };
    if (iNumberOfSelections <= 0) {
        enable(formatting, false);
        enable(textAlign, false);
        propertiesAction->setEnabled(false);
    } else if (iNumberOfSelections == 1) {
        // Heights, widths and joins keep their state: reducing a pair to one keeps them.
        enable({alignTopAction, alignBottomAction, alignLeftAction, alignRightAction, alignCenterAction,
                alignMiddleAction},
               true);
        enable(textAlign, true);
        propertiesAction->setEnabled(true);
    } else if (iNumberOfSelections == 2) {
        enable(formatting, true);
        enable(textAlign, true);
        propertiesAction->setEnabled(false);
    } else {
        enable(formatting, true);
        enable({joinHorizontalAction, joinVerticalAction}, false);
        enable(textAlign, true);
        propertiesAction->setEnabled(false);
    }
}

void MainWindow::RunOnCurrentPage(const std::function<unsigned(ScreenLayout *)> &command)
{
    if (iCurrentPage < 0 || iCurrentPage >= pages.size())
        return;
    doc.RefreshPages(command(pages.at(iCurrentPage)));
}

void MainWindow::AlignTop() { RunOnCurrentPage([](ScreenLayout *c) { return c->AlignTopEdges(); }); }
void MainWindow::AlignBottom() { RunOnCurrentPage([](ScreenLayout *c) { return c->AlignBottomEdges(); }); }
void MainWindow::AlignLeft() { RunOnCurrentPage([](ScreenLayout *c) { return c->AlignLeftEdges(); }); }
void MainWindow::AlignRight() { RunOnCurrentPage([](ScreenLayout *c) { return c->AlignRightEdges(); }); }
void MainWindow::AlignCenter() { RunOnCurrentPage([](ScreenLayout *c) { return c->CenterHorizontally(); }); }
void MainWindow::AlignMiddle() { RunOnCurrentPage([](ScreenLayout *c) { return c->CenterVertically(); }); }
void MainWindow::AlignHeight() { RunOnCurrentPage([](ScreenLayout *c) { return c->MatchHeights(); }); }
void MainWindow::AlignWidth() { RunOnCurrentPage([](ScreenLayout *c) { return c->MatchWidths(); }); }
void MainWindow::AlignJoinHorizontal() { RunOnCurrentPage([](ScreenLayout *c) { return c->JoinHorizontally(); }); }
void MainWindow::AlignJoinVertical() { RunOnCurrentPage([](ScreenLayout *c) { return c->JoinVertically(); }); }

void MainWindow::TextAlignLeft()
{
    RunOnCurrentPage([](ScreenLayout *c) { return c->SetTextAlignment(ScreenLayout::TextLeft); });
}

void MainWindow::TextAlignCenter()
{
    RunOnCurrentPage([](ScreenLayout *c) { return c->SetTextAlignment(ScreenLayout::TextCenter); });
}

void MainWindow::TextAlignRight()
{
    RunOnCurrentPage([](ScreenLayout *c) { return c->SetTextAlignment(ScreenLayout::TextRight); });
}

void MainWindow::DeleteElement()
{
    qCDebug(lcMainWindow) << "delete the selection";
    RunOnCurrentPage([](ScreenLayout *c) { return c->RemoveFromPages(); });
}

void MainWindow::UnDo()
{
    const int iBefore = selectedElements.size();
    doc.UnDo();
    update();
    if (selectedElements.size() != iBefore)
        MultiSelect(selectedElements.size());
}

void MainWindow::ReDo()
{
    const int iBefore = selectedElements.size();
    doc.ReDo();
    update();
    if (selectedElements.size() != iBefore)
        MultiSelect(selectedElements.size());
}

void MainWindow::PropertiesAction()
{
    if (iCurrentPage >= 0)
        pages.at(iCurrentPage)->RequestProperties();
}

void MainWindow::EditElement(Kxelement *element)
{
    if (element)
        pElementProp->SetElement(element);
}

void MainWindow::ApplyProperties()
{
    Kxelement *element = pElementProp->Element();
    if (!element)
        return;
    unsigned oldMask = 0;
    if (element->IsNew()) {
        element->SetNew(false);   // its creation record already covers it
    } else {
        doc.PushUndo(Kxundo::Change, -1, element);
        oldMask = element->GetScreens();
    }
    element->SetFieldId(pElementProp->SelectedFieldId());
    element->SetPosi(pElementProp->EnteredPosition());
    const QSize size = pElementProp->EnteredSize();
    element->SetSize(size.width(), size.height());
    element->SetAttrib(pElementProp->WorkingAttrib());
    element->SetScreens(pElementProp->PageMask());
    element->SetRangeMin(pElementProp->EnteredMinimum());
    element->SetRangeMax(pElementProp->EnteredMaximum());
    if (element->EffectiveCaps() & CapMapContent)
        element->SetFontBits(pElementProp->MapSelection());
    // The same size rules and screen clamp as every other path, so that the
    // canvas, the saved file and the sentences agree.
    const unsigned caps = element->EffectiveCaps();
    if ((caps & CapFontSize) && (caps & CapNoLargeFont)
        && (element->GetAttrib() & Attrib::LowBits) == Attrib::FontLarge)
        element->SetFontBits(Attrib::FontNormal);
    element->FitToScreen();
    doc.RefreshPages(oldMask | element->GetScreens());
}

void MainWindow::CancelProperties()
{
    Kxelement *element = pElementProp->Element();
    if (element && element->IsNew()) {
        // The drop leaves no trace: no element, no Redo, the modified state as it was.
        const int iBefore = selectedElements.size();
        doc.DiscardLastCreation();
        update();
        if (selectedElements.size() != iBefore)
            MultiSelect(selectedElements.size());
    }
}

void MainWindow::FormatToolBarShow(bool show)
{
    formatToolBar->setVisible(show);
}

void MainWindow::FileToolBarShow(bool show)
{
    fileToolBar->setVisible(show);
}

// ---- files --------------------------------------------------------------------

QString MainWindow::ChooseFileName(const FileRequest &request)
{
    if (fileNameChooser())
        return fileNameChooser()(this, request);
    if (request.bSave)
        return QFileDialog::getSaveFileName(this, request.caption, request.directory, request.filter);
    return QFileDialog::getOpenFileName(this, request.caption, request.directory, request.filter);
}

void MainWindow::ShowWarning(const QString &text)
{
    UserMessage message;
    message.icon = QMessageBox::Warning;
    message.title = tr("Zephrotec Designer");
    message.text = text;
    showUserMessage(this, message);
}

bool MainWindow::MaybeSave()
{
    if (!doc.IsModified())
        return true;
    UserMessage message;
    message.icon = QMessageBox::Warning;
    message.title = tr("Zephrotec Designer");
    message.text = tr("The layout has been modified.");
    message.informativeText = tr("Do you want to save your changes?");
    message.buttons = QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel;
    message.defaultButton = QMessageBox::Save;
    switch (showUserMessage(this, message)) {
    case QMessageBox::Save:
        if (!doc.strDocPath.isEmpty())
            WriteTo(doc.strDocPath);
        else
            SaveAsChosenName();
        return !doc.IsModified();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

bool MainWindow::WriteTo(const QString &path)
{
    QString error;
    if (WriteLayout(doc, path, &error))
        return true;
    ShowWarning(error);
    return false;
}

void MainWindow::SaveLayouts()
{
    if (doc.strDocPath.isEmpty())
        SaveAsChosenName();
    else
        WriteTo(doc.strDocPath);
}

void MainWindow::SaveAs()
{
    SaveAsChosenName();
}

bool MainWindow::SaveAsChosenName()
{
    FileRequest request;
    request.bSave = true;
    request.caption = tr("Save Layout");
    request.directory = doc.strDocPath.isEmpty() ? defaultLayoutName() : doc.strDocPath;
    request.filter = tr("Layout Files (*.ztl)");
    const QString chosen = ChooseFileName(request);
    if (chosen.isEmpty())
        return false;
    const QString path = layoutSaveName(chosen);
    // The file dialog asked about the name typed; a suffix added here names
    // another file, which must not be replaced without asking.
    if (path != chosen && QFileInfo::exists(path)) {
        UserMessage message;
        message.icon = QMessageBox::Warning;
        message.title = tr("Save Layout");
        message.text = tr("%1 already exists.").arg(QDir::toNativeSeparators(path));
        message.informativeText = tr("Do you want to replace it?");
        message.buttons = QMessageBox::Yes | QMessageBox::No;
        message.defaultButton = QMessageBox::No;
        if (showUserMessage(this, message) != QMessageBox::Yes)
            return false;
    }
    // A failed write leaves title and path as they were: the next Save must not
    // aim at a file that was never written.
    if (!WriteTo(path))
        return false;
    doc.strDocPath = path;
    TitleFromDocument();
    return true;
}

void MainWindow::OpenLayout()
{
    if (!MaybeSave())
        return;
    FileRequest request;
    request.caption = tr("Load Layout");
    request.directory = QDir::homePath();
    request.filter = tr("Layouts(*.ztl *.xml);;Layout Files(*.ztl);;xml Files (*.xml)");
    const QString path = ChooseFileName(request);
    if (!path.isEmpty())
        Load(path);
}

bool MainWindow::Load(const QString &path)
{
    QString error;
    bool bChanged = false;
    const bool bRead = LoadLayout(doc, path, &error, &bChanged);
    if (bChanged) {
        TitleFromDocument();
        MultiSelect(0);
        SetCurrentFile(path);
    }
    if (!bRead)
        ShowWarning(error);
    return bRead;
}

void MainWindow::NewLayout()
{
    if (!MaybeSave())
        return;
    doc.NewDocument();
    TitleFromDocument();
    // The old file's name must not stand in for the empty title of a new layout.
    setWindowFilePath(QString());
    MultiSelect(0);
}

void MainWindow::SetCurrentFile(const QString &path)
{
    doc.strCurFile = path;
    setWindowFilePath(path);
    if (!appSettings)
        return;
    QStringList files = appSettings->value(SettingsKey::RecentFiles).toStringList();
    files.removeAll(path);
    files.prepend(path);
    while (files.size() > MaxRecentFiles)
        files.removeLast();
    appSettings->setValue(SettingsKey::RecentFiles, files);
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<MainWindow *>(widget))
            window->UpdateRecentFileActions();
}

void MainWindow::UpdateRecentFileActions()
{
    const QStringList files =
        appSettings ? appSettings->value(SettingsKey::RecentFiles).toStringList() : QStringList();
    const int count = qMin(files.size(), MaxRecentFiles);
    for (int i = 0; i < count; ++i) {
        // A "&" of the name is shown, not taken as a mnemonic.
        const QString name = QFileInfo(files.at(i)).fileName().replace(QLatin1Char('&'), QLatin1String("&&"));
        recentFileActions.at(i)->setText(tr("&%1 %2").arg(i + 1).arg(name));
        recentFileActions.at(i)->setData(files.at(i));
        recentFileActions.at(i)->setVisible(true);
    }
    for (int i = count; i < MaxRecentFiles; ++i)
        recentFileActions.at(i)->setVisible(false);
    recentFileSeparator->setVisible(count > 0);
}

void MainWindow::openRecentFile()
{
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    if (!MaybeSave())
        return;
    Load(action->data().toString());
}

// ---- other dialogs --------------------------------------------------------------

void MainWindow::PreferencesAction()
{
    PreferencesDialog dialog;
    if (dialog.exec() != QDialog::Accepted)
        return;
    const int iLanguageBefore = languageId;
    dialog.Save();
    // The open windows follow through the LanguageChange events the switch sends.
    if (languageId != iLanguageBefore)
        switchTranslations(languageId, QCoreApplication::applicationDirPath());
    loadFieldCatalog();
    pElementProp->RebuildControls();
}

void MainWindow::AboutAction()
{
    UserMessage message;
    message.icon = QMessageBox::Information;
    message.title = tr("About");
    message.text = tr("Zephrotec Designer %1").arg(QStringLiteral(KX_VERSION));
    message.informativeText = tr("Page layouts, airspaces and firmware for Zephrotec soaring instruments.");
    showUserMessage(this, message);
}

void MainWindow::TitleFromDocument()
{
    bTitleNamesProgram = false;
    // "[*]" shows an asterisk while the layout has unsaved changes.
    setWindowTitle(doc.strDocPath.isEmpty() ? QString() : doc.strDocPath + QStringLiteral("[*]"));
}

void MainWindow::UpdatePageLabel()
{
    if (!pPageLabel)
        return;
    const QString name = doc.page(iCurrentPage).strPageName;
    // The name a page is offered when first edited says nothing more than the number.
    if (name.isEmpty() || name == QStringLiteral("Page %1").arg(iCurrentPage))
        pPageLabel->setText(tr("Page %1").arg(iCurrentPage));
    else
        pPageLabel->setText(tr("Page %1: %2").arg(iCurrentPage).arg(name));
}

// The help windows stay open beside the editor; asking again brings them forward.
void MainWindow::ShowManual()
{
    if (!pManual)
        pManual = new HelpDialog(HelpDialog::Content::Manual, {}, this);
    else
        pManual->Refresh({});
    pManual->show();
    pManual->raise();
    pManual->activateWindow();
}

QList<QAction *> MainWindow::MenuActions() const
{
    QList<QAction *> actions;
    for (QAction *menu : menuBar()->actions())
        if (menu->menu())
            actions += menu->menu()->actions();
    return actions;
}

void MainWindow::ShowShortcuts()
{
    const QList<QAction *> actions = MenuActions();
    if (!pShortcuts)
        pShortcuts = new HelpDialog(HelpDialog::Content::Shortcuts, actions, this);
    else
        pShortcuts->Refresh(actions);
    pShortcuts->show();
    pShortcuts->raise();
    pShortcuts->activateWindow();
}

void MainWindow::OpenAirSpace()
{
    ASpaceList dialog(this);
    dialog.exec();
}

void MainWindow::OpenFirmware()
{
    firmwareSender dialog(this);
    dialog.exec();
}

// ---- layout upload ------------------------------------------------------------

void MainWindow::SendToDevice()
{
    const QStringList bodies = layoutSentences(doc);
    if (bodies.isEmpty()) {
        ShowWarning(tr("Layout has no elements!"));
        return;
    }
    for (const QString &body : bodies)
        pSenderHost->sender()->AddCommand(body);
    sendAction->setEnabled(false);
    emit startSend();
}

void MainWindow::onSendStarted(int iProgressMax)
{
    pProgress->setMaximum(iProgressMax);
    pProgress->setValue(0);
    pProgress->show();
}

void MainWindow::onSendProgress(int iCur)
{
    pProgress->setValue(iCur);
}

void MainWindow::onSendMessage(QString strMessage)
{
    pProgress->setMessage(strMessage);
}

void MainWindow::onSendEnded()
{
    sendAction->setEnabled(true);
    pProgress->hide();
}

void MainWindow::downloadFinished(QNetworkReply *data)
{
    if (handleCatalogReply(data))
        pElementProp->RebuildControls();
}
