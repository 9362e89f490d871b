// The map under the planner's airspace: land, lakes, country borders and towns,
// read from the file scripts/make-basemap writes (data/basemap/basemap.bin,
// built into the program as ":/basemap/basemap.bin").
//
// Coordinates are degrees: x the longitude (-180..180), y the latitude.
// Every shape is kept at a few levels of detail, made once on reading, so
// that a frame of a whole country draws a point or so per pixel.
#pragma once

#include <QByteArray>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QVector>

struct BasemapLine {
    QPolygonF points;
    QRectF box;
};

// Land of one tile (or of a block of tiles at the coarser levels), or a lake:
// rings filled with the odd-even rule, so that holes stay open.
struct BasemapArea {
    QPainterPath rings;
    QRectF box;
};

struct BasemapTown {
    QString name;
    double lat = 0.0;
    double lon = 0.0;
    int population = 0;
};

class Basemap
{
public:
    enum class ReadResult { Ok, NotABasemap, UnsupportedVersion, Damaged };

    static constexpr int Levels = 5;
    // Largest distance (degrees) by which a level's lines stray from the data; level 0 is the data.
    static double levelTolerance(int level);
    // The coarsest level whose lines stray at most about half a pixel.
    static int levelFor(double pixelsPerDegree);

    ReadResult read(const QByteArray &file);
    // The map built into the program, read on first use; empty if it could not be read.
    static const Basemap &builtIn();

    bool isEmpty() const { return m_towns.isEmpty() && m_land[0].isEmpty(); }

    const QVector<BasemapArea> &land(int level) const { return m_land[level]; }
    const QVector<BasemapLine> &coast(int level) const { return m_coast[level]; }
    const QVector<BasemapLine> &borders(int level) const { return m_borders[level]; }
    const QVector<BasemapArea> &lakes(int level) const { return m_lakes[level]; }
    const QVector<BasemapLine> &shores(int level) const { return m_shores[level]; }
    // Largest first.
    const QVector<BasemapTown> &towns() const { return m_towns; }

    // Whether the data's own land (level 0) or lake covers a point.
    bool isLand(double lat, double lon) const;
    bool isLake(double lat, double lon) const;

private:
    QVector<BasemapArea> m_land[Levels];
    QVector<BasemapLine> m_coast[Levels];
    QVector<BasemapLine> m_borders[Levels];
    QVector<BasemapArea> m_lakes[Levels];
    QVector<BasemapLine> m_shores[Levels];
    QVector<BasemapTown> m_towns;
};
