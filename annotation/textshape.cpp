/*
 * Lays out, draws and reshapes a rotatable text box. Drawing works in a local frame whose origin
 * is the box centre, and toPlane() and toLocal() convert between it and the plane in which x and y
 * place the unrotated box. The text measures feed relayout(), which has to follow a change of
 * text, font or padding, because paint() and hitTest() use the stored w and h as they are. The
 * centre is derived from x, y, w and h, so resizing code fixes an anchor first and sets the centre
 * last.
 */
#include "annotation/textshape.h"

#include "annotation/selectiondecor.h"
#include "annotation/shapecolors.h"
#include "annotation/shapehelpers.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace dravik {
namespace {

// Drawn back to front: a faint shadow shifted down, a white ring, then the blue disc of radius r.
// d scales only the ring and the shadow.
void roundHandle(QPainter& painter, const QPointF& c, double r, double d)
{
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 36));
  painter.drawEllipse(c + QPointF(0, 0.6 * d), r + 2.4 * d, r + 2.4 * d);
  painter.setBrush(QColor(255, 255, 255));
  painter.drawEllipse(c, r + 1.8 * d, r + 1.8 * d);
  painter.setBrush(QColor(10, 132, 255));
  painter.drawEllipse(c, r, r);
}

void squareHandle(QPainter& painter, const QPointF& c, double r, double d)
{
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 255));
  const double o = r + 1.8 * d;
  painter.drawRoundedRect(QRectF(c.x() - o, c.y() - o, 2 * o, 2 * o), 2.5 * d, 2.5 * d);
  painter.setBrush(QColor(10, 132, 255));
  painter.drawRoundedRect(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 1.5 * d, 1.5 * d);
}

}  // namespace

TextShape::TextShape() : BaseShape(ToolText)
{
  thickness = 1.0;
}

QFont TextShape::font() const
{
  QFont f;
  if (!fontFamily.isEmpty()) f.setFamily(fontFamily);
  // The upper cap comes before the rounding so that the result fits an int, and the lower one
  // because Qt needs a pixel size above zero.
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(std::min(fontSize, 100000.0)))));
  return f;
}

QStringList TextShape::lines() const
{
  // Splitting an empty text still gives one empty line, so a new box is one line high.
  return text.split(QLatin1Char('\n'));
}

double TextShape::textWidth() const
{
  const QFontMetricsF fm(font());
  double widest = 0;
  // An empty line counts as half a font size wide, and the result is never below one font size,
  // which leaves room for a caret.
  for (const QString& line : lines())
    widest = std::max(widest, line.isEmpty() ? fontSize * 0.5 : fm.horizontalAdvance(line));
  return std::max(fontSize, widest);
}

double TextShape::contentWidth() const
{
  return textWidth() + 2 * padX;
}

double TextShape::textTop() const
{
  return -h / 2 + padY;
}

// Distance from the top of a line's slot to its baseline, the same for all lines, chosen so that
// the visible ink is centred in its block of lines. For one line at size 20 the slot is 24; ink
// from -14 to 0 gives (24 - 14) / 2 + 14 = 19, leaving 5 above and 5 below.
double TextShape::firstBaselineOffset() const
{
  const QFont f = font();
  const QFontMetricsF fm(f);
  const QStringList all = lines();
  const double lh = fontSize * 1.2;
  int first = -1, last = -1;
  for (int i = 0; i < all.size(); ++i) {
    if (!all[i].isEmpty()) {
      if (first < 0) first = i;
      last = i;
    }
  }
  if (first >= 0) {
    double inkTop = 0, inkBottom = 0;
    bool any = false;
    // Blank lines at the start and end are left out of the block, but those inside keep their slot
    // through (i - first) * lh.
    for (int i = first; i <= last; ++i) {
      if (all[i].isEmpty()) continue;
      const QRectF r = fm.tightBoundingRect(all[i]).translated(0, (i - first) * lh);
      if (!any) {
        inkTop = r.top();
        inkBottom = r.bottom();
        any = true;
      } else {
        inkTop = std::min(inkTop, r.top());
        inkBottom = std::max(inkBottom, r.bottom());
      }
    }
    return ((last - first + 1) * lh - (inkBottom - inkTop)) / 2 - inkTop;
  }
  // With no ink to measure, the font's ascent and descent are centred instead; the last return
  // covers a font without usable metrics.
  const double ascent = fm.ascent(), descent = fm.descent();
  if (ascent > 0 && ascent + descent > 0) return (lh - (ascent + descent)) / 2 + ascent;
  return lh * 0.875;
}

// The width only grows here, so a caller that wants a narrower box must lower w first. The height
// is set afresh: two lines at size 28 with padY 8 give 2 * 28 * 1.2 + 16 = 83.2. x and y stay, so
// the box grows to the right and down.
void TextShape::relayout()
{
  w = std::max(w, contentWidth());
  h = lines().size() * fontSize * 1.2 + 2 * padY;
}

// Changes the padding only; w and h keep their old values until relayout() runs.
void TextShape::setPadScale(double scale)
{
  const double s = scale > 0 ? scale : 1.0;
  padX = 12 * s;
  padY = 8 * s;
}

void TextShape::paint(QPainter& painter, const ShapePaintContext&) const
{
  if (text.isEmpty() && !editing && !selected) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.translate(centre());
  if (rotation != 0) painter.rotate(rotation * 180 / M_PI);

  const QStringList all = lines();
  const double lh = fontSize * 1.2;
  if (!text.isEmpty() && (textStyle == TextBackground || textStyle == TextRoundBackground)) {
    // Recovers the scale given to setPadScale() from padX, so that the background's margins and
    // corners grow with the padding.
    const double k = padX > 0 ? padX / 12 : 1.0;
    const double mx = 5 * k, my = 2.5 * k;
    const double left = -w / 2 + padX - mx;
    const double top = textTop() - my;
    const QRectF bg(left, top, textWidth() + 2 * mx, all.size() * lh + 2 * my);
    painter.setPen(Qt::NoPen);
    painter.setBrush(outlineColorFor(color));
    if (textStyle == TextBackground) {
      painter.drawRect(bg);
    } else {
      const double radius = std::min({12 * k, bg.height() / 2, bg.width() / 2});
      painter.drawRoundedRect(bg, radius, radius);
    }
  }

  if (selected) {
    // Like every other shape's marks: the image editor shrinks them by its zoom.
    const double d = handleScale;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(120, 186, 255, 235), 1.2 * d));
    painter.drawRoundedRect(QRectF(-w / 2, -h / 2, w, h), 6 * d, 6 * d);
    roundHandle(painter, QPointF(-w / 2, 0), 6.5 * d, d);
    roundHandle(painter, QPointF(w / 2, 0), 6.5 * d, d);
    // The offset of 18 must match the one in handles(), or the rotate knob would be drawn away
    // from the point that grabs it.
    const QPointF rot(0, -h / 2 - 18);
    roundHandle(painter, rot, 8.5 * d, d);
    paintRotateGlyph(painter, rot.x(), rot.y(), 8.5 * d * 0.55);
    squareHandle(painter, QPointF(w / 2, h / 2), 5.75 * d, d);
  }

  // Only the glyphs are skipped during inline editing; the background and the selection frame
  // above are still drawn.
  if (!text.isEmpty() && !editing) {
    const QFont f = font();
    const double offset = firstBaselineOffset();
    const double left = -w / 2 + padX;
    if (textStyle == TextBorder) {
      QPen outline(outlineColorFor(color), std::max(3.0, fontSize * 0.09));
      outline.setCapStyle(Qt::RoundCap);
      outline.setJoinStyle(Qt::RoundJoin);
      painter.setPen(outline);
      painter.setBrush(Qt::NoBrush);
      // All outlines are drawn before any fill, so the border of one line cannot cover the letters
      // of its neighbour. The fill then hides the inner half of the stroke.
      for (int i = 0; i < all.size(); ++i) {
        if (all[i].isEmpty()) continue;
        QPainterPath glyphs;
        glyphs.addText(QPointF(left, textTop() + i * lh + offset), f, all[i]);
        painter.drawPath(glyphs);
      }
    }
    painter.setFont(f);
    painter.setPen(colorFromHex(color));
    for (int i = 0; i < all.size(); ++i) {
      if (!all[i].isEmpty()) painter.drawText(QPointF(left, textTop() + i * lh + offset), all[i]);
    }
  }
  painter.restore();
}

QPointF TextShape::toPlane(const QPointF& local) const
{
  const double c = std::cos(rotation), s = std::sin(rotation);
  return centre() + QPointF(local.x() * c - local.y() * s, local.x() * s + local.y() * c);
}

QPointF TextShape::toLocal(const QPointF& plane) const
{
  const double c = std::cos(-rotation), s = std::sin(-rotation);
  const QPointF v = plane - centre();
  return QPointF(v.x() * c - v.y() * s, v.x() * s + v.y() * c);
}

void TextShape::setCentre(const QPointF& c)
{
  x = c.x() - w / 2;
  y = c.y() - h / 2;
}

bool TextShape::hitTest(double px, double py) const
{
  // Testing in the local frame makes a turned box a plain centred rectangle, here with a margin of
  // 10 on each side.
  const QPointF l = toLocal(QPointF(px, py));
  return std::abs(l.x()) <= w / 2 + 10 && std::abs(l.y()) <= h / 2 + 10;
}

void TextShape::setDragPoints(double x1, double y1, double, double)
{
  // Puts the pressed point at the left edge of the text and halfway down the first line, as 0.6 is
  // half of the 1.2 line height.
  x = x1 - padX;
  y = y1 - padY - fontSize * 0.6;
  selected = true;
}

void TextShape::moveBy(double dx, double dy)
{
  x += dx;
  y += dy;
}

QList<QPointF> TextShape::handles() const
{
  return {toPlane(QPointF(-w / 2, 0)), toPlane(QPointF(w / 2, 0)),
          toPlane(QPointF(0, -h / 2 - 18)), toPlane(QPointF(w / 2, h / 2))};
}

void TextShape::moveHandle(int index, double px, double py)
{
  const QPointF p(px, py);
  const double c = std::cos(rotation), s = std::sin(rotation);
  const QPointF axis(c, s);
  const QPointF centreNow = centre();
  const double hw = w / 2, hh = h / 2;
  if (index == 0 || index == 1) {
    // The middle of the opposite side is the anchor and must be read before w changes. The pointer
    // is projected on the text direction, so movement across it has no effect.
    const QPointF anchor = index == 1 ? centreNow - hw * axis : centreNow + hw * axis;
    const QPointF v = p - anchor;
    w = std::max(std::abs(v.x() * c + v.y() * s), contentWidth());
    relayout();
    const double sigma = index == 1 ? 1.0 : -1.0;
    setCentre(anchor + sigma * (w / 2) * axis);
  } else if (index == 2) {
    // The knob sits above the centre, where atan2 gives -90 degrees; the added quarter turn makes
    // that a rotation of 0.
    rotation = std::atan2(py - centreNow.y(), px - centreNow.x()) + M_PI / 2;
  } else if (index == 3) {
    // The top left corner, turned into the plane, stays fixed while the bottom right one is
    // dragged.
    const QPointF anchor = centreNow + QPointF(-hw * c + hh * s, -hw * s - hh * c);
    const double diag = std::sqrt(w * w + h * h);
    if (!(diag > 0)) return;
    const QPointF v = p - anchor;
    // The new diagonal over the old one, held to between half and double for a single call.
    const double ratio = std::clamp(std::hypot(v.x(), v.y()) / diag, 0.5, 2.0);
    // A text made larger than the drag limit (the editor scales new text with its zoom) keeps
    // its size on an outward drag instead of snapping down to the limit.
    const double newSize = std::clamp(fontSize * ratio, 8.0, std::max(1200.0, fontSize));
    const double factor = newSize / fontSize;
    fontSize = newSize;
    // The width is scaled before relayout() so that a box widened by hand keeps its proportion to
    // the text; relayout() then raises it if the text needs more.
    w *= factor;
    relayout();
    const double nhw = w / 2, nhh = h / 2;
    setCentre(anchor + QPointF(nhw * c - nhh * s, nhw * s + nhh * c));
  }
}

std::optional<QRectF> TextShape::boundingRect() const
{
  return QRectF(x, y, w, h);
}

void TextShape::transformRotate90(double height)
{
  setCentre(rotate90Map(height)(centre()));
  // The remainder keeps the angle within half a turn either way: 135 + 90 = 225 degrees becomes
  // -135.
  rotation = std::remainder(rotation + M_PI / 2, 2 * M_PI);
}

void TextShape::transformRotate90CCW(double width)
{
  setCentre(rotate90CCWMap(width)(centre()));
  rotation = std::remainder(rotation - M_PI / 2, 2 * M_PI);
}

void TextShape::transformFlipH(double width)
{
  setCentre(flipHMap(width)(centre()));
  rotation = -rotation;
}

QJsonObject TextShape::toJson() const
{
  QJsonObject o = writeJsonBase();
  o.insert(QStringLiteral("x"), x);
  o.insert(QStringLiteral("y"), y);
  o.insert(QStringLiteral("w"), w);
  o.insert(QStringLiteral("h"), h);
  o.insert(QStringLiteral("text"), text);
  o.insert(QStringLiteral("fontSize"), fontSize);
  o.insert(QStringLiteral("rotation"), rotation);
  o.insert(QStringLiteral("textStyle"), textStyleName(textStyle));
  o.insert(QStringLiteral("fontFamily"), fontFamily);
  o.insert(QStringLiteral("padX"), padX);
  o.insert(QStringLiteral("padY"), padY);
  return o;
}

}  // namespace dravik
