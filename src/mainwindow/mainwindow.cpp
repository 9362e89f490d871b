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
#include "document/layoutrecovery.h"
#include "editing/documentfile.h"
#include "editing/elementclipboard.h"
#include "document/layoutsentences.h"
#include "uploaddialogs/firmwaresender.h"
#include "firmware/firmwaretodevice.h"
#include "link/uploadcontroller.h"
#include "uploaddialogs/progress.h"
#include "mainwindow/helpdialog.h"
#include "mainwindow/layoutcheckpanel.h"
#include "document/layoutcheck.h"
#include "mainwindow/pagemaskdialog.h"
#include "mainwindow/screenthumb.h"
#include "mainwindow/workarea.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QUrl>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QLabel>
#include <QLayout>
#include <QLoggingCategory>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QHelpEvent>
#include <QToolTip>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>
#include <QTimer>
#include <QUndoStack>

#include <climits>
#include <cmath>

// Diagnostics of the window; off unless enabled with QT_LOGGING_RULES="kx.mainwindow.debug=true".
Q_LOGGING_CATEGORY(lcMainWindow, "kx.mainwindow", QtInfoMsg)

namespace {
// Runs some work once, from the event loop, after the widget's first paint.
class AfterFirstPaint : public QObject
{
public:
    AfterFirstPaint(QWidget *widget, std::function<void()> work)
        : QObject(widget)
        , work(std::move(work))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched == parent()) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, parent(), work);
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> work;
};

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

    // Zoom and start size from the screens; from then on the zoom follows
    // the window's size.
    const QList<int> screenHeights = availableScreenHeights();
    const WindowFit fit = fitWindowToScreens(screenHeights);
    fZoom = fit.fZoom;
    fMaxZoom = qMax(LargestPageZoom, fit.fZoom);
    iWidth = fit.iWidth;
    iHeight = fit.iHeight;
    doc.SetZoom(fZoom);
    qCDebug(lcMainWindow) << QStringLiteral("Pixel ratio %1").arg(devicePixelRatioF());

    // The layout sender on its own thread and its progress dialog are
    // made when a send first needs them (uploadController(), progressDialog()):
    // a second thread alive during start-up slows every mapping the start makes.

    // The catalog download runs in the background; nothing waits for it. The
    // network stack starts once the window has been painted, so that the pilot
    // sees the window first.
    new AfterFirstPaint(this, [this] {
        // The window's icon too: until then the desktop shows the icon it has
        // for the program (its desktop entry's, or its own default), and the
        // picture's conversion for the screen need not hold up the first paint.
        setWindowIcon(resourceIcon(QStringLiteral(":/images/main_design_iconSQ.png")));
        // The field catalog, if start-up left it for now.
        fieldCatalog.RunDeferredLoad();
        catalogFetcher = loadCatalogFetcher();
        startCatalogUpdate(catalogFetcher.get(), [this](bool bReloaded) {
            if (bReloaded && pElementProp)
                pElementProp->RebuildControls();
        });
    });

    // The work area.
    pWorkArea = new WorkArea(this);
    setCentralWidget(pWorkArea);
    pWorkArea->setMinimumSize(
        layoutAtZoom(MinimumPageZoom, ElementPalette::extentAt(MinimumPageZoom)).contentSize());
    setMouseTracking(true);
    setAcceptDrops(true);

    // Element repaint requests reach the canvases through the document; a
    // repaint of the current page may come with a new page name.
    connect(&doc, &LayoutDocument::UpdateLayout, this, &MainWindow::UpdateLayout);
    connect(&doc, &LayoutDocument::UpdateLayout, this, [this](int iPage) {
        if (iPage == iCurrentPage)
            UpdatePageLabel();
    });

    // The sixteen thumbnails. A page's canvas is made when the page is first
    // shown (pageCanvas()): fifteen hidden canvases would only slow the start.
    canvasGeometry = QRect(0, 0, int(fZoom * 240 + 2), int(fZoom * 320 + 2));
    pages.fill(nullptr, PageCount);
    for (int i = 0; i < PageCount; ++i) {
        auto *thumb = new ScreenThumb(&doc, i, this);
        thumb->show();
        connect(thumb, &ScreenThumb::SelectPage, this, &MainWindow::ShowPage);
        connect(thumb, &ScreenThumb::NewTrigger, this, &MainWindow::VerifyTriggers);
        connect(thumb, &ScreenThumb::PageMenuRequested, this, &MainWindow::ShowPageMenu);
        thumbs.append(thumb);
    }

    // Every page drawn once, the palette, and page 0 on screen.
    doc.RefreshPages(AllPagesMask);
    pPalette = std::make_unique<ElementPalette>(fZoom, QPoint());
    iCurrentPage = 0;
    pageCanvas(0)->show();
    thumbs.at(0)->SetCurrent(true);

    // The one properties dialog is built when an element is first edited (propertiesDialog()).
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
    connect(&doc, &LayoutDocument::modifiedChanged, this, [this](bool bModified) {
        if (!bModified) {
            DropKeptCopy();
            return;
        }
        if (!keepTimer) {
            keepTimer = new QTimer(this);
            connect(keepTimer, &QTimer::timeout, this, &MainWindow::KeepCopy);
        }
        keepTimer->start(iKeepInterval);
    });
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

KxelementProp *MainWindow::propertiesDialog()
{
    if (!pElementProp) {
        pElementProp = new KxelementProp(this);
        pElementProp->hide();
        connect(pElementProp, &KxelementProp::ApplyProperties, this, &MainWindow::ApplyProperties);
        connect(pElementProp, &KxelementProp::CancelProperties, this, &MainWindow::CancelProperties);
        connect(&doc, &LayoutDocument::elementRemoved, pElementProp, &KxelementProp::ForgetElement);
    }
    return pElementProp;
}

Progress *MainWindow::progressDialog()
{
    if (!pProgress) {
        pProgress = new Progress(this);
        pProgress->follow(uploadController());
    }
    return pProgress;
}

UploadController *MainWindow::uploadController()
{
    if (!pUpload) {
        pUpload = std::make_unique<UploadController>();
        connect(pUpload.get(), &UploadController::finished, this, [this] { sendAction->setEnabled(true); });
    }
    return pUpload.get();
}

MainWindow::~MainWindow()
{
    // An upload in flight stops after its current sentence; the thread is joined
    // before anything it reports to goes away.
    pUpload.reset();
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

void MainWindow::setKeepInterval(int iMilliseconds)
{
    iKeepInterval = iMilliseconds;
    if (keepTimer && keepTimer->isActive())
        keepTimer->start(iKeepInterval);
}

void MainWindow::KeepCopy()
{
    if (!doc.IsModified())
        return;
    const QByteArray bytes = LayoutBytes(doc);
    if (bytes.isEmpty() || bytes == keptBytes)
        return;
    if (!recovery)
        recovery = std::make_unique<LayoutRecovery>();
    QString reason;
    if (recovery->keep(bytes, doc.strDocPath, &reason)) {
        keptBytes = bytes;
        bKeepFailed = false;
        return;
    }
    qCWarning(lcMainWindow).noquote() << "no copy kept for recovery:" << reason;
    keepFailure = reason;
    // Said once until a copy is kept again: saving may still work. The advice
    // comes first, as a narrow status bar cuts the end.
    if (!bKeepFailed)
        statusBar()->showMessage(tr("Save your changes: no copy of them can be kept for recovery (%1).")
                                     .arg(reason), 60000);
    bKeepFailed = true;
}

void MainWindow::EndFromOutside(int exitCode)
{
    KeepCopy();
    // Ending without a copy would lose the changes for good: the pilot is
    // told, in the window, and the editor stays until it is asked again.
    if (!bEndPutOff && doc.IsModified() && keptBytes != LayoutBytes(doc)) {
        bEndPutOff = true;
        UserMessage message;
        message.icon = QMessageBox::Warning;
        message.title = tr("Zephrotec Designer");
        message.text = tr("The editor was asked to stop, but no copy of your unsaved changes can be kept (%1).")
                           .arg(keepFailure);
        message.informativeText = tr("Save them now. Asked to stop again, the editor ends without them.");
        message.modal = false;
        showUserMessage(this, message);
        return;
    }
    QCoreApplication::exit(exitCode);
}

void MainWindow::DropKeptCopy()
{
    if (keepTimer)
        keepTimer->stop();
    keptBytes.clear();
    if (recovery)
        recovery->discard();
}

void MainWindow::OfferLeftLayouts()
{
    const QList<LeftLayout> left = LayoutRecovery::leftBehind();
    for (const LeftLayout &layout : left) {
        UserMessage message;
        message.icon = QMessageBox::Question;
        message.title = tr("Zephrotec Designer");
        message.text = layout.documentPath.isEmpty()
            ? tr("Zephrotec Designer stopped before your changes to a new layout were saved.")
            : tr("Zephrotec Designer stopped before your changes to %1 were saved.")
                  .arg(QFileInfo(layout.documentPath).fileName());
        message.informativeText = tr("A copy was kept on %1. Do you want to restore it now? If you cancel, you are asked "
                                     "again at the next start; a discarded copy is deleted.")
                                      .arg(localeForLanguage(languageId).toString(layout.keptAt, QLocale::ShortFormat));
        message.buttons = QMessageBox::Yes | QMessageBox::Discard | QMessageBox::Cancel;
        message.defaultButton = QMessageBox::Yes;
        switch (showUserMessage(this, message)) {
        case QMessageBox::Yes:
            // One layout to a window: any others wait for the next start.
            RestoreLeftLayout(layout);
            return;
        case QMessageBox::Discard:
            LayoutRecovery::forget(layout);
            break;
        default:
            return;
        }
    }
}

void MainWindow::RestoreLeftLayout(const LeftLayout &layout)
{
    if (!MaybeSave())
        return;
    QString error;
    bool bChanged = false;
    const bool bRead = LoadLayout(doc, layout.copyPath, &error, &bChanged);
    if (!bChanged) {
        ShowWarning(error);
        return;   // the copy stays for another try
    }
    // The pilot's file with its unsaved changes once more: Save writes to that
    // file, and nothing is written there until the pilot says so.
    // A damaged copy is kept as the part that was read, aimed at no file.
    if (bRead) {
        doc.strDocPath = layout.documentPath;
    } else if (!layout.documentPath.isEmpty()) {
        doc.strPartlyLoadedFrom = layout.documentPath;
    }
    doc.strCurFile = layout.documentPath;
    // What the pilot's file held when the copy was kept is not known: Save
    // writes there without asking, as the pilot chose to restore.
    doc.diskStamp = FileStamp();
    doc.SetModified(true);
    TitleFromDocument();
    setWindowFilePath(layout.documentPath);
    MultiSelect(0);
    if (!bRead)
        ShowWarning(error);
    // The left copy goes only once this window holds its own.
    KeepCopy();
    if (!keptBytes.isEmpty())
        LayoutRecovery::forget(layout);
}

// The thirteen format commands, in menu and toolbar order: the element
// shapes first, then the text. Everything the window does with them (make,
// name, place, enable) reads this one table.
const MainWindow::FormatCommand MainWindow::formatCommands[] = {
    {&MainWindow::alignTopAction, "Shape-Align-Top-32.png", &MainWindow::AlignTop,
     QT_TR_NOOP("Align &top"), QT_TR_NOOP("Line up the top edges of the selected elements"), FormatCommand::Any, false},
    {&MainWindow::alignBottomAction, "Shape-Align-Bottom-32.png", &MainWindow::AlignBottom,
     QT_TR_NOOP("Align &bottom"), QT_TR_NOOP("Line up the bottom edges of the selected elements"), FormatCommand::Any, false},
    {&MainWindow::alignLeftAction, "Shape-Align-Left-32.png", &MainWindow::AlignLeft,
     QT_TR_NOOP("Align &left"), QT_TR_NOOP("Line up the left edges of the selected elements"), FormatCommand::Any, false},
    {&MainWindow::alignRightAction, "Shape-Align-Right-32.png", &MainWindow::AlignRight,
     QT_TR_NOOP("Align &right"), QT_TR_NOOP("Line up the right edges of the selected elements"), FormatCommand::Any, false},
    {&MainWindow::joinHorizontalAction, "Shape-Align-Join-32.png", &MainWindow::AlignJoinHorizontal,
     QT_TR_NOOP("&Horizontal join"), QT_TR_NOOP("Put two selected elements side by side, sharing an edge"),
     FormatCommand::Pair, false},
    {&MainWindow::joinVerticalAction, "Shape-Align-JoinV-32.png", &MainWindow::AlignJoinVertical,
     QT_TR_NOOP("&Vertical join"), QT_TR_NOOP("Put the lower of two selected elements right under the upper one"),
     FormatCommand::Pair, false},
    {&MainWindow::alignCenterAction, "Shape-Align-Center-32.png", &MainWindow::AlignCenter,
     QT_TR_NOOP("Align &center"), QT_TR_NOOP("Center the selected elements horizontally"), FormatCommand::Any, false},
    {&MainWindow::alignMiddleAction, "Shape-Align-Middle-32.png", &MainWindow::AlignMiddle,
     QT_TR_NOOP("Align &middle"), QT_TR_NOOP("Center the selected elements vertically"), FormatCommand::Any, false},
    {&MainWindow::alignHeightAction, "Shape-Align-Height-32.png", &MainWindow::AlignHeight,
     QT_TR_NOOP("Align h&eight"), QT_TR_NOOP("Give the selected elements the same height"), FormatCommand::Several, false},
    {&MainWindow::alignWidthAction, "Shape-Align-Width-32.png", &MainWindow::AlignWidth,
     QT_TR_NOOP("Align &width"), QT_TR_NOOP("Give the selected elements the same width"), FormatCommand::Several, false},
    {&MainWindow::textAlignLeftAction, "Text-Align-Left.png", &MainWindow::TextAlignLeft,
     QT_TR_NOOP("Text &align left"), QT_TR_NOOP("Align the text of the selected elements to the left"), FormatCommand::Any, true},
    {&MainWindow::textAlignCenterAction, "Text-Align-Center.png", &MainWindow::TextAlignCenter,
     QT_TR_NOOP("Text align ce&nter"), QT_TR_NOOP("Center the text of the selected elements"), FormatCommand::Any, true},
    {&MainWindow::textAlignRightAction, "Text-Align-Right.png", &MainWindow::TextAlignRight,
     QT_TR_NOOP("Text align ri&ght"), QT_TR_NOOP("Align the text of the selected elements to the right"), FormatCommand::Any, true},
};

QList<QAction *> MainWindow::formatActions(bool bText) const
{
    QList<QAction *> actions;
    for (const FormatCommand &command : formatCommands)
        if (command.bText == bText)
            actions.append(this->*command.action);
    return actions;
}

void MainWindow::CreateActions()
{
    auto make = [this](const QString &icon, void (MainWindow::*slot)()) {
        auto *action = new QAction(this);
        if (!icon.isEmpty())
            action->setIcon(commandIcon(icon));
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
    // The desktop's own keys where it has them; Ctrl+Shift+S and Ctrl+Q where it
    // has none (a bare X server or the offscreen platform give none).
    auto standardOr = [](QKeySequence::StandardKey key, const QKeySequence &fallback) {
        const QList<QKeySequence> keys = QKeySequence::keyBindings(key);
        return keys.isEmpty() ? QList<QKeySequence>{fallback} : keys;
    };
    saveAsAction->setShortcuts(standardOr(QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)));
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
    // The undo arrow, turned the other way: mirrored in memory, where a
    // transformed pixmap would go through a painter.
    redoAction->setIcon(commandIcon(QStringLiteral("Arrow-Rotate-Anticlockwise.png"), true));
    redoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    redoAction->setEnabled(doc.undoStack()->canRedo());
    connect(doc.undoStack(), &QUndoStack::canRedoChanged, redoAction, &QAction::setEnabled);
    // The commands name what they would take back or make again ("Undo Move").
    connect(doc.undoStack(), &QUndoStack::undoTextChanged, this, &MainWindow::UpdateUndoTexts);
    connect(doc.undoStack(), &QUndoStack::redoTextChanged, this, &MainWindow::UpdateUndoTexts);
    cutAction = make(QString(), &MainWindow::CutElements);
    cutAction->setShortcuts(QKeySequence::Cut);
    copyAction = make(QString(), &MainWindow::CopyElements);
    copyAction->setShortcuts(QKeySequence::Copy);
    pasteAction = make(QString(), &MainWindow::PasteElements);
    pasteAction->setShortcuts(QKeySequence::Paste);
    duplicateAction = make(QString(), &MainWindow::DuplicateElements);
    duplicateAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    selectAllAction = make(QString(), &MainWindow::SelectAllElements);
    selectAllAction->setShortcuts(QKeySequence::SelectAll);
    showOnPagesAction = make(QString(), &MainWindow::ShowOnPages);
    for (QAction *action : {cutAction, copyAction, duplicateAction, showOnPagesAction})
        action->setEnabled(false);
    // Paste is offered only while the clipboard holds something it could paste.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &MainWindow::UpdatePasteAction);
    UpdatePasteAction();
    quitAction = new QAction(this);
    connect(quitAction, &QAction::triggered, this, &QWidget::close);
    quitAction->setShortcuts(standardOr(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)));
    quitAction->setMenuRole(QAction::QuitRole);
    pagePropertiesAction = make(QString(), &MainWindow::PagePropertiesAction);
    deleteAction = make(QStringLiteral("Cross.png"), &MainWindow::DeleteElement);
    {
        // Some desktops add Ctrl+D to Delete; there it is Duplicate's key.
        QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Delete);
        keys.removeAll(QKeySequence(Qt::CTRL | Qt::Key_D));
        deleteAction->setShortcuts(keys);
    }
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

    // Nothing is selected yet: every format command waits for a selection.
    for (const FormatCommand &command : formatCommands) {
        this->*command.action = make(QString::fromLatin1(command.icon), command.slot);
        (this->*command.action)->setEnabled(false);
    }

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
    fileMenu->addSeparator();
    fileMenu->addAction(quitAction);

    editMenu = menuBar()->addMenu(QString());
    editMenu->addAction(undoAction);
    editMenu->addAction(redoAction);
    editMenu->addSeparator();
    editMenu->addActions({cutAction, copyAction, pasteAction, duplicateAction});
    editMenu->addSeparator();
    editMenu->addAction(selectAllAction);
    editMenu->addSeparator();
    editMenu->addAction(deleteAction);
    editMenu->addAction(propertiesAction);
    editMenu->addAction(showOnPagesAction);
    editMenu->addAction(preferencesAction);

    viewMenu = menuBar()->addMenu(QString());
    viewMenu->addAction(formatToolBarAction);
    viewMenu->addAction(fileToolBarAction);
    viewMenu->addSeparator();
    snapMenu = viewMenu->addMenu(QString());
    auto *snapGroup = new QActionGroup(this);
    const int iSavedGrid = appSettings ? appSettings->value(SettingsKey::SnapGrid, 0).toInt() : 0;
    for (int grid : {0, 1, 2, 5, 10}) {
        QAction *action = snapMenu->addAction(QString());
        action->setCheckable(true);
        action->setData(grid);
        action->setChecked(grid == iSavedGrid);
        snapGroup->addAction(action);
        connect(action, &QAction::triggered, this, [this, grid] { SetSnapGrid(grid); });
        snapActions.append(action);
    }
    iSnapGrid = iSavedGrid;
    for (ScreenLayout *page : qAsConst(pages))
        if (page)
            page->SetSnapGrid(iSavedGrid);

    pageMenu = menuBar()->addMenu(QString());
    pageMenu->addAction(pagePropertiesAction);
    pageMenu->addSeparator();
    copyPageMenu = pageMenu->addMenu(QString());
    movePageMenu = pageMenu->addMenu(QString());
    swapPageMenu = pageMenu->addMenu(QString());
    // Their forty-eight targets are made when the menu first opens (no start pays
    // for them), and named after the pages each time it opens.
    connect(pageMenu, &QMenu::aboutToShow, this, &MainWindow::UpdatePageTargets);

    formatMenu = menuBar()->addMenu(QString());
    formatMenu->addActions(formatActions(false));
    formatMenu->addSeparator();
    formatMenu->addActions(formatActions(true));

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
    formatToolBar->addActions(formatActions(false));
    formatToolBar->setAllowedAreas(Qt::AllToolBarAreas);

    editToolBar = addToolBar(QString());
    editToolBar->setObjectName(QStringLiteral("EditToolBar"));
    editToolBar->addActions(formatActions(true));
    editToolBar->setAllowedAreas(Qt::TopToolBarArea | Qt::LeftToolBarArea);
}

void MainWindow::RetranslateUi()
{
    if (bTitleNamesProgram)
        setWindowTitle(tr("Zephrotec Designer") + QStringLiteral("[*]"));

    fileMenu->setTitle(tr("&File"));
    editMenu->setTitle(tr("&Edit"));
    viewMenu->setTitle(tr("&View"));
    pageMenu->setTitle(tr("&Page"));
    copyPageMenu->setTitle(tr("&Copy Page To"));
    movePageMenu->setTitle(tr("&Move Page To"));
    swapPageMenu->setTitle(tr("&Swap Page With"));
    copyPageMenu->menuAction()->setStatusTip(tr("Make another page a copy of the current page"));
    movePageMenu->menuAction()->setStatusTip(tr("Put the current page at another place; the pages between close up"));
    swapPageMenu->menuAction()->setStatusTip(tr("Exchange the current page with another page"));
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

    undoAction->setStatusTip(tr("Take back the last change"));
    redoAction->setStatusTip(tr("Make the last undone change again"));
    UpdateUndoTexts();
    say(cutAction, tr("Cu&t"), tr("Put the selected elements on the clipboard and take them off the pages"));
    say(copyAction, tr("&Copy"), tr("Put the selected elements on the clipboard"));
    say(pasteAction, tr("&Paste"), tr("Put the elements of the clipboard on the current page"));
    say(duplicateAction, tr("Dupl&icate"), tr("Put a copy of the selected elements beside them"));
    say(selectAllAction, tr("Select &All"), tr("Select every element of the current page"));
    say(showOnPagesAction, tr("Show on Pa&ges..."), tr("Choose the pages that show the selected elements"));
    say(quitAction, tr("&Quit"), tr("Close the editor"));
    say(pagePropertiesAction, tr("Page &Properties..."), tr("Name the current page, choose its triggers, enable or disable it"));
    if (!copyPageMenu->isEmpty())
        UpdatePageTargets();
    snapMenu->setTitle(tr("Snap to &Grid"));
    snapMenu->menuAction()->setStatusTip(
        tr("Let dragged elements catch on a grid and on the edges of the screen and of other elements"));
    const QStringList snapTexts{tr("&Off"), tr("&1 pixel"), tr("&2 pixels"), tr("&5 pixels"), tr("1&0 pixels")};
    for (int i = 0; i < snapActions.size() && i < snapTexts.size(); ++i) {
        snapActions.at(i)->setText(snapTexts.at(i));
        snapActions.at(i)->setStatusTip(snapMenu->menuAction()->statusTip());
    }
    say(deleteAction, tr("&Delete"), tr("Remove the selected elements from the current page"));
    say(propertiesAction, tr("Pr&operties..."), tr("Edit the field, font and place of the selected element"));
    say(preferencesAction, tr("Pr&eferences..."), tr("Choose the language and the target instrument"));

    say(formatToolBarAction, tr("&Format toolbar"), tr("Show or hide the formatting toolbar"));
    say(fileToolBarAction, tr("F&ile toolbar"), tr("Show or hide the file toolbar"));

    for (const FormatCommand &command : formatCommands)
        say(this->*command.action, tr(command.text), tr(command.statusTip));

    say(airspacesAction, tr("&Airspaces..."), tr("Open an OpenAir airspace file and send its airspaces to the instrument"));
    say(firmwareAction, tr("&Firmware..."), tr("Send a new firmware to the instrument"));
    say(manualAction, tr("&Manual"), tr("Read how to make a layout and send it to the instrument"));
    say(shortcutsAction, tr("&Keyboard Shortcuts"), tr("List the keys of the commands"));
    say(aboutAction, tr("&About"), tr("Show the program's version"));

    UpdatePageLabel();
    // Open help windows are written again, the shortcut list from the commands as they now read.
    if (pManual)
        pManual->Refresh({});
    if (pShortcuts)
        pShortcuts->Refresh(MenuActions());
}

void MainWindow::UpdateUndoTexts()
{
    const QString undoText = doc.undoStack()->undoText();
    const QString redoText = doc.undoStack()->redoText();
    undoAction->setText(undoText.isEmpty() ? tr("&Undo") : tr("&Undo %1").arg(undoText));
    redoAction->setText(redoText.isEmpty() ? tr("&Redo") : tr("&Redo %1").arg(redoText));
}

void MainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        RetranslateUi();
        emit languageChanged();
    }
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
    canvasGeometry = placement.canvas.translated(origin);
    for (int i = 0; i < PageCount; ++i) {
        if (pages.at(i))
            pages.at(i)->setGeometry(canvasGeometry);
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
    element->SetPosi(QPoint(roundHalfUp(float(offset.x()) / fZoom), roundHalfUp(float(offset.y()) / fZoom)));
    // A drop whose dialog is cancelled leaves no trace, not even the modified flag.
    doc.RecordCreation(element);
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
        // Escape first gives up a drag under way; only at rest does it clear the selection.
        if (event->key() == Qt::Key_Escape && !canvas->CancelDrag())
            canvas->ClearSelection();
    }
    QMainWindow::keyPressEvent(event);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Quitting stops the upload between two sentences: the instrument would
    // be left with part of the layout, so the pilot decides.
    if (pUpload && pUpload->isRunning()) {
        UserMessage message;
        message.icon = QMessageBox::Warning;
        message.title = tr("Zephrotec Designer");
        message.text = tr("The layout is still being sent to the instrument.");
        message.informativeText = tr("Quit anyway? The instrument would be left with an incomplete set of pages; "
                                     "send the layout again to complete it.");
        message.buttons = QMessageBox::Yes | QMessageBox::No;
        message.defaultButton = QMessageBox::No;
        if (showUserMessage(this, message) != QMessageBox::Yes) {
            event->ignore();
            return;
        }
    }
    if (!MaybeSave()) {
        event->ignore();
        return;
    }
    // Saved, or the changes given up: nothing is left to recover.
    DropKeptCopy();
    if (appSettings) {
        appSettings->setValue(SettingsKey::FileToolBarVisible, !fileToolBar->isHidden());
        appSettings->setValue(SettingsKey::MainWindowGeometry, saveGeometry());
        appSettings->setValue(SettingsKey::MainWindowState, saveState());
    }
    event->accept();
}

namespace {
// The first local file of the drag that Open would offer; empty for none.
QString droppedLayout(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return QString();
    for (const QUrl &url : data->urls()) {
        if (!url.isLocalFile())
            continue;
        const QString path = url.toLocalFile();
        const QString suffix = QFileInfo(path).suffix().toLower();
        if ((suffix == QLatin1String("ztl") || suffix == QLatin1String("xml")) && QFileInfo(path).isFile())
            return path;
    }
    return QString();
}
} // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (droppedLayout(event->mimeData()).isEmpty())
        event->ignore();
    else
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    const QString path = droppedLayout(event->mimeData());
    if (path.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // Opened once the drop has returned: the file manager waits for it, and
    // the save prompt must not hold it up.
    QTimer::singleShot(0, this, [this, path] {
        if (MaybeSave())
            Load(path);
    });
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

ScreenLayout *MainWindow::pageCanvas(int iPage)
{
    if (iPage < 0 || iPage >= pages.size())
        return nullptr;
    if (!pages.at(iPage)) {
        auto *page = new ScreenLayout(&doc, iPage, this);
        page->hide();
        page->setGeometry(canvasGeometry);
        page->SetSnapGrid(iSnapGrid);
        // Where it would have been had it been made with the others: just
        // under its own thumbnail, above those of the pages before it.
        page->stackUnder(thumbs.at(iPage));
        connect(page, &ScreenLayout::RightClickElement, this, &MainWindow::EditElement);
        connect(page, &ScreenLayout::MultiSelect, this, &MainWindow::MultiSelect);
        pages[iPage] = page;
    }
    return pages.at(iPage);
}

void MainWindow::ShowPage(int iPage)
{
    ScreenLayout *page = pageCanvas(iPage);
    if (!page)
        return;
    for (int i = 0; i < PageCount; ++i) {
        if (i == iPage) {
            page->show();
            iCurrentPage = i;
        } else if (pages.at(i)) {
            pages.at(i)->hide();
        }
        thumbs.at(i)->SetCurrent(i == iPage);
    }
    UpdatePageLabel();
    const int iBefore = doc.selectedElements.size();
    doc.RefreshPages(doc.KeepSelectionShownOn(iCurrentPage));
    if (doc.selectedElements.size() != iBefore)
        MultiSelect(doc.selectedElements.size());
}

void MainWindow::MultiSelect(int iNumberOfSelections)
{
    if (pElementProp)
        pElementProp->hide();
    const int n = iNumberOfSelections;
    for (QAction *action : {cutAction, copyAction, duplicateAction, showOnPagesAction})
        action->setEnabled(n > 0);
    propertiesAction->setEnabled(n == 1);
    for (const FormatCommand &command : formatCommands) {
        QAction *action = this->*command.action;
        switch (command.needs) {
        case FormatCommand::Any: action->setEnabled(n > 0); break;
        // Heights, widths and joins keep their state at one: reducing a pair to one keeps them.
        case FormatCommand::Several:
            if (n != 1)
                action->setEnabled(n > 1);
            break;
        case FormatCommand::Pair:
            if (n != 1)
                action->setEnabled(n == 2);
            break;
        }
    }
}

void MainWindow::RunOnCurrentPage(const std::function<unsigned(ScreenLayout *)> &command, const QString &undoText)
{
    if (iCurrentPage < 0 || iCurrentPage >= pages.size())
        return;
    doc.BeginGroup(undoText);
    const unsigned mask = command(pages.at(iCurrentPage));
    doc.EndGroup();
    doc.RefreshPages(mask);
}

void MainWindow::AlignTop() { RunOnCurrentPage([](ScreenLayout *c) { return c->AlignTopEdges(); }, tr("Align Top")); }
void MainWindow::AlignBottom() { RunOnCurrentPage([](ScreenLayout *c) { return c->AlignBottomEdges(); }, tr("Align Bottom")); }
void MainWindow::AlignLeft() { RunOnCurrentPage([](ScreenLayout *c) { return c->AlignLeftEdges(); }, tr("Align Left")); }
void MainWindow::AlignRight() { RunOnCurrentPage([](ScreenLayout *c) { return c->AlignRightEdges(); }, tr("Align Right")); }
void MainWindow::AlignCenter() { RunOnCurrentPage([](ScreenLayout *c) { return c->CenterHorizontally(); }, tr("Align Center")); }
void MainWindow::AlignMiddle() { RunOnCurrentPage([](ScreenLayout *c) { return c->CenterVertically(); }, tr("Align Middle")); }
void MainWindow::AlignHeight() { RunOnCurrentPage([](ScreenLayout *c) { return c->MatchHeights(); }, tr("Align Height")); }
void MainWindow::AlignWidth() { RunOnCurrentPage([](ScreenLayout *c) { return c->MatchWidths(); }, tr("Align Width")); }
void MainWindow::AlignJoinHorizontal() { RunOnCurrentPage([](ScreenLayout *c) { return c->JoinHorizontally(); }, tr("Horizontal Join")); }
void MainWindow::AlignJoinVertical() { RunOnCurrentPage([](ScreenLayout *c) { return c->JoinVertically(); }, tr("Vertical Join")); }

void MainWindow::TextAlignLeft()
{
    RunOnCurrentPage([](ScreenLayout *c) { return c->SetTextAlignment(ScreenLayout::TextLeft); }, tr("Text Align Left"));
}

void MainWindow::TextAlignCenter()
{
    RunOnCurrentPage([](ScreenLayout *c) { return c->SetTextAlignment(ScreenLayout::TextCenter); }, tr("Text Align Center"));
}

void MainWindow::TextAlignRight()
{
    RunOnCurrentPage([](ScreenLayout *c) { return c->SetTextAlignment(ScreenLayout::TextRight); }, tr("Text Align Right"));
}

void MainWindow::DeleteElement()
{
    qCDebug(lcMainWindow) << "delete the selection";
    RemoveSelection(tr("Delete"));
}

void MainWindow::RemoveSelection(const QString &undoText)
{
    if (iCurrentPage < 0 || doc.selectedElements.isEmpty())
        return;
    // An element is one for all its pages: taking it off the page on screen
    // takes it off the others too, which the pilot cannot see happen.
    unsigned shown = 0;
    for (const Kxelement *element : qAsConst(doc.selectedElements))
        shown |= element->GetScreens() & AllPagesMask;
    RunOnCurrentPage([](ScreenLayout *c) { return c->RemoveFromPages(); }, undoText);
    if (shown & ~(1u << iCurrentPage))
        statusBar()->showMessage(tr("Removed from %1 pages").arg(qPopulationCount(shown)));
}

void MainWindow::UnDo()
{
    const int iBefore = doc.selectedElements.size();
    doc.UnDo();
    KeepSelectionShown(iBefore);
    update();
}

void MainWindow::ReDo()
{
    const int iBefore = doc.selectedElements.size();
    doc.ReDo();
    KeepSelectionShown(iBefore);
    update();
}

void MainWindow::KeepSelectionShown(int iSelectedBefore)
{
    // What the page on screen no longer shows leaves the selection, whichever
    // path took it off, so that no command acts on what the pilot cannot see.
    if (iCurrentPage >= 0)
        doc.RefreshPages(doc.KeepSelectionShownOn(iCurrentPage));
    if (doc.selectedElements.size() != iSelectedBefore)
        MultiSelect(doc.selectedElements.size());
}

void MainWindow::PropertiesAction()
{
    if (iCurrentPage >= 0)
        pages.at(iCurrentPage)->RequestProperties();
}

void MainWindow::EditElement(Kxelement *element)
{
    if (!element)
        return;
    KxelementProp *dialog = propertiesDialog();
    dialog->SetElement(element);
    // Beside the element, not over it: right of it where the screen has room, else left.
    ScreenLayout *canvas = pages.value(iCurrentPage);
    if (!canvas)
        return;
    const CanvasItem item(*element, doc.Zoom());
    const QRect target(canvas->mapToGlobal(item.screenPos()), QSize(int(item.scaledWidth()), int(item.scaledHeight())));
    const QSize frame = dialog->frameGeometry().size();
    const QRect room = screen() ? screen()->availableGeometry() : QRect(target.topLeft(), frame * 3);
    constexpr int Gap = 16;
    int x = target.right() + Gap;
    if (x + frame.width() > room.right())
        x = target.left() - Gap - frame.width();
    const int y = qBound(room.top(), target.top() - frame.height() / 3, qMax(room.top(), room.bottom() - frame.height()));
    dialog->move(qMax(room.left(), x), y);
}

bool MainWindow::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip && pPalette) {
        auto *help = static_cast<QHelpEvent *>(event);
        const int iHit = pPalette->HitTest(help->pos());
        if (iHit >= 0) {
            QToolTip::showText(help->globalPos(), elementKindLabel(pPalette->templates().at(iHit)->GetKind()), this);
            return true;
        }
    }
    return QMainWindow::event(event);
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
        doc.RecordChange(element);
        oldMask = element->GetScreens();
    }
    // Field, pages and range go with the record above; a new position, size,
    // look or map content is a step of its own, as each of them is elsewhere.
    const auto step = [this, element](const std::function<void(Kxelement *)> &change) {
        doc.ChangeElement(element, change);
    };
    element->SetFieldId(pElementProp->SelectedFieldId());
    const QPoint posi = pElementProp->EnteredPosition();
    step([posi](Kxelement *e) { e->SetPosi(posi); });
    const QSize size = pElementProp->EnteredSize();
    step([size](Kxelement *e) { e->SetSize(size.width(), size.height()); });
    const unsigned attrib = pElementProp->WorkingAttrib();
    step([attrib](Kxelement *e) { e->SetAttrib(attrib); });
    element->SetScreens(pElementProp->PageMask());
    element->SetRangeMin(pElementProp->EnteredMinimum());
    element->SetRangeMax(pElementProp->EnteredMaximum());
    if (element->EffectiveCaps() & CapMapContent) {
        const unsigned map = pElementProp->MapSelection();
        step([map](Kxelement *e) { e->SetFontBits(map); });
    }
    // The same size rules and screen clamp as every other path, so that the
    // canvas, the saved file and the sentences agree.
    if (Kxelement::LargeFontForbidden(element->EffectiveCaps(), element->GetAttrib()))
        step([](Kxelement *e) { e->SetFontBits(Attrib::FontNormal); });
    element->FitToScreen();
    doc.RefreshPages(oldMask | element->GetScreens());
    KeepSelectionShown(doc.selectedElements.size());
}

void MainWindow::CancelProperties()
{
    Kxelement *element = pElementProp->Element();
    if (element && element->IsNew()) {
        // The drop leaves no trace: no element, no Redo, the modified state as it was.
        const int iBefore = doc.selectedElements.size();
        doc.DiscardLastCreation();
        update();
        if (doc.selectedElements.size() != iBefore)
            MultiSelect(doc.selectedElements.size());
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

// ---- clipboard ------------------------------------------------------------------

void MainWindow::CopyElements()
{
    if (doc.selectedElements.isEmpty() || iCurrentPage < 0)
        return;
    QApplication::clipboard()->setMimeData(elementsMimeData(doc.selectedElements, 1u << iCurrentPage));
}

void MainWindow::CutElements()
{
    if (doc.selectedElements.isEmpty())
        return;
    CopyElements();
    RemoveSelection(tr("Cut"));
}

void MainWindow::PasteElements()
{
    const QMimeData *data = QApplication::clipboard()->mimeData();
    const QVector<ElementSnapshot> elements = elementsFromMimeData(data);
    if (elements.isEmpty()) {
        if (data && (data->hasText() || data->hasFormat(QString::fromLatin1(ElementsMimeType))))
            ShowWarning(tr("The clipboard holds no layout elements: nothing was pasted."));
        return;
    }
    if (iCurrentPage < 0)
        return;
    // The clipboard keeps each element's pages: pasted on one of them, a cut
    // element comes back on all of them; elsewhere it lands on this page only.
    QVector<ElementSnapshot> copies = elements;
    for (ElementSnapshot &copy : copies)
        copy.uScreens = pastedPages(copy.uScreens, iCurrentPage);
    PlaceCopies(copies, tr("Paste"));
}

void MainWindow::DuplicateElements()
{
    if (iCurrentPage < 0)
        return;
    QVector<ElementSnapshot> copies;
    for (const Kxelement *element : qAsConst(doc.selectedElements)) {
        ElementSnapshot copy = ElementSnapshot::of(element, -1);
        copy.uScreens = pastedPages(copy.uScreens, iCurrentPage);
        copies.append(copy);
    }
    PlaceCopies(copies, tr("Duplicate"));
}

void MainWindow::PlaceCopies(const QVector<ElementSnapshot> &elements, const QString &undoText)
{
    if (iCurrentPage < 0 || elements.isEmpty())
        return;
    // A copy stacked exactly on another element could not be seen, yet it
    // would be saved and sent: each lands where it shows.
    const QVector<ElementSnapshot> placed = copiesPlacedApart(elements, doc.elementList, true);
    if (placed.isEmpty()) {
        ShowWarning(tr("There is no free place on this page where the copies could be seen: nothing was added."));
        return;
    }
    const QList<Kxelement *> added = doc.AddElements(placed, undoText);
    pages.at(iCurrentPage)->SelectElements(added);
}

void MainWindow::UpdatePasteAction()
{
    const QMimeData *data = QApplication::clipboard()->mimeData();
    pasteAction->setEnabled(data && (data->hasFormat(QString::fromLatin1(ElementsMimeType))
                                     || (data->hasText() && !data->text().trimmed().isEmpty())));
}

void MainWindow::SelectAllElements()
{
    if (iCurrentPage >= 0)
        pages.at(iCurrentPage)->SelectAll();
}

void MainWindow::ShowOnPages()
{
    if (doc.selectedElements.isEmpty() || iCurrentPage < 0)
        return;
    unsigned common = AllPagesMask;
    unsigned any = 0;
    for (const Kxelement *element : qAsConst(doc.selectedElements)) {
        common &= element->GetScreens();
        any |= element->GetScreens();
    }
    QStringList names;
    for (int i = 0; i < PageCount; ++i)
        names.append(doc.page(i).strPageName);
    QPointer<PageMaskDialog> dialog = new PageMaskDialog(common, any, names, this);
    const bool bAccepted = dialog->exec() == QDialog::Accepted;
    if (!dialog)
        return;
    QList<unsigned> chosen;
    for (const Kxelement *element : qAsConst(doc.selectedElements))
        chosen.append(dialog->PageMaskFor(element->GetScreens()));
    delete dialog;
    if (!bAccepted)
        return;
    unsigned mask = 0;
    doc.BeginGroup(tr("Show on Pages"));
    for (int i = 0; i < doc.selectedElements.size(); ++i) {
        Kxelement *element = doc.selectedElements.at(i);
        if (element->GetScreens() == chosen.at(i))
            continue;
        mask |= element->GetScreens() | chosen.at(i);
        doc.ChangeElement(element, [&](Kxelement *e) { e->SetScreens(chosen.at(i)); });
    }
    doc.EndGroup();
    doc.RefreshPages(mask);
    KeepSelectionShown(doc.selectedElements.size());
}

// ---- pages ----------------------------------------------------------------------

void MainWindow::PagePropertiesAction()
{
    if (iCurrentPage >= 0)
        thumbs.at(iCurrentPage)->EditProperties();
    UpdatePageLabel();
}

void MainWindow::SetSnapGrid(int iGrid)
{
    iSnapGrid = iGrid;
    for (ScreenLayout *page : qAsConst(pages))
        if (page)
            page->SetSnapGrid(iGrid);
    if (appSettings)
        appSettings->setValue(SettingsKey::SnapGrid, iGrid);
}

void MainWindow::ShowPageMenu(int iPage, const QPoint &globalPos)
{
    ShowPage(iPage);
    UpdatePageTargets();
    pageMenu->popup(globalPos);
}

void MainWindow::UpdatePageTargets()
{
    if (!copyPageMenu)
        return;
    if (copyPageMenu->isEmpty()) {
        for (QMenu *menu : {copyPageMenu, movePageMenu, swapPageMenu}) {
            for (int i = 0; i < PageCount; ++i) {
                QAction *target = menu->addAction(QString());
                target->setData(i);
                connect(target, &QAction::triggered, this, [this, menu, i] { PageCommand(menu, i); });
            }
        }
    }
    for (QMenu *menu : {copyPageMenu, movePageMenu, swapPageMenu}) {
        const QList<QAction *> targets = menu->actions();
        for (int i = 0; i < targets.size() && i < PageCount; ++i) {
            const QString name = doc.page(i).strPageName;
            QString text = name.isEmpty() ? tr("Page %1").arg(i) : tr("Page %1: %2").arg(i).arg(name);
            // A "&" of the name is shown, not taken as a mnemonic.
            targets.at(i)->setText(text.replace(QLatin1Char('&'), QLatin1String("&&")));
            targets.at(i)->setEnabled(i != iCurrentPage);
        }
    }
}

void MainWindow::PageCommand(QMenu *menu, int iTarget)
{
    const int from = iCurrentPage;
    if (from < 0 || iTarget < 0 || iTarget >= PageCount || iTarget == from)
        return;
    if (menu == copyPageMenu) {
        doc.DuplicatePage(from, iTarget, tr("Copy Page"));
    } else {
        QVector<int> place(PageCount);
        for (int i = 0; i < PageCount; ++i)
            place[i] = i;
        if (menu == swapPageMenu) {
            place[from] = iTarget;
            place[iTarget] = from;
        } else {
            // The pages between close up behind the moved one.
            for (int i = 0; i < PageCount; ++i) {
                if (from < iTarget && i > from && i <= iTarget)
                    place[i] = i - 1;
                else if (from > iTarget && i >= iTarget && i < from)
                    place[i] = i + 1;
            }
            place[from] = iTarget;
        }
        doc.RearrangePages(place, menu == swapPageMenu ? tr("Swap Pages") : tr("Move Page"));
    }
    // The pilot follows the page to where it went.
    ShowPage(iTarget);
    UpdatePageLabel();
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
        SaveLayouts();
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
    if (doc.strDocPath.isEmpty()) {
        SaveAsChosenName();
        return;
    }
    // Another program, or another window of the editor, may have written the
    // file since this window opened or saved it: its work is not replaced
    // unless the pilot says so.
    if (doc.diskStamp.changedOnDisk(doc.strDocPath)) {
        UserMessage message;
        message.icon = QMessageBox::Warning;
        message.title = tr("Save Layout");
        message.text = tr("%1 was changed by another program after you opened or saved it.")
                           .arg(QDir::toNativeSeparators(doc.strDocPath));
        message.informativeText = tr("Do you want to replace it? The changes made there will be lost.");
        message.buttons = QMessageBox::Yes | QMessageBox::No;
        message.defaultButton = QMessageBox::No;
        if (showUserMessage(this, message) != QMessageBox::Yes)
            return;
    }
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
    if (!doc.strPartlyLoadedFrom.isEmpty()) {
        // Beside the damaged file, under a name of its own: that file keeps
        // what could not be read until the pilot chooses to replace it.
        const QFileInfo damaged(doc.strPartlyLoadedFrom);
        request.directory = damaged.dir().filePath(tr("%1 (repaired).ztl").arg(damaged.completeBaseName()));
    }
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
    QStringList warnings;
    const bool bRead = LoadLayout(doc, path, &error, &bChanged, &warnings);
    if (bChanged) {
        TitleFromDocument();
        MultiSelect(0);
        SetCurrentFile(path);
    }
    if (!bRead) {
        ShowWarning(error);
    } else if (!warnings.isEmpty()) {
        // Read whole, but mended where the instrument could not take what the
        // file said: the pilot sees what changed before saving over it.
        UserMessage message;
        message.icon = QMessageBox::Warning;
        message.title = tr("Zephrotec Designer");
        message.text = tr("%1 was opened with changes the instrument needs:").arg(QDir::toNativeSeparators(path));
        message.informativeText = warnings.join(QLatin1Char('\n'));
        showUserMessage(this, message);
    }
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
    // The canvases name each field as the catalog now does, in its language.
    for (Kxelement *element : qAsConst(doc.elementList))
        element->SetFieldId(element->GetFieldId());
    doc.RefreshPages(AllPagesMask);
    if (pElementProp)
        pElementProp->RebuildControls();
}

void MainWindow::AboutAction()
{
    UserMessage message;
    message.icon = QMessageBox::Information;
    message.title = tr("About");
    message.text = tr("Zephrotec Designer %1").arg(QStringLiteral(KX_VERSION));
    message.informativeText = tr("Page layouts, airspaces and firmware for Zephrotec soaring instruments.") + QLatin1Char('\n')
                              + tr("Map data: Natural Earth (public domain); towns: GeoNames (CC BY 4.0).");
    showUserMessage(this, message);
}

void MainWindow::TitleFromDocument()
{
    bTitleNamesProgram = false;
    // "[*]" shows an asterisk while the layout has unsaved changes.
    if (!doc.strPartlyLoadedFrom.isEmpty())
        setWindowTitle(tr("%1 (partly loaded, not saved)").arg(QDir::toNativeSeparators(doc.strPartlyLoadedFrom))
                       + QStringLiteral("[*]"));
    else if (!doc.strDocPath.isEmpty())
        setWindowTitle(doc.strDocPath + QStringLiteral("[*]"));
    else
        // A layout not saved anywhere yet: the program's name, with the "*" of unsaved changes.
        bTitleNamesProgram = true;
    if (bTitleNamesProgram)
        setWindowTitle(tr("Zephrotec Designer") + QStringLiteral("[*]"));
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
    if (layoutSentences(doc).isEmpty()) {
        ShowWarning(tr("Layout has no elements!"));
        return;
    }
    const QList<LayoutFinding> findings = FindingsBeforeSending();
    if (findings.isEmpty()) {
        SendLayout();
        return;
    }
    // Beside the page, so that the element a finding points to can be seen and mended.
    LayoutCheckPanel *panel = checkPanel();
    panel->setFindings(findings);
    panel->show();
    panel->raise();
}

void MainWindow::SendLayout()
{
    const QStringList bodies = layoutSentences(doc);
    if (bodies.isEmpty()) {
        ShowWarning(tr("Layout has no elements!"));
        return;
    }
    // The dialog follows the run from its start.
    progressDialog();
    if (!uploadController()->start(bodies, LayoutModelMask))
        return;
    sendAction->setEnabled(false);
    emit startSend();
}

QList<LayoutFinding> MainWindow::FindingsBeforeSending() const
{
    QList<LayoutFinding> findings;
    for (const LayoutFinding &finding : checkLayout(doc, fieldCatalog, targetModelId)) {
        // Deleted elements stay in the list on no page, and an empty layout has
        // its own warning: neither is news to the pilot here.
        if (finding.code == QLatin1String("no-page") || finding.code == QLatin1String("empty"))
            continue;
        findings.append(finding);
    }
    return findings;
}

LayoutCheckPanel *MainWindow::checkPanel()
{
    if (pCheckPanel)
        return pCheckPanel;
    pCheckPanel = new LayoutCheckPanel(this);
    addDockWidget(Qt::RightDockWidgetArea, pCheckPanel);
    pCheckPanel->hide();
    connect(pCheckPanel, &LayoutCheckPanel::sendRequested, this, [this] {
        pCheckPanel->hide();
        SendLayout();
    });
    connect(pCheckPanel, &LayoutCheckPanel::findingChosen, this, [this](const LayoutFinding &finding) {
        Kxelement *element = doc.elementList.value(finding.iElement);
        if (element && (element->GetScreens() & AllPagesMask) != 0) {
            // Its page: the current one when it shows the element, else the first that does.
            int iPage = iCurrentPage;
            if (iPage < 0 || !(element->GetScreens() & (1u << iPage)))
                for (iPage = 0; iPage < PageCount && !(element->GetScreens() & (1u << iPage)); ++iPage) {
                }
            ShowPage(iPage);
            pages.at(iPage)->SelectElements({element});
        } else if (finding.iPage >= 0 && finding.iPage < PageCount) {
            ShowPage(finding.iPage);
        }
    });
    // The findings follow the pilot's mends (and the language), once the
    // events that made them are handled.
    const auto recheck = [this] {
        if (bRecheckPending || !pCheckPanel->isVisible())
            return;
        bRecheckPending = true;
        QTimer::singleShot(0, this, [this] {
            bRecheckPending = false;
            if (pCheckPanel->isVisible())
                pCheckPanel->setFindings(FindingsBeforeSending());
        });
    };
    connect(&doc, &LayoutDocument::UpdateLayout, this, recheck);
    connect(this, &MainWindow::languageChanged, this, recheck);
    return pCheckPanel;
}

CommandSenderHost *MainWindow::senderHost()
{
    return uploadController()->senderHost();
}

