/*
 * Drives the editor's main window through its public actions, synthetic mouse and key events and a
 * recorded message box, and checks layout, menus, palette drops, the properties and page dialogs,
 * undo, file handling and the help windows. A shared EditorEnvironment gives each test fresh
 * settings and a scratch folder. MessageRecorder answers prompts from a queue and records what was
 * shown. A static file-name chooser installed once returns chosenFileName and logs each request.
 * init builds a fresh shown window before every test and cleanup deletes it, so no test sees
 * another's document, selection or dialogs.
 */
#include "editorenvironment.h"
#include "fullfilesystem.h"

#include "canvas/kxelementprop.h"
#include "canvas/screenlayout.h"
#include "canvas/screenlayoutprops.h"
#include "document/layoutfile.h"
#include "editing/documentfile.h"
#include "document/layoutsentences.h"
#include "mainwindow/helpdialog.h"
#include "mainwindow/screenthumb.h"

#include "uploaddialogs/aspacelist.h"
#include "uploaddialogs/firmwaresender.h"
#include "firmware/firmwaretodevice.h"
#include "uploaddialogs/progress.h"

#include <QAction>
#include <cerrno>
#include <cstring>
#include <QApplication>
#include <QTimer>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QTabWidget>
#include <QToolTip>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QLabel>
#include <QStatusBar>
#include <QTextBrowser>
#include <QToolBar>

#include <cmath>
#include <memory>

namespace {
// A point inside the template's outline (its centre is outside the notched tape).
QPoint insidePoint(const CanvasItem &item)
{
    // The template's painted outline, in the item's own coordinates; its bounding box only limits
    // the search.
    const QPainterPath shape = item.shape();
    const QRectF box = shape.boundingRect();
    // Scans row by row, skipping the box's outer edge, and returns the first pixel the path
    // contains, so the result is the top-most, then left-most, inside point.
    for (int y = int(box.top()) + 1; y < int(box.bottom()); ++y)
        for (int x = int(box.left()) + 1; x < int(box.right()); ++x)
            if (shape.contains(QPointF(x, y)))
                return QPoint(x, y);
    // No pixel of the outline was found: (0,0) comes back, which callers cannot tell apart from a
    // real hit at the corner.
    return QPoint();
}

// Builds a plain mouse event and delivers it synchronously, so the widget has handled it before
// this returns. The global position comes from mapToGlobal, so the widget must already be placed
// on screen.
void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // button is the one that changed in this event; buttons is what is held afterwards. A press
    // therefore carries LeftButton in both, a release carries NoButton as held.
    QMouseEvent event(type, QPointF(pos), widget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    // sendEvent runs the handler at once rather than queueing the event, so the drag steps below
    // happen in order with no event loop in between.
    QCoreApplication::sendEvent(widget, &event);
}

// Drags palette template number iTemplate so that its top-left corner ends at target (window coordinates).
void dragTemplate(MainWindow *window, int iTemplate, const QPoint &target)
{
    // Taken by reference: the palette item moves while dragged, and the test later checks it is
    // back home.
    const CanvasItem &templ = window->palette()->item(iTemplate);
    // Grabs at a pixel that is surely inside the template's shape, not at its corner, so the press
    // hits the template rather than the empty space around it.
    const QPoint grab = templ.screenPos() + insidePoint(templ);
    // Moves the grab point by the same vector the corner must move. Example: corner at (10,20),
    // grab at (15,25), target (100,200) gives release (105,205), which puts the corner at
    // (100,200).
    const QPoint release = grab + (target - templ.screenPos());
    sendMouse(window, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
    // A move halfway between grab and release comes before the final one, so the window sees a
    // move with the button held before the release point.
    sendMouse(window, QEvent::MouseMove, (grab + release) / 2, Qt::NoButton, Qt::LeftButton);
    sendMouse(window, QEvent::MouseMove, release, Qt::NoButton, Qt::LeftButton);
    // The release carries NoButton as held, which ends the drag and drops the template at the
    // release point.
    sendMouse(window, QEvent::MouseButtonRelease, release, Qt::LeftButton, Qt::NoButton);
}

// A layout file written by hand, as a pilot's earlier session left it.
QByteArray readFile(const QString &path)
{
    // A missing or unreadable file gives an empty array, the same as an empty file.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    // True only when the file opens and every byte is written; a short write counts as failure.
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The text a menu shows for an action's text: "&&" is one "&", a single "&" marks the mnemonic.
QString shownText(QString text)
{
    // Each "&&" is parked as U+0001 first, so the next step cannot strip either of its ampersands.
    text.replace(QLatin1String("&&"), QString(QChar(0x1)));
    // Every ampersand left is a mnemonic marker and is dropped.
    text.remove(QLatin1Char('&'));
    // Parked pairs come back as one "&". Example: "&1 R&&D" becomes "&1 R\x01D", then "1 R\x01D",
    // then "1 R&D".
    return text.replace(QChar(0x1), QLatin1Char('&'));
}

QMenu *menuTitled(MainWindow *window, const QString &title)
{
    // Compares the raw title, mnemonic ampersand included, so callers pass "&Edit" and not "Edit".
    for (QAction *action : window->menuBar()->actions())
        if (action->text() == title)
            return action->menu();
    // Null when no top-level menu has that exact title. Callers then either check the result or
    // pass it straight on.
    return nullptr;
}

QAction *entryTitled(QMenu *menu, const QString &text)
{
    // Exact match on the raw text; separators have empty text and cannot match a non-empty title.
    for (QAction *action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// Turns a menu into a comparable list: separators become "-" and every other entry its raw text,
// ampersands included.
QStringList menuEntries(QMenu *menu)
{
    QStringList entries;
    for (QAction *action : menu->actions())
        entries.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    return entries;
}
}

// Shares one EditorEnvironment across every test function; window, messages and the file-chooser
// state are rebuilt for each test in init.
class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowFit_data();
    void windowFit();
    void windowSizeFollowsScreen_data();
    void windowSizeFollowsScreen();
    void thumbnailsInTwoColumns();
    void menusAndToolbars();
    void fileToolBarFollowsSetting();

    void paletteDrop_data();
    void paletteDrop();
    void closingPropertiesAfterDropRemovesElement_data();
    void closingPropertiesAfterDropRemovesElement();
    void applyingAfterDropKeepsElement();
    void applyingExistingElementRecordsTwoUndoSteps();
    void cancellingExistingElementChangesNothing();
    void firstDoubleClickOpensPropertiesDialog();

    void selectionEnablesActions();
    void commandsActOnCurrentPage_data();
    void commandsActOnCurrentPage();
    void arrowKeysNudge();
    void undoAndRedoKeys_data();
    void undoAndRedoKeys();
    void switchingPageKeepsOrClearsSelection();
    void triggersStayExclusive();

    void recentFiles();
    void droppedLayoutFileOpens_data();
    void droppedLayoutFileOpens();
    void savePromptOnClose_data();
    void savePromptOnClose();
    void saveAsName_data();
    void saveAsName();
    void failedSaveIsReported();
    void savingOverAFileChangedElsewhere_data();
    void savingOverAFileChangedElsewhere();
    void failedLoadIsReported_data();
    void failedLoadIsReported();
    void damagedFileIsNeverSavedOver();
    void openedFileMendsAreShown();
    void saveOnReadOnlyFilesystemSaysWhy();
    void cancelledPagePropertiesChangeNothing();
    void newLayoutClearsAndKeepsPageNames();
    void sendingEmptyLayoutWarns();
    void toolDialogsOpenModally_data();
    void toolDialogsOpenModally();
    void aboutBox();

    void failedSaveAsKeepsTitleAndPath();
    void pagePropertiesEditIsAnEdit_data();
    void pagePropertiesEditIsAnEdit();
    void commandsSkipElementsThePageDoesNotShow();
    void freshLayoutIsUnmodified_data();
    void freshLayoutIsUnmodified();
    void propertiesApplyFollowsSizeRules_data();
    void propertiesApplyFollowsSizeRules();
    void propertiesRefuseNumbersTheInstrumentCannotTake_data();
    void propertiesRefuseNumbersTheInstrumentCannotTake();
    void fontFollowsTheChosenField();
    void recentFileNameWithAmpersand();
    void toolTipGoesOnElementWithout();

    void hoveredMenuEntryShowsItsStatusTip_data();
    void hoveredMenuEntryShowsItsStatusTip();
    void statusBarNamesTheCurrentPage();
    void shortcutListFollowsTheActions();
    void manualOpensWithF1();

private:
    // Drags palette template 0 onto the current page at the given offset and returns the element
    // it created.
    Kxelement *dropDataField(const QPoint &offsetFromCanvas);

    // Scratch folder and settings for the whole run: set up once in initTestCase and reset before
    // each test.
    EditorEnvironment env;
    // Recreated per test, so queued answers and seen messages never carry over from an earlier
    // test.
    std::unique_ptr<MessageRecorder> messages;
    // Owned by the test: created in init and deleted in cleanup; a test may replace it, as
    // fileToolBarFollowsSetting does.
    MainWindow *window = nullptr;
    // What the installed chooser returns. init clears it, so an unset name means the user
    // cancelled the file dialog.
    QString chosenFileName;
    // Each request the window made to the chooser, in order, so a test can check caption, filter,
    // default path and whether it was a save.
    QList<MainWindow::FileRequest> fileRequests;
};

void TestMainWindow::initTestCase()
{
    // Every test depends on the environment, so a failure here stops the run before any window is
    // built.
    QVERIFY(env.setUp());
    // Tests pick fields by index and by capability; a small or empty catalog would make those
    // picks meaningless.
    QVERIFY2(fieldCatalog.count() > 10, "the built field catalog is needed");
    // Installed once for the whole run. The lambda captures this, so it reads chosenFileName as it
    // is when the dialog would open, not as it was at install time.
    MainWindow::setFileNameChooser([this](QWidget *, const MainWindow::FileRequest &request) {
        fileRequests.append(request);
        return chosenFileName;
    });
}

void TestMainWindow::init()
{
    // Settings go back to a clean slate first, so the new window reads no toolbar or geometry left
    // by an earlier test.
    env.resetSettings();
    messages = std::make_unique<MessageRecorder>();
    chosenFileName.clear();
    fileRequests.clear();
    // The window is built only after the recorder exists, so any message shown during construction
    // is recorded too.
    window = newShownWindow();
    QVERIFY(window);
}

void TestMainWindow::cleanup()
{
    // Deleting the window before resetting messages keeps the recorder alive for anything shown
    // while the window is torn down.
    delete window;
    window = nullptr;
    messages.reset();
}

Kxelement *TestMainWindow::dropDataField(const QPoint &offsetFromCanvas)
{
    // The count before the drag tells whether the drop really added one element.
    const int before = window->document().elementList.size();
    // The target is in window coordinates: the canvas position plus the offset gives the spot on
    // the current page.
    dragTemplate(window, 0, window->pageCanvas(window->currentPage())->pos() + offsetFromCanvas);
    // A drop that added nothing or more than one element returns null, and the caller's QVERIFY
    // fails there.
    if (window->document().elementList.size() != before + 1)
        return nullptr;
    // A new element is appended, so the last entry is the one just dropped.
    return window->document().elementList.last();
}

void TestMainWindow::windowFit_data()
{
    // Screen heights in pixels as the window would get them; the fit uses all of them.
    QTest::addColumn<QList<int>>("heights");
    QTest::addColumn<float>("zoom");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // Tall screens cap the zoom at 2.0 and give the 830 by 720 window.
    QTest::newRow("tall screen") << QList<int>{1000} << 2.0f << 830 << 720;
    QTest::newRow("exactly enough") << QList<int>{755} << 2.0f << 830 << 720;
    // The expected zoom here is (754 - 272) / 240 = 482 / 240, so by these numbers one pixel less
    // than 755 no longer yields exactly 2.0, and the size grows by two pixels each way.
    QTest::newRow("one pixel short") << QList<int>{754} << float(754 - 272) / 240.0f << 832 << 722;
    // Expected zoom (600 - 272) / 240 = 328 / 240 ≈ 1.3666667, with a 627 by 568 window.
    QTest::newRow("600 pixels") << QList<int>{600} << 1.3666667f << 627 << 568;
    // Two screens expect the same numbers as the 600-pixel screen alone, so the lower screen
    // decides the fit.
    QTest::newRow("the lower of two screens") << QList<int>{1000, 600} << 1.3666667f << 627 << 568;
}

void TestMainWindow::windowFit()
{
    QFETCH(QList<int>, heights);
    QFETCH(float, zoom);
    QFETCH(int, width);
    QFETCH(int, height);
    const WindowFit fit = fitWindowToScreens(heights);
    // An exact float compare, so the expected values must be the very floats the function
    // computes.
    QCOMPARE(fit.fZoom, zoom);
    QCOMPARE(fit.iWidth, width);
    QCOMPARE(fit.iHeight, height);
}

void TestMainWindow::windowSizeFollowsScreen_data()
{
    QTest::addColumn<int>("screenHeight");
    QTest::addColumn<QSize>("windowSize");
    QTest::addColumn<QSize>("canvasSize");
    // A tall screen leaves room to open at zoom 2.0 with the status bar below;
    // a low one does not, and the zoom shrinks to what the window holds.
    QTest::newRow("zoom 2.0") << 1000 << QSize(830, 720) << QSize(482, 642);
    QTest::newRow("600-pixel screen") << 600 << QSize(627, 568) << QSize();
}

void TestMainWindow::windowSizeFollowsScreen()
{
    QFETCH(int, screenHeight);
    QFETCH(QSize, windowSize);
    QFETCH(QSize, canvasSize);
    // The window asks this source for screen heights instead of the real screens, so the fit can
    // be tested on any machine.
    MainWindow::setScreenHeightsSource([screenHeight] { return QList<int>{screenHeight}; });
    // A second window on the stack, separate from the one init made; it is destroyed at the end of
    // the test.
    MainWindow other;
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    // The fitted size is where it starts; the user may resize it from there.
    QVERIFY(other.minimumSize().width() < windowSize.width());
    QVERIFY(other.minimumSize().height() < windowSize.height());
    // No upper bound: the user may enlarge the window freely.
    QCOMPARE(other.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    QCOMPARE(other.width(), windowSize.width());
    // The height may come out larger than asked, as long as this is the fitted height or leaves at
    // least 35 pixels of the screen free.
    QVERIFY(other.height() >= windowSize.height());
    QVERIFY(other.height() == windowSize.height() || other.height() + 35 <= screenHeight);
    // Every page canvas and every thumbnail must lie inside the central widget, whatever the zoom.
    const QRect workArea = other.centralWidget()->geometry();
    for (int i = 0; i < PageCount; ++i) {
        if (canvasSize.isValid())
            QCOMPARE(other.pageCanvas(i)->size(), canvasSize);
        QVERIFY(workArea.contains(other.pageCanvas(i)->geometry()));
        QVERIFY(workArea.contains(other.thumbnail(i)->geometry()));
    }
    // theMainWindow points at the window constructed last, this one rather than the test's own.
    QCOMPARE(theMainWindow, &other);
}

void TestMainWindow::thumbnailsInTwoColumns()
{
    const QPoint origin = window->centralWidget()->pos();
    // A positive y means the central area starts below the menu bar and toolbars.
    QVERIFY(origin.y() > 0);   // below the menu bar and toolbars
    for (int i = 0; i < PageCount; ++i) {
        // All canvases share one spot, 140 pixels right and 15 down from the central area; only
        // the current one is shown.
        QCOMPARE(window->pageCanvas(i)->pos(), origin + QPoint(140, 15));
        QCOMPARE(window->pageCanvas(i)->isVisible(), i == 0);
        // Thumbnails are 48 by 64 in two columns: page 5, for example, is column 1, row 2, at
        // origin + (10 + 48, 15 + 128) = origin + (58, 143).
        QCOMPARE(window->thumbnail(i)->geometry(),
                 QRect(origin.x() + 10 + (i % 2) * 48, origin.y() + 15 + (i / 2) * 64, 48, 64));
    }
}

void TestMainWindow::menusAndToolbars()
{
    QStringList titles;
    for (QAction *action : window->menuBar()->actions())
        titles.append(action->text());
    QCOMPARE(titles, (QStringList{"&File", "&Edit", "&View", "&Page", "F&ormat", "&Tools", "&Help"}));
    const QList<QAction *> menus = window->menuBar()->actions();
    // The five empty-text entries sit between the two separators where the recent-file list goes;
    // recentFiles shows at most five of them visible.
    QCOMPARE(menuEntries(menus.at(0)->menu()),
             (QStringList{"&New", "&Open...", "&Save...", "Save &as...", "-", "", "", "", "", "", "-",
                          "S&end to device", "-", "&Quit"}));
    QCOMPARE(menuEntries(menus.at(1)->menu()),
             (QStringList{"&Undo", "&Redo", "-", "Cu&t", "&Copy", "&Paste", "Dupl&icate", "-", "Select &All", "-",
                          "&Delete", "Pr&operties...", "Show on Pa&ges...", "Pr&eferences..."}));
    QCOMPARE(menuEntries(menus.at(2)->menu()), (QStringList{"&Format toolbar", "F&ile toolbar", "-", "Snap to &Grid"}));
    QCOMPARE(menuEntries(menus.at(3)->menu()),
             (QStringList{"Page &Properties...", "-", "&Copy Page To", "&Move Page To", "&Swap Page With"}));
    QCOMPARE(menuEntries(menus.at(4)->menu()),
             (QStringList{"Align &top", "Align &bottom", "Align &left", "Align &right", "&Horizontal join",
                          "&Vertical join", "Align &center", "Align &middle", "Align h&eight", "Align &width", "-",
                          "Text &align left", "Text align ce&nter", "Text align ri&ght"}));
    QCOMPARE(menuEntries(menus.at(5)->menu()), (QStringList{"&Airspaces...", "&Firmware..."}));
    QCOMPARE(menuEntries(menus.at(6)->menu()), (QStringList{"&Manual", "&Keyboard Shortcuts", "-", "&About"}));

    const QList<QToolBar *> bars = window->findChildren<QToolBar *>();
    // Three toolbars, in creation order; the test relies on findChildren returning them in that
    // order.
    QCOMPARE(bars.size(), 3);
    QCOMPARE(bars.at(0)->windowTitle(), QStringLiteral("File"));
    // The File toolbar holds exactly New, Open and Save, by action identity and not by text.
    QCOMPARE(bars.at(0)->actions(), (QList<QAction *>{window->newAction, window->openAction, window->saveAction}));
    // The title is compared as written, spelling included; a change to it breaks this line.
    QCOMPARE(bars.at(1)->windowTitle(), QStringLiteral("Formating"));
    QCOMPARE(bars.at(1)->actions().size(), 10);
    QCOMPARE(bars.at(2)->windowTitle(), QStringLiteral("Editing"));
    QCOMPARE(bars.at(2)->actions().size(), 3);

    QCOMPARE(window->newAction->shortcut(), QKeySequence(QKeySequence::New));
    // Falls back to Ctrl+Shift+S where the platform has no standard Save As key, so the check
    // holds on every platform.
    QCOMPARE(window->saveAsAction->shortcut(),
             QKeySequence::keyBindings(QKeySequence::SaveAs).value(0, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)));
    QCOMPARE(window->sendAction->shortcut(), QKeySequence(QKeySequence::Refresh));
    QCOMPARE(window->deleteAction->shortcut(), QKeySequence(QKeySequence::Delete));
    // With nothing selected, element commands start disabled while Send stays available.
    QVERIFY(!window->propertiesAction->isEnabled());
    QVERIFY(!window->alignTopAction->isEnabled());
    QVERIFY(window->sendAction->isEnabled());

    // Every command says in the status bar what it does.
    for (QAction *title : window->menuBar()->actions())
        for (QAction *action : title->menu()->actions())
            if (!action->isSeparator() && action != window->recentFileSeparator)
                QVERIFY2(!action->statusTip().isEmpty(), qPrintable(action->text()));
}

void TestMainWindow::fileToolBarFollowsSetting()
{
    // Deleted first, so the next window reads the changed setting when it is built.
    delete window;
    // A hidden File toolbar is stored before the window exists, so the window must read it at
    // start-up.
    appSettings->setValue("FileToolBarVisible", false);
    window = newShownWindow();
    QVERIFY(window);
    QVERIFY(!window->fileToolBar->isVisible());
    QVERIFY(!window->fileToolBarAction->isChecked());
    // The View menu action toggles the toolbar and its own checked state together.
    window->fileToolBarAction->trigger();
    QVERIFY(window->fileToolBar->isVisible());
    window->formatToolBarAction->trigger();
    QVERIFY(!window->formatToolBar->isVisible());
    QVERIFY(window->close());
    // Closing writes the current visibility back, so the setting now says visible.
    QCOMPARE(appSettings->value("FileToolBarVisible").toBool(), true);
}

void TestMainWindow::paletteDrop_data()
{
    // Palette template index, the drop offset from the canvas corner, the element kind expected
    // and its expected position in layout units.
    QTest::addColumn<int>("iTemplate");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QPoint>("posi");
    // Canvas pixels are halved and rounded up: 40 gives 20, and 21 / 2 = 10.5 gives 11.
    QTest::newRow("half rounds up") << 0 << QPoint(40, 21) << int(DataField) << QPoint(20, 11);
    // A drop left of the canvas does not give a negative x; x is clamped to 0.
    QTest::newRow("left of the canvas clamps") << 0 << QPoint(-3, 21) << int(DataField) << QPoint(0, 11);
    // 41 / 2 = 20.5 rounds to 21, and 20 gives 10 exactly.
    QTest::newRow("odd x") << 0 << QPoint(41, 20) << int(DataField) << QPoint(21, 10);
    QTest::newRow("dial") << 12 << QPoint(40, 21) << int(Dial) << QPoint(20, 11);
    // A drop far below the page is clamped so the map view stays on the page, ending at y = 200.
    QTest::newRow("past the bottom clamps") << 5 << QPoint(10, 900) << int(MapView) << QPoint(5, 200);
}

void TestMainWindow::paletteDrop()
{
    QFETCH(int, iTemplate);
    QFETCH(QPoint, offset);
    QFETCH(int, kind);
    QFETCH(QPoint, posi);
    // Drop on page 3 so that the page mask is not the default one.
    window->thumbnail(3)->SelectPage(3);
    QCOMPARE(window->currentPage(), 3);
    const QPoint home = window->palette()->item(iTemplate).screenPos();
    // The template starts at its home spot, so the later check can show it went back there after
    // the drop.
    QCOMPARE(home, window->palette()->homePos(iTemplate));

    dragTemplate(window, iTemplate, window->pageCanvas(3)->pos() + offset);

    LayoutDocument &doc = window->document();
    QCOMPARE(doc.elementList.size(), 1);
    Kxelement *element = doc.elementList.first();
    QCOMPARE(element->GetKind(), kind);
    QCOMPARE(element->GetPosi(), posi);
    // The new element is shown only on the page it was dropped on.
    QCOMPARE(element->GetScreens(), 1u << 3);
    // Still new until its properties are applied; closing the dialog without applying removes it.
    QVERIFY(element->IsNew());
    QCOMPARE(window->document().selectedElements, QList<Kxelement *>{element});
    // A drop is one undo step, of type Creation.
    QCOMPARE(doc.UndoCount(), 1);
    QCOMPARE(static_cast<const Kxundo *>(doc.undoStack()->command(0))->type(), int(Kxundo::Creation));
    // A drop opens the properties dialog on the new element at once.
    QVERIFY(window->propertiesDialog()->isVisible());
    QCOMPARE(window->propertiesDialog()->Element(), element);
    QCOMPARE(window->palette()->item(iTemplate).screenPos(), home);
    // After the drop the palette no longer holds a dragged template.
    QVERIFY(window->palette()->dragged() == nullptr);
}

void TestMainWindow::closingPropertiesAfterDropRemovesElement_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel button") << "cancel";
    QTest::newRow("window frame") << "close";
    QTest::newRow("Escape key") << "escape";
}

void TestMainWindow::closingPropertiesAfterDropRemovesElement()
{
    QFETCH(QString, how);
    LayoutDocument &doc = window->document();
    // An earlier, unrelated edit that must survive.
    Kxelement *earlier = addElement(doc, DataField, QPoint(10, 10), 0x1);
    doc.ChangeElement(earlier, [](Kxelement *e) { e->SetPosi(QPoint(30, 40)); });
    QCOMPARE(doc.UndoCount(), 1);

    Kxelement *dropped = dropDataField(QPoint(40, 21));
    QVERIFY(dropped);
    KxelementProp *dialog = window->propertiesDialog();
    QVERIFY(dialog->isVisible());
    // Cancel, the window frame and Escape must all end the same way.
    if (how == "cancel")
        dialog->findChild<QPushButton *>("cancelButton")->click();
    else if (how == "close")
        dialog->close();
    else
        QTest::keyClick(dialog, Qt::Key_Escape);

    QVERIFY(!dialog->isVisible());
    // Only the dropped element is gone; the earlier element and its move stay.
    QCOMPARE(doc.elementList, QList<Kxelement *>{earlier});
    // The Creation step of the drop is taken back off the stack, not left for the user to undo.
    QCOMPARE(doc.UndoCount(), 1);
    QCOMPARE(earlier->GetPosi(), QPoint(30, 40));
    // The removed element must not stay selected.
    QVERIFY(window->document().selectedElements.isEmpty());
}

void TestMainWindow::applyingAfterDropKeepsElement()
{
    Kxelement *dropped = dropDataField(QPoint(40, 21));
    QVERIFY(dropped);
    KxelementProp *dialog = window->propertiesDialog();
    auto *fields = dialog->findChild<QComboBox *>("fieldList");
    QVERIFY(fields->count() > 0);
    // Any field other than the first will do; the field's id is read back from the combo box data.
    fields->setCurrentIndex(2);
    const int fieldId = fields->currentData().toInt();
    dialog->findChild<QPushButton *>("okButton")->click();

    QVERIFY(!dialog->isVisible());
    // Applying ends the new state, so a later cancel will not remove it.
    QVERIFY(!dropped->IsNew());
    QCOMPARE(dropped->GetFieldId(), fieldId);
    // The element takes the field's name from the catalog by id.
    QCOMPARE(dropped->GetFieldName(), fieldCatalog.FindById(fieldId)->FieldName);
    // The drop was on page 0, the current page after init.
    QCOMPARE(dropped->GetScreens(), 0x1u);
    QCOMPARE(window->document().elementList.size(), 1);

    // Opened again and cancelled: an existing element stays.
    window->EditElement(dropped);
    dialog->findChild<QPushButton *>("cancelButton")->click();
    QCOMPARE(window->document().elementList.size(), 1);
}

void TestMainWindow::applyingExistingElementRecordsTwoUndoSteps()
{
    LayoutDocument &doc = window->document();
    // Two different catalog fields: the element starts on the first and is switched to the second.
    const int oldField = fieldCatalog.records().at(0).Id;
    const int newField = fieldCatalog.records().at(1).Id;
    // addElement leaves the undo stack empty; the later count of two comes from the dialog alone.
    Kxelement *element = addElement(doc, DataField, QPoint(10, 10), 0x2);
    element->SetFieldId(oldField);
    QCOMPARE(doc.UndoCount(), 0);

    window->EditElement(element);
    KxelementProp *dialog = window->propertiesDialog();
    auto *fields = dialog->findChild<QComboBox *>("fieldList");
    QCOMPARE(fields->currentData().toInt(), oldField);
    fields->setCurrentIndex(fields->findData(newField));
    dialog->findChild<QLineEdit *>("xEdit")->setText("50");
    // Ticks page 4 on top of page 1: 0x2 | 0x10 = 0x12.
    dialog->findChild<QCheckBox *>("pageCheck4")->setChecked(true);
    dialog->findChild<QPushButton *>("okButton")->click();

    QCOMPARE(element->GetFieldId(), newField);
    QCOMPARE(element->GetPosi(), QPoint(50, 10));
    QCOMPARE(element->GetScreens(), 0x12u);
    // One apply records two steps, undone in turn: first position, then field and pages together.
    QCOMPARE(doc.UndoCount(), 2);

    // The first undo restores only the position; the new field is still in place.
    window->UnDo();
    QCOMPARE(element->GetPosi(), QPoint(10, 10));
    QCOMPARE(element->GetFieldId(), newField);
    // The second undo restores the field and the pages, and empties the stack.
    window->UnDo();
    QCOMPARE(element->GetFieldId(), oldField);
    QCOMPARE(element->GetPosi(), QPoint(10, 10));
    QCOMPARE(element->GetScreens(), 0x2u);
    QCOMPARE(doc.UndoCount(), 0);
}

void TestMainWindow::cancellingExistingElementChangesNothing()
{
    LayoutDocument &doc = window->document();
    Kxelement *element = addElement(doc, DataField, QPoint(10, 10), 0x1);
    element->SetFieldId(fieldCatalog.records().at(0).Id);
    window->EditElement(element);
    // An edit typed into the dialog is not applied while it stays open.
    window->propertiesDialog()->findChild<QLineEdit *>("xEdit")->setText("99");
    // Closing the dialog for an existing element discards the typed edit: no move, no undo step,
    // no removal.
    window->propertiesDialog()->close();
    QCOMPARE(doc.elementList.size(), 1);
    QCOMPARE(element->GetPosi(), QPoint(10, 10));
    QCOMPARE(doc.UndoCount(), 0);
}

void TestMainWindow::firstDoubleClickOpensPropertiesDialog()
{
    // Start-up does not build the dialog; the first double-click on an element
    // brings it, showing the element and wired to the window.
    QVERIFY(!window->findChild<KxelementProp *>());
    LayoutDocument &doc = window->document();
    Kxelement *element = addElement(doc, DataField, QPoint(10, 10), 0x1);
    const FieldRecord field = fieldCatalog.records().at(2);
    element->SetFieldId(field.Id);
    // Three attributes are set so the dialog's font, alignment and border controls can each be
    // checked.
    element->SetAttrib(Attrib::FontTiny | Attrib::AlignRight | Attrib::Border);
    // The double click lands 10 pixels into the element's canvas item, so it hits the element and
    // not empty canvas.
    QTest::mouseDClick(window->pageCanvas(0), Qt::LeftButton, Qt::NoModifier, window->pageCanvas(0)->ItemOf(element).screenPos() + QPoint(10, 10));
    // The dialog exists now, as a child of the window.
    auto *dialog = window->findChild<KxelementProp *>();
    QVERIFY(dialog);
    QCOMPARE(window->propertiesDialog(), dialog);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->Element(), element);
    QCOMPARE(dialog->findChild<QComboBox *>("fieldList")->currentText(), field.FieldName);
    // Compared against the translated text, so the test holds whatever language the dialog uses.
    QCOMPARE(dialog->findChild<QComboBox *>("fontList")->currentText(), KxelementProp::tr("Tiny"));
    QCOMPARE(dialog->findChild<QComboBox *>("alignList")->currentText(), KxelementProp::tr("Right"));
    QVERIFY(dialog->findChild<QCheckBox *>("borderCheck")->isChecked());
    QCOMPARE(dialog->findChild<QLineEdit *>("xEdit")->text(), QStringLiteral("10"));

    dialog->findChild<QLineEdit *>("xEdit")->setText("30");
    // A real mouse click on OK, rather than click(), so the button's own event handling applies
    // the edit.
    QTest::mouseClick(dialog->findChild<QPushButton *>("okButton"), Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(element->GetPosi(), QPoint(30, 10));
}

void TestMainWindow::selectionEnablesActions()
{
    LayoutDocument &doc = window->document();
    // Three data fields: two along the top at x 0 and 100, one lower at y 200, all on page 0.
    addElement(doc, DataField, QPoint(0, 0), 0x1);
    addElement(doc, DataField, QPoint(100, 0), 0x1);
    addElement(doc, DataField, QPoint(0, 200), 0x1);
    ScreenLayout *canvas = window->pageCanvas(0);
    // Alignments and text alignments need only some selection, whatever its size.
    const QList<QAction *> alwaysWithSelection{window->alignTopAction, window->alignBottomAction,
                                               window->alignLeftAction, window->alignRightAction,
                                               window->alignCenterAction, window->alignMiddleAction,
                                               window->textAlignLeftAction, window->textAlignCenterAction,
                                               window->textAlignRightAction};
    // True when every listed action's enabled state equals bOn.
    auto allEnabled = [](const QList<QAction *> &actions, bool bOn) {
        for (QAction *action : actions)
            if (action->isEnabled() != bOn)
                return false;
        return true;
    };

    // Canvas pixels are twice layout units here: this rect covers layout x 0 to 150 and y 0 to 5,
    // so it catches the two top elements.
    QCOMPARE(canvas->SelectInRect(QRect(0, 0, 300, 10), nullptr), 2);
    QVERIFY(allEnabled(alwaysWithSelection, true));
    QVERIFY(window->joinHorizontalAction->isEnabled() && window->joinVerticalAction->isEnabled());
    QVERIFY(window->alignHeightAction->isEnabled() && window->alignWidthAction->isEnabled());
    // Properties works on exactly one element, so two selected leave it disabled.
    QVERIFY(!window->propertiesAction->isEnabled());

    // Layout point (2,2) lies in the first element only.
    QCOMPARE(canvas->SelectInRect(QRect(5, 5, 1, 1), nullptr), 1);
    QVERIFY(window->joinHorizontalAction->isEnabled() && window->joinVerticalAction->isEnabled());
    QVERIFY(window->propertiesAction->isEnabled());

    // The whole page selects all three elements.
    QCOMPARE(canvas->SelectInRect(QRect(0, 0, 480, 640), nullptr), 3);
    QVERIFY(allEnabled(alwaysWithSelection, true));
    QVERIFY(window->alignHeightAction->isEnabled());
    // By these checks the join commands are on for one or two selected elements and off for three.
    QVERIFY(!window->joinHorizontalAction->isEnabled() && !window->joinVerticalAction->isEnabled());
    QVERIFY(!window->propertiesAction->isEnabled());

    // Layout point (235,315) holds no element: the selection is empty, and every command that
    // needs one is off.
    QCOMPARE(canvas->SelectInRect(QRect(470, 630, 1, 1), nullptr), 0);
    QVERIFY(allEnabled(alwaysWithSelection, false));
    QVERIFY(!window->alignHeightAction->isEnabled() && !window->propertiesAction->isEnabled());

    // Properties on one selected element opens the dialog for it.
    canvas->SelectInRect(QRect(205, 5, 1, 1), nullptr);
    window->propertiesAction->trigger();
    QVERIFY(window->propertiesDialog()->isVisible());
    QCOMPARE(window->propertiesDialog()->Element(), doc.elementList.at(1));
    // A new selection hides it again.
    canvas->SelectInRect(QRect(5, 5, 1, 1), nullptr);
    QVERIFY(!window->propertiesDialog()->isVisible());
}

void TestMainWindow::commandsActOnCurrentPage_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QPoint>("posi");
    // The pages the element shows on afterwards, as a bit mask.
    QTest::addColumn<unsigned>("screens");
    // The element starts on pages 2 and 4 (0x14); aligning moves it to y = 291 but keeps its
    // pages.
    QTest::newRow("align bottom") << "bottom" << QPoint(30, 291) << 0x14u;
    // Delete clears every page bit, not only that of the current page.
    QTest::newRow("delete from every page") << "delete" << QPoint(30, 40) << 0x0u;
    QTest::newRow("text align center") << "center" << QPoint(30, 40) << 0x14u;
}

void TestMainWindow::commandsActOnCurrentPage()
{
    QFETCH(QString, command);
    QFETCH(QPoint, posi);
    QFETCH(unsigned, screens);
    LayoutDocument &doc = window->document();
    // On pages 2 and 4 only, so the command runs while page 4 is current.
    Kxelement *element = addElement(doc, DataField, QPoint(30, 40), 0x14);
    // Clicking a thumbnail makes its page current and shows only that page's canvas.
    QTest::mouseClick(window->thumbnail(4), Qt::LeftButton);
    QCOMPARE(window->currentPage(), 4);
    QVERIFY(window->pageCanvas(4)->isVisible() && !window->pageCanvas(0)->isVisible());
    // Canvas point (70,90) is layout (35,45), inside the element placed at (30,40).
    QCOMPARE(window->pageCanvas(4)->SelectInRect(QRect(70, 90, 1, 1), nullptr), 1);

    // Records each UpdateLayout signal; its first argument is the page number repainted.
    QSignalSpy repaints(window, &MainWindow::UpdateLayout);
    if (command == "bottom")
        window->alignBottomAction->trigger();
    else if (command == "delete")
        window->deleteAction->trigger();
    else
        window->textAlignCenterAction->trigger();
    QCOMPARE(element->GetPosi(), posi);
    QCOMPARE(element->GetScreens(), screens);
    if (command == "center")
        QCOMPARE(element->GetAttrib() & 0x60u, 0x40u);
    QList<int> pagesRepainted;
    for (const QList<QVariant> &args : qAsConst(repaints))
        pagesRepainted.append(args.at(0).toInt());
    // Both pages that show the element are repainted, in ascending order, though only page 4 is
    // visible.
    QCOMPARE(pagesRepainted, (QList<int>{2, 4}));
}

void TestMainWindow::arrowKeysNudge()
{
    LayoutDocument &doc = window->document();
    // x = 159 puts the element one step from where it can go no further right.
    Kxelement *element = addElement(doc, DataField, QPoint(159, 0), 0x1);
    // Canvas (330,10) is layout (165,5), inside the element.
    QCOMPARE(window->pageCanvas(0)->SelectInRect(QRect(330, 10, 1, 1), nullptr), 1);
    QTest::keyClick(window, Qt::Key_Right);
    QCOMPARE(element->GetPosi(), QPoint(160, 0));
    QTest::keyClick(window, Qt::Key_Right);
    // The second Right press is stopped: x stays 160.
    QCOMPARE(element->GetPosi(), QPoint(160, 0));
    QTest::keyClick(window, Qt::Key_Down);
    QTest::keyClick(window, Qt::Key_Left);
    // Down then Left gives (159,1); each press moves one layout unit.
    QCOMPARE(element->GetPosi(), QPoint(159, 1));
    QTest::keyClick(window, Qt::Key_Up);
    QTest::keyClick(window, Qt::Key_Up);
    // The second Up press is stopped at y = 0; the element does not go above the top.
    QCOMPARE(element->GetPosi(), QPoint(159, 0));
    // Consecutive nudges of the same selection are one step.
    QCOMPARE(doc.UndoCount(), 1);
}

void TestMainWindow::undoAndRedoKeys_data()
{
    // Both common redo keys are tried; each must work.
    QTest::addColumn<QKeySequence>("redoKey");
    QTest::newRow("Ctrl+Shift+Z") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    QTest::newRow("Ctrl+Y") << QKeySequence(Qt::CTRL | Qt::Key_Y);
}

void TestMainWindow::undoAndRedoKeys()
{
    QFETCH(QKeySequence, redoKey);
    LayoutDocument &doc = window->document();
    Kxelement *element = addElement(doc, DataField, QPoint(100, 100), 0x1);
    // The element's creation is cleared from the stack, so both Undo and Redo start disabled.
    doc.ClearUndo();
    // Canvas (210,210) is layout (105,105), inside the element at (100,100).
    QCOMPARE(window->pageCanvas(0)->SelectInRect(QRect(210, 210, 1, 1), nullptr), 1);
    // The menu entries are found by their raw texts, so this line also checks those texts.
    QAction *undo = entryTitled(menuTitled(window, "&Edit"), "&Undo");
    QAction *redo = entryTitled(menuTitled(window, "&Edit"), "&Redo");
    QVERIFY(undo && redo);
    QVERIFY(!undo->isEnabled());
    QVERIFY(!redo->isEnabled());
    // Redo shows the Undo arrow turned the other way.
    const QImage undoArrow = undo->icon().pixmap(32).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage redoArrow = redo->icon().pixmap(32).toImage().convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!undoArrow.isNull());
    QVERIFY(redoArrow != undoArrow);
    // Redo is Undo's icon mirrored left to right, and the two differ.
    QCOMPARE(redoArrow, undoArrow.mirrored(true, false));

    QTest::keyClick(window, Qt::Key_Right);
    QTest::keyClick(window, Qt::Key_Right);
    QTest::keyClick(window, Qt::Key_Down);
    // Three nudges give (102,101) and form one undo step, so one Undo goes straight back to
    // (100,100).
    QCOMPARE(element->GetPosi(), QPoint(102, 101));
    QVERIFY(undo->isEnabled());
    QTest::keySequence(window, QKeySequence::Undo);
    QCOMPARE(element->GetPosi(), QPoint(100, 100));
    QVERIFY(redo->isEnabled());
    QTest::keySequence(window, redoKey);
    QCOMPARE(element->GetPosi(), QPoint(102, 101));
    // After the redo nothing is left to redo.
    QVERIFY(!redo->isEnabled());
    QVERIFY(doc.IsModified());
    // Undone to the state the layout was opened in: nothing to save.
    doc.SetModified(false);
    QVERIFY(!window->isWindowModified());
    QTest::keySequence(window, QKeySequence::Undo);
    // Undo away from the saved state makes the document modified again.
    QVERIFY(doc.IsModified());
    QVERIFY(window->isWindowModified());   // the title's "[*]" shows
    QTest::keySequence(window, redoKey);
    // Redo back to the saved state clears the flag and the window's modified mark again.
    QVERIFY(!doc.IsModified());
    QVERIFY(!window->isWindowModified());
}

void TestMainWindow::switchingPageKeepsOrClearsSelection()
{
    // On pages 0 and 1 (0x3), so it is still shown after moving to page 1 but not on page 2.
    Kxelement *element = addElement(window->document(), DataField, QPoint(0, 0), 0x3);
    QCOMPARE(window->pageCanvas(0)->SelectInRect(QRect(5, 5, 1, 1), nullptr), 1);
    // A right click on a thumbnail switches the page too.
    QTest::mouseClick(window->thumbnail(1), Qt::RightButton);   // any button selects the page
    QCOMPARE(window->currentPage(), 1);
    // The element is still selected: page 1 shows it.
    QCOMPARE(window->document().SelectionMark(element), 1);
    QVERIFY(window->alignTopAction->isEnabled());
    QTest::mouseClick(window->thumbnail(2), Qt::LeftButton);
    QCOMPARE(window->currentPage(), 2);
    // Page 2 does not show the element, so the switch drops it from the selection and turns off
    // the commands that need one.
    QCOMPARE(window->document().SelectionMark(element), 0);
    QVERIFY(window->document().selectedElements.isEmpty());
    QVERIFY(!window->alignTopAction->isEnabled());
    for (int i = 0; i < PageCount; ++i)
        QCOMPARE(window->pageCanvas(i)->isVisible(), i == 2);
}

void TestMainWindow::triggersStayExclusive()
{
    LayoutDocument &doc = window->document();
    // Page 5 starts with trigger bits 0x7 and page 3 with 0x6, so the two overlap in 0x6.
    doc.page(5).iTrigger = 0x7;
    doc.page(3).iTrigger = 0x6;
    // The signal a thumbnail sends when page 3's triggers change.
    emit window->thumbnail(3)->NewTrigger(3, 0x6);
    // Page 5 keeps only the bits page 3 did not claim: 0x7 & ~0x6 = 0x1.
    QCOMPARE(doc.page(5).iTrigger, 0x1);
    QCOMPARE(doc.page(3).iTrigger, 0x6);
}

void TestMainWindow::recentFiles()
{
    // With no file loaded yet, the separator that leads the recent-file list is hidden.
    QVERIFY(!window->recentFileSeparator->isVisible());
    QStringList paths;
    for (int i = 1; i <= 6; ++i) {
        const QString path = env.path(QStringLiteral("layout%1.ztl").arg(i));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A minimal root element, which is enough for Load to succeed.
        file.write("<ZephrotecLayout/>\n");
        paths.append(path);
    }
    // Texts of the recent-file actions now shown, in menu order.
    auto visibleTexts = [this] {
        QStringList texts;
        for (QAction *action : qAsConst(window->recentFileActions))
            if (action->isVisible())
                texts.append(action->text());
        return texts;
    };

    for (int i = 0; i < 3; ++i)
        QVERIFY(window->Load(paths.at(i)));
    QVERIFY(window->recentFileSeparator->isVisible());
    // Newest first, each numbered with a mnemonic: layout3, loaded last, is "&1".
    QCOMPARE(visibleTexts(), (QStringList{"&1 layout3.ztl", "&2 layout2.ztl", "&3 layout1.ztl"}));
    // Each entry carries its full path as data; its text shows only the file name.
    QCOMPARE(window->recentFileActions.at(0)->data().toString(), paths.at(2));
    // The title is the loaded path followed by Qt's "[*]" placeholder for the modified mark.
    QCOMPARE(window->windowTitle(), paths.at(2) + "[*]");

    QVERIFY(window->Load(paths.at(0)));
    // Loading layout1 again moves it to the front and does not list it twice.
    QCOMPARE(appSettings->value("recentFileList").toStringList(), (QStringList{paths.at(0), paths.at(2), paths.at(1)}));

    for (int i = 3; i < 6; ++i)
        QVERIFY(window->Load(paths.at(i)));
    // The list holds five paths at most: after three more loads the oldest, layout2, drops out.
    QCOMPARE(appSettings->value("recentFileList").toStringList(),
             (QStringList{paths.at(5), paths.at(4), paths.at(3), paths.at(0), paths.at(2)}));
    QCOMPARE(visibleTexts().size(), 5);

    // The entry's action loads the path it holds.
    window->recentFileActions.at(3)->trigger();
    QCOMPARE(window->document().strDocPath, paths.at(0));
    QCOMPARE(appSettings->value("recentFileList").toStringList().first(), paths.at(0));
    // Loading from the list puts that file first again and renumbers the entries.
    QCOMPARE(visibleTexts().first(), QStringLiteral("&1 layout1.ztl"));
}

void TestMainWindow::droppedLayoutFileOpens_data()
{
    QTest::addColumn<QStringList>("dropped");   // names in the home folder, or whole URLs
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("answer");             // to the save prompt
    QTest::addColumn<bool>("accepted");          // the drag is taken
    QTest::addColumn<QString>("opened");         // empty: nothing opens
    // Where no prompt may come, the answer is NoButton.
    const int none = QMessageBox::NoButton;
    QTest::newRow("a layout") << QStringList{"flight.ztl"} << false << none << true << "flight.ztl";
    QTest::newRow("an older xml layout") << QStringList{"old.xml"} << false << none << true << "old.xml";
    // Among several files, the first one with a layout suffix opens and the rest are ignored.
    QTest::newRow("a layout among other files") << QStringList{"airspace.txt", "flight.ztl", "old.xml"} << false << none
                                                << true << "flight.ztl";
    QTest::newRow("no layout") << QStringList{"airspace.txt"} << false << none << false << "";
    // A folder whose name ends in a layout suffix is not taken as a layout.
    QTest::newRow("a folder named like one") << QStringList{"folder.ztl"} << false << none << false << "";
    // Only local files are taken; a web URL is refused at drag enter.
    QTest::newRow("a layout on the web") << QStringList{"https://example.com/flight.ztl"} << false << none << false << "";
    QTest::newRow("unsaved changes, discarded") << QStringList{"flight.ztl"} << true << int(QMessageBox::Discard) << true
                                                << "flight.ztl";
    // The drag is still accepted, but Cancel at the save prompt keeps the unsaved document.
    QTest::newRow("unsaved changes, cancelled") << QStringList{"flight.ztl"} << true << int(QMessageBox::Cancel) << true
                                                << "";
}

// Dropped from a file manager onto the page: the window routes the drag past
// the canvas, which takes no drops, to itself.
void TestMainWindow::droppedLayoutFileOpens()
{
    QFETCH(QStringList, dropped);
    QFETCH(bool, modified);
    QFETCH(int, answer);
    QFETCH(bool, accepted);
    QFETCH(QString, opened);
    // Both names are fresh copies of the example layout, whose page 0 is named "Cruise".
    for (const QString &name : {QStringLiteral("flight.ztl"), QStringLiteral("old.xml")}) {
        QFile::remove(env.path(name));
        QVERIFY(QFile::copy(QStringLiteral(KX_SOURCE_DIR "/data/examples/cross-country.ztl"), env.path(name)));
    }
    QFile airspace(env.path("airspace.txt"));
    // A text file for the "not a layout" rows: true only if all 5 bytes were written.
    QVERIFY(airspace.open(QIODevice::WriteOnly) && airspace.write("AC R\n") == 5);
    airspace.close();
    // mkpath on the scratch root makes a real folder called folder.ztl.
    QVERIFY(QDir(env.path(QString())).mkpath(QStringLiteral("folder.ztl")));
    QList<QUrl> urls;
    for (const QString &name : dropped)
        urls << (name.contains(QLatin1String("://")) ? QUrl(name) : QUrl::fromLocalFile(env.path(name)));

    LayoutDocument &doc = window->document();
    if (modified)
        doc.SetPageAttributes(3, QStringLiteral("Thermal"), 0, 0);
    QVERIFY(doc.IsModified() == modified);
    // One queued answer, used only if the window asks to save.
    messages->answers = {QMessageBox::StandardButton(answer)};
    QMimeData data;
    data.setUrls(urls);
    QWindow *handle = window->windowHandle();
    QVERIFY(handle);
    // The centre of page 0's canvas in window coordinates: the events go to the window handle as
    // if dropped over the canvas.
    const QPoint onCanvas = window->pageCanvas(0)->mapTo(window, window->pageCanvas(0)->rect().center());
    QDragEnterEvent enter(onCanvas, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Sent to the QWindow rather than a widget, so Qt routes the drag as it would a real one from
    // outside.
    QCoreApplication::sendEvent(handle, &enter);
    // Accepting the enter event is the window's answer to whether anything here can open.
    QCOMPARE(enter.isAccepted(), accepted);
    QDropEvent drop(onCanvas, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &drop);

    if (opened.isEmpty()) {
        // Gives a deferred load time to run, so a wrong open would show in the checks below.
        QTest::qWait(50);
        QVERIFY(doc.strDocPath.isEmpty());
        QCOMPARE(doc.IsModified(), modified);
        // The only message allowed is the save prompt, and only when there was unsaved work.
        QCOMPARE(messages->seen.size(), modified ? 1 : 0);
        return;
    }
    // The open may happen after the drop returns, so this retries until the path matches or times
    // out.
    QTRY_COMPARE(doc.strDocPath, env.path(opened));
    QVERIFY(!doc.IsModified());
    QCOMPARE(doc.page(0).strPageName, QStringLiteral("Cruise"));
    QCOMPARE(messages->seen.size(), modified ? 1 : 0);
    // An opened file goes to the front of the recent-file list.
    QCOMPARE(appSettings->value("recentFileList").toStringList().value(0), env.path(opened));
}

void TestMainWindow::savePromptOnClose_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("hasPath");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("written");
    // hasPath false means the document was never saved, so Save must go through the Save As
    // chooser.
    QTest::newRow("Cancel") << int(QMessageBox::Cancel) << true << false << false;
    QTest::newRow("Discard") << int(QMessageBox::Discard) << true << true << false;
    QTest::newRow("Save to the path") << int(QMessageBox::Save) << true << true << true;
    // Save with no path opens the chooser; init cleared chosenFileName, so it returns empty and
    // the close is cancelled.
    QTest::newRow("Save, Save As cancelled") << int(QMessageBox::Save) << false << false << false;
}

void TestMainWindow::savePromptOnClose()
{
    QFETCH(int, answer);
    QFETCH(bool, hasPath);
    QFETCH(bool, closes);
    QFETCH(bool, written);
    LayoutDocument &doc = window->document();
    Kxelement *element = addElement(doc, DataField, QPoint(10, 10), 0x1);
    // A change through ChangeElement, so the document is modified and closing must ask.
    doc.ChangeElement(element, [](Kxelement *e) { e->SetPosi(QPoint(20, 20)); });
    QVERIFY(doc.IsModified());
    const QString path = env.path("prompt.ztl");
    // Removed first, so the file exists afterwards only if this close wrote it.
    QFile::remove(path);
    if (hasPath)
        doc.strDocPath = path;
    messages->answers = {QMessageBox::StandardButton(answer)};

    // close() returns whether the window accepted the close event.
    QCOMPARE(window->close(), closes);
    QCOMPARE(messages->seen.size(), 1);
    const UserMessage &prompt = messages->seen.first();
    QCOMPARE(prompt.text, QStringLiteral("The layout has been modified."));
    QCOMPARE(prompt.informativeText, QStringLiteral("Do you want to save your changes?"));
    QCOMPARE(prompt.buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    // Save is the default button, and the prompt offers exactly Save, Discard and Cancel.
    QCOMPARE(prompt.defaultButton, QMessageBox::Save);
    QCOMPARE(window->isVisible(), !closes);
    QCOMPARE(QFileInfo::exists(path), written);
    // The settings are empty after init's reset; closing stores the toolbar state and window
    // geometry, and a refused close stores nothing.
    QStringList keys = appSettings->allKeys();
    keys.sort();
    if (closes)
        QCOMPARE(keys, (QStringList{"FileToolBarVisible", "MainWindowGeometry", "MainWindowState"}));
    else
        QVERIFY(appSettings->allKeys().isEmpty());
}

void TestMainWindow::saveAsName_data()
{
    QTest::addColumn<QString>("chosen");
    // Created before Save As with the bytes "old", so an overwrite can be seen.
    QTest::addColumn<QString>("existing");   // a file already there, empty for none
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("written");    // empty when nothing may be written
    QTest::addColumn<bool>("asked");
    // A name with no suffix gets ".ztl".
    QTest::newRow("suffix added") << "abc" << "" << 0 << "abc.ztl" << false;
    QTest::newRow("xml kept") << "abc.xml" << "" << 0 << "abc.xml" << false;
    // The suffix match is case sensitive: ".XML" is not kept, and ".ztl" is added after it.
    QTest::newRow("upper-case XML gets the suffix") << "abc.XML" << "" << 0 << "abc.XML.ztl" << false;
    // Adding the suffix made the name of a file that exists, so the window asks; No leaves the old
    // file alone and the document unsaved.
    QTest::newRow("suffixed name exists, keep it") << "abc" << "abc.ztl" << int(QMessageBox::No) << "" << true;
    QTest::newRow("suffixed name exists, replace it") << "abc" << "abc.ztl" << int(QMessageBox::Yes) << "abc.ztl"
                                                      << true;
    // The name chosen was the existing file itself, so no extra question comes from the window.
    QTest::newRow("chosen name exists") << "abc.ztl" << "abc.ztl" << 0 << "abc.ztl" << false;
}

void TestMainWindow::saveAsName()
{
    QFETCH(QString, chosen);
    QFETCH(QString, existing);
    QFETCH(int, answer);
    QFETCH(QString, written);
    QFETCH(bool, asked);
    // A fresh folder per row, removed afterwards, so each row starts with only the file it makes.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    if (!existing.isEmpty()) {
        QFile file(dir.filePath(existing));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    addElement(window->document(), DataField, QPoint(10, 10), 0x1);
    window->document().SetModified(true);
    chosenFileName = dir.filePath(chosen);
    // A zero answer queues nothing, for rows where no question may come.
    if (answer)
        messages->answers = {QMessageBox::StandardButton(answer)};

    window->saveAsAction->trigger();

    QCOMPARE(fileRequests.size(), 1);
    QVERIFY(fileRequests.first().bSave);
    QCOMPARE(fileRequests.first().caption, QStringLiteral("Save Layout"));
    QCOMPARE(fileRequests.first().filter, QStringLiteral("Layout Files (*.ztl)"));
    // The default proposed is "layout.ztl" in the home folder when the document has no path.
    QCOMPARE(fileRequests.first().directory, QDir::homePath() + QDir::separator() + "layout.ztl");
    QCOMPARE(!messages->seen.isEmpty(), asked);
    // Refused rows: the old file still holds "old" and the document keeps no path and stays
    // modified.
    if (written.isEmpty()) {
        QFile file(dir.filePath(existing));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("old"));
        QVERIFY(window->document().IsModified());
        QVERIFY(window->document().strDocPath.isEmpty());
    } else {
        QFile file(dir.filePath(written));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray saved = file.readAll();
        // The saved bytes must hold the layout root and an Object; on failure the bytes are
        // printed.
        QVERIFY2(saved.contains("<ZephrotecLayout>") && saved.contains("<Object"), saved.constData());
        QCOMPARE(window->document().strDocPath, dir.filePath(written));
        QCOMPARE(window->windowTitle(), dir.filePath(written) + "[*]");
        QVERIFY(!window->document().IsModified());
        // One file when the save replaced or was the only file, two when the suffixed name sits
        // beside the one made earlier.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), existing.isEmpty() || existing == written ? 1 : 2);
    }
}

void TestMainWindow::failedSaveIsReported()
{
    addElement(window->document(), DataField, QPoint(10, 10), 0x1);
    window->document().SetModified(true);
    // The chooser answers with a file in a folder that does not exist, so writing must fail.
    chosenFileName = env.path("no-such-folder/flight.ztl");
    // With no path yet, Save goes through the chooser just as Save As does.
    window->saveAction->trigger();
    QCOMPARE(messages->seen.size(), 1);
    QCOMPARE(messages->seen.first().icon, QMessageBox::Warning);
    // The warning names the file it could not write; the text is printed on failure.
    QVERIFY2(messages->seen.first().text.contains("flight.ztl"), qPrintable(messages->seen.first().text));
    // A failed save leaves the document modified, so the work is not marked saved.
    QVERIFY(window->document().IsModified());
}

void TestMainWindow::savingOverAFileChangedElsewhere_data()
{
    // What happens to the file on disk between opening it here and saving it here.
    QTest::addColumn<QString>("elsewhere");   // what befalls the file once this window has opened it
    QTest::addColumn<bool>("fromClosePrompt");
    // A question may come only where the bytes on disk differ from those this window last read or
    // wrote.
    QTest::addColumn<int>("answer");          // to the question; 0 where none may come
    QTest::newRow("untouched") << "nothing" << false << 0;
    // Writing back the very bytes opened is no change, so no question comes.
    QTest::newRow("same bytes written again") << "same bytes" << false << 0;
    // A deleted file gives no question; the save simply writes it again.
    QTest::newRow("deleted") << "deleted" << false << 0;
    // Same length but different bytes: the check compares content, not just size.
    QTest::newRow("same length, other bytes, kept") << "same length" << false << int(QMessageBox::No);
    QTest::newRow("same length, other bytes, replaced") << "same length" << false << int(QMessageBox::Yes);
    QTest::newRow("another window saved, kept") << "another window" << false << int(QMessageBox::No);
    QTest::newRow("another window saved, replaced") << "another window" << false << int(QMessageBox::Yes);
    QTest::newRow("close prompt, kept") << "another window" << true << int(QMessageBox::No);
    QTest::newRow("close prompt, replaced") << "another window" << true << int(QMessageBox::Yes);
    // The baseline moves with each save here, so a change made after that save is still caught.
    QTest::newRow("changed after this window saved") << "after a save here" << false << int(QMessageBox::No);
}

void TestMainWindow::savingOverAFileChangedElsewhere()
{
    QFETCH(QString, elsewhere);
    QFETCH(bool, fromClosePrompt);
    QFETCH(int, answer);
    const QString path = env.path("shared.ztl");
    // The bytes the window opens, and the first baseline for its change check.
    const QByteArray opened = "<ZephrotecLayout><Object ID=\"1\" X=\"10\" Y=\"10\" Screens=\"1\"/></ZephrotecLayout>";
    const auto write = [&path](const QByteArray &bytes) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
    };
    const auto read = [&path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    QVERIFY(write(opened));
    QVERIFY(window->Load(path));
    LayoutDocument &doc = window->document();
    // Each call moves the first element one unit right through ChangeElement, making the document
    // modified.
    const auto edit = [&doc] {
        doc.ChangeElement(doc.elementList.first(), [](Kxelement *e) { e->SetPosi(e->GetPosi() + QPoint(1, 0)); });
    };
    edit();

    if (elsewhere == "same bytes") {
        QVERIFY(write(opened));
    } else if (elsewhere == "deleted") {
        QVERIFY(QFile::remove(path));
    } else if (elsewhere == "same length") {
        QByteArray other = opened;
        // Replacing "10" with "90" keeps the length, so only a content check tells the files
        // apart.
        other.replace("X=\"10\"", "X=\"90\"");
        QVERIFY(write(other));
    } else if (elsewhere == "another window") {
        // The same layout open twice, as a pilot may leave it: the other one saves first.
        std::unique_ptr<MainWindow> other(newShownWindow());
        QVERIFY(other->Load(path));
        addElement(other->document(), DataField, QPoint(40, 40), 0x1);
        other->document().SetModified(true);
        other->saveAction->trigger();
        QVERIFY(!other->document().IsModified());
        // The other window saves its own opened file, so it must ask nothing.
        QVERIFY2(messages->seen.isEmpty(), qPrintable(messages->texts().join('\n')));
    } else if (elsewhere == "after a save here") {
        // This window saves first, so its change baseline becomes the bytes it just wrote.
        window->saveAction->trigger();
        QVERIFY2(messages->seen.isEmpty(), qPrintable(messages->texts().join('\n')));
        QVERIFY(!doc.IsModified());
        edit();
        QByteArray other = read();
        // After one edit and the save the element is at X = 11; another program now rewrites that
        // to 91.
        other.replace("X=\"11\"", "X=\"91\"");
        // Proves the replace matched, so the file really changes.
        QVERIFY(other != read());
        QVERIFY(write(other));
    }
    // The bytes on disk just before this window's save, to check a refused save left them alone.
    const QByteArray there = read();

    if (fromClosePrompt) {
        // Answers in order: Save at the close prompt, then the answer to the changed-file
        // question.
        messages->answers = {QMessageBox::Save, QMessageBox::StandardButton(answer)};
        // The window closes only when the changed file is replaced; No keeps it open with its
        // work.
        QCOMPARE(window->close(), answer == QMessageBox::Yes);
    } else {
        if (answer)
            messages->answers = {QMessageBox::StandardButton(answer)};
        window->saveAction->trigger();
    }

    QList<UserMessage> asked;
    // Only messages titled "Save Layout" count here, so the close prompt is not counted as the
    // question.
    for (const UserMessage &message : messages->seen)
        if (message.title == QStringLiteral("Save Layout"))
            asked.append(message);
    QCOMPARE(asked.size(), answer ? 1 : 0);
    if (answer) {
        QCOMPARE(asked.first().icon, QMessageBox::Warning);
        // The question names the path in native separators.
        QCOMPARE(asked.first().text, QDir::toNativeSeparators(path)
                                         + QStringLiteral(" was changed by another program after you opened or saved it."));
        QCOMPARE(asked.first().buttons, QMessageBox::Yes | QMessageBox::No);
        // No is the default, so pressing Enter keeps the other program's file.
        QCOMPARE(asked.first().defaultButton, QMessageBox::No);
    }
    // Rows where no question came count as replaced too, since the save went ahead.
    const bool replaced = answer != QMessageBox::No;
    QCOMPARE(doc.IsModified(), !replaced);
    if (replaced) {
        // The file now holds exactly the bytes this document serialises to.
        QCOMPARE(read(), LayoutBytes(doc));
        // What this window wrote is its own again: the next Save asks nothing.
        messages->seen.clear();
        edit();
        window->saveAction->trigger();
        QVERIFY2(messages->seen.isEmpty(), qPrintable(messages->texts().join('\n')));
        QCOMPARE(read(), LayoutBytes(doc));
    } else {
        // A refused save leaves the file exactly as the other program left it.
        QCOMPARE(read(), there);
    }
}

void TestMainWindow::failedLoadIsReported_data()
{
    QTest::addColumn<QByteArray>("content");   // empty: no file at all
    QTest::addColumn<int>("elements");
    QTest::addColumn<bool>("partlyLoaded");
    // With no file, the document keeps the one element added before the open.
    QTest::newRow("missing file") << QByteArray() << 1 << false;
    // The second Object is cut off mid-tag; the first is read, so one element loads and replaces
    // the one added first.
    QTest::newRow("damaged file") << QByteArray("<ZephrotecLayout>\n<Object ID=\"1\" X=\"5\" Screens=\"1\"/>\n<Object <")
                                  << 1 << true;
}

void TestMainWindow::failedLoadIsReported()
{
    QFETCH(QByteArray, content);
    QFETCH(int, elements);
    QFETCH(bool, partlyLoaded);
    // An element the open may not silently lose if the file cannot be read.
    addElement(window->document(), DataField, QPoint(10, 10), 0x1);
    const QString path = env.path("broken.ztl");
    // Removed first, so the "missing file" row really has no file.
    QFile::remove(path);
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    const QString title = window->windowTitle();
    chosenFileName = path;
    window->openAction->trigger();
    QCOMPARE(messages->seen.size(), 1);
    QCOMPARE(messages->seen.first().icon, QMessageBox::Warning);
    QVERIFY2(messages->seen.first().text.contains("broken.ztl"), qPrintable(messages->seen.first().text));
    QCOMPARE(window->document().elementList.size(), elements);
    // A part-loaded file is marked in the title, so it is never mistaken for the file on disk.
    QCOMPARE(window->windowTitle(), partlyLoaded ? path + " (partly loaded, not saved)[*]" : title);
}

void TestMainWindow::damagedFileIsNeverSavedOver()
{
    // Fourteen elements; line 8 holds the seventh, with a "<" the parser refuses.
    QByteArray bytes = "<ZephrotecLayout>\n";
    for (int i = 0; i < 14; ++i)
        bytes += QStringLiteral("<Object ID=\"1\" X=\"%1\" Y=\"%2\" Screens=\"1\"%3/>\n")
                     .arg(10 * (i % 4)).arg(20 * i).arg(i == 6 ? QStringLiteral(" Name=\"a<b\"") : QString())
                     .toUtf8();
    bytes += "</ZephrotecLayout>\n";
    const QString path = env.path("damaged.ztl");
    QVERIFY(writeFile(path, bytes));
    chosenFileName = path;
    window->openAction->trigger();
    QCOMPARE(messages->seen.size(), 1);
    // The message names the line where reading stopped.
    QVERIFY2(messages->seen.first().text.contains("line 8"), qPrintable(messages->seen.first().text));
    LayoutDocument &doc = window->document();
    QCOMPARE(doc.elementList.size(), 6);
    // The part is unsaved work: the title says so and closing would ask.
    QVERIFY(window->isWindowModified());
    QVERIFY(doc.IsModified());

    // Save asks where to; given no name, nothing is written anywhere.
    fileRequests.clear();
    chosenFileName.clear();
    // Save on a part-loaded file asks where to save rather than writing over the damaged file.
    QTest::keySequence(window, QKeySequence::Save);
    QCOMPARE(fileRequests.size(), 1);
    QVERIFY(fileRequests.first().bSave);
    // The name proposed is in the damaged file's folder but is not the damaged file's own path.
    QVERIFY2(fileRequests.first().directory != path, qPrintable(fileRequests.first().directory));
    QCOMPARE(QFileInfo(fileRequests.first().directory).absolutePath(), QFileInfo(path).absolutePath());
    // An empty answer writes nothing: the damaged file keeps every byte.
    QCOMPARE(readFile(path), bytes);
    QVERIFY(doc.IsModified());

    // Given a new name, the part goes there and the damaged file stays as it was.
    const QString mended = env.path("mended.ztl");
    chosenFileName = mended;
    QTest::keySequence(window, QKeySequence::Save);
    QCOMPARE(readFile(path), bytes);
    QVERIFY(!doc.IsModified());
    // The new file becomes the document's path and title.
    QCOMPARE(window->windowTitle(), mended + "[*]");
    Layout written;
    QVERIFY(ReadLayout(written, mended));
    // Read back on its own, the new file holds the six elements.
    QCOMPARE(written.elementList.size(), 6);
    // From now on Save writes to the new file without asking.
    fileRequests.clear();
    doc.SetModified(true);
    QTest::keySequence(window, QKeySequence::Save);
    // With a real path set, Save makes no chooser request.
    QVERIFY(fileRequests.isEmpty());
    QVERIFY(!doc.IsModified());
}

void TestMainWindow::openedFileMendsAreShown()
{
    // Field 6 forbids a Large font; page bits above the sixteen show nowhere.
    const QString path = env.path("mended.ztl");
    QVERIFY(writeFile(path, "<ZephrotecLayout>\n"
                            "<Object ID=\"1\" X=\"10\" Y=\"10\" FieldID=\"6\" Attrib=\"45\" Screens=\"1\"/>\n"
                            "<Object ID=\"1\" X=\"10\" Y=\"60\" FieldID=\"6\" Attrib=\"44\" Screens=\"65536\"/>\n"
                            "</ZephrotecLayout>\n"));
    chosenFileName = path;
    window->openAction->trigger();
    QCOMPARE(messages->seen.size(), 1);
    const UserMessage &shown = messages->seen.first();
    QCOMPARE(shown.icon, QMessageBox::Warning);
    QVERIFY2(shown.text.contains("mended.ztl"), qPrintable(shown.text));
    // Two lines of detail, one for each Object the open changed.
    QCOMPARE(shown.informativeText.split('\n').size(), 2);
    QVERIFY2(shown.informativeText.contains("Line 2") && shown.informativeText.contains("Line 3"),
             qPrintable(shown.informativeText));
    // What the editor shows is what it saves and sends.
    LayoutDocument &doc = window->document();
    // The first Object's attribute is changed from 45 to 44 on load.
    QCOMPARE(doc.elementList.at(0)->GetAttrib(), 44u);
    // The second Object's page bit 16 is cleared, which leaves it on no page.
    QCOMPARE(doc.elementList.at(1)->GetScreens(), 0u);
    // Changes made while loading do not stop the file from becoming the document's path.
    QCOMPARE(doc.strDocPath, path);
}

void TestMainWindow::saveOnReadOnlyFilesystemSaysWhy()
{
    // Mounts a small filesystem under the scratch folder; where that is impossible the test is
    // skipped with the reason.
    FullFilesystem filesystem(env.path("card"));
    if (!filesystem.mounted())
        QSKIP(qPrintable(filesystem.whyNot()));
    const QString path = filesystem.path() + "/flight.ztl";
    const QByteArray bytes = "<ZephrotecLayout><Object ID=\"1\" X=\"10\" Y=\"10\" Screens=\"1\"/></ZephrotecLayout>";
    // The file is written while the filesystem is still writable and loaded from there.
    QVERIFY(writeFile(path, bytes));
    QVERIFY(window->Load(path));
    // Made read-only after the load, so only the save meets the failure.
    QVERIFY(filesystem.makeReadOnly());
    window->document().elementList.first()->SetPosi(QPoint(20, 20));
    window->document().SetModified(true);
    QTest::keySequence(window, QKeySequence::Save);
    QCOMPARE(messages->seen.size(), 1);
    const QString text = messages->seen.first().text;
    // The message names the file and includes the system's own text for the read-only error.
    QVERIFY2(text.contains("flight.ztl") && text.contains(QString::fromLocal8Bit(std::strerror(EROFS))), qPrintable(text));
    QVERIFY(window->document().IsModified());
    // The file keeps its bytes, and the document stays modified.
    QCOMPARE(readFile(path), bytes);
}

void TestMainWindow::cancelledPagePropertiesChangeNothing()
{
    LayoutDocument &doc = window->document();
    QVERIFY(doc.page(6).strPageName.isEmpty());
    bool seen = false;
    // Zero delay, so this runs inside the dialog's own event loop, once it is the active modal
    // widget.
    QTimer::singleShot(0, this, [&] {
        auto *dialog = qobject_cast<ScreenLayoutProps *>(QApplication::activeModalWidget());
        // Records whether the page dialog appeared; a missed dialog would otherwise fail quietly.
        seen = dialog != nullptr;
        if (dialog)
            QTest::mouseClick(dialog->buttonBox()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    // A double click on page 6's thumbnail opens the page properties dialog modally; this returns
    // once it is closed.
    QTest::mouseDClick(window->thumbnail(6), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QVERIFY(seen);
    QVERIFY(doc.page(6).strPageName.isEmpty());
    QVERIFY(!doc.IsModified());
    // The name the dialog offers for an unnamed page does not end up in the file either.
    QVERIFY(!LayoutBytes(doc).contains("Page 6"));
}

void TestMainWindow::newLayoutClearsAndKeepsPageNames()
{
    LayoutDocument &doc = window->document();
    {
        QFile file(env.path("old.ztl"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Page 2 is named "Thermal" in the file, next to one element.
        file.write("<ZephrotecLayout><Page PageID=\"2\" Name=\"Thermal\"/>"
                   "<Object ID=\"1\" X=\"10\" Y=\"10\" Screens=\"1\"/></ZephrotecLayout>");
    }
    QVERIFY(window->Load(env.path("old.ztl")));
    QCOMPARE(window->windowFilePath(), env.path("old.ztl"));
    doc.SetModified(true);
    // Cancel in the prompt keeps everything; Discard goes on.
    messages->answers = {QMessageBox::Cancel, QMessageBox::Discard};
    window->newAction->trigger();
    // Cancel at the prompt: the element and the path stay.
    QCOMPARE(doc.elementList.size(), 1);
    QCOMPARE(doc.strDocPath, env.path("old.ztl"));
    window->newAction->trigger();
    QCOMPARE(messages->seen.size(), 2);
    QVERIFY(doc.elementList.isEmpty());
    QVERIFY(doc.strDocPath.isEmpty());
    // New empties the elements and path, but page names stay.
    QCOMPARE(doc.page(2).strPageName, QStringLiteral("Thermal"));
    // The title with no path is the program name plus the modified placeholder.
    QCOMPARE(window->windowTitle(), QStringLiteral("Zephrotec Designer[*]"));
    QCOMPARE(window->windowFilePath(), QString());
}

void TestMainWindow::sendingEmptyLayoutWarns()
{
    Kxelement *deleted = addElement(window->document(), DataField, QPoint(10, 10), 0x1);
    // With no page bits the element shows nowhere, so it counts as no element for sending.
    deleted->SetScreens(0);
    window->sendAction->trigger();
    QCOMPARE(messages->texts(), QStringList{"Layout has no elements!"});
    QCOMPARE(messages->seen.first().icon, QMessageBox::Warning);
    // After the warning, Send is still enabled and no progress dialog is shown.
    QVERIFY(window->sendAction->isEnabled());
    QVERIFY(!window->progressDialog()->isVisible());
}

void TestMainWindow::toolDialogsOpenModally_data()
{
    QTest::addColumn<QString>("tool");
    QTest::newRow("Airspaces") << "airspaces";
    QTest::newRow("Firmware") << "firmware";
}

void TestMainWindow::toolDialogsOpenModally()
{
    QFETCH(QString, tool);
    QString shown;
    QWidget *shownParent = nullptr;
    // A 10 ms poll, since the trigger below does not return until the modal dialog closes.
    auto *timer = new QTimer(this);
    timer->setInterval(10);
    // Captured by reference: these locals stay alive because the trigger blocks until the dialog
    // is closed.
    connect(timer, &QTimer::timeout, this, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        // Stopped before closing, so the same dialog is not handled twice.
        timer->stop();
        // The class name shows which dialog opened, and the parent whether it was tied to the main
        // window.
        shown = modal->metaObject()->className();
        shownParent = modal->parentWidget();
        // Closing it ends the modal loop, so the trigger call below returns.
        modal->close();
    });
    timer->start();
    if (tool == "airspaces")
        window->airspacesAction->trigger();
    else
        window->firmwareAction->trigger();
    // The timer is deleted before the checks, so a failure cannot leave it polling later tests.
    delete timer;
    QCOMPARE(shown, tool == "airspaces" ? QStringLiteral("ASpaceList") : QStringLiteral("firmwareSender"));
    QCOMPARE(shownParent, window);
    // Used once and destroyed.
    QVERIFY(window->findChildren<ASpaceList *>().isEmpty());
    QVERIFY(window->findChildren<firmwareSender *>().isEmpty());
}

void TestMainWindow::aboutBox()
{
    window->aboutAction->trigger();
    QCOMPARE(messages->seen.size(), 1);
    QCOMPARE(messages->seen.first().title, QStringLiteral("About"));
    // The About text carries the build's version string.
    QVERIFY(messages->seen.first().text.contains(QStringLiteral(KX_VERSION)));
}

void TestMainWindow::failedSaveAsKeepsTitleAndPath()
{
    const QString path = env.path("kept.ztl");
    // An existing file the document is tied to, so a failed Save As can be told from a real
    // switch.
    QVERIFY(writeFile(path, "<ZephrotecLayout><Object ID=\"1\" X=\"10\" Y=\"10\" Screens=\"1\"/></ZephrotecLayout>"));
    QVERIFY(window->Load(path));
    LayoutDocument &doc = window->document();
    doc.ChangeElement(doc.elementList.first(), [](Kxelement *e) { e->SetPosi(QPoint(20, 20)); });
    QVERIFY(doc.IsModified());

    // A target in a missing folder, so the write fails.
    chosenFileName = env.path("no-such-folder/elsewhere.ztl");
    window->saveAsAction->trigger();
    QCOMPARE(messages->seen.size(), 1);
    QVERIFY2(messages->seen.first().text.contains("elsewhere.ztl"), qPrintable(messages->seen.first().text));
    // A failed Save As leaves the title and path on the old file.
    QCOMPARE(window->windowTitle(), path + "[*]");
    QCOMPARE(doc.strDocPath, path);
    QVERIFY(doc.IsModified());

    // The next Save goes to the file that exists.
    window->saveAction->trigger();
    QCOMPARE(messages->seen.size(), 1);
    QVERIFY(!doc.IsModified());
    // Read back into a separate document to prove the moved position reached the old file.
    LayoutDocument back;
    QVERIFY(LoadLayout(back, path));
    QCOMPARE(back.elementList.first()->GetPosi(), QPoint(20, 20));
}

void TestMainWindow::pagePropertiesEditIsAnEdit_data()
{
    QTest::addColumn<QString>("fileName");  // page 9's name in the file
    QTest::addColumn<QString>("name");      // typed into the name box
    // Index of the trigger check box clicked; trigger i sets bit 1 << i.
    QTest::addColumn<int>("tick");          // trigger box ticked, -1 none
    QTest::addColumn<bool>("modified");
    // Tick 2 sets bit 4, which page 3 holds in the file, so page 3 loses it.
    QTest::newRow("renamed and a trigger ticked") << "Nine" << "Final glide" << 2 << true;
    QTest::newRow("trigger only") << "Nine" << "Nine" << 0 << true;
    // OK with the same name and no tick changes nothing and records no undo step.
    QTest::newRow("OK without a change") << "Nine" << "Nine" << -1 << false;
    // A page with an empty name in the file is offered "Page 9"; accepting that counts as a
    // change.
    QTest::newRow("unnamed page, offered name accepted") << "" << "Page 9" << -1 << true;
}

void TestMainWindow::pagePropertiesEditIsAnEdit()
{
    QFETCH(QString, fileName);
    QFETCH(QString, name);
    QFETCH(int, tick);
    QFETCH(bool, modified);
    const QString path = env.path("pages.ztl");
    // Page 9 gets the row's name; page 3 holds trigger 4; the element sits on page 9 (Screens 512
    // = 1 << 9).
    QVERIFY(writeFile(path, "<ZephrotecLayout><Page PageID=\"9\" Name=\"" + fileName.toUtf8()
                                + "\" PageTrig=\"0\" Disabled=\"0\"/>"
                                  "<Page PageID=\"3\" Name=\"Three\" PageTrig=\"4\" Disabled=\"0\"/>"
                                  "<Object ID=\"1\" X=\"10\" Y=\"10\" Screens=\"512\"/></ZephrotecLayout>"));
    QVERIFY(window->Load(path));
    LayoutDocument &doc = window->document();
    QVERIFY(!doc.IsModified());

    bool seen = false;
    // Runs inside the page dialog's modal loop and fills it in as a user would.
    QTimer::singleShot(0, this, [&] {
        auto *dialog = qobject_cast<ScreenLayoutProps *>(QApplication::activeModalWidget());
        seen = dialog != nullptr;
        if (!dialog)
            return;
        // Selecting everything first, so the typed text replaces the name rather than adding to
        // it.
        dialog->nameEdit()->selectAll();
        QTest::keyClicks(dialog->nameEdit(), name);
        if (tick >= 0)
            QTest::mouseClick(dialog->triggerBoxes().at(tick), Qt::LeftButton, Qt::NoModifier,
                              QPoint(4, dialog->triggerBoxes().at(tick)->height() / 2));
        QTest::mouseClick(dialog->buttonBox()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    QTest::mouseDClick(window->thumbnail(9), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QVERIFY(seen);
    QCOMPARE(doc.page(9).strPageName, name);
    QCOMPARE(doc.page(9).iTrigger, tick >= 0 ? 1 << tick : 0);
    QCOMPARE(doc.IsModified(), modified);
    // A real page edit is one undo step; an OK with no change records none.
    QCOMPARE(doc.UndoCount(), modified ? 1 : 0);

    // Closing asks to save exactly when something changed.
    messages->answers = {QMessageBox::Cancel};
    window->close();
    QCOMPARE(messages->seen.size(), modified ? 1 : 0);
    if (!modified)
        return;
    QVERIFY(window->isVisible());

    // Undo puts back the page and the trigger it took from page 3.
    QCOMPARE(doc.page(3).iTrigger, tick == 2 ? 0 : 4);
    // One undo puts back both page 9's name and trigger and the bit taken from page 3.
    window->undoAction->trigger();
    QCOMPARE(doc.page(9).strPageName, fileName);
    QCOMPARE(doc.page(9).iTrigger, 0);
    QCOMPARE(doc.page(3).iTrigger, 4);
}

void TestMainWindow::commandsSkipElementsThePageDoesNotShow()
{
    LayoutDocument &doc = window->document();
    Kxelement *e = addElement(doc, DataField, QPoint(10, 10), 0x3);    // pages 0 and 1
    Kxelement *f = addElement(doc, DataField, QPoint(10, 100), 0x1);   // page 0 only
    ScreenLayout *canvas = window->pageCanvas(0);
    // Canvas (0,0,300,300) covers layout 0 to 150 each way, so both elements are selected.
    QCOMPARE(canvas->SelectInRect(QRect(0, 0, 300, 300), nullptr), 2);

    QTest::mouseClick(window->thumbnail(1), Qt::LeftButton);
    QCOMPARE(window->currentPage(), 1);
    // Page 1 shows only e, so f leaves the selection.
    QCOMPARE(window->document().selectedElements, QList<Kxelement *>{e});
    QCOMPARE(window->document().SelectionMark(f), 0);
    QVERIFY(window->propertiesAction->isEnabled());   // one element selected now

    // Key clicks go to the window, which needs to be active for the keys to reach it.
    QApplication::setActiveWindow(window);
    // Right nudges only e; f, not shown on page 1, stays put.
    QTest::keyClick(window, Qt::Key_Right);
    QCOMPARE(e->GetPosi(), QPoint(11, 10));
    QCOMPARE(f->GetPosi(), QPoint(10, 100));
    QTest::keyClick(window, Qt::Key_Delete);
    QCOMPARE(e->GetScreens(), 0x0u);   // Delete takes it from every page
    QCOMPARE(f->GetScreens(), 0x1u);
}

void TestMainWindow::freshLayoutIsUnmodified_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("editedBefore");
    QTest::newRow("Discard, New") << "new" << true;
    QTest::newRow("Discard, Open of an untouched file") << "open" << true;
    QTest::newRow("dropped element cancelled") << "drop" << false;
    QTest::newRow("dropped element cancelled after an edit") << "drop" << true;
}

void TestMainWindow::freshLayoutIsUnmodified()
{
    QFETCH(QString, how);
    QFETCH(bool, editedBefore);
    LayoutDocument &doc = window->document();
    const QString path = env.path("untouched.ztl");
    QVERIFY(writeFile(path, "<ZephrotecLayout><Object ID=\"1\" X=\"10\" Y=\"10\" Screens=\"1\"/></ZephrotecLayout>"));
    QVERIFY(window->Load(path));
    QVERIFY(!doc.IsModified());
    if (editedBefore) {
        // Canvas (30,30) is layout (15,15), inside the loaded element at (10,10).
        QTest::mouseClick(window->pageCanvas(0), Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
        QCOMPARE(window->document().selectedElements.size(), 1);
        // One nudge, so the document is modified before the New, Open or drop.
        QTest::keyClick(window, Qt::Key_Down);
        QVERIFY(doc.IsModified());
    }
    // Discard answers the save prompt that New and Open raise.
    messages->answers = {QMessageBox::Discard};
    if (how == "new") {
        window->newAction->trigger();
    } else if (how == "open") {
        chosenFileName = path;
        window->openAction->trigger();
    } else {
        // The drop at layout (100,150) and its cancel must leave only the loaded element.
        QVERIFY(dropDataField(QPoint(200, 300)));
        QTest::mouseClick(window->propertiesDialog()->findChild<QPushButton *>("cancelButton"), Qt::LeftButton);
        QCOMPARE(doc.elementList.size(), 1);
    }
    // Cancelling a drop puts back the modified state from before the drop: set only when there was
    // an earlier edit.
    const bool stillModified = how == "drop" && editedBefore;
    QCOMPARE(doc.IsModified(), stillModified);
    const int asked = messages->seen.size();
    // Cancel answers any prompt at close and keeps the window open.
    messages->answers = {QMessageBox::Cancel};
    window->close();
    // Closing asks again only when unsaved work is left.
    QCOMPARE(messages->seen.size() - asked, stillModified ? 1 : 0);
}

void TestMainWindow::propertiesApplyFollowsSizeRules_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QPoint>("posi");
    // Typed into the box; an empty string leaves the box as the element has it.
    QTest::addColumn<QString>("width");    // typed, empty to leave
    QTest::addColumn<QString>("height");
    QTest::addColumn<QPoint>("appliedPosi");
    QTest::addColumn<QSize>("appliedSize");
    // x 160 plus width 100 runs off the right edge, so x moves to 140 and the element ends at 140
    // + 100 = 240.
    QTest::newRow("wider than the room left") << int(DataField) << QPoint(160, 10) << "100" << "" << QPoint(140, 10)
                                              << QSize(100, 29);
    // A dial's height follows its width: 100 by 100, whatever height was typed.
    QTest::newRow("Dial stays square") << int(Dial) << QPoint(10, 10) << "100" << "50" << QPoint(10, 10)
                                       << QSize(100, 100);
    // A 100-high dial at y 260 would run off the bottom, so y moves up to 220, ending at 320.
    QTest::newRow("Dial square near the bottom") << int(Dial) << QPoint(10, 260) << "100" << "" << QPoint(10, 220)
                                                 << QSize(100, 100);
    // A battery icon keeps its own 32 by 16, whatever width is typed.
    QTest::newRow("BatteryIcon keeps its size") << int(BatteryIcon) << QPoint(10, 10) << "100" << "" << QPoint(10, 10)
                                                << QSize(32, 16);
    // A typed height of 50 gives 168, and the width comes out at 99.
    QTest::newRow("NumberedScale 168 high") << int(NumberedScale) << QPoint(10, 10) << "" << "50" << QPoint(10, 10)
                                            << QSize(99, 168);
}

void TestMainWindow::propertiesApplyFollowsSizeRules()
{
    QFETCH(int, kind);
    QFETCH(QPoint, posi);
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(QPoint, appliedPosi);
    QFETCH(QSize, appliedSize);
    LayoutDocument &doc = window->document();
    Kxelement *element = addElement(doc, kind, posi, 0x1);
    // Brings the element to its kind's own size before the dialog opens.
    element->Refit();
    // Only kinds that take a field get one: dials the first field that can be a dial (0 if none),
    // others the first in the catalog.
    if (element->EffectiveCaps() & CapFieldChoice)
        element->SetFieldId(kind == Dial ? [] {
            for (const FieldRecord &r : fieldCatalog.records())
                if (r.CanBeDial)
                    return r.Id;
            return 0;
        }() : fieldCatalog.records().first().Id);
    window->EditElement(element);
    KxelementProp *dialog = window->propertiesDialog();
    QVERIFY(dialog->isVisible());
    // Selects the box's text and types over it; an empty text leaves the box, and the typed text
    // must show as is.
    auto type = [dialog](const char *name, const QString &text) {
        if (text.isEmpty())
            return;
        auto *edit = dialog->findChild<QLineEdit *>(name);
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QCOMPARE(edit->text(), text);
    };
    type("widthEdit", width);
    type("heightEdit", height);
    QTest::mouseClick(dialog->findChild<QPushButton *>("okButton"), Qt::LeftButton);
    // These sizes are adjusted, not refused, so no message may come.
    QVERIFY(messages->seen.isEmpty());
    QVERIFY(!dialog->isVisible());

    // Canvas, file and sentence agree, and the element is inside the screen.
    QCOMPARE(element->GetPosi(), appliedPosi);
    QCOMPARE(element->GetSize(), appliedSize);
    const CanvasItem shown = window->pageCanvas(window->currentPage())->ItemOf(element);
    // The canvas item is drawn at zoom 2, so its size halved and rounded must equal the element's
    // size.
    QCOMPARE(QSize(int(shown.scaledWidth() / 2.0 + 0.5), int(shown.scaledHeight() / 2.0 + 0.5)), appliedSize);
    // The sentence sent to the instrument must carry the same x, y, width and height, in that
    // order.
    const QString sentence = elementSentence(*element);
    QVERIFY2(sentence.contains(QStringLiteral(",%1,%2,%3,%4,").arg(appliedPosi.x()).arg(appliedPosi.y())
                                   .arg(appliedSize.width()).arg(appliedSize.height())),
             qPrintable(sentence));
    // The saved file carries the same four numbers as X, Y, W and H attributes.
    QVERIFY(LayoutBytes(doc).contains(QStringLiteral("X=\"%1\" Y=\"%2\" W=\"%3\" H=\"%4\"")
                                          .arg(appliedPosi.x()).arg(appliedPosi.y())
                                          .arg(appliedSize.width()).arg(appliedSize.height()).toUtf8()));
    // The applied element must lie wholly on the instrument's screen.
    QVERIFY(QRect(0, 0, InstrumentWidth, InstrumentHeight).contains(QRect(appliedPosi, appliedSize)));
}

void TestMainWindow::propertiesRefuseNumbersTheInstrumentCannotTake_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("typed");
    // What the box holds after typing; a character the box refuses leaves its old text or a
    // prefix.
    QTest::addColumn<QString>("shown");    // what the box holds after typing
    QTest::addColumn<bool>("refused");     // OK shows a message and the dialog stays
    // The box refuses "nan" and keeps the dial's minimum of -5.
    QTest::newRow("Minimum nan") << "minimumEdit" << "nan" << "-5" << false;
    // The box takes "1e40", but OK refuses it with a message and the dialog stays open.
    QTest::newRow("Maximum 1e40") << "maximumEdit" << "1e40" << "1e40" << true;
    QTest::newRow("Maximum inf") << "maximumEdit" << "inf" << "5" << false;
    // The box keeps only "214" of the typed digits.
    QTest::newRow("Width 2147483647") << "widthEdit" << "2147483647" << "214" << false;
    // "999" fits the box but OK refuses it.
    QTest::newRow("Width 999") << "widthEdit" << "999" << "999" << true;
    // The minus sign is refused, so only "20" reaches the box.
    QTest::newRow("X -20") << "xEdit" << "-20" << "20" << false;
    // A large but finite maximum is taken as is.
    QTest::newRow("Maximum 5000 is fine") << "maximumEdit" << "5000" << "5000" << false;
}

void TestMainWindow::propertiesRefuseNumbersTheInstrumentCannotTake()
{
    QFETCH(QString, edit);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, refused);
    const FieldRecord *dialField = nullptr;
    // Picks the last field that can be a dial; the test needs only one.
    for (const FieldRecord &r : fieldCatalog.records())
        if (r.CanBeDial)
            dialField = &r;
    QVERIFY(dialField);
    LayoutDocument &doc = window->document();
    Kxelement *dial = addElement(doc, Dial, QPoint(10, 10), 0x1);
    dial->Refit();
    dial->SetFieldId(dialField->Id);
    // The range starts at -5 to 5, so a refused character leaves those values showing.
    dial->SetRangeMin(-5);
    dial->SetRangeMax(5);
    window->EditElement(dial);
    KxelementProp *dialog = window->propertiesDialog();
    auto *box = dialog->findChild<QLineEdit *>(edit);
    box->selectAll();
    QTest::keyClicks(box, typed);
    // The box's text after typing, before OK, shows what the box refused.
    QCOMPARE(box->text(), shown);
    QTest::mouseClick(dialog->findChild<QPushButton *>("okButton"), Qt::LeftButton);
    QCOMPARE(dialog->isVisible(), refused);
    if (refused) {
        QCOMPARE(messages->seen.size(), 1);
        // The message quotes the refused text as it stands in the box.
        QVERIFY2(messages->seen.first().text.contains(QStringLiteral("\"%1\" is not a number").arg(shown)),
                 qPrintable(messages->seen.first().text));
        // The dialog switches to the tab holding the refused box.
        QCOMPARE(dialog->findChild<QTabWidget *>("tabs")->currentWidget()->isAncestorOf(box), true);
        QTest::mouseClick(dialog->findChild<QPushButton *>("cancelButton"), Qt::LeftButton);
    } else {
        QVERIFY(messages->seen.isEmpty());
    }
    // Whatever was typed, what the element holds the instrument can take.
    QVERIFY(std::isfinite(dial->GetRangeMin()) && std::fabs(dial->GetRangeMin()) <= 1e6f);
    QVERIFY(std::isfinite(dial->GetRangeMax()) && std::fabs(dial->GetRangeMax()) <= 1e6f);
    QVERIFY(QRect(0, 0, InstrumentWidth, InstrumentHeight).contains(QRect(dial->GetPosi(), dial->GetSize())));
    if (typed == "5000") {
        QCOMPARE(dial->GetRangeMax(), 5000.0f);
        // Shown as typed when the dialog opens again.
        window->EditElement(dial);
        QCOMPARE(box->text(), QStringLiteral("5000"));
    }
}

void TestMainWindow::fontFollowsTheChosenField()
{
    const FieldRecord *large = nullptr;
    const FieldRecord *noLarge = nullptr;
    // Takes the first field that allows a Large font and the first that forbids it.
    for (const FieldRecord &r : fieldCatalog.records()) {
        if (!r.NoLargeFont && !large)
            large = &r;
        if (r.NoLargeFont && !noLarge)
            noLarge = &r;
    }
    QVERIFY(large && noLarge);
    LayoutDocument &doc = window->document();
    Kxelement *element = addElement(doc, DataField, QPoint(10, 10), 0x1);
    element->SetFieldId(large->Id);
    window->EditElement(element);
    KxelementProp *dialog = window->propertiesDialog();
    auto *fonts = dialog->findChild<QComboBox *>("fontList");
    auto *fields = dialog->findChild<QComboBox *>("fieldList");
    fonts->setCurrentIndex(fonts->findText("Large"));
    // Choosing Large sets the dialog's working attribute at once, before OK.
    QCOMPARE(dialog->WorkingAttrib() & Attrib::LowBits, Attrib::FontLarge);
    // Switching to a field that forbids Large updates the fonts at once, without OK.
    fields->setCurrentIndex(fields->findData(noLarge->Id));
    // At once: no Large to choose, Normal chosen.
    QCOMPARE(fonts->findText("Large"), -1);
    QCOMPARE(fonts->currentText(), QStringLiteral("Normal"));
    QTest::mouseClick(dialog->findChild<QPushButton *>("okButton"), Qt::LeftButton);
    // Normal is what gets applied to the element.
    QCOMPARE(element->GetAttrib() & Attrib::LowBits, Attrib::FontNormal);
    // The file stores the resulting attribute as 44.
    QVERIFY(LayoutBytes(doc).contains("Attrib=\"44\""));

    // Back to a field that allows it: Large is offered again.
    window->EditElement(element);
    // Reopened on the changed element, the dialog shows Normal.
    QCOMPARE(fonts->currentText(), QStringLiteral("Normal"));
    fields->setCurrentIndex(fields->findData(large->Id));
    QVERIFY(fonts->findText("Large") >= 0);
    // Going back to a field that allows Large offers Large again but does not choose it.
    QCOMPARE(fonts->currentText(), QStringLiteral("Normal"));
}

void TestMainWindow::recentFileNameWithAmpersand()
{
    // A name with an ampersand, which a menu would take as a mnemonic marker if left as is.
    const QString path = env.path("R&D, v2.ztl");
    QVERIFY(writeFile(path, "<ZephrotecLayout><Object ID=\"1\" X=\"10\" Y=\"10\" Screens=\"1\"/></ZephrotecLayout>"));
    QVERIFY(window->Load(path));
    // New clears the document, so the later click from the menu has something to load.
    window->newAction->trigger();
    QAction *recent = window->recentFileActions.first();
    // Shown as the user sees it: the file's ampersand comes through as one "&" and only the
    // number's marker is dropped.
    QCOMPARE(shownText(recent->text()), QStringLiteral("1 R&D, v2.ztl"));

    // Chosen from the File menu, it opens that file.
    QMenu *fileMenu = nullptr;
    // Finds whichever top-level menu holds the recent action, rather than assuming which one.
    for (QAction *action : window->menuBar()->actions())
        if (action->menu() && action->menu()->actions().contains(recent))
            fileMenu = action->menu();
    QVERIFY(fileMenu);
    fileMenu->popup(window->mapToGlobal(QPoint(10, 30)));
    QVERIFY(QTest::qWaitForWindowExposed(fileMenu));
    // Clicks the entry in the real popup, as a user would, rather than triggering the action.
    QTest::mouseClick(fileMenu, Qt::LeftButton, Qt::NoModifier, fileMenu->actionGeometry(recent).center());
    // The click is handled through the event loop, so this retries until the file is loaded.
    QTRY_COMPARE(window->document().strDocPath, path);
    QCOMPARE(window->document().elementList.size(), 1);
}

void TestMainWindow::toolTipGoesOnElementWithout()
{
    LayoutDocument &doc = window->document();
    const FieldRecord *described = nullptr;
    // The first catalog field with a description, since only such a field gives a tip.
    for (const FieldRecord &r : fieldCatalog.records())
        if (!r.Description.isEmpty()) {
            described = &r;
            break;
        }
    QVERIFY(described);
    Kxelement *field = addElement(doc, DataField, QPoint(10, 10), 0x1);
    field->SetFieldId(described->Id);
    // A battery icon has no field, so hovering it gives no field tip.
    addElement(doc, BatteryIcon, QPoint(150, 200), 0x1);
    ScreenLayout *canvas = window->pageCanvas(0);
    // Tool tips appear only for the active window.
    QApplication::setActiveWindow(window);

    // Canvas (60,40) is layout (30,20), on the field element at (10,10).
    QTest::mouseMove(canvas, QPoint(60, 40));
    QTRY_VERIFY(QToolTip::isVisible());
    // The field name appears HTML-escaped in the tip text.
    QVERIFY(QToolTip::text().contains(described->FieldName.toHtmlEscaped()));
    // Canvas (330,410) is layout (165,205), on the battery icon placed at (150,200).
    QTest::mouseMove(canvas, QPoint(330, 410));   // on the battery, which has no field
    // Far sooner than the tip would go by itself.
    QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 1500);
}


void TestMainWindow::hoveredMenuEntryShowsItsStatusTip_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("entry");
    // One entry per menu that has commands, including a toolbar switch and a tool.
    QTest::newRow("open") << "&File" << "&Open...";
    QTest::newRow("send") << "&File" << "S&end to device";
    QTest::newRow("preferences") << "&Edit" << "Pr&eferences...";
    QTest::newRow("toolbar switch") << "&View" << "F&ile toolbar";
    QTest::newRow("airspaces") << "&Tools" << "&Airspaces...";
    QTest::newRow("manual") << "&Help" << "&Manual";
}

void TestMainWindow::hoveredMenuEntryShowsItsStatusTip()
{
    QFETCH(QString, menu);
    QFETCH(QString, entry);
    QMenu *popup = menuTitled(window, menu);
    QVERIFY(popup);
    QAction *action = entryTitled(popup, entry);
    QVERIFY(action);
    QVERIFY(!action->statusTip().isEmpty());
    // The status bar starts empty, so the message checked below can only come from the hover.
    QVERIFY(window->statusBar()->currentMessage().isEmpty());
    popup->popup(window->mapToGlobal(QPoint(10, 30)));
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    // A plain move with no button over the entry's centre, which is what a pointer moving there
    // sends.
    sendMouse(popup, QEvent::MouseMove, popup->actionGeometry(action).center(), Qt::NoButton, Qt::NoButton);
    // The message shows only after the menu handles the hover, so this retries until it matches.
    QTRY_COMPARE(window->statusBar()->currentMessage(), action->statusTip());
    // Closed so the popup does not stay open into later tests.
    popup->close();
}

void TestMainWindow::statusBarNamesTheCurrentPage()
{
    QLabel *label = window->pageLabel();
    QVERIFY(label);
    QVERIFY(window->statusBar()->isAncestorOf(label));
    // The label in the status bar shows the page number alone for an unnamed page.
    QCOMPARE(label->text(), QStringLiteral("Page 0"));

    QTest::mouseClick(window->thumbnail(3), Qt::LeftButton);
    QCOMPARE(window->currentPage(), 3);
    QCOMPARE(label->text(), QStringLiteral("Page 3"));

    // A name given to the page shows at once, and goes again with its undo.
    QVERIFY(window->document().SetPageAttributes(3, QStringLiteral("Final glide"), 0, 0));
    QCOMPARE(label->text(), QStringLiteral("Page 3: Final glide"));
    window->undoAction->trigger();
    QCOMPARE(label->text(), QStringLiteral("Page 3"));
    // The name a page is offered on its first edit adds nothing to the number.
    QVERIFY(window->document().SetPageAttributes(3, QStringLiteral("Page 3"), 0, 0));
    QCOMPARE(label->text(), QStringLiteral("Page 3"));

    QTest::mouseClick(window->thumbnail(12), Qt::LeftButton);
    // Two-digit page numbers are shown the same way.
    QCOMPARE(label->text(), QStringLiteral("Page 12"));
}

void TestMainWindow::shortcutListFollowsTheActions()
{
    // A key given to a command later shows up in the list too.
    window->propertiesAction->setShortcut(QKeySequence(Qt::ALT + Qt::Key_Return));
    QMenu *help = menuTitled(window, "&Help");
    help->popup(window->mapToGlobal(QPoint(10, 30)));
    QVERIFY(QTest::qWaitForWindowExposed(help));
    // Opened from the real Help menu, as a user would.
    QTest::mouseClick(help, Qt::LeftButton, Qt::NoModifier, help->actionGeometry(window->shortcutsAction).center());
    // The dialog may appear after the click returns, so this retries.
    QTRY_VERIFY(window->shortcutsDialog() && window->shortcutsDialog()->isVisible());
    const QString shown = window->shortcutsDialog()->browser()->toPlainText();

    int iListed = 0;
    for (QAction *title : window->menuBar()->actions())
        for (QAction *action : title->menu()->actions())
            for (const QKeySequence &keys : action->shortcuts()) {
                const QString line = shownText(action->text());
                QVERIFY2(shown.contains(line), qPrintable(line));
                QVERIFY2(shown.contains(keys.toString(QKeySequence::NativeText)),
                         qPrintable(line + " " + keys.toString(QKeySequence::NativeText)));
                ++iListed;
            }
    // At least eight shortcuts were checked, so an empty loop cannot pass.
    QVERIFY(iListed >= 8);
    QVERIFY(shown.contains(QKeySequence(Qt::ALT + Qt::Key_Return).toString(QKeySequence::NativeText)));
    // The arrow-key nudge has no action, yet the list includes it.
    QVERIFY(shown.contains(QStringLiteral("Arrow keys")));
    // A command without a key is not listed.
    QVERIFY(!shown.contains(QStringLiteral("Airspaces")));

    // The rows pair each command with its own keys.
    const QList<ShortcutRow> rows = shortcutRows({window->newAction, window->airspacesAction, window->deleteAction});
    QCOMPARE(rows.size(), 2);
    // Row command texts drop the mnemonic marker: "&New" becomes "New".
    QCOMPARE(rows.at(0).command, QStringLiteral("New"));
    QCOMPARE(rows.at(0).keys, QKeySequence(QKeySequence::New).toString(QKeySequence::NativeText));
    QCOMPARE(rows.at(1).command, QStringLiteral("Delete"));

    // Asked again after a key changed, the list shows the key as it is now.
    window->propertiesAction->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_I));
    // Asked again, the list is built anew from the actions as they are now.
    window->shortcutsAction->trigger();
    const QString again = window->shortcutsDialog()->browser()->toPlainText();
    QVERIFY(again.contains(QKeySequence(Qt::CTRL + Qt::Key_I).toString(QKeySequence::NativeText)));
    QVERIFY(!again.contains(QKeySequence(Qt::ALT + Qt::Key_Return).toString(QKeySequence::NativeText)));
}

void TestMainWindow::manualOpensWithF1()
{
    QApplication::setActiveWindow(window);
    // Waits until the window is really active, so F1 reaches it.
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_F1);
    // The manual may appear after the key returns, so this retries.
    QTRY_VERIFY(window->manualDialog() && window->manualDialog()->isVisible());
    const QString text = window->manualDialog()->browser()->toPlainText();
    // Each topic the manual must cover, down to the serial-port command and the advice to log in
    // again.
    for (const char *topic : {"Make a layout", "Pages and triggers", "Send it to the instrument", "Airspaces",
                              "Firmware", "Serial port permissions", "sudo usermod -aG dialout $USER",
                              "log in again"})
        QVERIFY2(text.contains(QLatin1String(topic)), topic);
    // Asked again, the one manual comes forward instead of a second one.
    HelpDialog *first = window->manualDialog();
    window->manualAction->trigger();
    // Asked again, the same dialog is reused and no second one is made.
    QCOMPARE(window->manualDialog(), first);
    QCOMPARE(window->findChildren<HelpDialog *>().size(), 1);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
