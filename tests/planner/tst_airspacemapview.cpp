// The planner's map through real mouse, wheel and tool-tip events, and its
// painting by the colour of chosen pixels on light and dark palettes: the
// airspaces, lines among them, and the legend of class colours.
#include "uploaddialogs/airspacemapview.h"

#include <QPainter>
#include <QSignalSpy>
#include <QToolTip>
#include <QtTest>

#include <cmath>

// Registering these vector types lets addColumn and QFETCH carry them as data-driven columns in
// the date-line and line tests.
Q_DECLARE_METATYPE(QVector<PlannerAirspace>)
Q_DECLARE_METATYPE(QVector<GeoPoint>)

namespace {

// Builds a rectangular airspace from two corners, walking (lat0,lon0), (lat1,lon0), (lat1,lon1),
// (lat0,lon1). Its floor and ceiling fix the tool-tip text: 300 m shows as 984 ft (300 / 0.3048 ≈
// 984.25), and 1981.2 m shows as 1981 m and 6500 ft.
PlannerAirspace box(int index, const QString &cls, double lat0, double lon0, double lat1, double lon1,
                    const QString &name)
{
    PlannerAirspace a;
    a.index = index;
    a.classKeyword = cls;
    a.name = name;
    a.floorMetres = 300.0;
    a.ceilingMetres = 1981.2;
    a.vertices = {GeoPoint::fromDegrees(lat0, lon0), GeoPoint::fromDegrees(lat1, lon0),
                  GeoPoint::fromDegrees(lat1, lon1), GeoPoint::fromDegrees(lat0, lon1)};
    return a;
}

// A big class E box with a small R box inside it, and a circle to the east.
// Indices are not positions: the map must speak in the airspaces' own numbers.
QVector<PlannerAirspace> fixture()
{
    // Uses a name with <, > and &, so that the hover test can check that the tool tip escapes
    // them. A ceiling of 1524 m gives exactly 5000 ft.
    PlannerAirspace circle;
    circle.index = 12;
    circle.classKeyword = QStringLiteral("CTR");
    circle.name = QStringLiteral("CTR <Annecy> & co");
    circle.floorMetres = 0.0;
    circle.ceilingMetres = 1524.0;
    circle.circles.append({GeoPoint::fromDegrees(45.5, 7.5), 15.0});
    // Positions in this vector are 0 for the big E (index 30), 1 for the small R (index 7) and 2
    // for the circle (index 12). AirspaceMapState.chosen and highlighted go by position, while the
    // widget's signals carry the index.
    return {box(30, QStringLiteral("E"), 45.0, 6.0, 46.0, 7.0, QStringLiteral("Big E")),
            box(7, QStringLiteral("R"), 45.4, 6.4, 45.6, 6.6, QStringLiteral("Small R")), circle};
}

// Only Base, Text and Highlight are set, and these are the only roles the painting and legend
// tests read back.
QPalette lightPalette()
{
    QPalette p;
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::Highlight, QColor(48, 140, 198));
    return p;
}

QPalette darkPalette()
{
    QPalette p;
    p.setColor(QPalette::Base, QColor(35, 38, 41));
    p.setColor(QPalette::Text, QColor(239, 240, 241));
    p.setColor(QPalette::Highlight, QColor(61, 174, 233));
    return p;
}

// Sums the absolute differences of red, green and blue, so it ranges from 0 to 765 and ignores
// alpha. For example, white against black gives 255 × 3 = 765.
int colourDistance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

} // namespace

class TestAirspaceMapView : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void clickToggles_data();
    void clickToggles();
    void dragPansWithoutToggling();
    void rightClickPicksHome();
    void wheelZoomKeepsThePointUnderTheCursor_data();
    void wheelZoomKeepsThePointUnderTheCursor();
    void hoverNamesTheAirspace();
    void paintsChoiceOnEveryPalette_data();
    void paintsChoiceOnEveryPalette();
    void linesAreDrawnAndFound_data();
    void linesAreDrawnAndFound();
    void legendShowsTheClassesPresent_data();
    void legendShowsTheClassesPresent();
    void acrossTheDateLineStaysWhole_data();
    void acrossTheDateLineStaysWhole();

private:
    // Each test gets a fresh widget from init, and cleanup deletes it, so no chosen airspace, pan
    // or zoom carries over from one test to the next.
    AirspaceMapView *view = nullptr;
};

void TestAirspaceMapView::init()
{
    view = new AirspaceMapView;
    view->resize(400, 300);
    view->setAirspaces(fixture());
    view->show();
    // Mouse and tool-tip events are only meaningful once the window is on screen. QVERIFY fails
    // the test if it never appears.
    QVERIFY(QTest::qWaitForWindowExposed(view));
}

void TestAirspaceMapView::cleanup()
{
    delete view;
    view = nullptr;
}

void TestAirspaceMapView::clickToggles_data()
{
    QTest::addColumn<double>("lat");
    QTest::addColumn<double>("lon");
    QTest::addColumn<int>("index");   // -1: nothing there
    // The point 45.5, 6.5 lies inside both boxes, and the row expects index 7: the small inner box
    // wins the hit.
    QTest::newRow("small inside big: the small one") << 45.5 << 6.5 << 7;
    QTest::newRow("big around the small one") << 45.2 << 6.2 << 30;
    QTest::newRow("circle") << 45.55 << 7.45 << 12;
    // The point 45.5, 7.1 is east of the big box's 7.0 edge, and the row expects no airspace
    // there, so the click must change nothing.
    QTest::newRow("between them") << 45.5 << 7.1 << -1;
}

void TestAirspaceMapView::clickToggles()
{
    QFETCH(double, lat);
    QFETCH(double, lon);
    QFETCH(int, index);
    // airspaceToggled carries the airspace index and its new chosen state. airspaceClicked carries
    // the index as its first argument.
    QSignalSpy toggled(view, &AirspaceMapView::airspaceToggled);
    QSignalSpy clicked(view, &AirspaceMapView::airspaceClicked);
    const QPoint at = view->widgetPoint(GeoPoint::fromDegrees(lat, lon)).toPoint();
    // Rounding with toPoint must still land inside the 400 × 300 widget, or the click would test
    // nothing.
    QVERIFY(view->rect().contains(at));

    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, at);
    if (index < 0) {
        QCOMPARE(toggled.count(), 0);
        QCOMPARE(clicked.count(), 0);
        for (int i : {30, 7, 12})
            QVERIFY(!view->isChosen(i));
        return;
    }
    QCOMPARE(toggled.count(), 1);
    QCOMPARE(toggled.at(0), (QVariantList{index, true}));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toInt(), index);
    QCOMPARE(view->highlighted(), index);
    for (int i : {30, 7, 12})
        QCOMPARE(view->isChosen(i), i == index);

    // A second click on the same spot toggles the airspace back off. The toggled spy then holds
    // two emissions, the second ending in false.
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(toggled.count(), 2);
    QCOMPARE(toggled.at(1), (QVariantList{index, false}));
    QVERIFY(!view->isChosen(index));
}

void TestAirspaceMapView::dragPansWithoutToggling()
{
    QSignalSpy toggled(view, &AirspaceMapView::airspaceToggled);
    const QPoint from = view->widgetPoint(GeoPoint::fromDegrees(45.5, 6.5)).toPoint();
    const QPoint to = from + QPoint(60, -40);
    // Records the ground under the press, so that after the drag it can be compared with the
    // ground under the release point.
    const GeoPoint grabbed = view->geoPoint(from);
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, from);
    // QTest::mouseMove sends no held button on Qt 5, and the toolkit drops a move
    // without one: these moves carry the left button as a real drag does.
    for (const QPoint &p : {from + QPoint(20, -10), to}) {
        QMouseEvent move(QEvent::MouseMove, p, view->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view, &move);
    }
    // Releasing after the cursor has moved counts as a pan, not a click, so no toggle may follow.
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, to);
    QCOMPARE(toggled.count(), 0);
    // What was under the cursor at the press is under it at the release.
    const GeoPoint now = view->geoPoint(to);
    // Panning must move the map by exactly the drag offset. The check allows 1e-9 degrees so the
    // point stays pinned under the cursor.
    QVERIFY2(std::fabs(now.latDeg() - grabbed.latDeg()) < 1e-9 && std::fabs(now.lonDeg() - grabbed.lonDeg()) < 1e-9,
             qPrintable(QStringLiteral("%1 %2").arg(now.latDeg()).arg(now.lonDeg())));
}

void TestAirspaceMapView::rightClickPicksHome()
{
    QSignalSpy picked(view, &AirspaceMapView::homePicked);
    QSignalSpy toggled(view, &AirspaceMapView::airspaceToggled);
    // This point lies inside the big E box (45–46 N, 6–7 E). A right click there must still pick a
    // home and toggle nothing.
    const GeoPoint annecy = GeoPoint::fromDegrees(45.9, 6.13);
    const QPoint at = view->widgetPoint(annecy).toPoint();
    QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, at);
    QCOMPARE(picked.count(), 1);
    QCOMPARE(toggled.count(), 0);
    const GeoPoint got = picked.at(0).at(0).value<GeoPoint>();
    // Within the pixel the click landed on.
    const double pixelDeg = 1.0 / view->viewport().pixelsPerUnit;
    QVERIFY(std::fabs(got.latDeg() - annecy.latDeg()) < pixelDeg);
    QVERIFY(std::fabs(got.lonDeg() - annecy.lonDeg()) < 2 * pixelDeg);
}

void TestAirspaceMapView::wheelZoomKeepsThePointUnderTheCursor_data()
{
    QTest::addColumn<QPoint>("cursor");
    QTest::addColumn<int>("delta");
    // 120 is one wheel notch, so the expected scale ratios are 1.25 for 120, 1.25² = 1.5625 for
    // 240, and 1.25⁻¹ = 0.8 for −120.
    QTest::newRow("in, near a corner") << QPoint(50, 60) << 120;
    QTest::newRow("in twice, right side") << QPoint(380, 150) << 240;
    QTest::newRow("out, bottom") << QPoint(200, 290) << -120;
}

void TestAirspaceMapView::wheelZoomKeepsThePointUnderTheCursor()
{
    QFETCH(QPoint, cursor);
    QFETCH(int, delta);
    const GeoPoint before = view->geoPoint(cursor);
    const double scaleBefore = view->viewport().pixelsPerUnit;
    // The angle delta goes in the vertical component with no pixel delta, no scroll phase and no
    // inversion, as a plain mouse wheel sends it.
    QWheelEvent wheel(QPointF(cursor), QPointF(view->mapToGlobal(cursor)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &wheel);
    const double ratio = view->viewport().pixelsPerUnit / scaleBefore;
    QVERIFY2(std::fabs(ratio - std::pow(1.25, delta / 120.0)) < 1e-9, qPrintable(QString::number(ratio)));
    const GeoPoint after = view->geoPoint(cursor);
    // Zooming about the cursor means the ground under the cursor must be the same before and
    // after, to within 1e-9 degrees.
    QVERIFY(std::fabs(after.latDeg() - before.latDeg()) < 1e-9);
    QVERIFY(std::fabs(after.lonDeg() - before.lonDeg()) < 1e-9);
}

void TestAirspaceMapView::hoverNamesTheAirspace()
{
    const QPoint inCircle = view->widgetPoint(GeoPoint::fromDegrees(45.5, 7.5)).toPoint();
    // A ToolTip help event is what Qt sends after the cursor rests. Sending it directly avoids
    // waiting for the hover delay.
    QHelpEvent help(QEvent::ToolTip, inCircle, view->mapToGlobal(inCircle));
    QApplication::sendEvent(view, &help);
    // QTRY_VERIFY keeps running the event loop until the tool tip shows, since it may appear only
    // after queued events are processed.
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("Name: <b>CTR &lt;Annecy&gt; &amp; co</b><br>Class: <b>CTR</b><br>"
                                              "Floor: 0 m (0 ft)<br>Ceiling: 1524 m (5000 ft)"));

    // The point 45.45, 6.45 is inside both boxes, and the tool tip must name the inner R box, just
    // as the click does.
    const QPoint inSmall = view->widgetPoint(GeoPoint::fromDegrees(45.45, 6.45)).toPoint();
    QHelpEvent help2(QEvent::ToolTip, inSmall, view->mapToGlobal(inSmall));
    QApplication::sendEvent(view, &help2);
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("Name: <b>Small R</b><br>Class: <b>R</b><br>"
                                                  "Floor: 300 m (984 ft)<br>Ceiling: 1981 m (6500 ft)"));

    const QPoint nowhere = view->widgetPoint(GeoPoint::fromDegrees(45.5, 7.1)).toPoint();
    QHelpEvent help3(QEvent::ToolTip, nowhere, view->mapToGlobal(nowhere));
    QApplication::sendEvent(view, &help3);
    // Hovering where no airspace lies must hide the tool tip left from the previous event.
    QTRY_VERIFY(!QToolTip::isVisible());
}

void TestAirspaceMapView::paintsChoiceOnEveryPalette_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light") << lightPalette();
    QTest::newRow("dark") << darkPalette();
}

void TestAirspaceMapView::paintsChoiceOnEveryPalette()
{
    QFETCH(QPalette, palette);
    // Paints through AirspaceMap alone, without the widget, so that a fixed size and viewport give
    // pixels that can be predicted.
    AirspaceMap map;
    map.setAirspaces(fixture());
    AirspaceMapState state;
    state.chosen = {false, true, false};   // the small R box (position 1) ticked
    // On the plain background, so that the airspace's own colours can be measured.
    state.basemap = false;
    const QSize size(300, 300);
    // fitting places the map's bounds inside 300 × 300. The pixel lambda below follows the same
    // route: project, then toPixels, rounded to an integer pixel.
    const AirspaceMapViewport viewport = AirspaceMapViewport::fitting(map.bounds(), size);
    const auto pixel = [&](const QImage &image, double lat, double lon) {
        return image.pixel(viewport.toPixels(map.project(GeoPoint::fromDegrees(lat, lon)), size).toPoint());
    };
    const auto render = [&](const AirspaceMapState &s) {
        // The image is not filled first. The exact comparisons with Base below can only hold if
        // paint itself lays down the background.
        QImage image(size, QImage::Format_ARGB32);
        QPainter painter(&image);
        map.paint(painter, size, viewport, s, palette);
        return image;
    };
    const QImage image = render(state);
    const QRgb base = palette.color(QPalette::Base).rgb();

    // Outside everything and inside the unticked big box: the background.
    QCOMPARE(pixel(image, 45.5, 7.1), base);
    // The unticked big box's interior must be exactly the background, so an unticked airspace gets
    // no fill.
    QCOMPARE(pixel(image, 45.2, 6.2), base);
    // Inside the ticked box: the background tinted towards red, clearly.
    const QRgb inside = pixel(image, 45.5, 6.5);
    QVERIFY2(colourDistance(inside, base) > 60, qPrintable(QString::number(inside, 16)));
    // The tint must rise in red by more than 30 beyond any rise in green.
    QVERIFY(qRed(inside) - qRed(base) > qGreen(inside) - qGreen(base) + 30);
    // The unticked box's edge is drawn, apart from the background.
    const QPointF edge = viewport.toPixels(map.project(GeoPoint::fromDegrees(45.0, 6.5)), size);
    // The bottom edge at 45.0 N may land on a neighbouring row after rounding, so the strongest of
    // the three rows from −1 to +1 is taken.
    int strongest = 0;
    for (int dy = -1; dy <= 1; ++dy)
        strongest = std::max(strongest, colourDistance(image.pixel(edge.toPoint() + QPoint(0, dy)), base));
    QVERIFY2(strongest > 60, qPrintable(QString::number(strongest)));

    // Highlighted: the big box takes the highlight colour inside, unticked as it is.
    AirspaceMapState marked = state;
    // Highlighted goes by position: 0 is the big E box, which stays unticked here.
    marked.highlighted = 0;
    const QRgb markedPixel = pixel(render(marked), 45.2, 6.2);
    const QRgb highlight = palette.color(QPalette::Highlight).rgb();
    // The highlighted interior must be at least 40 closer to the Highlight colour than the bare
    // background is.
    QVERIFY(colourDistance(markedPixel, highlight) < colourDistance(base, highlight) - 40);
}

void TestAirspaceMapView::linesAreDrawnAndFound_data()
{
    // Two points (or one): an airspace with no inside, such as a line some files give.
    QTest::addColumn<QVector<GeoPoint>>("points");
    QTest::addColumn<bool>("bTicked");
    const QVector<GeoPoint> parallel{GeoPoint::fromDegrees(45.2, 7.2), GeoPoint::fromDegrees(45.2, 7.8)};
    const QVector<GeoPoint> meridian{GeoPoint::fromDegrees(45.1, 7.9), GeoPoint::fromDegrees(45.8, 7.9)};
    const QVector<GeoPoint> slanting{GeoPoint::fromDegrees(45.1, 7.2), GeoPoint::fromDegrees(45.3, 7.8)};
    QTest::newRow("along a parallel, unticked") << parallel << false;
    QTest::newRow("along a parallel, ticked") << parallel << true;
    QTest::newRow("along a meridian, ticked") << meridian << true;
    QTest::newRow("slanting, unticked") << slanting << false;
    QTest::newRow("a single point, ticked") << QVector<GeoPoint>{GeoPoint::fromDegrees(45.2, 7.5)} << true;
}

void TestAirspaceMapView::linesAreDrawnAndFound()
{
    QFETCH(QVector<GeoPoint>, points);
    QFETCH(bool, bTicked);
    PlannerAirspace line;
    // Appended after the three fixture airspaces, so the line sits at position 3, which is the
    // last entry of chosen and what positionAt must return.
    line.index = 40;
    line.classKeyword = QStringLiteral("R");
    line.name = QStringLiteral("Line");
    line.vertices = points;
    QVector<PlannerAirspace> airspaces = fixture();
    airspaces.append(line);
    AirspaceMap map;
    map.setAirspaces(airspaces);
    AirspaceMapState state;
    state.chosen = {false, false, false, bTicked};
    state.basemap = false;
    const QPalette palette = lightPalette();
    const QSize size(300, 300);
    const AirspaceMapViewport viewport = AirspaceMapViewport::fitting(map.bounds(), size);
    QImage image(size, QImage::Format_ARGB32);
    {
        QPainter painter(&image);
        map.paint(painter, size, viewport, state, palette);
    }
    const QRgb base = palette.color(QPalette::Base).rgb();
    // Every point along the line is drawn clearly, and broad enough to see: across
    // it, three pixels or more.
    const QPointF a = viewport.toPixels(map.project(points.first()), size);
    const QPointF b = viewport.toPixels(map.project(points.last()), size);
    const double length = QLineF(a, b).length();
    // Rotates the direction a→b by a quarter turn, (dx, dy) → (−dy, dx), and divides by its length
    // to get a unit step across the line. For a horizontal line that is (0, ±1). A single point
    // has length 0, so it falls back to the vertical (0, 1).
    const QPointF across = length > 0 ? QPointF(-(b - a).y(), (b - a).x()) / length : QPointF(0, 1);
    // Samples 11 points, from a at step 0 to b at step 10, including both ends.
    for (int step = 0; step <= 10; ++step) {
        const QPointF at = a + (b - a) * (step / 10.0);
        const QRgb drawn = image.pixel(at.toPoint());
        QVERIFY2(colourDistance(drawn, base) > 60, qPrintable(QStringLiteral("step %1: %2").arg(step).arg(drawn, 0, 16)));
        if (bTicked)   // in the class colour: red for R
            QVERIFY(qRed(drawn) > qGreen(drawn) + 40);
        int broad = 0;
        // Looks at seven pixels across the line, offsets −3 to 3. At least three must differ from
        // the background by more than 60.
        for (int off = -3; off <= 3; ++off)
            broad += colourDistance(image.pixel((at + across * off).toPoint()), base) > 60;
        QVERIFY2(broad >= 3, qPrintable(QStringLiteral("step %1: %2 pixels across").arg(step).arg(broad)));
    }
    // The cursor finds it within a few pixels, as the widget asks.
    const QPointF middle = (a + b) / 2.0 + QPointF(2, 2);
    // 4.0 / pixelsPerUnit turns four pixels into map units for the search radius.
    QCOMPARE(map.positionAt(viewport.toMap(middle, size), 4.0 / viewport.pixelsPerUnit), 3);
    // Another (20, 20) puts the probe about 31 pixels away, beyond the reach, so nothing is found.
    QCOMPARE(map.positionAt(viewport.toMap(middle + QPointF(20, 20), size), 4.0 / viewport.pixelsPerUnit), -1);

    // And so does the widget's hover.
    view->setAirspaces(airspaces);
    // The small offset (1, 2) checks that hovering also finds the line slightly off its exact
    // path.
    const QPoint over = ((view->widgetPoint(points.first()) + view->widgetPoint(points.last())) / 2.0).toPoint() + QPoint(1, 2);
    QHelpEvent help(QEvent::ToolTip, over, view->mapToGlobal(over));
    QApplication::sendEvent(view, &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QVERIFY2(QToolTip::text().contains("<b>Line</b>"), qPrintable(QToolTip::text()));
}

void TestAirspaceMapView::legendShowsTheClassesPresent_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light") << lightPalette();
    QTest::newRow("dark") << darkPalette();
}

void TestAirspaceMapView::legendShowsTheClassesPresent()
{
    QFETCH(QPalette, palette);
    // The palette is set before grab, so that the legend's text and background are drawn with it.
    view->setPalette(palette);
    QVector<PlannerAirspace> airspaces = fixture();
    // A second R airspace checks that a class appears once in the legend however many airspaces
    // share it.
    airspaces.append(box(50, QStringLiteral("R"), 45.6, 6.1, 45.7, 6.2, QStringLiteral("Second R")));
    view->setAirspaces(airspaces);
    const QImage shot = view->grab().toImage();
    QRectF box;
    // legendLayout returns one entry per class and writes the rectangle enclosing them all into
    // box.
    const QVector<AirspaceMapLegendEntry> entries = view->map().legendLayout(QSizeF(view->size()), view->font(), &box);
    // Each class present once, in alphabetical order, in its own colour.
    QStringList classes;
    for (const AirspaceMapLegendEntry &e : entries) {
        classes << e.classKeyword;
        QCOMPARE(e.colour, AirspaceMap::classColour(e.classKeyword));
        QVERIFY(view->rect().contains(e.swatch.toAlignedRect()));
        QVERIFY(box.contains(e.swatch) && box.contains(e.label));
        // The swatch centre must carry the class colour exactly, with nothing drawn over it.
        QCOMPARE(shot.pixel(e.swatch.center().toPoint()), e.colour.rgb());
        // Its name is written beside the swatch, in the text colour.
        int ink = 0;
        const QRect label = e.label.toAlignedRect();
        for (int y = label.top(); y <= label.bottom(); ++y)
            for (int x = label.left(); x <= label.right(); ++x)
                ink = std::max(ink, 765 - colourDistance(shot.pixel(x, y), palette.color(QPalette::Text).rgb()));
        QVERIFY2(ink > 600, qPrintable(e.classKeyword));
    }
    QCOMPARE(classes, (QStringList{"CTR", "E", "R"}));
    // In the lower left corner, clear of the picture's edges.
    QVERIFY(box.left() > 0 && box.bottom() < view->height() && box.top() > view->height() / 2);
    // The pictures the command-line program writes carry none.
    AirspaceMapState plain;
    plain.basemap = false;
    // chosen has one entry per airspace, all false, matching the four positions.
    plain.chosen = QVector<bool>(airspaces.size(), false);
    QImage image(view->size(), QImage::Format_ARGB32);
    {
        QPainter painter(&image);
        view->map().paint(painter, QSizeF(view->size()), view->viewport(), plain, palette);
    }
    for (const AirspaceMapLegendEntry &e : entries)
        QCOMPARE(image.pixel(e.swatch.center().toPoint()), palette.color(QPalette::Base).rgb());
}

void TestAirspaceMapView::acrossTheDateLineStaysWhole_data()
{
    QTest::addColumn<QVector<PlannerAirspace>>("others");
    // A neighbour just west of the 180th meridian, at 178–178.5 E.
    QTest::newRow("beside its neighbours")
        << QVector<PlannerAirspace>{box(1, QStringLiteral("D"), -18.0, 178.0, -17.5, 178.5, QStringLiteral("West"))};
    // Most of the map on the Greenwich meridian: the box lies at the map's far edge.
    QTest::newRow("on the far side of the map")
        << QVector<PlannerAirspace>{box(1, QStringLiteral("D"), 45.0, -0.5, 46.0, 0.5, QStringLiteral("Greenwich")),
                                    box(2, QStringLiteral("D"), 50.0, -0.5, 51.0, 0.5, QStringLiteral("North"))};
}

void TestAirspaceMapView::acrossTheDateLineStaysWhole()
{
    QFETCH(QVector<PlannerAirspace>, others);
    AirspaceMap map;
    // Fiji spans 179.5 E to 179.5 W: one degree across the 180th meridian, or 359 degrees the
    // other way round.
    map.setAirspaces(QVector<PlannerAirspace>{box(0, QStringLiteral("R"), -17.0, 179.5, -16.0, -179.5, QStringLiteral("Fiji"))}
                     + others);
    // One degree of longitude wide, not the width of the earth.
    QVERIFY2(map.outline(0).boundingRect().width() < 1.0, qPrintable(QString::number(map.outline(0).boundingRect().width())));
    // Points on both sides of the 180th meridian must hit the same airspace, at position 0.
    QCOMPARE(map.positionAt(map.project(GeoPoint::fromDegrees(-16.5, -179.8))), 0);
    QCOMPARE(map.positionAt(map.project(GeoPoint::fromDegrees(-16.5, 179.8))), 0);
    // Projecting and unprojecting must return −179.8, not the same meridian written as 180.2.
    const GeoPoint back = map.unproject(map.project(GeoPoint::fromDegrees(-16.5, -179.8)));
    QVERIFY(std::fabs(back.lonDeg() + 179.8) < 1e-9);
}

// QTEST_MAIN supplies main and the application object the widgets need. The moc include compiles
// the Q_OBJECT class declared in this file.
QTEST_MAIN(TestAirspaceMapView)
#include "tst_airspacemapview.moc"
