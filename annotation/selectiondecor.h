#pragma once

#include <QColor>
#include <QPen>

class QPainter;
class QPainterPath;
class QRectF;

namespace dravik {

// Scale of every selection decoration. The image editor's canvas sets it to 1 / zoom around its
// annotation painting so that handles keep their size on screen. Per thread, so that renders on
// worker threads always draw at 1.0.
extern thread_local double handleScale;

double handleRadius();
double handleDotRadius();

QPen roundPen(const QColor& color, double width);
void strokeWithHalo(QPainter& painter, const QPainterPath& path, bool dashed, double width,
                    const QColor& color);
void strokeRectWithHalo(QPainter& painter, const QRectF& rect, bool dashed, const QColor& color,
                        double radius, double width);
void paintSelectionOutline(QPainter& painter, const QRectF& rect, const QColor& color);
void paintHoverGlow(QPainter& painter, const QRectF& rect);
void paintHoverGlowPath(QPainter& painter, const QPainterPath& path);
void paintCornerBracket(QPainter& painter, double x, double y, int corner, double arm,
                        double width, const QColor& color, double armVertical = -1);
void paintCornerBrackets(QPainter& painter, const QRectF& rect);
void paintTick(QPainter& painter, double x, double y, double length, bool vertical);
void paintHandle(QPainter& painter, double x, double y, double radius);
void paintArcArrow(QPainter& painter, double cx, double cy, double radius, double startDegrees,
                   double spanDegrees);
void paintRotateGlyph(QPainter& painter, double cx, double cy, double radius);

}  // namespace dravik
