#include "mainwindow/workarealayout.h"

#include <QtGlobal>

#include <algorithm>

namespace {
constexpr int Margin = 10;           // left of the thumbnails, right of and below everything
constexpr int TopMargin = 15;        // above the thumbnails, the canvas and the palette
constexpr int ThumbHeight = 64;      // at full size; 48 wide
constexpr int ThumbCanvasGap = 34;   // at full size, shrinks with the thumbnails
constexpr int CanvasPaletteGap = 24;
}

QRect WorkAreaLayout::thumbRect(int iPage) const
{
    return QRect(thumbOrigin + QPoint((iPage % 2) * thumbSize.width(), (iPage / 2) * thumbSize.height()),
                 thumbSize);
}

QSize WorkAreaLayout::contentSize() const
{
    const int right = qMax(canvas.right(), paletteTopLeft.x() + paletteSize.width() - 1);
    const int bottom = std::max({canvas.bottom(), thumbRect(15).bottom(), paletteTopLeft.y() + paletteSize.height() - 1});
    return QSize(right + 1 + Margin, bottom + 1 + Margin);
}

WorkAreaLayout layoutAtZoom(float fZoom, const QSize &paletteSize)
{
    WorkAreaLayout layout;
    layout.fZoom = fZoom;
    const QSize canvasSize(int(fZoom * 240 + 2), int(fZoom * 320 + 2));
    // The two columns of thumbnails are never taller than the canvas beside them.
    const int thumbHeight = qMin(ThumbHeight, canvasSize.height() / 8);
    layout.thumbSize = QSize(thumbHeight * 3 / 4, thumbHeight);
    layout.thumbOrigin = QPoint(Margin, TopMargin);
    const int gap = ThumbCanvasGap * thumbHeight / ThumbHeight;
    layout.canvas = QRect(QPoint(Margin + 2 * layout.thumbSize.width() + gap, TopMargin), canvasSize);
    layout.paletteTopLeft = QPoint(layout.canvas.right() + 1 + CanvasPaletteGap, TopMargin);
    layout.paletteSize = paletteSize;
    return layout;
}
