// Where the main window puts the thumbnails, the page canvas and the element
// palette inside its work area, and which page zoom fits a work area. Pure
// geometry, so that every window size can be checked without a window.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

struct WorkAreaLayout {
    float fZoom = 2.0f;
    QRect canvas;       // relative to the work area's top-left corner
    QSize thumbSize;    // one thumbnail; two columns of eight
    QPoint thumbOrigin; // top-left corner of thumbnail 0
    QPoint paletteTopLeft;
    QSize paletteSize;

    QRect thumbRect(int iPage) const;
    // Everything placed, with the margins right and below.
    QSize contentSize() const;
};

// The smallest zoom the window shrinks to; the work area keeps room for it.
constexpr float MinimumPageZoom = 0.75f;

// Placement at a zoom. paletteSize is the palette's room at that zoom.
WorkAreaLayout layoutAtZoom(float fZoom, const QSize &paletteSize);

// The largest zoom in [MinimumPageZoom, maxZoom] whose layout fits the area;
// paletteSizeAt gives the palette's room at a zoom.
template <typename PaletteSize>
float zoomForArea(const QSize &area, float maxZoom, PaletteSize paletteSizeAt)
{
    auto fits = [&](float z) {
        const QSize need = layoutAtZoom(z, paletteSizeAt(z)).contentSize();
        return need.width() <= area.width() && need.height() <= area.height();
    };
    if (fits(maxZoom))
        return maxZoom;
    float low = MinimumPageZoom;
    float high = maxZoom;
    // Steps of a thousandth of a zoom are finer than a canvas pixel.
    while (high - low > 0.001f) {
        const float mid = (low + high) * 0.5f;
        if (fits(mid))
            low = mid;
        else
            high = mid;
    }
    return low;
}
