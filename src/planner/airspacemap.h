// The planner's map without a widget: airspaces projected once into map units,
// and a painter function that draws them at any size on any QPainter (the map
// widget, a picture written by the command-line program, a test's image).
//
// Map units: degrees of latitude; x is the longitude from the map's reference
// meridian times the cosine of the middle latitude, y grows southwards.
#pragma once

#include "planner/plannerairspace.h"

#include <QColor>
#include <QHash>
#include <QPalette>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QStringList>
#include <QVector>

class QFont;
class QPainter;

// Which part of the map is shown: the map point at the middle of the picture
// and how many pixels one map unit takes.
struct AirspaceMapViewport {
    QPointF centre;
    double pixelsPerUnit = 1.0;

    QPointF toPixels(const QPointF &mapPoint, const QSizeF &size) const;
    QPointF toMap(const QPointF &pixel, const QSizeF &size) const;
    QRectF visibleMap(const QSizeF &size) const;
    // The viewport that shows all of bounds in a picture of the given size, with a margin.
    static AirspaceMapViewport fitting(const QRectF &bounds, const QSizeF &size);
};

// What changes between frames: which airspaces are ticked and marked, and home.
struct AirspaceMapState {
    QVector<bool> chosen;        // by position in the map's list
    int highlighted = -1;        // position, -1 for none
    bool hasHome = false;
    GeoPoint home;
    double reachedKm = 0.0;      // radius drawn around home (0: none)
    bool basemap = true;         // coast, lakes, borders and towns under the airspace
    bool legend = false;         // the class colours in a corner (the map widget shows them)
};

// One class in the map's legend, laid out in the picture's pixels.
struct AirspaceMapLegendEntry {
    QString classKeyword;
    QColor colour;
    QRectF swatch;
    QRectF label;
};

class AirspaceMap
{
public:
    void setAirspaces(const QVector<PlannerAirspace> &airspaces);

    int count() const { return m_airspaces.size(); }
    const PlannerAirspace &airspace(int position) const { return m_airspaces[position]; }
    // Position in the list of the airspace with that index, -1 if none.
    int positionOf(int index) const { return m_positionOfIndex.value(index, -1); }
    const QPolygonF &outline(int position) const { return m_shapes[position].outline; }
    QRectF bounds() const { return m_bounds; }
    // The part of the map to show for home and the radius a fit reached: the
    // ring around home, or some kilometres around it without a radius.
    QRectF homeArea(const GeoPoint &home, double radiusKm) const;
    // The airspaces' bounds stretched to take in a position as well.
    QRectF boundsWith(const GeoPoint &point) const;
    // The viewport that shows every airspace and home's mark whole: the one that
    // shows the airspaces alone when the mark lies well inside it already.
    AirspaceMapViewport fittingWithHome(const GeoPoint &home, const QSizeF &size) const;
    // Pixels from home to the ends of its mark's cross.
    static constexpr double HomeMarkRadius = 10.0;

    QPointF project(const GeoPoint &point) const;
    GeoPoint unproject(const QPointF &mapPoint) const;
    // The outline of a geodesic circle, in map units.
    QPolygonF circleOutline(const GeoPoint &centre, double radiusKm) const;

    // The airspace under a map point: the smallest one containing it, so that
    // airspace inside bigger ones can be reached; -1 where there is none.
    // Airspaces given as one or two points (a line) have no inside: they are
    // found within lineTolerance map units of their points and segments.
    int positionAt(const QPointF &mapPoint, double lineTolerance = 0.0) const;

    // The classes present, each once in alphabetical order, laid out in a box
    // in the picture's lower left corner; the box's rect goes to box.
    QVector<AirspaceMapLegendEntry> legendLayout(const QSizeF &size, const QFont &font, QRectF *box = nullptr) const;

    // Colour of a class keyword; readable on light and dark backgrounds.
    static QColor classColour(const QString &classKeyword);

    void paint(QPainter &painter, const QSizeF &size, const AirspaceMapViewport &viewport,
               const AirspaceMapState &state, const QPalette &palette) const;

private:
    // Coarser copies of each outline, made once, so that a frame of a whole
    // country draws a few points per pixel instead of every vertex.
    static constexpr int DetailLevels = 4;
    static double levelTolerance(int level);   // map units; level 0 is the outline itself

    struct Shape {
        QPolygonF outline;   // closed by the painter
        QPolygonF coarser[DetailLevels - 1];
        QRectF box;
        double area = 0.0;
        int colourSlot = 0;
        bool bLine = false;  // fewer than three points: drawn as a line (or a dot), not an area
    };
    QPolygonF projectChain(const QVector<GeoPoint> &points) const;
    void paintLegend(QPainter &painter, const QSizeF &size, const QPalette &palette) const;
    const QPolygonF &outlineAt(int position, int level) const;

    QVector<PlannerAirspace> m_airspaces;
    QVector<Shape> m_shapes;
    QVector<int> m_paintOrder;          // largest first, so small ones lie on top
    QVector<QColor> m_slotColours;      // one per class met
    QStringList m_slotClasses;          // the class of each slot
    QHash<int, int> m_positionOfIndex;
    QRectF m_bounds;
    // The reached-radius ring of the last frame: home rarely moves between frames.
    mutable GeoPoint m_ringHome;
    mutable double m_ringKm = -1.0;
    mutable QPolygonF m_ring;
    double m_refLon = 0.0;              // radians
    double m_xScale = 1.0;              // cos(middle latitude)
};

// The hover text of an airspace: name, class (and type), floor and ceiling with
// their units (HTML, escaped).
QString airspaceMapToolTip(const PlannerAirspace &airspace);
// An altitude in metres as the tool tip shows it: "1981 m (6500 ft)".
QString airspaceAltitudeText(double metres);
