// The planner's map widget: the loaded airspaces drawn by AirspaceMap, ticked
// ones filled; a click ticks or unticks the airspace under the cursor, the wheel
// zooms about the cursor and a drag pans; hovering names the airspace; a right
// click offers its place as home. A legend of the class colours lies in a corner.
#pragma once

#include "planner/airspacemap.h"

#include <QMetaType>
#include <QWidget>

// For the homePicked signal (and queued connections to it).
Q_DECLARE_METATYPE(GeoPoint)

class AirspaceMapView : public QWidget
{
    Q_OBJECT
public:
    explicit AirspaceMapView(QWidget *parent = nullptr);

    // Replaces the airspaces (none ticked) and shows them all.
    void setAirspaces(const QVector<PlannerAirspace> &airspaces);
    const AirspaceMap &map() const { return m_map; }

    // By the airspaces' own indices; unknown indices are ignored.
    void setChosen(int index, bool chosen);
    void setChosenIndices(const QVector<int> &indices);   // exactly these ticked
    bool isChosen(int index) const;

    void setHome(const GeoPoint &home, double reachedKm);
    void clearHome();

    // The airspace drawn as marked (-1: none); set from outside, no signal.
    void setHighlighted(int index);
    int highlighted() const;

    void zoomToFit();
    // Shows home and the radius a fit reached (or the country around home), and
    // keeps that part in view as the widget's size changes, until a zoom or pan.
    void zoomToHome();
    AirspaceMapViewport viewport() const { return m_viewport; }
    void setViewport(const AirspaceMapViewport &viewport);

    // Where a position lies in the widget, and back.
    QPointF widgetPoint(const GeoPoint &point) const;
    GeoPoint geoPoint(const QPointF &widgetPoint) const;
    // The index of the airspace under a widget point, -1 for none.
    int indexAt(const QPointF &widgetPoint) const;

    QSize sizeHint() const override { return QSize(420, 360); }
    QSize minimumSizeHint() const override { return QSize(160, 120); }

signals:
    // A click ticked or unticked the airspace.
    void airspaceToggled(int index, bool chosen);
    // A click landed on the airspace (after the toggle): the dialog selects its row.
    void airspaceClicked(int index);
    // A right click picked a place, for the dialog to offer as home.
    void homePicked(const GeoPoint &place);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // Map units within which a line airspace is under the cursor.
    double lineTolerance() const;

    AirspaceMap m_map;
    AirspaceMapState m_state;
    AirspaceMapViewport m_viewport;
    bool m_fitOnResize = true;    // until the user zooms or pans, the map follows the widget's size
    QRectF m_fitArea;             // what it then keeps in view
    QPoint m_pressPos;
    QPointF m_pressCentre;
    bool m_pressed = false;
    bool m_dragging = false;
};
