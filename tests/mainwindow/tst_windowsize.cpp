// The main window under real resizes: the page zoom follows the window, the
// canvas, thumbnails and palette stay inside the work area without
// overlapping, drops still land where they are let go, and the size and the
// toolbar places come back at the next start.
#include "editorenvironment.h"

#include "canvas/screenlayout.h"
#include "mainwindow/screenthumb.h"
#include "mainwindow/workarealayout.h"

#include <QSettings>
#include <QToolBar>
#include <QtTest>

#include <memory>

namespace {
// Builds the event with its global position mapped from the widget-local point and delivers it
// synchronously, so the handler has run before this returns; `button` is the button that changed
// and `buttons` those held after the event, so a press is Left/Left, a drag move NoButton/Left and
// a release Left/NoButton.
void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(pos), widget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// Scans the shape's bounding box row by row, starting one pixel in from its top-left, and returns
// the first whole-pixel point the shape contains, in the item's own coordinates; a shape with no
// such point gives QPoint().
QPoint insidePoint(const CanvasItem &item)
{
    const QPainterPath shape = item.shape();
    const QRectF box = shape.boundingRect();
    for (int y = int(box.top()) + 1; y < int(box.bottom()); ++y)
        for (int x = int(box.left()) + 1; x < int(box.right()); ++x)
            if (shape.contains(QPointF(x, y)))
                return QPoint(x, y);
    return QPoint();
}

// Resizes the window as a window manager would and lets the layout settle.
void resizeWindow(MainWindow *window, const QSize &size)
{
    // processEvents lets the queued resize and layout work run, so the checks that follow see the
    // settled geometry.
    window->resize(size);
    QCoreApplication::processEvents();
}
}

// Every test gets a freshly shown window from init(), which cleanup() deletes, so zoom, settings
// and document never carry over between tests.
class TestWindowSize : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everythingFitsAfterResize_data();
    void everythingFitsAfterResize();
    void dropLandsWhereReleasedAtNewZoom();
    void resizeKeepsTheLayoutUnmodified();
    void sizeAndToolbarsComeBackAtNextStart();
    void zoomIsTheLargestThatFits_data();
    void zoomIsTheLargestThatFits();

private:
    EditorEnvironment env;
    std::unique_ptr<MessageRecorder> messages;
    MainWindow *window = nullptr;
};

void TestWindowSize::initTestCase()
{
    QVERIFY(env.setUp());
}

void TestWindowSize::init()
{
    // Settings are reset before the window is built because the window restores its size and
    // toolbar places from them, as sizeAndToolbarsComeBackAtNextStart relies on.
    env.resetSettings();
    messages = std::make_unique<MessageRecorder>();
    window = newShownWindow();
    QVERIFY(window);
}

void TestWindowSize::cleanup()
{
    delete window;
    window = nullptr;
    messages.reset();
}

void TestWindowSize::everythingFitsAfterResize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("smaller");
    // `smaller` marks the rows where the zoom must drop below the starting 2.0; 100x100 is under
    // the window's minimum, so there the window stops at its minimum size instead.
    QTest::newRow("a little lower") << QSize(830, 650) << true;
    QTest::newRow("a 600-pixel screen") << QSize(800, 540) << true;
    QTest::newRow("narrow") << QSize(560, 740) << true;
    QTest::newRow("as small as it goes") << QSize(100, 100) << true;
    QTest::newRow("wider and taller") << QSize(1100, 900) << false;
}

void TestWindowSize::everythingFitsAfterResize()
{
    QFETCH(QSize, size);
    QFETCH(bool, smaller);
    const float startZoom = window->zoom();
    QCOMPARE(startZoom, 2.0f);
    resizeWindow(window, size);
    // Below the minimum, each dimension is clamped separately: expandedTo keeps the larger of the
    // requested and minimum width, and likewise for the height.
    if (size.width() >= window->minimumWidth() && size.height() >= window->minimumHeight())
        QCOMPARE(window->size(), size);
    else
        QCOMPARE(window->size(), size.expandedTo(window->minimumSize()));

    if (smaller)
        QVERIFY2(window->zoom() < startZoom, qPrintable(QString::number(double(window->zoom()))));
    else
        QCOMPARE(window->zoom(), startZoom);
    QCOMPARE(window->document().Zoom(), window->zoom());

    const QRect workArea = window->centralWidget()->geometry();
    ScreenLayout *canvas = window->pageCanvas(0);
    // The canvas is the 240x320 page scaled by the zoom plus two pixels; at zoom 2 that is
    // 482x642, truncated to int at fractional zooms.
    QCOMPARE(canvas->size(), QSize(int(window->zoom() * 240 + 2), int(window->zoom() * 320 + 2)));
    QVERIFY(workArea.contains(canvas->geometry()));
    const QRect palette = window->palette()->boundingRect();
    QVERIFY2(workArea.contains(palette), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(palette.x()).arg(palette.y())
                                                        .arg(palette.width()).arg(palette.height())));
    QVERIFY(!palette.intersects(canvas->geometry()));
    // All page canvases share page 0's geometry, and each thumbnail must lie inside the work area
    // without touching the canvas.
    for (int i = 0; i < PageCount; ++i) {
        const QRect thumb = window->thumbnail(i)->geometry();
        QVERIFY2(workArea.contains(thumb), qPrintable(QString::number(i)));
        QVERIFY(!thumb.intersects(canvas->geometry()));
        QCOMPARE(window->pageCanvas(i)->geometry(), canvas->geometry());
    }
    // The thumbnails show the page at the new zoom, not a stale picture.
    // The screen frame ends at the picture's right and bottom edges.
    const QImage picture = window->thumbnail(15)->picture();
    // True if any pixel in the inclusive rectangle from (x0,y0) to (x1,y1) is darker than gray
    // 100.
    auto darkNear = [&picture](int x0, int y0, int x1, int y1) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (qGray(picture.pixel(x, y)) < 100)   // the frame, not the light watermark
                    return true;
        return false;
    };
    const int w = picture.width(), h = picture.height();
    // The page keeps its shape: it fills the picture in one direction, and its
    // frame's right and bottom lines are inside it in both.
    QVERIFY(darkNear(w - 3, h / 2, w - 1, h / 2) || darkNear(w / 2, h - 3, w / 2, h - 1));
    // From two thirds across to the edge, for w=46 x=30..45, a dark line must appear, so the frame
    // is drawn at the current scale in both directions.
    QVERIFY(darkNear(w * 2 / 3, h / 2, w - 1, h / 2));
    QVERIFY(darkNear(w / 2, h * 2 / 3, w / 2, h - 1));
}

void TestWindowSize::dropLandsWhereReleasedAtNewZoom()
{
    // 700x560 is small enough to force a zoom below 2, which the next check confirms.
    resizeWindow(window, QSize(700, 560));
    const float z = window->zoom();
    QVERIFY(z < 2.0f);
    ScreenLayout *canvas = window->pageCanvas(0);
    const CanvasItem &templ = window->palette()->item(0);
    const QPoint grab = templ.screenPos() + insidePoint(templ);
    // The target is page point (60,90) scaled by z and rounded up; at z=1.5 that is 90,135 from
    // the canvas origin, which converts back to within a pixel of 60,90.
    const QPoint target = canvas->pos() + QPoint(int(std::ceil(60 * z)), int(std::ceil(90 * z)));
    // The release keeps the grab's offset inside the template, so the template's origin ends up on
    // the target.
    const QPoint release = grab + (target - templ.screenPos());
    sendMouse(window, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
    sendMouse(window, QEvent::MouseMove, release, Qt::NoButton, Qt::LeftButton);
    sendMouse(window, QEvent::MouseButtonRelease, release, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(window->document().elementList.size(), 1);
    Kxelement *element = window->document().elementList.first();
    // One unit of tolerance absorbs the rounding in the zoom conversions.
    QVERIFY2(qAbs(element->GetPosi().x() - 60) <= 1 && qAbs(element->GetPosi().y() - 90) <= 1,
             qPrintable(QStringLiteral("%1,%2").arg(element->GetPosi().x()).arg(element->GetPosi().y())));
    // Drawn on the canvas at the window's zoom.
    QCOMPARE(window->pageCanvas(window->currentPage())->ItemOf(element).screenPos(), QPoint(Kxelement::ToCanvas(element->GetPosi().x(), z),
                                             Kxelement::ToCanvas(element->GetPosi().y(), z)));
}

void TestWindowSize::resizeKeepsTheLayoutUnmodified()
{
    LayoutDocument &doc = window->document();
    Kxelement *dial = addElement(doc, Dial, QPoint(100, 150), 0x1);
    Kxelement *field = addElement(doc, DataField, QPoint(3, 291), 0x1);
    const QSize dialSize = dial->GetSize();
    const QSize fieldSize = field->GetSize();
    // The modified flag and undo count are taken after the elements are added, so only the two
    // resizes below could change them.
    doc.SetModified(false);
    const int undoBefore = doc.UndoCount();
    resizeWindow(window, QSize(640, 520));
    // Shrinking and then growing again must leave positions and sizes in page units untouched: the
    // zoom changes the view, never the document.
    resizeWindow(window, QSize(830, 742));
    QVERIFY(!doc.IsModified());
    QCOMPARE(doc.UndoCount(), undoBefore);
    QCOMPARE(dial->GetPosi(), QPoint(100, 150));
    QCOMPARE(dial->GetSize(), dialSize);
    QCOMPARE(field->GetPosi(), QPoint(3, 291));
    QCOMPARE(field->GetSize(), fieldSize);
}

void TestWindowSize::sizeAndToolbarsComeBackAtNextStart()
{
    resizeWindow(window, QSize(690, 580));
    // The format toolbar moves to the left area, and processEvents settles the layout before the
    // zoom is read.
    window->addToolBar(Qt::LeftToolBarArea, window->formatToolBar);
    QCoreApplication::processEvents();
    const float zoom = window->zoom();
    QVERIFY(window->close());
    delete window;

    // The second window must bring back the size and toolbar area left by the first one when it
    // closed.
    window = newShownWindow();
    QVERIFY(window);
    QCOMPARE(window->size(), QSize(690, 580));
    QCOMPARE(window->toolBarArea(window->formatToolBar), Qt::LeftToolBarArea);
    QVERIFY(window->formatToolBar->isVisible());
    // The work area is narrower with the toolbar at its left: the zoom follows that.
    QVERIFY(window->zoom() <= zoom);
    const QRect workArea = window->centralWidget()->geometry();
    QVERIFY(workArea.contains(window->pageCanvas(0)->geometry()));
    QVERIFY(workArea.contains(window->palette()->boundingRect()));
    QVERIFY(!window->formatToolBar->geometry().intersects(window->thumbnail(0)->geometry()));
}

void TestWindowSize::zoomIsTheLargestThatFits_data()
{
    QTest::addColumn<QSize>("area");
    QTest::newRow("start size at zoom 2") << QSize(830, 660);
    QTest::newRow("low") << QSize(830, 400);
    QTest::newRow("narrow") << QSize(420, 900);
    QTest::newRow("tiny") << QSize(50, 50);
}

void TestWindowSize::zoomIsTheLargestThatFits()
{
    QFETCH(QSize, area);
    // zoomForArea is given the area, 2.0 as the upper limit and the palette's extent function, and
    // the layout built at its result must fit the area.
    const float z = zoomForArea(area, 2.0f, &ElementPalette::extentAt);
    const QSize need = layoutAtZoom(z, ElementPalette::extentAt(z)).contentSize();
    // A fitting layout is required only above the floor; at MinimumPageZoom, as in the 50x50 row,
    // the content must overflow instead.
    if (z > MinimumPageZoom) {
        QVERIFY(need.width() <= area.width() && need.height() <= area.height());
    } else {
        QCOMPARE(z, MinimumPageZoom);
        QVERIFY(need.width() > area.width() || need.height() > area.height());
    }
    if (z < 2.0f) {
        // One more hundredth of zoom must overflow, so z is the largest fitting zoom to 0.01.
        const float more = z + 0.01f;
        const QSize tooMuch = layoutAtZoom(more, ElementPalette::extentAt(more)).contentSize();
        QVERIFY(tooMuch.width() > area.width() || tooMuch.height() > area.height());
    }
    // The palette's room is what the built palette really covers.
    const ElementPalette palette(z, QPoint(0, 0));
    const QSize extent = ElementPalette::extentAt(z);
    QVERIFY(palette.boundingRect().width() <= extent.width());
    QVERIFY(palette.boundingRect().height() <= extent.height());
    QVERIFY(palette.boundingRect().width() >= extent.width() - 3);
}

QTEST_MAIN(TestWindowSize)
#include "tst_windowsize.moc"
