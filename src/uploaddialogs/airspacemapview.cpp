/*
 * Shows the airspace map as an interactive widget. m_map holds the airspaces and does the
 * projection, hit-testing and painting. m_state holds the tick flags, the highlighted position and
 * home, and m_viewport turns map units into pixels. The public methods take the airspaces' own
 * indices and translate them with positionOf, because the state is kept by map position. Zooming
 * to an area sets m_fitOnResize so that a resize refits the same area, and a wheel zoom, a drag or
 * setViewport clears it. A left press that never moves past the drag distance becomes a click on
 * release, which toggles the airspace under the cursor.
 */
#include "uploaddialogs/airspacemapview.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>

#include <cmath>

AirspaceMapView::AirspaceMapView(QWidget *parent)
    : QWidget(parent)
{
    qRegisterMetaType<GeoPoint>();
    setMouseTracking(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
    m_state.legend = true;
}

void AirspaceMapView::setAirspaces(const QVector<PlannerAirspace> &airspaces)
{
    m_map.setAirspaces(airspaces);
    // One flag per airspace, all cleared; every later lookup indexes it by map position, not by
    // the airspace's own index.
    m_state.chosen = QVector<bool>(airspaces.size(), false);
    m_state.highlighted = -1;
    zoomToFit();
}

void AirspaceMapView::setChosen(int index, bool chosen)
{
    const int pos = m_map.positionOf(index);
    // An unknown index gives a negative position; an unchanged flag is skipped, so no repaint is
    // asked for.
    if (pos < 0 || m_state.chosen[pos] == chosen)
        return;
    m_state.chosen[pos] = chosen;
    update();
}

void AirspaceMapView::setChosenIndices(const QVector<int> &indices)
{
    m_state.chosen.fill(false);
    for (int index : indices) {
        const int pos = m_map.positionOf(index);
        if (pos >= 0)
            m_state.chosen[pos] = true;
    }
    update();
}

bool AirspaceMapView::isChosen(int index) const
{
    const int pos = m_map.positionOf(index);
    return pos >= 0 && m_state.chosen[pos];
}

void AirspaceMapView::setHome(const GeoPoint &home, double reachedKm)
{
    m_state.hasHome = true;
    m_state.home = home;
    m_state.reachedKm = reachedKm;
    update();
}

void AirspaceMapView::clearHome()
{
    m_state.hasHome = false;
    m_state.reachedKm = 0.0;
    update();
}

void AirspaceMapView::setHighlighted(int index)
{
    const int pos = m_map.positionOf(index);
    // An unknown index yields a negative position, which is stored and so clears the highlight;
    // highlighted() then reports -1.
    if (pos == m_state.highlighted)
        return;
    m_state.highlighted = pos;
    update();
}

int AirspaceMapView::highlighted() const
{
    return m_state.highlighted >= 0 ? m_map.airspace(m_state.highlighted).index : -1;
}

void AirspaceMapView::zoomToFit()
{
    m_fitOnResize = true;
    m_fitArea = m_map.bounds();
    m_viewport = AirspaceMapViewport::fitting(m_fitArea, size());
    update();
}

void AirspaceMapView::zoomToHome()
{
    if (!m_state.hasHome)
        return;
    m_fitOnResize = true;
    m_fitArea = m_map.homeArea(m_state.home, m_state.reachedKm);
    m_viewport = AirspaceMapViewport::fitting(m_fitArea, size());
    update();
}

// Dividing by the scale turns four pixels into map units: at 2 pixels per unit the tolerance is 2
// units, so the target stays the same size on screen at any zoom.
double AirspaceMapView::lineTolerance() const
{
    // A few pixels either side of the drawn line.
    return 4.0 / m_viewport.pixelsPerUnit;
}

void AirspaceMapView::setViewport(const AirspaceMapViewport &viewport)
{
    m_fitOnResize = false;
    m_viewport = viewport;
    update();
}

QPointF AirspaceMapView::widgetPoint(const GeoPoint &point) const
{
    return m_viewport.toPixels(m_map.project(point), size());
}

GeoPoint AirspaceMapView::geoPoint(const QPointF &widgetPoint) const
{
    return m_map.unproject(m_viewport.toMap(widgetPoint, size()));
}

int AirspaceMapView::indexAt(const QPointF &widgetPoint) const
{
    const int pos = m_map.positionAt(m_viewport.toMap(widgetPoint, size()), lineTolerance());
    return pos >= 0 ? m_map.airspace(pos).index : -1;
}

bool AirspaceMapView::event(QEvent *event)
{
    // Tooltips are answered here from the same hit test as clicks; with nothing under the cursor
    // the tip is hidden and the event marked ignored, yet still reported as handled.
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const int pos = m_map.positionAt(m_viewport.toMap(help->pos(), size()), lineTolerance());
        if (pos >= 0) {
            QToolTip::showText(help->globalPos(), airspaceMapToolTip(m_map.airspace(pos)), this);
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return QWidget::event(event);
}

void AirspaceMapView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    m_map.paint(painter, size(), m_viewport, m_state, palette());
}

void AirspaceMapView::resizeEvent(QResizeEvent *)
{
    // Only while following the widget's size; after a pan or wheel zoom the centre and scale stay
    // as the user left them.
    if (m_fitOnResize)
        m_viewport = AirspaceMapViewport::fitting(m_fitArea, size());
}

void AirspaceMapView::wheelEvent(QWheelEvent *event)
{
    const int delta = event->angleDelta().y();
    if (delta == 0) {
        event->ignore();
        return;
    }
    // One notch (120) zooms by a quarter; the map point under the cursor stays put.
    const QPointF cursor = event->position();
    const QPointF anchor = m_viewport.toMap(cursor, size());
    // Each notch multiplies the scale: delta 240 gives 1.25² = 1.5625, delta -120 gives 0.8; the
    // result is clamped to 1e-3 to 1e7 pixels per unit.
    const double factor = std::pow(1.25, delta / 120.0);
    m_viewport.pixelsPerUnit = qBound(1e-3, m_viewport.pixelsPerUnit * factor, 1e7);
    // The new centre is the anchor minus the cursor's offset from the widget's middle, now in map
    // units at the new scale, so the anchor lands under the cursor again.
    m_viewport.centre = anchor - (cursor - QPointF(width() / 2.0, height() / 2.0)) / m_viewport.pixelsPerUnit;
    m_fitOnResize = false;
    update();
    event->accept();
}

void AirspaceMapView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        // A right click only reports the place; it starts no press, so a later release is not
        // taken as a click.
        emit homePicked(geoPoint(event->pos()));
        event->accept();
        return;
    }
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_pressed = true;
    m_dragging = false;
    m_pressPos = event->pos();
    m_pressCentre = m_viewport.centre;
}

void AirspaceMapView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed)
        return;
    const QPoint moved = event->pos() - m_pressPos;
    // Small moves are ignored so that a slightly shaky click still toggles; once dragging starts,
    // every move pans, however small.
    if (!m_dragging && moved.manhattanLength() < QApplication::startDragDistance())
        return;
    m_dragging = true;
    m_fitOnResize = false;
    // Worked from the centre at press and the total movement, not step by step; moving the mouse
    // right moves the centre left, so the map follows the hand.
    m_viewport.centre = m_pressCentre - QPointF(moved) / m_viewport.pixelsPerUnit;
    setCursor(Qt::ClosedHandCursor);
    update();
}

void AirspaceMapView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pressed) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_pressed = false;
    // A drag ends without toggling anything.
    if (m_dragging) {
        m_dragging = false;
        unsetCursor();
        return;
    }
    const int pos = m_map.positionAt(m_viewport.toMap(event->pos(), size()), lineTolerance());
    if (pos < 0)
        return;
    const int index = m_map.airspace(pos).index;
    // The click toggles and highlights at once; airspaceToggled is emitted before airspaceClicked,
    // so the dialog sees the new tick state when it selects the row.
    m_state.chosen[pos] = !m_state.chosen[pos];
    m_state.highlighted = pos;
    update();
    emit airspaceToggled(index, m_state.chosen[pos]);
    emit airspaceClicked(index);
}
