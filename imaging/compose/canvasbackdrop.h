#pragma once

#include "ui/kit/theme.h"

#include <QPainterPath>
#include <QRectF>

class QPainter;

namespace dravik::ui {

// The dotted backdrop behind an edited picture (image and video canvases alike): a fill in the
// theme's canvas colour with a 20 px dot grid. Returns the outline, which callers clip to. A
// positive radius rounds the outline, fills the corners outside it and draws a 1 px border.
QPainterPath paintCanvasBackdrop(QPainter& painter, const QRectF& rect, const Theme& theme,
                                 double radius);

}  // namespace dravik::ui
