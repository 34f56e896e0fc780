/*
 * Turns 24-unit glyph coordinates into painter coordinates. Every shape helper sends its points
 * through p(), so the scale and the choice of vertical axis live in one place, while lengths such
 * as radii go through len(). The painter's own pen and brush decide how a shape looks.
 */
#pragma once

// Shared by the glyph painters: the 24-unit grid that maps a glyph's coordinates into the
// target rectangle, with the optional optical scale of the tool glyphs.

#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>

#include <initializer_list>

namespace dravik::ui::detail {

class GlyphGrid {
 public:
  // With widthOnly the vertical axis uses the width's scale as well (editor glyphs).
  GlyphGrid(const QRectF& rect, double scale = 1.0, bool widthOnly = false)
      : m_rect(rect), m_k(scale), m_widthOnly(widthOnly), m_u(rect.width() / 24.0)
  {
  }

  double unit() const { return m_u; }
  // Lengths follow the rectangle's width only; the scale given to the constructor moves points but
  // does not change a length.
  double len(double gridLength) const { return gridLength * m_u; }

  // Scales about the grid centre (12, 12) first, then maps to the rectangle. With scale 0.5 and a
  // rectangle 48 wide at left 0, x = 0 becomes 6 and lands at 12, while x = 12 stays in the middle
  // at 24.
  QPointF p(double x, double y) const
  {
    x = 12 + (x - 12) * m_k;
    y = 12 + (y - 12) * m_k;
    const double sy = m_widthOnly ? m_rect.width() : m_rect.height();
    return {m_rect.left() + m_rect.width() * x / 24.0, m_rect.top() + sy * y / 24.0};
  }
  QRectF r(double x1, double y1, double x2, double y2) const
  {
    return QRectF(p(x1, y1), p(x2, y2));
  }
  QPolygonF poly(std::initializer_list<QPointF> points) const
  {
    QPolygonF out;
    for (const QPointF& q : points) out << p(q.x(), q.y());
    return out;
  }
  QPainterPath polyPath(std::initializer_list<QPointF> points, bool closed) const
  {
    QPainterPath path;
    bool first = true;
    for (const QPointF& q : points) {
      if (first)
        path.moveTo(p(q.x(), q.y()));
      else
        path.lineTo(p(q.x(), q.y()));
      first = false;
    }
    if (closed) path.closeSubpath();
    return path;
  }

  void polyline(QPainter& painter, std::initializer_list<QPointF> points) const
  {
    // drawPath also fills with the current brush, so an open line needs a painter without a brush
    // to stay a bare stroke.
    painter.drawPath(polyPath(points, false));
  }
  void polygon(QPainter& painter, std::initializer_list<QPointF> points) const
  {
    painter.drawPath(polyPath(points, true));
  }
  void roundedRect(QPainter& painter, double x1, double y1, double x2, double y2,
                   double radius) const
  {
    // Both radii use the width's unit, so corners stay circular in a rectangle that is not square.
    painter.drawRoundedRect(r(x1, y1, x2, y2), len(radius), len(radius));
  }
  QPainterPath roundedRectPath(double x1, double y1, double x2, double y2, double radius) const
  {
    QPainterPath path;
    path.addRoundedRect(r(x1, y1, x2, y2), len(radius), len(radius));
    return path;
  }
  void ellipse(QPainter& painter, double x1, double y1, double x2, double y2) const
  {
    painter.drawEllipse(r(x1, y1, x2, y2));
  }
  void line(QPainter& painter, double x1, double y1, double x2, double y2) const
  {
    painter.drawLine(p(x1, y1), p(x2, y2));
  }

 private:
  QRectF m_rect;
  double m_k;
  bool m_widthOnly;
  double m_u;
};

}  // namespace dravik::ui::detail
