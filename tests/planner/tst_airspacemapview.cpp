// The planner's map through real mouse, wheel and tool-tip events, and its
// painting by the colour of chosen pixels on light and dark palettes.
#include "uploaddialogs/airspacemapview.h"

#include <QPainter>
#include <QSignalSpy>
#include <QToolTip>
#include <QtTest>

#include <cmath>

Q_DECLARE_METATYPE(QVector<PlannerAirspace>)

namespace {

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
    PlannerAirspace circle;
    circle.index = 12;
    circle.classKeyword = QStringLiteral("CTR");
    circle.name = QStringLiteral("CTR <Annecy> & co");
    circle.floorMetres = 0.0;
    circle.ceilingMetres = 1524.0;
    circle.circles.append({GeoPoint::fromDegrees(45.5, 7.5), 15.0});
    return {box(30, QStringLiteral("E"), 45.0, 6.0, 46.0, 7.0, QStringLiteral("Big E")),
            box(7, QStringLiteral("R"), 45.4, 6.4, 45.6, 6.6, QStringLiteral("Small R")), circle};
}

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
    void acrossTheDateLineStaysWhole_data();
    void acrossTheDateLineStaysWhole();

private:
    AirspaceMapView *view = nullptr;
};

void TestAirspaceMapView::init()
{
    view = new AirspaceMapView;
    view->resize(400, 300);
    view->setAirspaces(fixture());
    view->show();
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
    QTest::newRow("small inside big: the small one") << 45.5 << 6.5 << 7;
    QTest::newRow("big around the small one") << 45.2 << 6.2 << 30;
    QTest::newRow("circle") << 45.55 << 7.45 << 12;
    QTest::newRow("between them") << 45.5 << 7.1 << -1;
}

void TestAirspaceMapView::clickToggles()
{
    QFETCH(double, lat);
    QFETCH(double, lon);
    QFETCH(int, index);
    QSignalSpy toggled(view, &AirspaceMapView::airspaceToggled);
    QSignalSpy clicked(view, &AirspaceMapView::airspaceClicked);
    const QPoint at = view->widgetPoint(GeoPoint::fromDegrees(lat, lon)).toPoint();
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
    const GeoPoint grabbed = view->geoPoint(from);
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, from);
    // QTest::mouseMove sends no held button on Qt 5, and the toolkit drops a move
    // without one: these moves carry the left button as a real drag does.
    for (const QPoint &p : {from + QPoint(20, -10), to}) {
        QMouseEvent move(QEvent::MouseMove, p, view->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view, &move);
    }
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, to);
    QCOMPARE(toggled.count(), 0);
    // What was under the cursor at the press is under it at the release.
    const GeoPoint now = view->geoPoint(to);
    QVERIFY2(std::fabs(now.latDeg() - grabbed.latDeg()) < 1e-9 && std::fabs(now.lonDeg() - grabbed.lonDeg()) < 1e-9,
             qPrintable(QStringLiteral("%1 %2").arg(now.latDeg()).arg(now.lonDeg())));
}

void TestAirspaceMapView::rightClickPicksHome()
{
    QSignalSpy picked(view, &AirspaceMapView::homePicked);
    QSignalSpy toggled(view, &AirspaceMapView::airspaceToggled);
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
    QWheelEvent wheel(QPointF(cursor), QPointF(view->mapToGlobal(cursor)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &wheel);
    const double ratio = view->viewport().pixelsPerUnit / scaleBefore;
    QVERIFY2(std::fabs(ratio - std::pow(1.25, delta / 120.0)) < 1e-9, qPrintable(QString::number(ratio)));
    const GeoPoint after = view->geoPoint(cursor);
    QVERIFY(std::fabs(after.latDeg() - before.latDeg()) < 1e-9);
    QVERIFY(std::fabs(after.lonDeg() - before.lonDeg()) < 1e-9);
}

void TestAirspaceMapView::hoverNamesTheAirspace()
{
    const QPoint inCircle = view->widgetPoint(GeoPoint::fromDegrees(45.5, 7.5)).toPoint();
    QHelpEvent help(QEvent::ToolTip, inCircle, view->mapToGlobal(inCircle));
    QApplication::sendEvent(view, &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("Name:<b>CTR &lt;Annecy&gt; &amp; co</b><br>Class:<b>CTR</b><br>"
                                              "Floor:0<br>Ceiling:1524<br>"));

    const QPoint inSmall = view->widgetPoint(GeoPoint::fromDegrees(45.45, 6.45)).toPoint();
    QHelpEvent help2(QEvent::ToolTip, inSmall, view->mapToGlobal(inSmall));
    QApplication::sendEvent(view, &help2);
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("Name:<b>Small R</b><br>Class:<b>R</b><br>Floor:300<br>Ceiling:1981.2<br>"));

    const QPoint nowhere = view->widgetPoint(GeoPoint::fromDegrees(45.5, 7.1)).toPoint();
    QHelpEvent help3(QEvent::ToolTip, nowhere, view->mapToGlobal(nowhere));
    QApplication::sendEvent(view, &help3);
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
    AirspaceMap map;
    map.setAirspaces(fixture());
    AirspaceMapState state;
    state.chosen = {false, true, false};   // the small R box (position 1) ticked
    // On the plain background, so that the airspace's own colours can be measured.
    state.basemap = false;
    const QSize size(300, 300);
    const AirspaceMapViewport viewport = AirspaceMapViewport::fitting(map.bounds(), size);
    const auto pixel = [&](const QImage &image, double lat, double lon) {
        return image.pixel(viewport.toPixels(map.project(GeoPoint::fromDegrees(lat, lon)), size).toPoint());
    };
    const auto render = [&](const AirspaceMapState &s) {
        QImage image(size, QImage::Format_ARGB32);
        QPainter painter(&image);
        map.paint(painter, size, viewport, s, palette);
        return image;
    };
    const QImage image = render(state);
    const QRgb base = palette.color(QPalette::Base).rgb();

    // Outside everything and inside the unticked big box: the background.
    QCOMPARE(pixel(image, 45.5, 7.1), base);
    QCOMPARE(pixel(image, 45.2, 6.2), base);
    // Inside the ticked box: the background tinted towards red, clearly.
    const QRgb inside = pixel(image, 45.5, 6.5);
    QVERIFY2(colourDistance(inside, base) > 60, qPrintable(QString::number(inside, 16)));
    QVERIFY(qRed(inside) - qRed(base) > qGreen(inside) - qGreen(base) + 30);
    // The unticked box's edge is drawn, apart from the background.
    const QPointF edge = viewport.toPixels(map.project(GeoPoint::fromDegrees(45.0, 6.5)), size);
    int strongest = 0;
    for (int dy = -1; dy <= 1; ++dy)
        strongest = std::max(strongest, colourDistance(image.pixel(edge.toPoint() + QPoint(0, dy)), base));
    QVERIFY2(strongest > 60, qPrintable(QString::number(strongest)));

    // Highlighted: the big box takes the highlight colour inside, unticked as it is.
    AirspaceMapState marked = state;
    marked.highlighted = 0;
    const QRgb markedPixel = pixel(render(marked), 45.2, 6.2);
    const QRgb highlight = palette.color(QPalette::Highlight).rgb();
    QVERIFY(colourDistance(markedPixel, highlight) < colourDistance(base, highlight) - 40);
}

void TestAirspaceMapView::acrossTheDateLineStaysWhole_data()
{
    QTest::addColumn<QVector<PlannerAirspace>>("others");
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
    map.setAirspaces(QVector<PlannerAirspace>{box(0, QStringLiteral("R"), -17.0, 179.5, -16.0, -179.5, QStringLiteral("Fiji"))}
                     + others);
    // One degree of longitude wide, not the width of the earth.
    QVERIFY2(map.outline(0).boundingRect().width() < 1.0, qPrintable(QString::number(map.outline(0).boundingRect().width())));
    QCOMPARE(map.positionAt(map.project(GeoPoint::fromDegrees(-16.5, -179.8))), 0);
    QCOMPARE(map.positionAt(map.project(GeoPoint::fromDegrees(-16.5, 179.8))), 0);
    const GeoPoint back = map.unproject(map.project(GeoPoint::fromDegrees(-16.5, -179.8)));
    QVERIFY(std::fabs(back.lonDeg() + 179.8) < 1e-9);
}

QTEST_MAIN(TestAirspaceMapView)
#include "tst_airspacemapview.moc"
