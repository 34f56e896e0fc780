/*
 * Declares the geometry used to draw and hit-test arrows. Callers get metrics for a thickness and
 * a length, place the neck with the inset, build head and shaft from them, and snap the two
 * together before making paths. Lengths and widths are in the unit of the points passed in.
 */
#pragma once

#include <QList>
#include <QPainterPath>
#include <QPointF>

namespace dravik {

// Sizes of an arrow head and its shaft for a thickness and a length.
struct ArrowHeadMetrics {
  double headLength = 0;
  double headWidth = 0;
  double neckWidth = 0;
  // Stays 0 for double arrows, whose shaft has neckWidth at both ends.
  double tailWidth = 0;
  // Share of headLength between tip and neck. Being below 1, it puts the barbs further back than
  // the neck.
  double insetFactor = 0.75;
  // Already multiplied into the sizes above, so it must not be applied again; 1 when the head
  // fits.
  double shrink = 1.0;
};

// Corner points of one arrow head.
struct ArrowHeadPoints {
  QPointF tip;
  QPointF barbLeft;
  QPointF barbRight;
  QPointF neckLeft;
  QPointF neckRight;
};

QPointF clampedCurveOffset(const QPointF& start, const QPointF& end, const QPointF& offset);
QPointF quadPoint(double t, const QPointF& p0, const QPointF& c, const QPointF& p2);
double quadArcLength(const QPointF& p0, const QPointF& c, const QPointF& p2, int steps);
double quadParamAtLength(const QPointF& p0, const QPointF& c, const QPointF& p2, double s,
                         int steps);
QPointF quadTangent(double t, const QPointF& p0, const QPointF& c, const QPointF& p2);
QPointF quadEndDirection(const QPointF& p0, const QPointF& p2, const QPointF& c);
QPointF quadStartDirection(const QPointF& p0, const QPointF& p2, const QPointF& c);
ArrowHeadMetrics arrowHeadMetrics(int style, double thickness, double scale, double length);
ArrowHeadMetrics doubleArrowMetrics(double thickness, double scale, double length);
double arrowHeadInset(const ArrowHeadMetrics& metrics, double length);
QPointF arrowHeadDirection(const QPointF& tip, const QPointF& neckCentre, const QPointF& tangent,
                           double headLength);
ArrowHeadPoints arrowHeadPoints(const QPointF& tip, const QPointF& neckCentre,
                                const QPointF& direction, const ArrowHeadMetrics& metrics);
// t0 and t1 are curve parameters, not lengths; w0 and w1 are full widths at those ends.
QList<QPointF> curvedShaftPolygon(const QPointF& p0, const QPointF& c, const QPointF& p2,
                                  double t0, double t1, double w0, double w1, int steps,
                                  double capRadius);
// steps must be the value the polygon was built with, because the corners are found by index.
void snapShaftNeck(QList<QPointF>& polygon, int steps, const QPointF& a, const QPointF& b);
void snapShaftTail(QList<QPointF>& polygon, int steps, const QPointF& a, const QPointF& b);
double pointDistance(const QPointF& p, const QPointF& q);
// Squared distance from p to the segment a-b.
double pointSegmentDistanceSq(const QPointF& p, const QPointF& a, const QPointF& b);
QPainterPath polygonPath(const QList<QPointF>& points);
QPainterPath arrowHeadPath(const ArrowHeadPoints& head);
QPainterPath roundTailCap(const QPointF& s, const QPointF& u, const QPointF& n, double r);

}  // namespace dravik
