// Draws the basemap (land, lakes, borders, towns) under the planner's airspace.
#pragma once

#include <QColor>
#include <QSizeF>
#include <QTransform>

class AirspaceMap;
class Basemap;
class QPainter;
struct AirspaceMapViewport;

struct BasemapStyle {
    QColor water{214, 230, 243};
    QColor land{250, 249, 244};
    QColor coast{118, 148, 178};
    QColor border{140, 140, 140};
    QColor town{70, 70, 70};
    QColor label{60, 60, 60};

    // Light colours on a light background; on a dark one (a dark desktop theme) dark ones.
    static BasemapStyle forBackground(const QColor &background);
};

// lonLatToPixels maps a point (longitude, latitude in degrees) to the painter's
// coordinates; affine, as the planner's map is. size is the picture, in those
// coordinates. Land is drawn a turn of the earth either side too, so a map
// centred near the 180th meridian shows both sides. Fills the whole picture.
void drawBasemap(QPainter &painter, const Basemap &basemap, const QTransform &lonLatToPixels, const QSizeF &size,
                 const BasemapStyle &style = BasemapStyle());

// The transform from (longitude, latitude) to the pixels of the planner's map
// for a viewport: its projection is linear within half a turn of the picture's middle.
QTransform airspaceMapLonLatToPixels(const AirspaceMap &map, const AirspaceMapViewport &viewport, const QSizeF &size);
