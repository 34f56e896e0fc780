/*
 * Computes the outlines of arrows with free functions that share no state. A curve is a quadratic
 * Bezier from p0 to p2 with control point c. The metrics give the head size, whose inset is turned
 * into a curve parameter by adding up chord lengths; that parameter marks the neck, where shaft
 * meets head. The shaft polygon is built between such parameters, its corners are snapped onto the
 * head's neck corners, and the point lists then become painter paths.
 */
#include "annotation/arrowgeometry.h"

#include <algorithm>
#include <cmath>

namespace dravik {
namespace {

double dot(const QPointF& a, const QPointF& b)
{
  return a.x() * b.x() + a.y() * b.y();
}
double len(const QPointF& v)
{
  return std::hypot(v.x(), v.y());
}
// Turns u by a quarter, (1, 0) to (0, 1), and keeps its length. The "left" points below lie on
// this side.
QPointF normalOf(const QPointF& u)
{
  return QPointF(-u.y(), u.x());
}

QPointF shaftTangent(double t, const QPointF& p0, const QPointF& c, const QPointF& p2)
{
  QPointF v = 2 * (1 - t) * (c - p0) + 2 * t * (p2 - c);
  // The derivative vanishes where the control point meets an end, so the chord stands in; with no
  // chord either, (1, 0) keeps the result a unit vector.
  if (len(v) < 1e-6) v = p2 - p0;
  if (len(v) < 1e-6) return QPointF(1, 0);
  return v / len(v);
}

void snapPair(QList<QPointF>& polygon, int i, int j, const QPointF& a, const QPointF& b)
{
  const double straight = pointDistance(polygon[i], a) + pointDistance(polygon[j], b);
  const double crossed = pointDistance(polygon[i], b) + pointDistance(polygon[j], a);
  // The pairing with less total movement wins, so the two sides of the shaft do not cross when a
  // and b come in the opposite order.
  if (crossed >= straight) {
    polygon[i] = a;
    polygon[j] = b;
  } else {
    polygon[i] = b;
    polygon[j] = a;
  }
}

}  // namespace

QPointF clampedCurveOffset(const QPointF& s, const QPointF& e, const QPointF& off)
{
  const QPointF d = e - s;
  const double l = len(d);
  if (l < 1e-6) return off;
  const QPointF u = d / l;
  const QPointF n = normalOf(u);
  // Only the part along the chord is limited, to a quarter of its length; the bulge across it is
  // free. For a chord from (0, 0) to (100, 0), offset (40, 30) becomes (25, 30).
  const double along = std::clamp(dot(off, u), -l / 4, l / 4);
  const double across = dot(off, n);
  return along * u + across * n;
}

QPointF quadPoint(double t, const QPointF& p0, const QPointF& c, const QPointF& p2)
{
  return (1 - t) * (1 - t) * p0 + 2 * (1 - t) * t * c + t * t * p2;
}

double quadArcLength(const QPointF& p0, const QPointF& c, const QPointF& p2, int steps)
{
  double sum = 0;
  QPointF prev = p0;
  for (int i = 1; i <= steps; ++i) {
    const QPointF q = quadPoint(double(i) / steps, p0, c, p2);
    sum += pointDistance(prev, q);
    prev = q;
  }
  return sum;
}

double quadParamAtLength(const QPointF& p0, const QPointF& c, const QPointF& p2, double s,
                         int steps)
{
  if (s <= 0) return 0;
  double acc = 0;
  QPointF prev = p0;
  for (int i = 1; i <= steps; ++i) {
    const QPointF q = quadPoint(double(i) / steps, p0, c, p2);
    const double seg = pointDistance(prev, q);
    if (acc + seg >= s) {
      const double f = seg <= 1e-6 ? 0 : (s - acc) / seg;
      return (i - 1 + f) / steps;
    }
    acc += seg;
    prev = q;
  }
  return 1;
}

QPointF quadTangent(double t, const QPointF& p0, const QPointF& c, const QPointF& p2)
{
  const QPointF v = 2 * (1 - t) * (c - p0) + 2 * t * (p2 - c);
  if (len(v) >= 1e-6) return v / len(v);
  return t >= 0.5 ? quadEndDirection(p0, p2, c) : quadStartDirection(p0, p2, c);
}

QPointF quadEndDirection(const QPointF& p0, const QPointF& p2, const QPointF& c)
{
  const double chord = pointDistance(p2, p0);
  const double threshold = std::max(0.001, 0.001 * chord);
  // The control point gives the direction unless it nearly sits on the end. Then a point a fifth
  // of the way back is used, then the chord, then (1, 0).
  if (pointDistance(p2, c) >= threshold) return (p2 - c) / pointDistance(p2, c);
  const QPointF q = quadPoint(0.8, p0, c, p2);
  if (pointDistance(p2, q) > 1e-6) return (p2 - q) / pointDistance(p2, q);
  if (chord > 1e-6) return (p2 - p0) / chord;
  return QPointF(1, 0);
}

QPointF quadStartDirection(const QPointF& p0, const QPointF& p2, const QPointF& c)
{
  const double chord = pointDistance(p2, p0);
  const double threshold = std::max(0.001, 0.001 * chord);
  if (pointDistance(c, p0) >= threshold) return (c - p0) / pointDistance(c, p0);
  const QPointF q = quadPoint(0.2, p0, c, p2);
  if (pointDistance(q, p0) > 1e-6) return (q - p0) / pointDistance(q, p0);
  if (chord > 1e-6) return (p2 - p0) / chord;
  return QPointF(1, 0);
}

ArrowHeadMetrics arrowHeadMetrics(int style, double t, double scale, double length)
{
  ArrowHeadMetrics m;
  m.headLength = 30 + 2 * t;
  m.headWidth = 16 + 1.8 * t;
  m.shrink = 1;
  // Limits the head to half the length. Thickness 5 gives a head 40 long and 25 wide; at length 40
  // shrink is 0.5, leaving 20 and 12.5. The fit is checked before scale is applied.
  if (2 * m.headLength > length && 2 * m.headLength > 10) {
    m.shrink = length / (2 * m.headLength);
    m.headLength *= m.shrink;
    m.headWidth *= m.shrink;
  }
  if (style == 0) {
    m.neckWidth = 0.7 * t * m.shrink;
    m.tailWidth = 0.7 * t * m.shrink;
  } else {
    m.neckWidth = (2 + 0.7 * t) * m.shrink;
    m.tailWidth = (1 + 0.22 * t) * m.shrink;
  }
  m.headLength *= scale;
  m.headWidth *= scale;
  m.neckWidth *= scale;
  m.tailWidth *= scale;
  m.insetFactor = 0.75;
  return m;
}

ArrowHeadMetrics doubleArrowMetrics(double t, double scale, double length)
{
  ArrowHeadMetrics m;
  double hl = 30 + 2 * t;
  double hw = 16 + 1.8 * t;
  double sw = 0.7 * t;
  m.shrink = 1;
  // Two heads need room, so each may take a third of the length at most.
  if (3 * hl > length && 3 * hl > 10) {
    m.shrink = length / (3 * hl);
    hl *= m.shrink;
    hw *= m.shrink;
    sw *= m.shrink;
  }
  m.headLength = hl * scale;
  m.headWidth = hw * scale;
  m.neckWidth = sw * scale;
  m.tailWidth = 0;
  m.insetFactor = 0.75;
  return m;
}

double arrowHeadInset(const ArrowHeadMetrics& m, double length)
{
  // The 0.85 cap keeps the neck short of the arrow's far end.
  return std::min(0.85 * length, std::max(0.0, m.headLength * m.insetFactor));
}

QPointF arrowHeadDirection(const QPointF& tip, const QPointF& n, const QPointF& t,
                           double headLength)
{
  const QPointF d = tip - n;
  // A neck too close to the tip gives an unstable direction, so the curve's tangent takes over.
  if (len(d) < std::max(1e-6, 0.35 * headLength)) {
    if (len(t) <= 1e-6) return QPointF(1, 0);
    return t / len(t);
  }
  return d / len(d);
}

ArrowHeadPoints arrowHeadPoints(const QPointF& tip, const QPointF& n, const QPointF& dir,
                                const ArrowHeadMetrics& m)
{
  const QPointF normal = normalOf(dir);
  const QPointF base = tip - dir * m.headLength;
  ArrowHeadPoints h;
  h.tip = tip;
  h.barbLeft = base + normal * m.headWidth / 2;
  h.barbRight = base - normal * m.headWidth / 2;
  h.neckLeft = n + normal * m.neckWidth / 2;
  h.neckRight = n - normal * m.neckWidth / 2;
  return h;
}

// Lists the left side from t0 to t1, then the right side back, which makes 2 * (steps + 1) points.
// The width runs linearly from w0 to w1 over the parameter. The cap points come last, so the
// corner indexes used for snapping do not depend on them. An empty range returns an empty list.
QList<QPointF> curvedShaftPolygon(const QPointF& p0, const QPointF& c, const QPointF& p2,
                                  double t0, double t1, double w0, double w1, int steps,
                                  double capRadius)
{
  if (!(t1 > t0)) return {};
  QList<QPointF> left, right;
  for (int i = 0; i <= steps; ++i) {
    const double f = steps <= 0 ? 0 : double(i) / steps;
    const double t = t0 + (t1 - t0) * f;
    const QPointF p = quadPoint(t, p0, c, p2);
    const QPointF n = normalOf(shaftTangent(t, p0, c, p2));
    const double h = w0 / 2 + (w1 / 2 - w0 / 2) * f;
    left.append(p + n * h);
    right.append(p - n * h);
  }
  QList<QPointF> result = left;
  for (int i = right.size() - 1; i >= 0; --i) result.append(right[i]);
  if (capRadius > 0.05) {
    const QPointF p = quadPoint(t0, p0, c, p2);
    const QPointF t = shaftTangent(t0, p0, c, p2);
    const QPointF n = normalOf(t);
    // Half circle from the right tail corner round behind the tail to the left one. Both ends, k =
    // 0 and 12, are left out because the sides already hold points there.
    for (int k = 1; k <= 11; ++k) {
      const double a = M_PI * k / 12;
      result.append(p - capRadius * (std::cos(a) * n + std::sin(a) * t));
    }
  }
  return result;
}

void snapShaftNeck(QList<QPointF>& polygon, int steps, const QPointF& a, const QPointF& b)
{
  // The left side ends at index steps and the right side starts at steps + 1. The size check also
  // skips an empty shaft.
  if (polygon.size() > steps + 1) snapPair(polygon, steps, steps + 1, a, b);
}

void snapShaftTail(QList<QPointF>& polygon, int steps, const QPointF& a, const QPointF& b)
{
  if (polygon.size() > 2 * steps + 1) snapPair(polygon, 0, 2 * steps + 1, a, b);
}

double pointDistance(const QPointF& p, const QPointF& q)
{
  return len(p - q);
}

double pointSegmentDistanceSq(const QPointF& p, const QPointF& a, const QPointF& b)
{
  const QPointF d = b - a;
  const double dd = dot(d, d);
  if (dd == 0) {
    const QPointF v = p - a;
    return dot(v, v);
  }
  // Clamping the projection makes points beyond either end measure to that end.
  const double t = std::clamp(dot(p - a, d) / dd, 0.0, 1.0);
  const QPointF v = p - (a + t * d);
  return dot(v, v);
}

QPainterPath polygonPath(const QList<QPointF>& points)
{
  QPainterPath path;
  if (points.isEmpty()) return path;
  path.moveTo(points.first());
  for (int i = 1; i < points.size(); ++i) path.lineTo(points[i]);
  path.closeSubpath();
  return path;
}

QPainterPath arrowHeadPath(const ArrowHeadPoints& h)
{
  QPainterPath path;
  path.moveTo(h.neckLeft);
  path.lineTo(h.barbLeft);
  path.lineTo(h.tip);
  path.lineTo(h.barbRight);
  path.lineTo(h.neckRight);
  path.closeSubpath();
  return path;
}

QPainterPath roundTailCap(const QPointF& s, const QPointF& u, const QPointF& n, double r)
{
  QPainterPath path;
  if (r <= 0.05) return path;
  // Handles of this length make each cubic follow a quarter circle closely.
  const double k = 0.5522847498 * r;
  const QPointF right = s - n * r;
  const QPointF back = s - u * r;
  const QPointF left = s + n * r;
  path.moveTo(right);
  path.cubicTo(right - u * k, back - n * k, back);
  path.cubicTo(back + n * k, left - u * k, left);
  path.closeSubpath();
  return path;
}

}  // namespace dravik
