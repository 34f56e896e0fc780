/*
 * Draws, hit-tests, edits and stores an arrow held as two end points and an offset from their
 * midpoint. The offset is kept as entered and limited when read, and the limited value decides
 * between the straight and the curved painter. Both painters take their sizes from the metrics
 * functions, but the curved one measures along the arc. Rotations and flips go through one point
 * mapping, which rebuilds the offset from the mapped handle.
 */
#include "annotation/arrowshape.h"

#include "annotation/arrowgeometry.h"
#include "annotation/selectiondecor.h"
#include "annotation/shapecolors.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace dravik {
namespace {

constexpr int kCurveSteps = 32;
// Squared distance, which spares a square root; it is about 12.2 units from the line, whatever the
// thickness.
constexpr double kHitToleranceSq = 150;

void fillArrowPaths(QPainter& painter, const QColor& color, const QList<QPainterPath>& paths)
{
  // The thin pen in the fill colour widens each path by a quarter unit per side, so neighbouring
  // pieces overlap slightly at their joint.
  QPen pen(color, 0.5);
  pen.setJoinStyle(Qt::MiterJoin);
  pen.setMiterLimit(10);
  pen.setCapStyle(Qt::FlatCap);
  painter.setPen(pen);
  painter.setBrush(color);
  for (const QPainterPath& path : paths) painter.drawPath(path);
}

void outlineArrowPath(QPainter& painter, const QColor& color, double thickness,
                      const QPainterPath& path)
{
  QPen pen(color, thickness > 10 ? 2.5 : 1.5);
  pen.setJoinStyle(Qt::MiterJoin);
  pen.setMiterLimit(10);
  pen.setCapStyle(Qt::FlatCap);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(path);
}

QPen linePen(const QColor& color, double thickness)
{
  QPen pen(color, thickness);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

}  // namespace

ArrowShape::ArrowShape() : BaseShape(ToolArrow) {}

QPointF ArrowShape::midpoint() const
{
  return QPointF((startX + endX) / 2, (startY + endY) / 2);
}

// The limit depends on the current ends, so it is worked out on each call. A stored offset cut
// down on a short arrow takes full effect again once the arrow is long enough.
QPointF ArrowShape::effectiveOffset() const
{
  return clampedCurveOffset(QPointF(startX, startY), QPointF(endX, endY),
                            QPointF(ctrlOffX, ctrlOffY));
}

QPointF ArrowShape::curveHandle() const
{
  return midpoint() + effectiveOffset();
}

// Doubling the offset makes the curve pass through curveHandle() at t = 0.5, where a quadratic is
// half the midpoint of its ends plus half its control point. With ends (0, 0) and (100, 0) and
// offset (0, 20), the control point is (50, 40) and the curve peaks at (50, 20).
QPointF ArrowShape::quadControl() const
{
  return midpoint() + 2 * effectiveOffset();
}

bool ArrowShape::isCurved() const
{
  const QPointF o = effectiveOffset();
  // An offset of up to half a unit on both axes counts as straight, so a tiny drag of the handle
  // does not bend the arrow.
  return std::abs(o.x()) > 0.5 || std::abs(o.y()) > 0.5;
}

void ArrowShape::clearCurve()
{
  ctrlOffX = 0;
  ctrlOffY = 0;
}

void ArrowShape::paint(QPainter& painter, const ShapePaintContext&) const
{
  const QPointF s(startX, startY), e(endX, endY);
  const double l = pointDistance(s, e);
  const bool curved = isCurved();
  // Ends that coincide can still carry a visible loop or bulge, so only a straight arrow is
  // dropped here.
  if (l < 1 && !curved) return;
  if (curved)
    paintCurved(painter);
  else
    paintStraight(painter);
  // Drawn after the arrow so the handles stay on top.
  if (selected) {
    const QPointF h = curveHandle();
    paintHandle(painter, startX, startY, handleDotRadius());
    paintHandle(painter, endX, endY, handleDotRadius());
    paintHandle(painter, h.x(), h.y(), handleDotRadius());
  }
}

// Builds the shapes from the unit direction u and its normal n. Line-only arrows are a stroke from
// end to end, double arrows a shaft between two heads, and the others a tapering shaft with one
// head and a round tail.
void ArrowShape::paintStraight(QPainter& painter) const
{
  const QColor c = colorFromHex(color);
  const double t = thickness;
  const QPointF s(startX, startY), e(endX, endY);
  const double l = pointDistance(s, e);
  const double a = std::atan2(e.y() - s.y(), e.x() - s.x());
  const QPointF u(std::cos(a), std::sin(a));
  const QPointF n(std::cos(a + M_PI / 2), std::sin(a + M_PI / 2));
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  if (arrowStyle == ArrowLineOnly) {
    painter.setPen(linePen(c, t));
    painter.drawLine(s, e);
  } else if (arrowStyle == ArrowDouble) {
    const ArrowHeadMetrics m = doubleArrowMetrics(t, 1, l);
    const double hl = m.headLength, hw = m.headWidth, sw = m.neckWidth;
    // Each head is at most a third of the length, so each inset is at most a quarter and half the
    // length is left for the shaft.
    const double inset = 0.75 * hl;
    const QPointF endBarbL = e - hl * u + (hw / 2) * n, endBarbR = e - hl * u - (hw / 2) * n;
    const QPointF endNeckL = e - inset * u + (sw / 2) * n, endNeckR = e - inset * u - (sw / 2) * n;
    const QPointF stBarbL = s + hl * u + (hw / 2) * n, stBarbR = s + hl * u - (hw / 2) * n;
    const QPointF stNeckL = s + inset * u + (sw / 2) * n, stNeckR = s + inset * u - (sw / 2) * n;
    const QPainterPath endHead = polygonPath({endNeckL, endBarbL, e, endBarbR, endNeckR});
    const QPainterPath startHead = polygonPath({stNeckL, stBarbL, s, stBarbR, stNeckR});
    const QPainterPath shaft = polygonPath({endNeckL, stNeckL, stNeckR, endNeckR});
    fillArrowPaths(painter, c, {shaft, startHead, endHead});
  } else {
    const ArrowHeadMetrics m = arrowHeadMetrics(arrowStyle, t, 1, l);
    const double inset = m.headLength * 0.75;
    const QPointF barbL = e - m.headLength * u + (m.headWidth / 2) * n;
    const QPointF barbR = e - m.headLength * u - (m.headWidth / 2) * n;
    const QPointF neckL = e - inset * u + (m.neckWidth / 2) * n;
    const QPointF neckR = e - inset * u - (m.neckWidth / 2) * n;
    const QPointF tailL = s + (m.tailWidth / 2) * n;
    const QPointF tailR = s - (m.tailWidth / 2) * n;
    // Joined into one path because the outline style would otherwise also stroke the edges where
    // shaft, head and cap meet.
    QPainterPath path = polygonPath({tailL, neckL, neckR, tailR})
                            .united(polygonPath({neckL, barbL, e, barbR, neckR}));
    const QPainterPath cap = roundTailCap(s, u, n, m.tailWidth / 2);
    if (!cap.isEmpty()) path = path.united(cap);
    if (arrowStyle == ArrowWedgeOutline)
      outlineArrowPath(painter, c, t, path);
    else
      fillArrowPaths(painter, c, {path});
  }
  painter.restore();
}

// Works like paintStraight, with the arc length in place of the distance between the ends. The
// neck is found by arc length, and the head then points from there to the tip, so it follows the
// bend.
void ArrowShape::paintCurved(QPainter& painter) const
{
  const QColor c = colorFromHex(color);
  const double t = thickness;
  const QPointF p0(startX, startY), p2(endX, endY);
  const QPointF ctrl = quadControl();
  const double arc = quadArcLength(p0, ctrl, p2, kCurveSteps);
  if (arc < 1) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  if (arrowStyle == ArrowLineOnly) {
    painter.setPen(linePen(c, t));
    painter.setBrush(Qt::NoBrush);
    QPainterPath path(p0);
    path.quadTo(ctrl, p2);
    painter.drawPath(path);
  } else if (arrowStyle == ArrowDouble) {
    const ArrowHeadMetrics m = doubleArrowMetrics(t, 1, arc);
    const double inset = arrowHeadInset(m, arc);
    // Measured from the start, hence the subtraction: with arc 200 and inset 30 the end neck sits
    // at 170 and the start neck at 30.
    const double tEnd = quadParamAtLength(p0, ctrl, p2, arc - inset, kCurveSteps);
    const double tStart = quadParamAtLength(p0, ctrl, p2, inset, kCurveSteps);
    const QPointF nEnd = quadPoint(tEnd, p0, ctrl, p2);
    const QPointF nStart = quadPoint(tStart, p0, ctrl, p2);
    const QPointF endDir =
        arrowHeadDirection(p2, nEnd, quadTangent(tEnd, p0, ctrl, p2), m.headLength);
    const QPointF startDir =
        arrowHeadDirection(p0, nStart, -quadTangent(tStart, p0, ctrl, p2), m.headLength);
    const ArrowHeadPoints endHead = arrowHeadPoints(p2, nEnd, endDir, m);
    const ArrowHeadPoints startHead = arrowHeadPoints(p0, nStart, startDir, m);
    // The minimum keeps the range from running backwards. When both parameters meet, the shaft is
    // empty, the snaps do nothing and only the heads show.
    QList<QPointF> shaft = curvedShaftPolygon(p0, ctrl, p2, std::min(tStart, tEnd), tEnd,
                                              m.neckWidth, m.neckWidth, kCurveSteps, 0);
    snapShaftNeck(shaft, kCurveSteps, endHead.neckLeft, endHead.neckRight);
    // The start head faces backwards, so its left neck corner lies on the shaft's right; the snap
    // chooses the nearer pairing and copes with that.
    snapShaftTail(shaft, kCurveSteps, startHead.neckLeft, startHead.neckRight);
    fillArrowPaths(painter, c,
                   {polygonPath(shaft), arrowHeadPath(startHead), arrowHeadPath(endHead)});
  } else {
    const ArrowHeadMetrics m = arrowHeadMetrics(arrowStyle, t, 1, arc);
    const double inset = arrowHeadInset(m, arc);
    const double tNeck = quadParamAtLength(p0, ctrl, p2, arc - inset, kCurveSteps);
    // The cap radius is half the tail width, so the round end meets both sides of the shaft.
    QList<QPointF> shaft = curvedShaftPolygon(p0, ctrl, p2, 0, tNeck, m.tailWidth, m.neckWidth,
                                              kCurveSteps, m.tailWidth / 2);
    const QPointF neck = quadPoint(tNeck, p0, ctrl, p2);
    const QPointF dir =
        arrowHeadDirection(p2, neck, quadTangent(tNeck, p0, ctrl, p2), m.headLength);
    const ArrowHeadPoints head = arrowHeadPoints(p2, neck, dir, m);
    snapShaftNeck(shaft, kCurveSteps, head.neckLeft, head.neckRight);
    if (arrowStyle == ArrowWedgeOutline)
      outlineArrowPath(painter, c, t, polygonPath(shaft).united(arrowHeadPath(head)));
    else
      fillArrowPaths(painter, c, {polygonPath(shaft), arrowHeadPath(head)});
  }
  painter.restore();
}

// Measures to the centre line only. A curve is checked as 24 straight pieces; a straight arrow
// with no length is never hit, in line with paint() not drawing it.
bool ArrowShape::hitTest(double x, double y) const
{
  const QPointF p(x, y), s(startX, startY), e(endX, endY);
  if (isCurved()) {
    const QPointF ctrl = quadControl();
    double best = std::numeric_limits<double>::max();
    QPointF prev = s;
    for (int i = 1; i <= 24; ++i) {
      const QPointF q = quadPoint(double(i) / 24, s, ctrl, e);
      best = std::min(best, pointSegmentDistanceSq(p, prev, q));
      prev = q;
    }
    return best < kHitToleranceSq;
  }
  if (startX == endX && startY == endY) return false;
  return pointSegmentDistanceSq(p, s, e) < kHitToleranceSq;
}

void ArrowShape::setDragPoints(double x1, double y1, double x2, double y2)
{
  startX = x1;
  startY = y1;
  endX = x2;
  endY = y2;
}

// The offset is relative to the midpoint, so it moves along without being changed.
void ArrowShape::moveBy(double dx, double dy)
{
  startX += dx;
  startY += dy;
  endX += dx;
  endY += dy;
}

QList<QPointF> ArrowShape::handles() const
{
  return {QPointF(startX, startY), curveHandle(), QPointF(endX, endY)};
}

// Indexes follow the order of handles(): start, curve, end; others are ignored. The curve handle
// stores the raw offset, so after the limit it may sit beside the pointer. Moving an end keeps the
// stored offset.
void ArrowShape::moveHandle(int index, double x, double y)
{
  if (index == 0) {
    startX = x;
    startY = y;
  } else if (index == 1) {
    const QPointF m = midpoint();
    ctrlOffX = x - m.x();
    ctrlOffY = y - m.y();
  } else if (index == 2) {
    endX = x;
    endY = y;
  }
}

void ArrowShape::mapPoints(const PointMap& map)
{
  const QPointF s = map(QPointF(startX, startY));
  const QPointF e = map(QPointF(endX, endY));
  // Maps the handle as a point, from the unlimited offset, so that no stored value is lost. All
  // three points must be mapped before the fields are written, since midpoint() reads them.
  const QPointF h = map(midpoint() + QPointF(ctrlOffX, ctrlOffY));
  startX = s.x();
  startY = s.y();
  endX = e.x();
  endY = e.y();
  // Back to an offset from the new midpoint: mapped ends (0, 0) and (0, 100) with handle (-20, 50)
  // give (-20, 0).
  const QPointF off = h - (s + e) / 2;
  ctrlOffX = off.x();
  ctrlOffY = off.y();
}

void ArrowShape::transformRotate90(double height)
{
  mapPoints(rotate90Map(height));
}
void ArrowShape::transformRotate90CCW(double width)
{
  mapPoints(rotate90CCWMap(width));
}
void ArrowShape::transformFlipH(double width)
{
  mapPoints(flipHMap(width));
}

QJsonObject ArrowShape::toJson() const
{
  QJsonObject o = writeJsonBase();
  o.insert(QStringLiteral("startX"), startX);
  o.insert(QStringLiteral("startY"), startY);
  o.insert(QStringLiteral("endX"), endX);
  o.insert(QStringLiteral("endY"), endY);
  // Writes the offset as stored, not the limited one, so saving does not cut it down.
  o.insert(QStringLiteral("ctrlOffX"), ctrlOffX);
  o.insert(QStringLiteral("ctrlOffY"), ctrlOffY);
  return o;
}

}  // namespace dravik
