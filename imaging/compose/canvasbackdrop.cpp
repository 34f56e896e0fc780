/*
 * Fills a canvas area and its dot grid through the caller's painter, with colours looked up in the
 * theme by slot index. One outline serves as the fill shape, the clip for the dots and the result.
 * With a positive radius, corners are filled first and the border is stroked last, over the dots.
 */
#include "imaging/compose/canvasbackdrop.h"

#include <QPainter>
#include <QPolygonF>

namespace dravik::ui {

namespace {
// Slots of the theme palette the backdrop paints from.
constexpr int kBackdropSlot = 22;
constexpr int kBorderSlot = 24;
constexpr int kCanvasSlot = 25;
constexpr int kDotSlot = 26;
constexpr double kDotPitch = 20.0;

QColor themeColor(const Theme& theme, int index)
{
  const QColor* c = theme.slot(index);
  return c ? *c : QColor();
}
}  // namespace

QPainterPath paintCanvasBackdrop(QPainter& painter, const QRectF& rect, const Theme& theme,
                                 double radius)
{
  QPainterPath path;
  if (radius > 0) {
    painter.fillRect(rect, themeColor(theme, kBackdropSlot));
    // The half-pixel inset centres the 1 px border pen on pixel centres when the rect has whole
    // coordinates.
    path.addRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
  } else {
    path.addRect(rect);
  }

  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(Qt::NoPen);
  painter.setBrush(themeColor(theme, kCanvasSlot));
  painter.drawPath(path);
  painter.setClipPath(path, Qt::IntersectClip);
  QPen dotPen(themeColor(theme, kDotSlot), 1.8);
  dotPen.setCapStyle(Qt::RoundCap);
  painter.setPen(dotPen);
  QPolygonF dots;
  // Starting half a pitch in, a rect from 0 to 100 gets dots at 10, 30, 50, 70 and 90.
  for (double y = rect.top() + kDotPitch / 2; y < rect.bottom(); y += kDotPitch)
    for (double x = rect.left() + kDotPitch / 2; x < rect.right(); x += kDotPitch)
      dots.append(QPointF(x, y));
  painter.drawPoints(dots);
  painter.restore();

  if (radius > 0) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(themeColor(theme, kBorderSlot), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.restore();
  }
  return path;
}

}  // namespace dravik::ui
