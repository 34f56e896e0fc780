/*
 * Paints the editor's line glyphs from string keys, in one colour, on a grid 24 units wide and
 * high. editorIcon passes a callback to the pixmap helper; the callback calls paintEditorGlyph,
 * which sets the default pen and empty brush and lets paintKnown choose the shape. EditorPainter
 * turns grid units into painter coordinates for it. Pen, brush and font live on the QPainter
 * itself, so a change within a glyph lasts until the next change or the final restore. Within a
 * glyph the order of calls therefore matters.
 */
#include "ui/kit/icons.h"

#include "ui/kit/glyphgrid.h"

#include <QFont>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>

#include <cmath>

namespace dravik::ui {

using detail::GlyphGrid;

namespace {

// This list feeds editorIconKeys only; painting never consults it. A new glyph needs an entry here
// and a branch in paintKnown: a key with an entry alone draws the fallback circle, and one with a
// branch alone paints but is not listed.
const QStringList& keys()
{
  static const QStringList list = {
      "ed_edit",         "ed_crop",         "ed_background", "ed_stitch",
      "ed_cursor",       "ed_camera",       "ed_keyboard",   "ed_zoom",
      "ed_split",        "ed_trash",        "ed_loop",       "ed_speaker",
      "ed_speakerOff",   "ed_mic",          "ed_micOff",     "ed_play",
      "ed_pause",        "ed_move",         "ed_fit",        "ed_plus",
      "ed_minus",        "ed_export",       "ed_rotate",     "ed_reset",
      "ed_flip",         "ed_pick",         "ed_addImage",   "ed_folder",
      "ed_clipboard",    "ed_check",        "ed_auto",       "ed_undo",
      "ed_redo",         "ed_pin",          "ed_save",       "ed_copy",
      "ed_close",        "ed_chevronDown",  "ed_chevronUp",  "ed_sidebar",
      "ed_sidebarOff",   "ed_cloud",        "ed_search",     "ed_star",
      "ed_starFill",     "ed_tag",          "ed_link",       "ed_reveal",
      "ed_chevronLeft",  "ed_chevronRight", "ed_layoutGrid", "ed_layoutJustified",
      "ed_layoutList",   "ed_share",        "ed_eye",        "ed_eyeOff",
      "ed_grip",         "ed_steps",        "ed_image",      "ed_video",
      "ed_gif",          "ed_calendar",     "ed_cloudOff",   "ed_history",
      "ed_text",         "ed_tip",          "ed_warning",    "ed_info",
      "ed_bold",         "ed_italic",       "ed_strike",     "ed_listBullet",
      "ed_listNumbered", "ed_clearFormat"};
  return list;
}

// Drawing helpers that take grid units. The object keeps a reference to the painter, so it must
// not outlive it, and it does not save or restore the painter's state.
class EditorPainter {
 public:
  EditorPainter(QPainter& painter, const QRectF& rect, const QColor& color)
      : p(painter), g(rect, 1.0, true), c(color), rect(rect)
  {
  }

  // The width is in grid units, so strokes keep their proportion at any icon size: with a unit of
  // 2 pixels, 1.75 becomes 3.5. The brush is left as it was.
  void pen(double width)
  {
    p.setPen(QPen(c, width * g.unit(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  }
  // Switches to solid shapes without a stroke. Lines drawn after this stay invisible until pen()
  // is called again, so the glyphs that use it draw their strokes first.
  void noPenFill()
  {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
  }
  void line(double x1, double y1, double x2, double y2) { g.line(p, x1, y1, x2, y2); }
  // The line is practically a point; the round caps turn it into a dot as wide as the current pen,
  // so the size of a dot is set through pen().
  void dot(double x, double y) { g.line(p, x, y, x + 0.01, y); }
  void circle(double x, double y, double r) { p.drawEllipse(g.p(x, y), g.len(r), g.len(r)); }
  void rrect(double x1, double y1, double x2, double y2, double r)
  {
    g.roundedRect(p, x1, y1, x2, y2, r);
  }
  void polyline(std::initializer_list<QPointF> pts) { g.polyline(p, pts); }
  void polygon(std::initializer_list<QPointF> pts)
  {
    // Odd-even fill, as QPainter::drawPolygon does by default.
    p.drawPolygon(g.poly(pts));
  }
  // An open box whose side walls start at y0 and whose lower corners are rounded by 1.6. The walls
  // run down to 18, so y0 has to stay above that on the grid, meaning smaller.
  void tray(double y0)
  {
    QPainterPath path;
    path.moveTo(g.p(5.5, y0));
    path.lineTo(g.p(5.5, 18));
    path.quadTo(g.p(5.5, 19.6), g.p(7.1, 19.6));
    path.lineTo(g.p(16.9, 19.6));
    path.quadTo(g.p(18.5, 19.6), g.p(18.5, 18));
    path.lineTo(g.p(18.5, y0));
    p.drawPath(path);
  }
  // The outer discs reach down to 17.5 and 17.4 but the middle one only to 15.4, so the box fills
  // the base between them. Uniting and simplifying the parts leaves a single outline; drawn one by
  // one, their edges would cross inside the cloud.
  void cloud()
  {
    auto disc = [&](double x, double y, double r) {
      QPainterPath path;
      path.addEllipse(g.p(x, y), g.len(r), g.len(r));
      return path;
    };
    QPainterPath box;
    box.addRect(g.r(7.3, 13.9, 16.9, 17.5));
    p.drawPath(disc(7.3, 13.9, 3.6)
                   .united(disc(11.9, 10.7, 4.7))
                   .united(disc(16.9, 13.8, 3.6))
                   .united(box)
                   .simplified());
  }
  // Eight points 45 degrees apart alternate between the radii R and r, which makes four spikes.
  // The start at -90 is the top because y grows downward: with centre (10, 13.4) and R 6.8 the
  // first point is (10, 6.6).
  void sparkle(double cx, double cy, double R, double r)
  {
    QPolygonF poly;
    for (int i = 0; i < 8; ++i) {
      const double a = (45.0 * i - 90) * M_PI / 180;
      const double d = i % 2 == 0 ? R : r;
      poly << g.p(cx + d * std::cos(a), cy + d * std::sin(a));
    }
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    p.drawPath(path);
  }
  // Angles are in degrees as in QPainterPath: 0 is at the right and positive sweeps run
  // counterclockwise. The arrowhead sits at the end of the sweep. For start 230 and sweep 280 the
  // end is 510, the same as 150, so with centre 12 and radius 7.2 the tip lies near (5.8, 8.4).
  void arcArrow(double cx, double cy, double rho, double start, double sweep, double head)
  {
    QPainterPath arc;
    const QRectF box = g.r(cx - rho, cy - rho, cx + rho, cy + rho);
    // Without this move, arcTo would first draw a line from the path's origin to the start of the
    // arc.
    arc.arcMoveTo(box, start);
    arc.arcTo(box, start, sweep);
    p.drawPath(arc);
    const double theta = (start + sweep) * M_PI / 180;
    const QPointF e(cx + rho * std::cos(theta), cy - rho * std::sin(theta));
    const double sign = sweep >= 0 ? 1 : -1;
    // The direction of travel at the tip: the derivative of the point on the circle with y
    // flipped, negated for clockwise sweeps.
    const QPointF d(sign * -std::sin(theta), sign * -std::cos(theta));
    const QPointF b = -d;
    // Each barb is the backward direction turned by 38 degrees to one side and scaled to head.
    for (double deg : {38.0, -38.0}) {
      const double a = deg * M_PI / 180;
      const QPointF rot(b.x() * std::cos(a) - b.y() * std::sin(a),
                        b.x() * std::sin(a) + b.y() * std::cos(a));
      line(e.x(), e.y(), e.x() + head * rot.x(), e.y() + head * rot.y());
    }
  }
  // Ten points 36 degrees apart alternate between the radii 8 and 3.5. The centre is at 12.6
  // because the star reaches 8 up but only about 6.5 down, so it spans 4.6 to 19.1 and looks
  // centred. The method sets its own pen and leaves its brush set.
  void star(bool filled)
  {
    QPolygonF poly;
    for (int k = 0; k < 10; ++k) {
      const double a = (-90 + 36.0 * k) * M_PI / 180;
      const double d = k % 2 == 0 ? 8 : 3.5;
      poly << g.p(12 + d * std::cos(a), 12.6 + d * std::sin(a));
    }
    pen(1.6);
    p.setBrush(filled ? QBrush(c) : QBrush(Qt::NoBrush));
    p.drawPolygon(poly);
  }
  // Four curves, symmetric about both axes through (12, 12), run from the left corner over the top
  // and back to it.
  void eye()
  {
    QPainterPath path;
    path.moveTo(g.p(2.8, 12));
    path.cubicTo(g.p(5.4, 6.6), g.p(8.6, 5.2), g.p(12, 5.2));
    path.cubicTo(g.p(15.4, 5.2), g.p(18.6, 6.6), g.p(21.2, 12));
    path.cubicTo(g.p(18.6, 17.4), g.p(15.4, 18.8), g.p(12, 18.8));
    path.cubicTo(g.p(8.6, 18.8), g.p(5.4, 17.4), g.p(2.8, 12));
    p.drawPath(path);
    circle(12, 12, 3.1);
  }
  void background()
  {
    rrect(3.5, 4.5, 20.5, 19.5, 3);
    circle(8.8, 9.6, 1.8);
    polyline({{4.5, 17.2}, {9.6, 12.4}, {13.2, 15.8}, {15.6, 13.6}, {19.5, 17.4}});
  }

  QPainter& p;
  GlyphGrid g;
  QColor c;
  QRectF rect;
};

// Expects the default pen and an empty brush, so polygons and rectangles come out as outlines
// unless a branch sets a brush. Branches may leave pen, brush or font changed, because
// paintEditorGlyph restores the painter afterwards. Where two keys share a branch, the key is
// tested again for the part that differs.
void paintKnown(EditorPainter& e, const QString& key)
{
  QPainter& p = e.p;
  const GlyphGrid& g = e.g;
  auto is = [&key](const char* name) { return key == QLatin1String(name); };

  if (is("ed_edit")) {
    e.polygon({{14.6, 5.4}, {18.6, 9.4}, {9.2, 18.8}, {4.6, 19.4}, {5.2, 14.8}});
    e.line(12.4, 7.6, 16.4, 11.6);
  } else if (is("ed_crop")) {
    e.polyline({{6.5, 3.5}, {6.5, 17.5}, {20.5, 17.5}});
    e.polyline({{3.5, 6.5}, {17.5, 6.5}, {17.5, 20.5}});
  } else if (is("ed_background") || is("ed_image")) {
    e.background();
  } else if (is("ed_stitch")) {
    e.rrect(5, 3.5, 19, 10.6, 2.6);
    e.rrect(5, 13.4, 19, 20.5, 2.6);
  } else if (is("ed_cursor")) {
    e.polygon(
        {{6.5, 4}, {6.5, 18}, {10.2, 14.6}, {12.9, 20}, {15.3, 18.9}, {12.7, 13.6}, {17.8, 13.3}});
  } else if (is("ed_camera")) {
    e.rrect(3.5, 7, 20.5, 19.5, 3.2);
    e.circle(12, 13.2, 3.3);
    e.polyline({{8.4, 7}, {9.7, 4.8}, {14.3, 4.8}, {15.6, 7}});
  } else if (is("ed_keyboard")) {
    e.rrect(2.8, 6.2, 21.2, 17.8, 2.8);
    for (double x : {6.5, 10.2, 13.8, 17.5}) e.dot(x, 10.2);
    e.line(8, 14.2, 16, 14.2);
  } else if (is("ed_zoom")) {
    e.circle(10.5, 10.5, 6.4);
    // The handle starts about 6.8 from the lens centre, just beyond the radius of 6.4, so the
    // stroke widths overlap and no gap shows.
    e.line(15.3, 15.3, 20.2, 20.2);
    e.line(8, 10.5, 13, 10.5);
    e.line(10.5, 8, 10.5, 13);
  } else if (is("ed_split")) {
    e.rrect(3.5, 8, 9.8, 16, 2.2);
    e.rrect(14.2, 8, 20.5, 16, 2.2);
    e.line(12, 4, 12, 20);
  } else if (is("ed_trash")) {
    e.line(4.8, 6.8, 19.2, 6.8);
    e.polyline({{9.5, 6.8}, {9.5, 4.6}, {14.5, 4.6}, {14.5, 6.8}});
    QPainterPath can;
    can.moveTo(g.p(6.6, 6.8));
    can.lineTo(g.p(7.5, 18.2));
    can.quadTo(g.p(7.6, 19.6), g.p(9, 19.6));
    can.lineTo(g.p(15, 19.6));
    can.quadTo(g.p(16.4, 19.6), g.p(16.5, 18.2));
    can.lineTo(g.p(17.4, 6.8));
    p.drawPath(can);
    e.line(10.2, 10.6, 10.2, 16);
    e.line(13.8, 10.6, 13.8, 16);
  } else if (is("ed_loop")) {
    QPainterPath top, bottom;
    top.moveTo(g.p(4.5, 12));
    top.lineTo(g.p(4.5, 10.5));
    top.quadTo(g.p(4.5, 7.5), g.p(7.5, 7.5));
    top.lineTo(g.p(19.5, 7.5));
    p.drawPath(top);
    e.polyline({{16.5, 4.5}, {19.5, 7.5}, {16.5, 10.5}});
    // The lower half is the upper one turned by 180 degrees about (12, 12): each x and y becomes
    // 24 minus itself, so (4.5, 10.5) becomes (19.5, 13.5).
    bottom.moveTo(g.p(19.5, 12));
    bottom.lineTo(g.p(19.5, 13.5));
    bottom.quadTo(g.p(19.5, 16.5), g.p(16.5, 16.5));
    bottom.lineTo(g.p(4.5, 16.5));
    p.drawPath(bottom);
    e.polyline({{7.5, 13.5}, {4.5, 16.5}, {7.5, 19.5}});
  } else if (is("ed_speaker") || is("ed_speakerOff")) {
    e.polygon({{4, 9.8}, {7.6, 9.8}, {12.4, 5.8}, {12.4, 18.2}, {7.6, 14.2}, {4, 14.2}});
    if (is("ed_speaker")) {
      QPainterPath near, far;
      near.moveTo(g.p(15.6, 9.3));
      near.quadTo(g.p(17.6, 12), g.p(15.6, 14.7));
      far.moveTo(g.p(18.3, 6.6));
      far.quadTo(g.p(21.7, 12), g.p(18.3, 17.4));
      p.drawPath(near);
      p.drawPath(far);
    } else {
      e.line(15.8, 9.6, 20.4, 14.4);
      e.line(20.4, 9.6, 15.8, 14.4);
    }
  } else if (is("ed_mic") || is("ed_micOff")) {
    e.rrect(9, 3.5, 15, 13.6, 3);
    QPainterPath cup;
    cup.moveTo(g.p(6.3, 11));
    cup.quadTo(g.p(6.3, 17.2), g.p(12, 17.2));
    cup.quadTo(g.p(17.7, 17.2), g.p(17.7, 11));
    p.drawPath(cup);
    e.line(12, 17.2, 12, 20.5);
    e.line(8.8, 20.5, 15.2, 20.5);
    if (is("ed_micOff")) {
      // The slash is heavier than the default 1.75, so it stands out across the microphone.
      e.pen(1.9);
      e.line(4.5, 4.5, 19.5, 19.5);
    }
  } else if (is("ed_play")) {
    // Filling and stroking together rounds the corners: the pen of 2.6 adds 1.3 around the
    // triangle, so its left edge lies at 7.1 rather than 8.4.
    p.setBrush(e.c);
    e.pen(2.6);
    e.polygon({{8.4, 5.9}, {18.2, 12}, {8.4, 18.1}});
  } else if (is("ed_pause")) {
    // Without a stroke the bars keep their exact size, 3.6 wide each with 2.8 between them.
    e.noPenFill();
    e.rrect(7, 5.5, 10.6, 18.5, 1.6);
    e.rrect(13.4, 5.5, 17, 18.5, 1.6);
  } else if (is("ed_move")) {
    e.line(12, 5, 12, 19);
    e.line(5, 12, 19, 12);
    e.polyline({{9.6, 7.4}, {12, 5}, {14.4, 7.4}});
    e.polyline({{9.6, 16.6}, {12, 19}, {14.4, 16.6}});
    e.polyline({{7.4, 9.6}, {5, 12}, {7.4, 14.4}});
    e.polyline({{16.6, 9.6}, {19, 12}, {16.6, 14.4}});
  } else if (is("ed_fit")) {
    e.polyline({{4.5, 9.1}, {4.5, 4.5}, {9.1, 4.5}});
    e.polyline({{14.9, 4.5}, {19.5, 4.5}, {19.5, 9.1}});
    e.polyline({{19.5, 14.9}, {19.5, 19.5}, {14.9, 19.5}});
    e.polyline({{9.1, 19.5}, {4.5, 19.5}, {4.5, 14.9}});
  } else if (is("ed_plus")) {
    e.line(12, 6, 12, 18);
    e.line(6, 12, 18, 12);
  } else if (is("ed_minus")) {
    e.line(6, 12, 18, 12);
  } else if (is("ed_export")) {
    e.line(12, 14, 12, 4.6);
    e.polyline({{8.3, 8.2}, {12, 4.6}, {15.7, 8.2}});
    e.tray(12.5);
  } else if (is("ed_rotate")) {
    e.arcArrow(12, 12, 7.2, 230, 280, 4.2);
  } else if (is("ed_reset")) {
    // This is ed_rotate mirrored top to bottom: a start of 230 becomes -230, which is 130, and the
    // sweep changes sign.
    e.arcArrow(12, 12, 7.2, 130, -280, 4.2);
  } else if (is("ed_flip")) {
    e.line(12, 3.5, 12, 20.5);
    e.polygon({{9.3, 7.2}, {4.2, 18}, {9.3, 18}});
    e.polygon({{14.7, 7.2}, {19.8, 18}, {14.7, 18}});
  } else if (is("ed_pick")) {
    e.polyline({{4, 8.6}, {4, 4}, {8.6, 4}});
    e.polyline({{15.4, 4}, {20, 4}, {20, 8.6}});
    e.polyline({{20, 15.4}, {20, 20}, {15.4, 20}});
    e.polyline({{8.6, 20}, {4, 20}, {4, 15.4}});
    // Has to follow the corner marks, which need the pen that this call removes.
    e.noPenFill();
    e.circle(12, 12, 1.9);
  } else if (is("ed_addImage")) {
    e.rrect(3.5, 9, 15.5, 20.5, 2.8);
    e.line(17.9, 3.6, 17.9, 9.2);
    e.line(15.1, 6.4, 20.7, 6.4);
    e.polyline({{5.4, 18}, {9.4, 13.8}, {12.2, 16.6}, {13.8, 15.2}});
  } else if (is("ed_folder")) {
    QPainterPath path;
    path.moveTo(g.p(3.5, 7.8));
    path.lineTo(g.p(3.5, 17.8));
    path.quadTo(g.p(3.5, 19.5), g.p(5.2, 19.5));
    path.lineTo(g.p(18.8, 19.5));
    path.quadTo(g.p(20.5, 19.5), g.p(20.5, 17.8));
    path.lineTo(g.p(20.5, 10));
    path.quadTo(g.p(20.5, 8.4), g.p(18.8, 8.4));
    path.lineTo(g.p(11.6, 8.4));
    path.lineTo(g.p(9.6, 5.8));
    path.lineTo(g.p(5.2, 5.8));
    path.quadTo(g.p(3.5, 5.8), g.p(3.5, 7.8));
    p.drawPath(path);
  } else if (is("ed_clipboard")) {
    e.rrect(5.5, 5.5, 18.5, 20.5, 2.6);
    e.rrect(9, 3, 15, 7.6, 1.6);
  } else if (is("ed_check")) {
    e.pen(2.1);
    e.polyline({{5.5, 12.6}, {10, 17}, {18.5, 7.6}});
  } else if (is("ed_auto")) {
    e.pen(1.6);
    e.sparkle(10, 13.4, 6.8, 2.4);
    e.sparkle(18.2, 6, 3, 1.1);
  } else if (is("ed_undo") || is("ed_redo")) {
    const bool redo = is("ed_redo");
    // Redo is undo mirrored left to right: the arrow tip at x 5 moves to 19, while y stays the
    // same.
    auto m = [redo](double x) { return redo ? 24 - x : x; };
    QPainterPath path;
    path.moveTo(g.p(m(5), 10.5));
    path.lineTo(g.p(m(13.6), 10.5));
    path.quadTo(g.p(m(19.5), 10.5), g.p(m(19.5), 15.2));
    path.quadTo(g.p(m(19.5), 19.6), g.p(m(14.8), 19.6));
    path.lineTo(g.p(m(9.5), 19.6));
    p.drawPath(path);
    g.polyline(p, {{m(9), 6}, {m(5), 10.5}, {m(9), 15}});
  } else if (is("ed_pin")) {
    e.polyline({{9.4, 4}, {14.6, 4}});
    e.polyline({{9.9, 4}, {9.9, 9.8}, {7, 13}, {17, 13}, {14.1, 9.8}, {14.1, 4}});
    e.line(12, 13, 12, 20.4);
  } else if (is("ed_save")) {
    e.line(12, 4.4, 12, 14);
    e.polyline({{8.3, 10.4}, {12, 14}, {15.7, 10.4}});
    e.tray(13.5);
  } else if (is("ed_copy")) {
    e.rrect(8.6, 8.6, 19.6, 19.6, 2.6);
    // Nothing is filled, so the front sheet cannot hide the back one. The path therefore leaves
    // out the covered part, starting on the front sheet's top edge and ending on its left edge.
    QPainterPath back;
    back.moveTo(g.p(15.4, 8.6));
    back.lineTo(g.p(15.4, 6.9));
    back.quadTo(g.p(15.4, 4.4), g.p(12.9, 4.4));
    back.lineTo(g.p(6.9, 4.4));
    back.quadTo(g.p(4.4, 4.4), g.p(4.4, 6.9));
    back.lineTo(g.p(4.4, 12.9));
    back.quadTo(g.p(4.4, 15.4), g.p(6.9, 15.4));
    back.lineTo(g.p(8.6, 15.4));
    p.drawPath(back);
  } else if (is("ed_close")) {
    e.pen(1.9);
    e.line(6.5, 6.5, 17.5, 17.5);
    e.line(17.5, 6.5, 6.5, 17.5);
  } else if (is("ed_chevronDown")) {
    e.pen(2);
    e.polyline({{7, 9.5}, {12, 14.5}, {17, 9.5}});
  } else if (is("ed_chevronUp")) {
    e.pen(2);
    e.polyline({{7, 14.5}, {12, 9.5}, {17, 14.5}});
  } else if (is("ed_sidebar") || is("ed_sidebarOff")) {
    if (is("ed_sidebar")) {
      p.save();
      // The whole rounded rectangle is filled but clipped at x 9.5, so the tint follows the
      // rounded left corners and ends at the divider. The restore must come before the outline,
      // which the clip would otherwise cut off.
      p.setClipRect(g.r(0, 0, 9.5, 24), Qt::ReplaceClip);
      QColor tint = e.c;
      // Replaces the colour's own alpha, giving a tint of about 27 percent.
      tint.setAlpha(70);
      p.fillPath(g.roundedRectPath(3.5, 5, 20.5, 19, 3), tint);
      p.restore();
    }
    e.rrect(3.5, 5, 20.5, 19, 3);
    e.line(9.5, 5, 9.5, 19);
  } else if (is("ed_cloud")) {
    e.cloud();
    e.line(12, 15.4, 12, 10.2);
    e.polyline({{9.6, 12.5}, {12, 10.1}, {14.4, 12.5}});
  } else if (is("ed_cloudOff")) {
    e.cloud();
    e.line(5, 5.2, 19, 19.2);
  } else if (is("ed_search")) {
    g.ellipse(p, 4.5, 4.5, 15, 15);
    e.line(13.6, 13.6, 19.6, 19.6);
  } else if (is("ed_star") || is("ed_starFill")) {
    e.star(is("ed_starFill"));
  } else if (is("ed_tag")) {
    e.polygon({{4.5, 5.5}, {12.4, 5.5}, {19.5, 12.6}, {12.6, 19.5}, {4.5, 11.6}});
    e.noPenFill();
    e.circle(8.6, 9.4, 1.3);
  } else if (is("ed_link")) {
    const double s = g.unit();
    p.save();
    // The rotated links are drawn around the origin, so they bypass the grid and scale their
    // numbers by the unit instead. One spans x -7.6 to 3.2 and the other -3.2 to 7.6, overlapping
    // by 6.4. The radius is half the height, which gives round ends.
    p.translate(e.rect.center());
    p.rotate(-45);
    p.drawRoundedRect(QRectF(-7.6 * s, -3.1 * s, 10.8 * s, 6.2 * s), 3.1 * s, 3.1 * s);
    p.drawRoundedRect(QRectF(-3.2 * s, -3.1 * s, 10.8 * s, 6.2 * s), 3.1 * s, 3.1 * s);
    p.restore();
  } else if (is("ed_reveal")) {
    e.polygon({{3.8, 7.4}, {3.8, 18.6}, {20.2, 18.6}, {20.2, 9.4}, {11.6, 9.4}, {9.8, 7.4}});
  } else if (is("ed_chevronLeft")) {
    e.pen(2);
    e.polyline({{14.5, 7}, {9.5, 12}, {14.5, 17}});
  } else if (is("ed_chevronRight")) {
    e.pen(2);
    e.polyline({{9.5, 7}, {14.5, 12}, {9.5, 17}});
  } else if (is("ed_layoutGrid")) {
    e.rrect(4.5, 4.5, 11, 11, 1.6);
    e.rrect(13, 4.5, 19.5, 11, 1.6);
    e.rrect(4.5, 13, 11, 19.5, 1.6);
    e.rrect(13, 13, 19.5, 19.5, 1.6);
  } else if (is("ed_layoutJustified")) {
    e.rrect(4.5, 5, 10.5, 11, 1.6);
    e.rrect(12.5, 5, 19.5, 11, 1.6);
    e.rrect(4.5, 13, 13.5, 19, 1.6);
    e.rrect(15.5, 13, 19.5, 19, 1.6);
  } else if (is("ed_layoutList")) {
    // Each row is a box 4 wide and 3.6 high with a line level with its middle.
    for (double y : {7.0, 12.0, 17.0}) {
      e.rrect(4.5, y - 1.8, 8.5, y + 1.8, 1.2);
      e.line(11.5, y, 19.5, y);
    }
  } else if (is("ed_share")) {
    e.polyline({{9, 10.5}, {6.5, 10.5}, {6.5, 19.5}, {17.5, 19.5}, {17.5, 10.5}, {15, 10.5}});
    e.line(12, 4.5, 12, 14.5);
    e.polyline({{8.8, 7.6}, {12, 4.4}, {15.2, 7.6}});
  } else if (is("ed_eye") || is("ed_eyeOff")) {
    e.eye();
    if (is("ed_eyeOff")) e.line(4.6, 4.6, 19.4, 19.4);
  } else if (is("ed_grip")) {
    // The pen width is the diameter of the six dots.
    e.pen(2.6);
    for (double x : {9.2, 14.8})
      for (double y : {7.0, 12.0, 17.0}) e.dot(x, y);
  } else if (is("ed_steps")) {
    e.pen(2.4);
    for (double y : {6.4, 12.0, 17.6}) e.dot(5, y);
    // Back to the default width after the wider dots, so the lines match the other glyphs.
    e.pen(1.75);
    e.line(9.2, 6.4, 19.5, 6.4);
    e.line(9.2, 12, 19.5, 12);
    e.line(9.2, 17.6, 16.2, 17.6);
  } else if (is("ed_video")) {
    e.rrect(3.5, 5.5, 20.5, 18.5, 3);
    // The brush is set only after the frame, which would otherwise be filled too.
    p.setBrush(e.c);
    e.g.polygon(p, {{10.2, 9.4}, {10.2, 14.6}, {14.8, 12}});
    p.setBrush(Qt::NoBrush);
  } else if (is("ed_gif")) {
    e.rrect(2.8, 6, 21.2, 18, 3);
    QFont font;
    font.setBold(true);
    // The text grows with the icon but never falls below 6 pixels: with a unit of 0.5, 7.4 becomes
    // 3.7, rounds to 4 and is raised to 6.
    font.setPixelSize(std::max(6, int(std::lround(7.4 * g.unit()))));
    p.setFont(font);
    p.setPen(e.c);
    p.drawText(g.r(2.8, 6, 21.2, 18), Qt::AlignCenter, QStringLiteral("GIF"));
  } else if (is("ed_calendar")) {
    e.rrect(3.5, 5.5, 20.5, 20.5, 3);
    e.line(3.5, 10.4, 20.5, 10.4);
    e.line(8, 3.6, 8, 7.2);
    e.line(16, 3.6, 16, 7.2);
  } else if (is("ed_history")) {
    e.circle(12, 12, 8);
    e.polyline({{12, 7.4}, {12, 12}, {15.2, 14}});
  } else if (is("ed_text")) {
    e.line(4.5, 6.4, 19.5, 6.4);
    e.line(4.5, 12, 19.5, 12);
    e.line(4.5, 17.6, 13.8, 17.6);
  } else if (is("ed_tip")) {
    e.circle(12, 9.6, 4.7);
    e.line(10.1, 15.8, 13.9, 15.8);
    e.line(10.9, 18.8, 13.1, 18.8);
  } else if (is("ed_warning")) {
    e.polygon({{12, 4.4}, {20.3, 19.2}, {3.7, 19.2}});
    e.line(12, 9.8, 12, 13.9);
    // Widened only after the outline and the bar are drawn, so just the dot is 2.2 across.
    e.pen(2.2);
    e.dot(12, 16.7);
  } else if (is("ed_info")) {
    e.circle(12, 12, 8);
    e.line(12, 10.9, 12, 16.1);
    e.pen(2.2);
    e.dot(12, 7.8);
  } else if (is("ed_bold")) {
    // One continuous stroke: from the middle bar around the lower bowl, up the stem, around the
    // upper bowl and back to the bar at (14, 12). The lower bowl reaches x 19 and the upper one
    // 18.
    QPainterPath path;
    path.moveTo(g.p(6, 12));
    path.lineTo(g.p(15, 12));
    path.cubicTo(g.p(17.2, 12), g.p(19, 13.8), g.p(19, 16));
    path.cubicTo(g.p(19, 18.2), g.p(17.2, 20), g.p(15, 20));
    path.lineTo(g.p(7, 20));
    path.quadTo(g.p(6, 20), g.p(6, 19));
    path.lineTo(g.p(6, 5));
    path.quadTo(g.p(6, 4), g.p(7, 4));
    path.lineTo(g.p(14, 4));
    path.cubicTo(g.p(16.2, 4), g.p(18, 5.8), g.p(18, 8));
    path.cubicTo(g.p(18, 10.2), g.p(16.2, 12), g.p(14, 12));
    p.drawPath(path);
  } else if (is("ed_italic")) {
    e.pen(1.9);
    e.line(19, 4, 10, 4);
    e.line(14, 20, 5, 20);
    e.line(15, 4, 9, 20);
  } else if (is("ed_strike")) {
    // The letter is left open in the middle, where the upper curve stops at 7.6 and the lower one
    // begins at 12; the strike line at y 12 runs across that gap.
    QPainterPath top, bottom;
    top.moveTo(g.p(16, 4));
    top.lineTo(g.p(9, 4));
    top.cubicTo(g.p(6.8, 4), g.p(5.4, 5.4), g.p(5.4, 7.6));
    bottom.moveTo(g.p(14, 12));
    bottom.cubicTo(g.p(16.2, 12), g.p(18, 13.8), g.p(18, 16));
    bottom.cubicTo(g.p(18, 18.2), g.p(16.2, 20), g.p(14, 20));
    bottom.lineTo(g.p(6, 20));
    p.drawPath(top);
    p.drawPath(bottom);
    e.pen(1.9);
    e.line(4, 12, 20, 12);
  } else if (is("ed_listBullet")) {
    e.pen(1.9);
    for (double y : {6.0, 12.0, 18.0}) e.line(8.6, y, 20.4, y);
    // As dots take their size from the pen, this makes the bullets 2 across, slightly more than
    // the lines.
    e.pen(2);
    for (double y : {6.0, 12.0, 18.0}) e.dot(4, y);
  } else if (is("ed_listNumbered")) {
    e.pen(1.9);
    for (double y : {6.0, 12.0, 18.0}) e.line(10.2, y, 20.4, y);
    // The digits are strokes rather than text, so they do not depend on a font. A 1 stands beside
    // the top line and a 2 beside the bottom one; the middle line has none.
    e.pen(1.7);
    e.polyline({{4.1, 4.9}, {5.5, 3.9}, {5.5, 8.1}});
    e.line(4, 8.1, 6.8, 8.1);
    QPainterPath two;
    two.moveTo(g.p(4.2, 16.1));
    two.cubicTo(g.p(4.5, 15.5), g.p(5.5, 15.3), g.p(6, 15.8));
    two.cubicTo(g.p(6.6, 16.3), g.p(6.3, 17.2), g.p(5.7, 17.7));
    two.lineTo(g.p(4.1, 20));
    two.lineTo(g.p(6.8, 20));
    p.drawPath(two);
  } else if (is("ed_clearFormat")) {
    e.pen(1.8);
    e.polyline({{4.2, 7.8}, {4.2, 4.5}, {19.6, 4.5}, {19.6, 7.8}});
    e.line(5.6, 20, 10.4, 20);
    e.line(13.2, 4.5, 9.4, 20);
    e.line(7.6, 13.8, 14.6, 13.8);
    // The small cross stays in the lower right corner, clear of the slanted stem, which ends at x
    // 9.4.
    e.line(15.2, 15.2, 20.2, 20.2);
    e.line(20.2, 15.2, 15.2, 20.2);
  } else {
    // An unknown key, including an empty one, still paints a plain ellipse instead of leaving the
    // icon blank.
    g.ellipse(p, 6, 6, 18, 18);
  }
}

}  // namespace

// The save and restore pair keeps the caller's pen, brush, font and render hints unchanged,
// whatever the glyph sets. The brush is cleared first because a brush left by the caller would
// fill the outlines.
void paintEditorGlyph(QPainter& painter, const QString& key, const QRectF& rect,
                      const QColor& color)
{
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setBrush(Qt::NoBrush);
  EditorPainter e(painter, rect, color);
  e.pen(1.75);
  paintKnown(e, key);
  painter.restore();
}

// The glyph is painted through paintEditorGlyph at whatever rectangle the helper supplies, so it
// adapts to each one. The lambda captures key and color by reference and is valid only during this
// call.
QIcon editorIcon(const QString& key, const QColor& color, int size)
{
  return detail::pixmapPairIcon(size, [&](QPainter& painter, const QRectF& rect) {
    paintEditorGlyph(painter, key, rect, color);
  });
}

// Returns the keys in the order of the list above; QStringList shares its data, so the copy is
// cheap.
QStringList editorIconKeys()
{
  return keys();
}

}  // namespace dravik::ui
