/*
 * Draws small line icons as vector shapes on a 24-unit grid, so they scale with the rectangle the
 * caller passes. One painter chooses a shape by number and places it through GlyphGrid, while the
 * gear computes its own outline from angles. The painter's pen and brush are the shared state:
 * outlines need the stroke set-up, and the filling helpers replace it. Code that outlines
 * something after a fill or a dot must therefore restore the stroke first. Both entry points save
 * the painter and restore it at the end.
 */
#include "ui/kit/icons.h"

#include "ui/kit/glyphgrid.h"

#include <QPainterPath>
#include <QPen>

#include <cmath>

namespace dravik::ui {

using detail::GlyphGrid;

namespace {

// Thin and long glyphs look smaller than the boxy ones at the same grid size; these push their
// points out from the centre so that the tool bar reads evenly.
double opticalScale(int glyph)
{
  // Only glyphs that need a correction are listed; the rest keep their grid size. With 1.06, a
  // point 7.5 units from the centre moves to 7.95 units.
  switch (glyph) {
    case 3:
    case 4:
    case 19:
    case 20:
    case 25:
      return 1.06;
    case 5:
      return 1.07;
    case 6:
      return 1.08;
    case 15:
      return 1.05;
    case 21:
      return 1.1;
    case 22:
      return 1.04;
    default:
      return 1.0;
  }
}

// The width is given in grid units, so line weight grows with the icon: at 2 pixels per unit the
// default 1.8 gives a 3.6 pixel line.
QPen standardStroke(const QColor& color, double unit, double width = 1.8)
{
  return QPen(color, width * unit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Only prepares the painter, without drawing anything. The alpha (0 to 255) replaces the one in
// the colour, and the pen stays off until a stroke is set up again.
void fill(QPainter& painter, const QColor& color, int alpha)
{
  QColor c = color;
  c.setAlpha(alpha);
  painter.setPen(Qt::NoPen);
  painter.setBrush(c);
}

// Takes the centre and radius in grid units. Like fill(), it leaves the pen off and a solid brush
// set, so the callers here draw their dots last.
void dot(QPainter& painter, const GlyphGrid& g, const QColor& color, double x, double y, double r)
{
  painter.setPen(Qt::NoPen);
  painter.setBrush(color);
  painter.drawEllipse(g.r(x - r, y - r, x + r, y + r));
}

}  // namespace

void paintToolGlyph(QPainter& painter, int glyph, const QRectF& rect, const QColor& color)
{
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  const GlyphGrid g(rect, opticalScale(glyph));
  const double u = g.unit();
  // Puts back the outline pen and the empty brush. It runs once before the switch, and again in
  // the cases that outline after a fill.
  auto stroke = [&] {
    painter.setPen(standardStroke(color, u));
    painter.setBrush(Qt::NoBrush);
  };
  stroke();
  switch (glyph) {
    case 1:
    case 2:
      g.roundedRect(painter, 3.5, 3.5, 14.5, 14.5, 2.5);
      g.ellipse(painter, 10, 10, 20.5, 20.5);
      break;
    case 3:
    case 4:
      g.polyline(painter, {{4.5, 19.5}, {19.5, 4.5}});
      g.polyline(painter, {{9.5, 4.5}, {19.5, 4.5}, {19.5, 14.5}});
      break;
    case 5: {
      QPainterPath path;
      path.moveTo(g.p(4, 20.2));
      path.lineTo(g.p(5, 15.5));
      path.lineTo(g.p(15.6, 4.9));
      path.quadTo(g.p(17.2, 3.3), g.p(18.8, 4.9));
      path.lineTo(g.p(19.1, 5.2));
      path.quadTo(g.p(20.7, 6.8), g.p(19.1, 8.4));
      path.lineTo(g.p(8.5, 19));
      path.closeSubpath();
      painter.drawPath(path);
      g.polyline(painter, {{13.2, 7.4}, {16.6, 10.8}});
      break;
    }
    case 6:
      // The translucent areas go down first so that the full-strength outline covers their edges.
      // The filled part starts at y 7.4 while the outline starts at 3.5, which leaves the top band
      // empty above the dividing line.
      fill(painter, color, 90);
      g.roundedRect(painter, 3.5, 16.6, 20.5, 20.5, 2);
      g.polygon(painter,
                {{6.5, 7.4}, {17.5, 7.4}, {17.5, 10.8}, {15.3, 14.6}, {8.7, 14.6}, {6.5, 10.8}});
      stroke();
      g.polygon(painter,
                {{6.5, 3.5}, {17.5, 3.5}, {17.5, 10.8}, {15.3, 14.6}, {8.7, 14.6}, {6.5, 10.8}});
      g.polyline(painter, {{6.5, 7.4}, {17.5, 7.4}});
      break;
    case 7: {
      QPainterPath path;
      path.moveTo(g.p(4.2, 14.2));
      path.lineTo(g.p(12.8, 5.6));
      path.quadTo(g.p(14, 4.4), g.p(15.2, 5.6));
      path.lineTo(g.p(19.2, 9.6));
      path.quadTo(g.p(20.4, 10.8), g.p(19.2, 12));
      path.lineTo(g.p(11.2, 20));
      path.lineTo(g.p(7.6, 20));
      path.lineTo(g.p(4.2, 16.6));
      path.quadTo(g.p(3.2, 15.4), g.p(4.2, 14.2));
      path.closeSubpath();
      painter.drawPath(path);
      g.polyline(painter, {{8.2, 10.6}, {14.4, 16.8}});
      g.polyline(painter, {{12.5, 20}, {20.5, 20}});
      break;
    }
    case 8:
      g.ellipse(painter, 3.5, 3.5, 20.5, 20.5);
      g.polyline(painter, {{10.2, 10}, {12.6, 8.2}, {12.6, 16}});
      break;
    case 9:
    case 10:
      g.roundedRect(painter, 3.5, 3.5, 20.5, 20.5, 2.5);
      g.polyline(painter, {{12, 3.5}, {12, 20.5}});
      g.polyline(painter, {{3.5, 12}, {20.5, 12}});
      // No stroke() follows, because the frame and cross are already drawn. The two filled blocks
      // sit in the upper right and lower left cells, clear of the lines at 12.
      fill(painter, color, 150);
      painter.drawRect(g.r(14, 5.8, 18.2, 10));
      painter.drawRect(g.r(5.8, 14, 10, 18.2));
      break;
    case 11: {
      g.polyline(painter, {{4.5, 19.5}, {13, 11}});
      const QPointF c = g.p(16.5, 7);
      // The centre is already in painter coordinates, so the radius has to be multiplied by the
      // unit here. The control points at 0.28 R pull the four sides inwards: the middle of a side
      // lies 0.39 R from the centre on both axes, where a straight side would lie at 0.5 R.
      const double R = 3.6 * u;
      QPainterPath sparkle;
      sparkle.moveTo(c.x(), c.y() - R);
      sparkle.quadTo(c.x() + 0.28 * R, c.y() - 0.28 * R, c.x() + R, c.y());
      sparkle.quadTo(c.x() + 0.28 * R, c.y() + 0.28 * R, c.x(), c.y() + R);
      sparkle.quadTo(c.x() - 0.28 * R, c.y() + 0.28 * R, c.x() - R, c.y());
      sparkle.quadTo(c.x() - 0.28 * R, c.y() - 0.28 * R, c.x(), c.y() - R);
      painter.drawPath(sparkle);
      g.polyline(painter, {{19.5, 14}, {19.5, 17.5}});
      g.polyline(painter, {{17.75, 15.75}, {21.25, 15.75}});
      dot(painter, g, color, 7.5, 6.5, 0.9);
      break;
    }
    case 12: {
      fill(painter, color, 40);
      // Subtracting the circle keeps the tint out of the middle. Painting the two shapes one over
      // the other would tint the hole as well.
      QPainterPath ring = g.roundedRectPath(3.5, 3.5, 20.5, 20.5, 3);
      QPainterPath hole;
      hole.addEllipse(g.r(7.4, 7.4, 16.6, 16.6));
      painter.drawPath(ring.subtracted(hole));
      stroke();
      g.roundedRect(painter, 3.5, 3.5, 20.5, 20.5, 3);
      g.ellipse(painter, 7.4, 7.4, 16.6, 16.6);
      break;
    }
    case 13:
      g.roundedRect(painter, 3.5, 3.5, 20.5, 20.5, 2.5);
      g.polyline(painter, {{7.5, 14}, {16.5, 14}});
      g.polyline(painter, {{7.5, 17.2}, {13, 17.2}});
      dot(painter, g, color, 8.6, 8.4, 1.5);
      break;
    case 14:
      g.ellipse(painter, 3.5, 3.5, 16.5, 16.5);
      g.polyline(painter, {{14.3, 14.3}, {20.5, 20.5}});
      g.polyline(painter, {{10, 7}, {10, 13}});
      g.polyline(painter, {{7, 10}, {13, 10}});
      break;
    case 15:
      g.polyline(painter, {{4.5, 8}, {4.5, 4.5}, {19.5, 4.5}, {19.5, 8}});
      g.polyline(painter, {{12, 4.5}, {12, 20}});
      g.polyline(painter, {{8.5, 20}, {15.5, 20}});
      break;
    case 16:
      g.polyline(painter, {{3.5, 8.5}, {3.5, 5.5}, {5.5, 3.5}, {8.5, 3.5}});
      g.polyline(painter, {{15.5, 3.5}, {18.5, 3.5}, {20.5, 5.5}, {20.5, 8.5}});
      g.polyline(painter, {{20.5, 15.5}, {20.5, 18.5}, {18.5, 20.5}, {15.5, 20.5}});
      g.polyline(painter, {{8.5, 20.5}, {5.5, 20.5}, {3.5, 18.5}, {3.5, 15.5}});
      g.polyline(painter, {{8.8, 16.2}, {12, 7.8}, {15.2, 16.2}});
      g.polyline(painter, {{10, 13.4}, {14, 13.4}});
      break;
    case 18:
      g.roundedRect(painter, 3.5, 5.5, 15, 18.5, 2.8);
      g.polygon(painter, {{15, 10.2}, {20.5, 6.8}, {20.5, 17.2}, {15, 13.8}});
      break;
    case 19:
    case 20: {
      const bool redo = glyph == 20;
      // Glyph 20 is glyph 19 mirrored about x = 12, so 4.5 becomes 19.5 and y stays as it is.
      // Every x below, control points included, must go through m, or the two arrows stop
      // matching.
      auto m = [redo](double x) { return redo ? 24 - x : x; };
      QPainterPath head;
      head.moveTo(g.p(m(9), 5.5));
      head.lineTo(g.p(m(4.5), 10));
      head.lineTo(g.p(m(9), 14.5));
      painter.drawPath(head);
      QPainterPath body;
      body.moveTo(g.p(m(4.5), 10));
      body.lineTo(g.p(m(14), 10));
      body.cubicTo(g.p(m(18.2), 10), g.p(m(20), 12.1), g.p(m(20), 14.7));
      body.cubicTo(g.p(m(20), 16.9), g.p(m(18.4), 18.5), g.p(m(16), 18.5));
      body.lineTo(g.p(m(12), 18.5));
      painter.drawPath(body);
      break;
    }
    case 21:
      g.polyline(painter, {{5.2, 5.2}, {18.8, 18.8}});
      g.polyline(painter, {{18.8, 5.2}, {5.2, 18.8}});
      break;
    case 22:
      g.polyline(painter, {{12, 4}, {12, 14.5}});
      g.polyline(painter, {{7.5, 10.5}, {12, 15}, {16.5, 10.5}});
      g.polyline(painter, {{4.5, 15.5}, {4.5, 19}, {19.5, 19}, {19.5, 15.5}});
      break;
    case 23:
      g.roundedRect(painter, 9, 9, 20.5, 20.5, 2.5);
      // The rear sheet is an open line that ends at 15 on both sides, so it never runs into the
      // front sheet, which starts at 9.
      g.polyline(painter, {{3.5, 15}, {3.5, 6}, {6, 3.5}, {15, 3.5}});
      break;
    case 24:
      g.polygon(painter, {{8.6, 3.5},
                          {15.4, 3.5},
                          {14.4, 9.4},
                          {18.4, 13},
                          {18.4, 14},
                          {5.6, 14},
                          {5.6, 13},
                          {9.6, 9.4}});
      g.polyline(painter, {{12, 14}, {12, 20.5}});
      break;
    case 25:
      g.roundedRect(painter, 6.5, 3.5, 17.5, 15, 5.5);
      g.polyline(painter, {{12, 6.8}, {12, 9.2}});
      g.polyline(painter, {{8.8, 17.6}, {12, 20.5}, {15.2, 17.6}});
      break;
    case 26: {
      QPainterPath a, b, c, d;
      a.addEllipse(g.r(3.5, 11.6, 11, 19));
      b.addEllipse(g.r(6.6, 5, 17.6, 16));
      c.addEllipse(g.r(13.2, 10.8, 20.5, 19));
      d.addRect(g.r(7.2, 14.6, 16.8, 19));
      // Uniting the parts leaves one outer contour. Drawn separately, their outlines would show
      // where they overlap.
      painter.drawPath(a.united(b).united(c).united(d));
      g.polyline(painter, {{12, 16.2}, {12, 9.8}});
      g.polyline(painter, {{9.5, 12.2}, {12, 9.7}, {14.5, 12.2}});
      break;
    }
    // Numbers without a case, 17 among them, get a plain circle rather than an empty icon.
    default:
      g.ellipse(painter, 6, 6, 18, 18);
      break;
  }
  painter.restore();
}

// Takes its unit from the width alone and applies no optical scale, so a square rectangle is
// expected; the height only moves the centre.
void paintGearGlyph(QPainter& painter, const QRectF& rect, const QColor& color)
{
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  const double u = rect.width() / 24.0;
  painter.setPen(QPen(color, 1.8 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  const QPointF c = rect.center();
  // Turns a radius in grid units and an angle into a painter point. Since y grows downwards,
  // increasing angles run clockwise.
  auto at = [&](double rho, double a) {
    return QPointF(c.x() + std::cos(a) * rho * u, c.y() + std::sin(a) * rho * u);
  };
  // One tooth takes 45 degrees. The half widths are 7.65 degrees at the tip and 12.15 at the root,
  // so a tooth narrows from 24.3 to 15.3 degrees and leaves a gap of 20.7.
  const double s = M_PI / 4;
  const double t = 0.17 * s;
  const double w = 0.27 * s;
  QPainterPath path;
  for (int i = 0; i < 8; ++i) {
    // The quarter turn back puts the first tooth at the top.
    const double a = i * s - M_PI / 2;
    const double b = (i + 1) * s - M_PI / 2;
    // Only the first tooth needs a starting point: a later one begins at a - w, which is exactly
    // where the previous pass ended with b - w.
    if (i == 0) path.moveTo(at(7.2, a - w));
    path.lineTo(at(9.4, a - t));
    path.lineTo(at(9.4, a + t));
    path.lineTo(at(7.2, a + w));
    // The gap follows the root circle in four short chords of about 5.2 degrees; a single line
    // would cut flat across it.
    for (int j = 1; j <= 3; ++j) path.lineTo(at(7.2, a + w + (b - w - (a + w)) * j / 4.0));
    path.lineTo(at(7.2, b - w));
  }
  // The last pass ends a full turn after the start, on the same point. Closing gives a round join
  // there instead of two line ends.
  path.closeSubpath();
  painter.drawPath(path);
  painter.drawEllipse(c, 3 * u, 3 * u);
  painter.restore();
}

}  // namespace dravik::ui
