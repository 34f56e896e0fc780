/*
 * Draws a small line icon, chosen by a string key, into a given rectangle in a single colour.
 * Shapes are written in grid coordinates centred on (12, 12), and GlyphGrid maps them to the
 * rectangle. Each branch starts with a hollow brush and a 1.8-unit pen and changes them only where
 * its icon differs. Those changes affect what is drawn after them, so the order of calls within a
 * branch matters; the save and restore round the chain keep them from the caller.
 */
#include "ui/kit/icons.h"

#include "ui/kit/glyphgrid.h"

#include <QPainterPath>
#include <QPen>

namespace dravik::ui {

using detail::GlyphGrid;

void paintNamedGlyph(QPainter& painter, const QString& key, const QRectF& rect,
                     const QColor& color)
{
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  const GlyphGrid g(rect);
  const double u = g.unit();
  // Widths are in grid units, so strokes scale with the icon. The round caps matter too: they turn
  // the very short lines used below into dots.
  auto pen = [&](double width) {
    painter.setPen(QPen(color, width * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  };
  // Drops the outline as well as setting the fill, so a solid shape keeps its exact coordinates
  // instead of growing by half a pen width. Hollow parts of an icon must therefore be drawn before
  // this call.
  auto filled = [&] {
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
  };
  auto arrowHead = [&](double x1, double y1, double x2, double y2, double x3, double y3) {
    g.polyline(painter, {{x1, y1}, {x2, y2}, {x3, y3}});
  };
  painter.setBrush(Qt::NoBrush);
  pen(1.8);

  if (key == QLatin1String("crop")) {
    // The two L shapes cross at (7, 7) and (17, 17), which leaves a 10-unit square between them.
    g.polyline(painter, {{7, 3}, {7, 17}, {21, 17}});
    g.polyline(painter, {{3, 7}, {17, 7}, {17, 21}});
  } else if (key == QLatin1String("background")) {
    g.roundedRect(painter, 3.5, 4.5, 20.5, 19.5, 2.5);
    filled();
    g.ellipse(painter, 7.5, 8, 10.5, 11);
    g.polygon(painter, {{4.5, 18.5}, {10, 12.5}, {14, 16}, {16.5, 13.5}, {19.5, 18.5}});
  } else if (key == QLatin1String("stitch") || key == QLatin1String("addImage")) {
    g.roundedRect(painter, 3.5, 5.5, 17.5, 20.5, 2.5);
    pen(2.0);
    g.line(painter, 18, 3, 18, 11);
    g.line(painter, 14, 7, 22, 7);
  } else if (key == QLatin1String("rotate")) {
    // Qt measures arc angles counter-clockwise from the right-hand side, so 180 with a sweep of
    // -270 starts at the left, (5, 12), and runs clockwise over the top to the bottom, (12, 19).
    // Starting the path at (5, 11) adds a short straight piece, and the arrowhead's vertex sits on
    // the arc's start.
    QPainterPath path;
    path.moveTo(g.p(5, 11));
    path.arcTo(g.r(5, 5, 19, 19), 180, -270);
    painter.drawPath(path);
    g.polyline(painter, {{1.5, 8.5}, {5, 12}, {8.5, 8.5}});
  } else if (key == QLatin1String("flip")) {
    g.line(painter, 12, 3, 12, 21);
    g.polygon(painter, {{9.5, 7}, {4, 18}, {9.5, 18}});
    // Set between the two triangles so that only the right one is solid. The pen stays on, which
    // keeps both the same size; their x values mirror each other about 12, as 4 and 20 do.
    painter.setBrush(color);
    g.polygon(painter, {{14.5, 7}, {20, 18}, {14.5, 18}});
  } else if (key == QLatin1String("capture")) {
    pen(1.9);
    // Each row is a corner point followed by the x and y directions of its arms, which are 5 units
    // long. The row {20, 4, -1, 1} draws from (20, 4) to (15, 4) and to (20, 9).
    const double corners[4][4] = {{4, 4, 1, 1}, {20, 4, -1, 1}, {4, 20, 1, -1}, {20, 20, -1, -1}};
    for (const auto& c : corners) {
      g.line(painter, c[0], c[1], c[0] + 5 * c[2], c[1]);
      g.line(painter, c[0], c[1], c[0], c[1] + 5 * c[3]);
    }
    filled();
    g.ellipse(painter, 10, 10, 14, 14);
  } else if (key == QLatin1String("trash")) {
    g.line(painter, 5, 7, 19, 7);
    g.roundedRect(painter, 7, 7, 17, 20, 1.5);
    g.line(painter, 10, 4, 14, 4);
    g.line(painter, 10, 11, 10, 16);
    g.line(painter, 14, 11, 14, 16);
  } else if (key == QLatin1String("hand") || key == QLatin1String("move")) {
    pen(1.9);
    g.line(painter, 12, 3, 12, 21);
    g.line(painter, 3, 12, 21, 12);
    arrowHead(9.5, 0.5, 12, 3, 14.5, 0.5);
    arrowHead(9.5, 23.5, 12, 21, 14.5, 23.5);
    arrowHead(0.5, 9.5, 3, 12, 0.5, 14.5);
    arrowHead(23.5, 9.5, 21, 12, 23.5, 14.5);
  } else if (key == QLatin1String("record")) {
    // Passes on the original rectangle, not grid coordinates, since the other function does its
    // own layout.
    paintToolGlyph(painter, 18, rect, color);
  } else if (key == QLatin1String("mic") || key == QLatin1String("micFill")) {
    if (key == QLatin1String("micFill")) painter.setBrush(color);
    g.roundedRect(painter, 9, 3, 15, 14, 3);
    // Without this reset the filled variant would also fill the cup below, because Qt closes an
    // open path when it fills it.
    painter.setBrush(Qt::NoBrush);
    QPainterPath cup;
    cup.moveTo(g.p(5.5, 11));
    cup.cubicTo(g.p(5.5, 17), g.p(18.5, 17), g.p(18.5, 11));
    painter.drawPath(cup);
    g.line(painter, 12, 16.5, 12, 20.5);
    g.line(painter, 8.5, 20.5, 15.5, 20.5);
  } else if (key == QLatin1String("speaker") || key == QLatin1String("speakerOff")) {
    g.polygon(painter, {{4, 9.5}, {8, 9.5}, {13, 5}, {13, 19}, {8, 14.5}, {4, 14.5}});
    if (key == QLatin1String("speaker")) {
      // The curves bulge only part of the way to their control points: the near wave reaches x
      // 17.2 and the far one 20.75.
      QPainterPath near, far;
      near.moveTo(g.p(16, 9));
      near.cubicTo(g.p(17.6, 10.6), g.p(17.6, 13.4), g.p(16, 15));
      far.moveTo(g.p(18.5, 6.5));
      far.cubicTo(g.p(21.5, 9.5), g.p(21.5, 14.5), g.p(18.5, 17.5));
      painter.drawPath(near);
      painter.drawPath(far);
    } else {
      g.line(painter, 16.5, 9.5, 21, 14.5);
      g.line(painter, 21, 9.5, 16.5, 14.5);
    }
  } else if (key == QLatin1String("camera")) {
    g.ellipse(painter, 3.5, 3.5, 20.5, 20.5);
    g.ellipse(painter, 9.2, 7.5, 14.8, 13.1);
    QPainterPath shoulders;
    shoulders.moveTo(g.p(6.6, 18.4));
    shoulders.cubicTo(g.p(8, 14.6), g.p(16, 14.6), g.p(17.4, 18.4));
    painter.drawPath(shoulders);
  } else if (key == QLatin1String("click")) {
    // The outline is left open between (9.5, 14.5) and its start at (9.5, 12). That works because
    // the brush is hollow; a fill would close the gap.
    QPainterPath hand;
    hand.moveTo(g.p(9.5, 12));
    hand.lineTo(g.p(9.5, 5.5));
    hand.cubicTo(g.p(9.5, 3.8), g.p(12.5, 3.8), g.p(12.5, 5.5));
    hand.lineTo(g.p(12.5, 11));
    hand.lineTo(g.p(17, 12));
    hand.cubicTo(g.p(18.6, 12.4), g.p(19, 13.4), g.p(18.8, 14.6));
    hand.lineTo(g.p(18, 18.6));
    hand.cubicTo(g.p(17.7, 20), g.p(16.8, 20.6), g.p(15.6, 20.6));
    hand.lineTo(g.p(11.5, 20.6));
    hand.cubicTo(g.p(10.4, 20.6), g.p(9.7, 20), g.p(9.2, 19.2));
    hand.lineTo(g.p(6.2, 14.2));
    hand.cubicTo(g.p(5.6, 13), g.p(7.2, 12), g.p(8.2, 13));
    hand.lineTo(g.p(9.5, 14.5));
    painter.drawPath(hand);
  } else if (key == QLatin1String("keyboard")) {
    g.roundedRect(painter, 2.5, 6, 21.5, 18, 2.5);
    pen(1.6);
    for (double x : {6.0, 10.0, 14.0, 18.0}) g.line(painter, x, 10, x + 0.1, 10);
    g.line(painter, 8, 14.2, 16, 14.2);
  } else if (key == QLatin1String("fullscreen")) {
    g.line(painter, 4.5, 4.5, 10, 10);
    g.polyline(painter, {{10, 6.5}, {10, 10}, {6.5, 10}});
    g.line(painter, 19.5, 19.5, 14, 14);
    g.polyline(painter, {{14, 17.5}, {14, 14}, {17.5, 14}});
  } else if (key == QLatin1String("restore")) {
    g.line(painter, 10, 10, 15.5, 15.5);
    g.polyline(painter, {{15.5, 12}, {15.5, 15.5}, {12, 15.5}});
    g.line(painter, 14, 14, 8.5, 8.5);
    g.polyline(painter, {{8.5, 12}, {8.5, 8.5}, {12, 8.5}});
  } else if (key == QLatin1String("close")) {
    pen(2.0);
    g.line(painter, 6.5, 6.5, 17.5, 17.5);
    g.line(painter, 17.5, 6.5, 6.5, 17.5);
  } else if (key == QLatin1String("play")) {
    filled();
    g.polygon(painter, {{8, 5}, {19, 12}, {8, 19}});
  } else if (key == QLatin1String("pause")) {
    filled();
    // The bars are 3.8 wide with a gap of 2.4, so together they span 7 to 17 and stay centred on
    // 12.
    g.roundedRect(painter, 7, 5, 10.8, 19, 1.2);
    g.roundedRect(painter, 13.2, 5, 17, 19, 1.2);
  } else if (key == QLatin1String("split")) {
    g.roundedRect(painter, 3.5, 7, 10, 17, 2);
    g.roundedRect(painter, 14, 7, 20.5, 17, 2);
    g.line(painter, 12, 3.5, 12, 20.5);
  } else if (key == QLatin1String("restart") || key == QLatin1String("reset")) {
    // A positive sweep runs counter-clockwise: from (19, 12) over the top, the left and the
    // bottom, stopping 60 degrees short of a full circle, which leaves the gap at the lower right.
    // The path begins exactly where the arc does, so no joining line appears.
    QPainterPath path;
    path.moveTo(g.p(19, 12));
    path.arcTo(g.r(5, 5, 19, 19), 0, 300);
    painter.drawPath(path);
    g.polyline(painter, {{15.5, 3.5}, {19, 7}, {15.5, 10.5}});
  } else if (key == QLatin1String("minimize")) {
    g.line(painter, 5, 19, 11, 13);
    g.polyline(painter, {{6, 13}, {11, 13}, {11, 18}});
    g.line(painter, 19, 5, 13, 11);
    g.polyline(painter, {{18, 11}, {13, 11}, {13, 6}});
  } else if (key == QLatin1String("video")) {
    g.roundedRect(painter, 3, 6, 16, 18, 2.5);
    // Starts and ends on the body's right edge at x 16, which serves as the lens's fourth side.
    g.polyline(painter, {{16, 11}, {21, 8}, {21, 16}, {16, 13}});
  } else if (key == QLatin1String("gif")) {
    g.roundedRect(painter, 2.5, 6, 21.5, 18, 3);
    // The letters use a thinner pen than the frame, which is already drawn at 1.8, so that they
    // stay apart at small sizes.
    pen(1.6);
    QPainterPath gee;
    gee.moveTo(g.p(9.5, 10));
    gee.cubicTo(g.p(6.5, 8.5), g.p(6.5, 15.5), g.p(9.5, 14));
    gee.lineTo(g.p(9.5, 12.3));
    gee.lineTo(g.p(8.3, 12.3));
    painter.drawPath(gee);
    g.line(painter, 12, 9.5, 12, 14.5);
    g.polyline(painter, {{18, 9.5}, {14.8, 9.5}, {14.8, 14.5}});
    g.line(painter, 14.8, 12, 17.5, 12);
  } else if (key == QLatin1String("info")) {
    g.ellipse(painter, 3.5, 3.5, 20.5, 20.5);
    pen(2.0);
    g.line(painter, 12, 11, 12, 16.5);
    g.line(painter, 12, 7.7, 12.05, 7.7);
  } else if (key == QLatin1String("plus")) {
    pen(2.0);
    g.line(painter, 12, 5.5, 12, 18.5);
    g.line(painter, 5.5, 12, 18.5, 12);
  } else if (key == QLatin1String("minus")) {
    pen(2.0);
    g.line(painter, 5.5, 12, 18.5, 12);
  } else if (key == QLatin1String("chevronDown")) {
    pen(2.0);
    g.polyline(painter, {{7, 9.5}, {12, 14.5}, {17, 9.5}});
  } else if (key == QLatin1String("clipboard")) {
    g.roundedRect(painter, 5.5, 5.5, 18.5, 20.5, 2.5);
    // Both shapes are hollow, so the board's top edge at y 5.5 shows through the clip, which spans
    // y 3 to 8.
    g.roundedRect(painter, 9, 3, 15, 8, 1.5);
  } else if (key == QLatin1String("folder")) {
    // The last curve returns to the starting point, (3.5, 7.5), so the contour looks closed
    // without closing the subpath. Move both ends together.
    QPainterPath path;
    path.moveTo(g.p(3.5, 7.5));
    path.lineTo(g.p(3.5, 18));
    path.cubicTo(g.p(3.5, 19), g.p(4.2, 19.5), g.p(5, 19.5));
    path.lineTo(g.p(19, 19.5));
    path.cubicTo(g.p(19.8, 19.5), g.p(20.5, 19), g.p(20.5, 18));
    path.lineTo(g.p(20.5, 9.5));
    path.cubicTo(g.p(20.5, 8.6), g.p(19.9, 8), g.p(19, 8));
    path.lineTo(g.p(11.5, 8));
    path.lineTo(g.p(9.5, 5.5));
    path.lineTo(g.p(5, 5.5));
    path.cubicTo(g.p(4.2, 5.5), g.p(3.5, 6.2), g.p(3.5, 7.5));
    painter.drawPath(path);
  } else if (key == QLatin1String("export")) {
    g.line(painter, 12, 14.5, 12, 3.5);
    g.polyline(painter, {{8, 7.5}, {12, 3.5}, {16, 7.5}});
    // The tray is left open at the top, where its sides end at y 12, so the arrow's shaft can
    // reach down into it to y 14.5.
    QPainterPath tray;
    tray.moveTo(g.p(5, 12));
    tray.lineTo(g.p(5, 18.5));
    tray.cubicTo(g.p(5, 19.4), g.p(5.6, 20), g.p(6.5, 20));
    tray.lineTo(g.p(17.5, 20));
    tray.cubicTo(g.p(18.4, 20), g.p(19, 19.4), g.p(19, 18.5));
    tray.lineTo(g.p(19, 12));
    painter.drawPath(tray);
  } else if (key == QLatin1String("fit")) {
    g.polyline(painter, {{4, 9}, {4, 4}, {9, 4}});
    g.polyline(painter, {{20, 9}, {20, 4}, {15, 4}});
    g.polyline(painter, {{4, 15}, {4, 20}, {9, 20}});
    g.polyline(painter, {{20, 15}, {20, 20}, {15, 20}});
  } else if (key == QLatin1String("check")) {
    pen(2.4);
    g.polyline(painter, {{5.5, 12.5}, {10, 17}, {18.5, 7}});
  } else {
    // An unknown key draws a plain circle instead of nothing. The comparisons are case-sensitive,
    // so "Crop" ends up here too.
    g.ellipse(painter, 6, 6, 18, 18);
  }
  // Every branch must fall through to this call; an early return would leave the caller's painter
  // with this icon's state.
  painter.restore();
}

}  // namespace dravik::ui
