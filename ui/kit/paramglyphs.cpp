/*
 * Draws small glyphs chosen by a string key, in grid coordinates that GlyphGrid maps onto the
 * target rectangle. paintParamGlyph saves the painter, sets a default stroke and runs the first
 * branch that matches; a key without a branch draws nothing. ParamPainter changes the pen and
 * brush of that same painter, so each shape takes whatever stroke or fill was set last. Three keys
 * are passed on to paintToolGlyph, and the watermark keys share one frame with a mark placed
 * inside it.
 */
#include "ui/kit/icons.h"

#include "ui/kit/glyphgrid.h"

#include <QPainterPath>
#include <QPen>

namespace dravik::ui {

using detail::GlyphGrid;

namespace {

// Holds the caller's painter by reference, so it must not outlive it. stroke clears the brush and
// fill clears the pen, which is why a shape with both a tint and an outline is drawn twice.
class ParamPainter {
 public:
  ParamPainter(QPainter& painter, const QRectF& rect, const QColor& color)
      : m_p(painter), m_g(rect), m_color(color)
  {
  }

  const GlyphGrid& grid() const { return m_g; }

  // Most strokes set their own alpha so that the bar's glyphs stay opaque whatever colour
  // the caller passes.
  void stroke(double width, int alpha)
  {
    QColor c = m_color;
    // The alpha replaces the caller's instead of scaling it. cell and spanArrow use m_color
    // unchanged and so keep the caller's alpha.
    c.setAlpha(alpha);
    // Widths are in grid units, so strokes grow and shrink with the glyph.
    m_p.setPen(QPen(c, width * m_g.unit(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    m_p.setBrush(Qt::NoBrush);
  }
  void fill(int alpha)
  {
    QColor c = m_color;
    c.setAlpha(alpha);
    m_p.setPen(Qt::NoPen);
    m_p.setBrush(c);
  }
  // Takes a centre and a size: cell(12, 12, 6, 4) covers 9 to 15 across and 10 to 14 down. It sets
  // its own pen and brush, and whatever is drawn next inherits them.
  void cell(double cx, double cy, double w, double h)
  {
    m_p.setPen(Qt::NoPen);
    m_p.setBrush(m_color);
    m_g.roundedRect(m_p, cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2, 0.8);
  }
  // Draws an A standing on the baseline y and centred on x, with the pen already set. The brush
  // must be empty, or the open path would be filled as a solid triangle.
  void letterA(double x, double y, double h, double w)
  {
    QPainterPath path;
    path.moveTo(m_g.p(x - w / 2, y));
    path.lineTo(m_g.p(x, y - h));
    path.lineTo(m_g.p(x + w / 2, y));
    // At 0.3 of the height each leg is 0.35 w from the centre, so a bar reaching 0.34 w ends just
    // short of the leg's centre line and its round caps close the gap. For w = 12 that is 4.08
    // against 4.2.
    path.moveTo(m_g.p(x - 0.34 * w, y - 0.3 * h));
    path.lineTo(m_g.p(x + 0.34 * w, y - 0.3 * h));
    m_p.drawPath(path);
  }
  // Expects x1 < x2 with more than 5 units between them, since each head reaches 2.5 units
  // inwards.
  void spanArrow(double y, double x1, double x2)
  {
    m_p.setPen(QPen(m_color, 1.5 * m_g.unit(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    m_g.line(m_p, x1, y, x2, y);
    m_g.polyline(m_p, {{x1 + 2.5, y - 1.9}, {x1, y}, {x1 + 2.5, y + 1.9}});
    m_g.polyline(m_p, {{x2 - 2.5, y - 1.9}, {x2, y}, {x2 - 2.5, y + 1.9}});
  }

 private:
  QPainter& m_p;
  GlyphGrid m_g;
  QColor m_color;
};

// Places the mark inside the frame that the caller has already drawn from (3.5, 6) to (20.5, 18).
// The single marks sit on columns 6.8, 12 and 17.2 and rows 9, 12 and 15.
void paintWatermarkMark(ParamPainter& pp, const QString& key)
{
  if (key == QLatin1String("wmTile")) {
    for (double y : {9.4, 14.6})
      for (double x : {7.6, 12.0, 16.4}) pp.cell(x, y, 2.8, 2.2);
  } else if (key == QLatin1String("wmCenter")) {
    pp.cell(12, 12, 6, 4);
  } else if (key.endsWith(QLatin1String("TL"))) {
    // Covers 4.1 to 9.5 across and 7.2 to 10.8 down, just inside the frame's corner.
    pp.cell(6.8, 9, 5.4, 3.6);
  } else if (key == QLatin1String("wmTC")) {
    pp.cell(12, 9, 5.4, 3.6);
  } else if (key.endsWith(QLatin1String("TR"))) {
    pp.cell(17.2, 9, 5.4, 3.6);
  } else if (key == QLatin1String("wmBL")) {
    pp.cell(6.8, 15, 5.4, 3.6);
  } else if (key == QLatin1String("wmBC")) {
    pp.cell(12, 15, 5.4, 3.6);
  } else if (key == QLatin1String("wmBR")) {
    pp.cell(17.2, 15, 5.4, 3.6);
  } else {
    // Other keys with the prefix still get a centred mark, slightly smaller than the one for
    // wmCenter.
    pp.cell(12, 12, 5.4, 3.6);
  }
}

}  // namespace

void paintParamGlyph(QPainter& painter, const QString& key, const QRectF& rect,
                     const QColor& color)
{
  // No branch returns early, so the restore at the end is always reached and the caller's pen,
  // brush and render hints come back.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  ParamPainter pp(painter, rect, color);
  const GlyphGrid& g = pp.grid();
  // The default for branches that set no pen themselves, such as rect, circle, freehand and the
  // drop.
  pp.stroke(1.8, 255);

  if (key == QLatin1String("rect")) {
    g.roundedRect(painter, 3.5, 6, 20.5, 18, 2.5);
  } else if (key == QLatin1String("circle")) {
    g.ellipse(painter, 3, 6, 21, 18);
  } else if (key == QLatin1String("freehand")) {
    QPainterPath path;
    path.moveTo(g.p(3.5, 15.5));
    path.cubicTo(g.p(6.5, 8), g.p(9.5, 20.5), g.p(12.5, 13));
    path.cubicTo(g.p(14.8, 7.8), g.p(17.2, 12), g.p(20.5, 7.5));
    painter.drawPath(path);
  } else if (key == QLatin1String("markerRect")) {
    pp.fill(70);
    g.roundedRect(painter, 4, 6.5, 20, 17.5, 2);
    pp.stroke(1.3, 210);
    g.roundedRect(painter, 4, 6.5, 20, 17.5, 2);
  } else if (key == QLatin1String("mosaicBlocks") || key == QLatin1String("blockSize")) {
    pp.stroke(1.7, 255);
    g.roundedRect(painter, 4, 4, 11, 11, 1.2);
    g.roundedRect(painter, 13, 13, 20, 20, 1.2);
    pp.fill(255);
    g.roundedRect(painter, 13, 4, 20, 11, 1.2);
    g.roundedRect(painter, 4, 13, 11, 20, 1.2);
  } else if (key == QLatin1String("blurDrop") || key == QLatin1String("strength")) {
    QPainterPath drop;
    drop.moveTo(g.p(12, 3.4));
    drop.cubicTo(g.p(9.3, 8), g.p(6.2, 11), g.p(6.2, 13.8));
    // The arc's box is an 11.6-unit square centred at y = 13.8, so the left curve ends exactly on
    // its 180-degree point. A positive sweep runs counter-clockwise through the bottom to (17.8,
    // 13.8), where the last curve begins. arcTo takes whole degrees, unlike drawPie and drawArc,
    // which take sixteenths.
    drop.arcTo(g.r(6.2, 8, 17.8, 19.6), 180, 180);
    drop.cubicTo(g.p(17.8, 11), g.p(14.7, 8), g.p(12, 3.4));
    painter.drawPath(drop);
  } else if (key == QLatin1String("dim1") || key == QLatin1String("dim2") ||
             key == QLatin1String("dim3")) {
    const int alpha = key == QLatin1String("dim1") ? 60 : key == QLatin1String("dim2") ? 135 : 215;
    pp.fill(alpha);
    const QPainterPath frame = g.roundedRectPath(3.5, 5.5, 20.5, 18.5, 2.5);
    const QPainterPath window = g.roundedRectPath(8.6, 9.6, 15.4, 14.4, 4);
    // Cutting the window out of the frame leaves it clear, so the alpha tints only the surround.
    painter.drawPath(frame.subtracted(window));
    pp.stroke(1.6, 255);
    painter.drawPath(frame);
    painter.drawPath(window);
  } else if (key.startsWith(QLatin1String("text"))) {
    // The branch matches by prefix: textStd and unlisted text keys fall through to the plain
    // letter without box or halo.
    const bool boxed = key == QLatin1String("textBg") || key == QLatin1String("textRound");
    const double boxRadius = key == QLatin1String("textRound") ? 5.5 : 2;
    if (boxed) {
      pp.fill(55);
      g.roundedRect(painter, 3.5, 5.5, 20.5, 18.5, boxRadius);
      pp.stroke(1.5, 255);
      g.roundedRect(painter, 3.5, 5.5, 20.5, 18.5, boxRadius);
    }
    // Inside the box the letter shrinks and its baseline rises, so it covers 7.5 to 16.5 in a box
    // from 5.5 to 18.5.
    const double y = boxed ? 16.5 : 18;
    const double h = boxed ? 9 : 11.5;
    const double w = boxed ? 9.6 : 12;
    if (key == QLatin1String("textBorder")) {
      // The halo goes down first and the letter covers its middle: 4.6 against 1.8 leaves 1.4
      // units showing on each side.
      QColor halo = color;
      halo.setAlpha(90);
      painter.setPen(QPen(halo, 4.6 * g.unit(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      painter.setBrush(Qt::NoBrush);
      pp.letterA(12, y, h, w);
    }
    pp.stroke(boxed ? 1.5 : 1.8, 255);
    pp.letterA(12, y, h, w);
  } else if (key == QLatin1String("thickness")) {
    pp.stroke(1.2, 255);
    g.polyline(painter, {{4.5, 8}, {19.5, 8}});
    pp.stroke(2.2, 255);
    g.polyline(painter, {{4.5, 12}, {19.5, 12}});
    pp.stroke(3.4, 255);
    g.polyline(painter, {{4.5, 16}, {19.5, 16}});
  } else if (key == QLatin1String("fontSize")) {
    pp.stroke(1.7, 255);
    pp.letterA(12, 13.8, 9.6, 10.4);
    pp.spanArrow(19.2, 4.6, 19.4);
  } else if (key == QLatin1String("opacity")) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    // Angles are in sixteenths of a degree. Starting at the top and sweeping 180 degrees
    // counter-clockwise fills the left half, with the caller's own alpha, while the ring drawn
    // afterwards is opaque.
    painter.drawPie(g.r(3.5, 5.5, 20.5, 18.5), 90 * 16, 180 * 16);
    pp.stroke(1.8, 255);
    g.ellipse(painter, 3.5, 5.5, 20.5, 18.5);
  } else if (key == QLatin1String("zoom")) {
    paintToolGlyph(painter, 14, rect, color);
  } else if (key == QLatin1String("snapLine")) {
    pp.fill(70);
    g.roundedRect(painter, 3.5, 7.5, 20.5, 16.5, 2.4);
    pp.stroke(1.8, 255);
    g.roundedRect(painter, 3.5, 7.5, 20.5, 16.5, 2.4);
    g.polyline(painter, {{7, 12}, {13, 12}});
    g.polyline(painter, {{16.8, 9.8}, {16.8, 14.2}});
  } else if (key == QLatin1String("clock")) {
    pp.stroke(1.8, 255);
    // Runs counter-clockwise from -10 to 280 degrees, leaving a gap at the lower right where the
    // plus sign centred on (18, 18) fits.
    painter.drawArc(g.r(3.5, 3.5, 19.5, 19.5), -10 * 16, 290 * 16);
    g.polyline(painter, {{11.5, 7}, {11.5, 11.5}, {14.6, 13.3}});
    g.polyline(painter, {{18, 15.6}, {18, 20.4}});
    g.polyline(painter, {{15.6, 18}, {20.4, 18}});
  } else if (key == QLatin1String("eraserHint")) {
    paintToolGlyph(painter, 7, rect, color);
  } else if (key == QLatin1String("smartEraseHint")) {
    paintToolGlyph(painter, 11, rect, color);
  } else if (key == QLatin1String("eraseSubject")) {
    painter.setPen(QPen(color, 1.6 * g.unit(), Qt::DashLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    g.roundedRect(painter, 3.5, 3.5, 20.5, 20.5, 2.5);
    pp.fill(255);
    g.ellipse(painter, 9.6, 7.4, 14.4, 12.2);
    QPainterPath body;
    body.moveTo(g.p(7.4, 18));
    body.cubicTo(g.p(7.4, 13.4), g.p(16.6, 13.4), g.p(16.6, 18));
    body.closeSubpath();
    painter.drawPath(body);
  } else if (key == QLatin1String("eraseBox")) {
    pp.stroke(1.8, 255);
    g.roundedRect(painter, 3.5, 3.5, 20.5, 20.5, 2.5);
    pp.stroke(1.5, 210);
    g.polyline(painter, {{7.5, 16.5}, {16.5, 7.5}});
    g.polyline(painter, {{7.5, 12}, {12, 7.5}});
    g.polyline(painter, {{12, 16.5}, {16.5, 12}});
  } else if (key.startsWith(QLatin1String("wm"))) {
    pp.stroke(1.6, key == QLatin1String("wmTile") ? 150 : 255);
    g.roundedRect(painter, 3.5, 6, 20.5, 18, 2.5);
    paintWatermarkMark(pp, key);
  }
  painter.restore();
}

// Keys that paintParamGlyph can draw, kept by hand: a new glyph needs a branch there and an entry
// here. The aliases blockSize and strength are left out because they draw the same as mosaicBlocks
// and blurDrop.
QStringList toolIconKeys()
{
  return {QStringLiteral("rect"),           QStringLiteral("circle"),
          QStringLiteral("freehand"),       QStringLiteral("markerRect"),
          QStringLiteral("snapLine"),       QStringLiteral("mosaicBlocks"),
          QStringLiteral("blurDrop"),       QStringLiteral("dim1"),
          QStringLiteral("dim2"),           QStringLiteral("dim3"),
          QStringLiteral("textStd"),        QStringLiteral("textBorder"),
          QStringLiteral("textBg"),         QStringLiteral("textRound"),
          QStringLiteral("thickness"),      QStringLiteral("fontSize"),
          QStringLiteral("opacity"),        QStringLiteral("zoom"),
          QStringLiteral("clock"),          QStringLiteral("eraserHint"),
          QStringLiteral("smartEraseHint"), QStringLiteral("eraseSubject"),
          QStringLiteral("eraseBox"),       QStringLiteral("wmTile"),
          QStringLiteral("wmTL"),           QStringLiteral("wmTC"),
          QStringLiteral("wmTR"),           QStringLiteral("wmBL"),
          QStringLiteral("wmBC"),           QStringLiteral("wmBR"),
          QStringLiteral("wmCenter")};
}

}  // namespace dravik::ui
