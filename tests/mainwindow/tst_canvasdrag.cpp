// Dragging on the page canvas of the main window, driven by real mouse and key
// events: Escape gives up a move, resize or band and the screen shows the
// document again; a drop leaves selected what was dragged, so the next arrow
// key moves only that.
#include "editorenvironment.h"

#include "canvas/screenlayout.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QScreen>

#include <memory>

namespace {

// QTest moves the cursor rather than sending a move; the canvas needs the event itself.
void moveTo(QWidget *w, QPoint pos)
{
    QMouseEvent event(QEvent::MouseMove, pos, w->mapToGlobal(pos), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}

// What the screen shows of the widget once the pending repaints are done:
// the pixels flushed to the window, not a fresh rendering.
QImage onScreen(QWidget *w)
{
    QCoreApplication::processEvents();
    const QPoint at = w->mapToGlobal(QPoint(0, 0));
    return w->screen()->grabWindow(0, at.x(), at.y(), w->width(), w->height()).toImage();
}

enum Gesture { Move, Resize, Band };

} // namespace

class TestCanvasDrag : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void escapeGivesUpTheDrag_data();
    void escapeGivesUpTheDrag();
    void dropSelectsWhatWasDragged_data();
    void dropSelectsWhatWasDragged();

private:
    // Canvas point inside an element, at rest.
    QPoint inside(const Kxelement *e) const { return CanvasItem(*e, zoom).screenPos() + QPoint(20, 15); }
    Kxelement *named(QChar name) const { return name == 'A' ? altitude : name == 'V' ? vario : third; }
    QChar nameOf(const Kxelement *e) const { return e == altitude ? 'A' : e == vario ? 'V' : 'C'; }
    QList<Kxelement *> namedList(const QString &names) const;

    EditorEnvironment env;
    std::unique_ptr<MessageRecorder> messages;
    MainWindow *window = nullptr;
    ScreenLayout *canvas = nullptr;
    float zoom = 0;
    // Three fields 80 x 29 on page 0: "A", "V" below it, "C" beside "A".
    Kxelement *altitude = nullptr;
    Kxelement *vario = nullptr;
    Kxelement *third = nullptr;
};

QList<Kxelement *> TestCanvasDrag::namedList(const QString &names) const
{
    QList<Kxelement *> list;
    for (Kxelement *e : {altitude, vario, third})   // in the document's order
        if (names.contains(nameOf(e)))
            list.append(e);
    return list;
}

void TestCanvasDrag::initTestCase()
{
    QVERIFY(env.setUp());
    qRegisterMetaType<Kxelement *>();
}

void TestCanvasDrag::init()
{
    env.resetSettings();
    messages = std::make_unique<MessageRecorder>();
    window = newShownWindow();
    QVERIFY(window);
    canvas = window->pageCanvas(0);
    zoom = window->document().Zoom();
    QCOMPARE(zoom, 2.0f);
    LayoutDocument &doc = window->document();
    altitude = addElement(doc, DataField, QPoint(20, 20), 0x1);
    vario = addElement(doc, DataField, QPoint(20, 100), 0x1);
    third = addElement(doc, DataField, QPoint(140, 20), 0x1);
    for (Kxelement *e : {altitude, vario, third})
        QCOMPARE(e->GetSize(), QSize(80, 29));
    doc.ClearUndo();
    doc.SetModified(false);
}

void TestCanvasDrag::cleanup()
{
    delete window;
    window = nullptr;
    messages.reset();
}

void TestCanvasDrag::escapeGivesUpTheDrag_data()
{
    QTest::addColumn<int>("gesture");
    QTest::addColumn<bool>("escape");
    QTest::addColumn<QPoint>("posi");        // "A" afterwards
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<int>("undoSteps");
    // "V" is selected before; the gesture starts on "A" (or on empty canvas
    // for the band) and goes 100 canvas pixels, 50 instrument pixels.
    QTest::newRow("move, Escape") << int(Move) << true << QPoint(20, 20) << QSize(80, 29) << "V" << 0;
    QTest::newRow("move, released") << int(Move) << false << QPoint(70, 20) << QSize(80, 29) << "A" << 1;
    QTest::newRow("resize, Escape") << int(Resize) << true << QPoint(20, 20) << QSize(80, 29) << "V" << 0;
    QTest::newRow("resize, released") << int(Resize) << false << QPoint(20, 20) << QSize(130, 29) << "A" << 1;
    QTest::newRow("band, Escape") << int(Band) << true << QPoint(20, 20) << QSize(80, 29) << "V" << 0;
    QTest::newRow("band, released") << int(Band) << false << QPoint(20, 20) << QSize(80, 29) << "A" << 0;
}

void TestCanvasDrag::escapeGivesUpTheDrag()
{
    QFETCH(int, gesture);
    QFETCH(bool, escape);
    QFETCH(QPoint, posi);
    QFETCH(QSize, size);
    QFETCH(QString, selected);
    QFETCH(int, undoSteps);
    LayoutDocument &doc = window->document();
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, inside(vario));
    QCOMPARE(doc.selectedElements, QList<Kxelement *>{vario});
    const QImage before = onScreen(canvas);

    const QPoint rest = CanvasItem(*altitude, zoom).screenPos();
    QPoint press = inside(altitude);
    if (gesture == Resize)
        press = rest + QPoint(159, 29);   // on the right edge
    else if (gesture == Band)
        press = rest + QPoint(-10, 10);   // empty canvas left of "A"
    const QPoint to = press + QPoint(100, 0);
    QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, press);
    moveTo(canvas, press + QPoint(50, 0));
    moveTo(canvas, to);
    QVERIFY(canvas->isMoving() || canvas->isResizing() || canvas->isBanding());
    // The screen shows the gesture under way.
    QVERIFY(onScreen(canvas) != before);

    QPoint release = to;
    if (escape) {
        QTest::keyClick(window, Qt::Key_Escape);
        // Drawn from the document at once, as before the press.
        QCOMPARE(onScreen(canvas), before);
        const CanvasItem item = canvas->ItemOf(altitude);
        QCOMPARE(item.screenPos(), rest);
        QCOMPARE(item.scaledWidth(), 160.0);
        QVERIFY(!canvas->isMoving() && !canvas->isResizing() && !canvas->isBanding());
        // The pointer going on and the release take nothing up again.
        release += QPoint(40, 30);
        moveTo(canvas, release);
        QCOMPARE(canvas->ItemOf(altitude).screenPos(), rest);
    }
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, release);

    QCOMPARE(altitude->GetPosi(), posi);
    QCOMPARE(altitude->GetSize(), size);
    QCOMPARE(vario->GetPosi(), QPoint(20, 100));
    QCOMPARE(doc.UndoCount(), undoSteps);
    QCOMPARE(doc.IsModified(), undoSteps > 0);
    QCOMPARE(window->isWindowModified(), undoSteps > 0);
    // The selection shown is the selection kept.
    QCOMPARE(doc.selectedElements, namedList(selected));
    for (Kxelement *e : {altitude, vario, third})
        QCOMPARE(doc.SelectionMark(e) != 0, doc.selectedElements.contains(e));
    if (escape)
        QCOMPARE(onScreen(canvas), before);
    else
        QVERIFY(onScreen(canvas) != before);
}

void TestCanvasDrag::dropSelectsWhatWasDragged_data()
{
    QTest::addColumn<QPoint>("startA");
    QTest::addColumn<QString>("clicked");     // before the drag: a click, then Shift-clicks
    QTest::addColumn<QPoint>("offset");       // canvas pixels from a press inside "A"
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("reference");
    // 160 canvas pixels down takes "A" onto "V": the release point is over both.
    QTest::newRow("field onto another") << QPoint(20, 20) << "" << QPoint(0, 160) << "A" << "";
    QTest::newRow("unselected field onto the selected one")
        << QPoint(20, 20) << "V" << QPoint(0, 160) << "A" << "";
    QTest::newRow("selected field onto another, partly")
        << QPoint(20, 20) << "A" << QPoint(10, 150) << "A" << "";
    QTest::newRow("multiple selection onto another")
        << QPoint(20, 20) << "AC" << QPoint(0, 160) << "AC" << "C";
    // A click without moving still takes what is under the pointer, the
    // field hit (the one drawn underneath) as the reference.
    QTest::newRow("click on two fields one over the other")
        << QPoint(20, 100) << "" << QPoint(0, 0) << "AV" << "V";
}

void TestCanvasDrag::dropSelectsWhatWasDragged()
{
    QFETCH(QPoint, startA);
    QFETCH(QString, clicked);
    QFETCH(QPoint, offset);
    QFETCH(QString, selected);
    QFETCH(QString, reference);
    LayoutDocument &doc = window->document();
    altitude->SetPosi(startA);
    for (int i = 0; i < clicked.size(); ++i)
        QTest::mouseClick(canvas, Qt::LeftButton, i == 0 ? Qt::NoModifier : Qt::ShiftModifier,
                          inside(named(clicked.at(i))));

    const QPoint press = inside(altitude);
    const QPoint drop = press + offset;
    QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, press);
    if (!offset.isNull()) {
        moveTo(canvas, press + offset / 2);
        moveTo(canvas, drop);
    }
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, drop);
    QCOMPARE(altitude->GetPosi(), startA + offset / 2);
    if (!offset.isNull())
        QCOMPARE(canvas->HitTest(drop), 1);   // the drop point is over "V" too

    QCOMPARE(doc.selectedElements, namedList(selected));
    for (Kxelement *e : {altitude, vario, third})
        QCOMPARE(doc.SelectionMark(e), !selected.contains(nameOf(e)) ? 0 : reference.contains(nameOf(e)) ? 2 : 1);

    // The next arrow key moves what is selected, and nothing else.
    QList<QPoint> before;
    for (Kxelement *e : {altitude, vario, third})
        before.append(e->GetPosi());
    QTest::keyClick(window, Qt::Key_Right);
    int i = 0;
    for (Kxelement *e : {altitude, vario, third})
        QCOMPARE(e->GetPosi(), before.at(i++) + QPoint(selected.contains(nameOf(e)) ? 1 : 0, 0));
}

QTEST_MAIN(TestCanvasDrag)
#include "tst_canvasdrag.moc"
