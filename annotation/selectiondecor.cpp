/*
 * Draws the decorations around selected and hovered shapes: outlines, glows, corner brackets,
 * ticks, round handles and rotation arrows. Most line work ends in strokeWithHalo, which lays
 * translucent dark strokes under a coloured one so that it shows on light and dark images alike.
 * Stroke widths are multiplied by the thread's handleScale while painting, but the coordinates,
 * radii and arm lengths passed in are used as given. Callers therefore scale those themselves, for
 * instance through handleRadius.
 */
#include "annotation/selectiondecor.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>

#include <algorithm>
#include <cmath>

namespace dravik {

thread_local double handleScale = 1.0;

namespace {
struct HaloRow {
  double spread;
  int alpha;
};
// Rows run from wide and faint to narrow and strong, so the overlapping layers grow darker towards
// the line.
const HaloRow kHalo[] = {{4.4, 44}, {2.4, 88}, {1.0, 140}};
// Here spread is the full stroke width, whereas strokeWithHalo adds it to the line's width.
const HaloRow kHoverGlow[] = {{10.0, 24}, {6.0, 44}, {2.8, 86}};
const QColor kGlow(77, 173, 255);

QPen dashedIfAsked(QPen pen, bool dashed)
{
  if (dashed) {
    // Qt measures dashes in pen widths. Dividing by the width gives halo and line the same 6 on, 5
    // off rhythm, so their dashes coincide: a width of 3 at scale 1 has a dash of 2 widths, or 6
    // units.
    const double s = handleScale;
    const double pw = pen.widthF() > 0 ? pen.widthF() : 1.0;
    pen.setDashPattern({6 * s / pw, 5 * s / pw});
  }
  return pen;
}
}  // namespace

double handleRadius()
{
  // At zoom 2 the scale is 0.5, so the radius is 6 image units and still 12 on screen.
  return 12 * handleScale;
}
double handleDotRadius()
{
  return 6 * handleScale;
}

QPen roundPen(const QColor& color, double width)
{
  QPen pen(color, width);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

void strokeWithHalo(QPainter& painter, const QPainterPath& path, bool dashed, double width,
                    const QColor& color)
{
  // A width of zero or less selects the default of 3.2. The halo strokes are then 7.6, 5.6 and 4.2
  // wide.
  const double w = width > 0 ? width : 3.2;
  const double s = handleScale;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setBrush(Qt::NoBrush);
  for (const HaloRow& row : kHalo) {
    painter.setPen(
        dashedIfAsked(roundPen(QColor(0, 0, 0, row.alpha), (w + row.spread) * s), dashed));
    painter.drawPath(path);
  }
  // The coloured line goes last so that it covers the middle of the dark strokes.
  painter.setPen(dashedIfAsked(roundPen(color, w * s), dashed));
  painter.drawPath(path);
  painter.restore();
}

void strokeRectWithHalo(QPainter& painter, const QRectF& rect, bool dashed, const QColor& color,
                        double radius, double width)
{
  QPainterPath path;
  if (radius > 0)
    path.addRoundedRect(rect, radius, radius);
  else
    path.addRect(rect);
  strokeWithHalo(painter, path, dashed, width, color);
}

void paintSelectionOutline(QPainter& painter, const QRectF& rect, const QColor& color)
{
  const double s = handleScale;
  QPainterPath path;
  path.addRect(rect);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setBrush(Qt::NoBrush);
  // The dark stroke is one unit wider than the coloured one, which leaves half a unit showing on
  // each side.
  painter.setPen(roundPen(QColor(0, 0, 0, 140), 2.6 * s));
  painter.drawPath(path);
  painter.setPen(roundPen(color, 1.6 * s));
  painter.drawPath(path);
  painter.restore();
}

void paintHoverGlow(QPainter& painter, const QRectF& rect)
{
  const double r = 6 * handleScale;
  QPainterPath path;
  path.addRoundedRect(rect, r, r);
  paintHoverGlowPath(painter, path);
}

void paintHoverGlowPath(QPainter& painter, const QPainterPath& path)
{
  const double s = handleScale;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setBrush(Qt::NoBrush);
  for (const HaloRow& row : kHoverGlow) {
    QColor c = kGlow;
    c.setAlpha(row.alpha);
    painter.setPen(roundPen(c, row.spread * s));
    painter.drawPath(path);
  }
  QColor c = kGlow;
  c.setAlpha(205);
  painter.setPen(roundPen(c, 1.6 * s));
  painter.drawPath(path);
  painter.restore();
}

void paintCornerBracket(QPainter& painter, double x, double y, int corner, double arm,
                        double width, const QColor& color, double armVertical)
{
  // A negative vertical arm means both arms share one length.
  const double v = armVertical >= 0 ? armVertical : arm;
  const double w = width > 0 ? width : 5.0;
  QPainterPath path;
  // Corners count clockwise from the top left, and both arms point into the box. Values other than
  // 0 to 2 are drawn as the bottom left.
  switch (corner) {
    case 0:
      path.moveTo(x + arm, y);
      path.lineTo(x, y);
      path.lineTo(x, y + v);
      break;
    case 1:
      path.moveTo(x - arm, y);
      path.lineTo(x, y);
      path.lineTo(x, y + v);
      break;
    case 2:
      path.moveTo(x - arm, y);
      path.lineTo(x, y);
      path.lineTo(x, y - v);
      break;
    default:
      path.moveTo(x + arm, y);
      path.lineTo(x, y);
      path.lineTo(x, y - v);
      break;
  }
  strokeWithHalo(painter, path, false, w, color);
}

void paintCornerBrackets(QPainter& painter, const QRectF& rect)
{
  const QRectF r = rect.normalized();
  // Capping an arm at 40% of the side keeps opposite brackets apart: a side of 20 gets two arms of
  // 8 and a gap of 4, while a side of 100 at scale 1 gets arms of 12.
  const double armH = std::min(0.4 * r.width(), handleRadius());
  const double armV = std::min(0.4 * r.height(), handleRadius());
  const QColor white(255, 255, 255);
  const double right = r.left() + r.width();
  const double bottom = r.top() + r.height();
  paintCornerBracket(painter, r.left(), r.top(), 0, armH, 5.0, white, armV);
  paintCornerBracket(painter, right, r.top(), 1, armH, 5.0, white, armV);
  paintCornerBracket(painter, right, bottom, 2, armH, 5.0, white, armV);
  paintCornerBracket(painter, r.left(), bottom, 3, armH, 5.0, white, armV);
}

void paintTick(QPainter& painter, double x, double y, double length, bool vertical)
{
  QPainterPath path;
  if (vertical) {
    path.moveTo(x, y - length / 2);
    path.lineTo(x, y + length / 2);
  } else {
    path.moveTo(x - length / 2, y);
    path.lineTo(x + length / 2, y);
  }
  strokeWithHalo(painter, path, false, 4.0, QColor(255, 255, 255));
}

void paintHandle(QPainter& painter, double x, double y, double radius)
{
  const double s = handleScale;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(Qt::NoPen);
  for (const HaloRow& row : kHalo) {
    painter.setBrush(QColor(0, 0, 0, row.alpha));
    // Spread is a stroke width covering both sides, so half of it is added to the radius.
    const double r = radius + row.spread * s * 0.5;
    painter.drawEllipse(QPointF(x, y), r, r);
  }
  painter.setBrush(QColor(255, 255, 255));
  painter.drawEllipse(QPointF(x, y), radius, radius);
  painter.restore();
}

void paintArcArrow(QPainter& painter, double cx, double cy, double r, double start, double span)
{
  // Qt counts arc angles counter-clockwise on screen; these angles run clockwise.
  QPainterPath arc;
  const QRectF box(cx - r, cy - r, 2 * r, 2 * r);
  arc.arcMoveTo(box, -start);
  arc.arcTo(box, -start, -span);
  strokeWithHalo(painter, arc, false, 2.0, QColor(255, 255, 255));

  // The arrowhead sits where the arc ends. With y pointing down, t is the clockwise direction of
  // travel and d points outwards. For r = 10 the tip lies 8 ahead and the base is 10 across,
  // centred on the arc.
  const double a = (start + span) * M_PI / 180.0;
  const QPointF p(cx + r * std::cos(a), cy + r * std::sin(a));
  const QPointF t(-std::sin(a), std::cos(a));
  const QPointF d(std::cos(a), std::sin(a));
  const QPolygonF head({p + 0.8 * r * t, p + 0.5 * r * d, p - 0.5 * r * d});
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(Qt::NoPen);
  for (const HaloRow& row : kHalo) {
    painter.setBrush(QColor(0, 0, 0, row.alpha));
    painter.drawPolygon(head);
  }
  painter.setBrush(QColor(255, 255, 255));
  painter.drawPolygon(head);
  painter.restore();
}

void paintRotateGlyph(QPainter& painter, double cx, double cy, double radius)
{
  // Two arcs half a turn apart cover 145 degrees each, leaving 35 degrees free after each one for
  // its arrowhead.
  paintArcArrow(painter, cx, cy, radius, 180, 145);
  paintArcArrow(painter, cx, cy, radius, 0, 145);
}

}  // namespace dravik
