/*
 * Draws a numbered badge with an optional caption and an optional arrow. The badge centre anchors
 * the rest: radius and caption position are computed from it and the font size, while the caption
 * keeps just an offset and the arrow tip has its own coordinates. Painting, bounds and handles use
 * the same position methods, so a change there moves them together. Handle order is a contract
 * between handles and moveHandle.
 */
#include "annotation/sequenceshape.h"

#include "annotation/selectiondecor.h"
#include "annotation/shapecolors.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace dravik {
namespace {

QString lettersOf(int n)
{
  QString text;
  while (n > 0) {
    // There is no zero digit, so one is taken off before each division: 26 gives Z, 27 gives AA
    // and 28 gives AB. Zero and negative numbers give an empty text.
    n -= 1;
    text.prepend(QChar(u'A' + n % 26));
    n /= 26;
  }
  return text;
}

QString romanOf(int n)
{
  static const struct {
    int value;
    const char* symbol;
  } kRoman[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"},
                {90, "XC"},  {50, "L"},   {40, "XL"}, {10, "X"},   {9, "IX"},
                {5, "V"},    {4, "IV"},   {1, "I"}};
  QString text;
  if (n <= 0) return text;
  // The table falls in value and includes the subtractive pairs, so taking the largest fitting
  // entry each time is enough: 14 becomes X, then IV. Numbers from 4000 simply repeat M.
  for (const auto& row : kRoman) {
    while (n >= row.value) {
      text += QLatin1String(row.symbol);
      n -= row.value;
    }
  }
  return text;
}

const QStringList& chineseDigits()
{
  static const QStringList digits{QStringLiteral("零"), QStringLiteral("一"), QStringLiteral("二"),
                                  QStringLiteral("三"), QStringLiteral("四"), QStringLiteral("五"),
                                  QStringLiteral("六"), QStringLiteral("七"), QStringLiteral("八"),
                                  QStringLiteral("九"), QStringLiteral("十")};
  return digits;
}

QString chineseOf(int n)
{
  // Below zero and from 100 the digit words stop; decimal keeps the badge readable.
  if (n < 0 || n >= 100) return QString::number(n);
  const QStringList& d = chineseDigits();
  const QString ten = QStringLiteral("十");
  if (n <= 10) return d[n];
  // From 11 to 19 the leading one is left out: 15 is 十五, while 35 is 三十五 and 20 is 二十.
  if (n < 20) return ten + d[n % 10];
  QString text = d[n / 10] + ten;
  if (n % 10 != 0) text += d[n % 10];
  return text;
}

}  // namespace

SequenceShape::SequenceShape() : BaseShape(ToolSequence) {}

QString SequenceShape::numberText(int n, int type)
{
  switch (type) {
    case NumberUpperLetter:
      return lettersOf(n);
    case NumberLowerLetter:
      return lettersOf(n).toLower();
    case NumberChinese:
      return chineseOf(n);
    case NumberRomanUpper:
      return romanOf(n);
    case NumberRomanLower:
      return romanOf(n).toLower();
    default:
      return QString::number(n);
  }
}

QString SequenceShape::label() const
{
  QString text = numberText(seqNumber, numberType);
  if (!seqText.isEmpty()) text += QStringLiteral(". ") + seqText;
  return text;
}

double SequenceShape::radius() const
{
  // A font size of 28 gives a radius of 16.8; the minimum keeps tiny badges visible.
  return std::max(4.0, fontSize * 0.6);
}

double SequenceShape::textX() const
{
  return cx + radius() + 6.0 + textOffX;
}

double SequenceShape::textBaselineY() const
{
  return cy + fontSize * 0.39 + textOffY;
}

QPointF SequenceShape::captionHandlePos() const
{
  return QPointF(textX() - 4.0, textBaselineY() - fontSize * 0.35);
}

QFont SequenceShape::badgeFont(double size)
{
  QFont font;
  // The upper limit is applied before rounding so that the value fits an int, and the lower one
  // because Qt needs a pixel size above zero.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(std::min(size, 100000.0)))));
  return font;
}

bool SequenceShape::arrowShown() const
{
  // The tip must lie more than 5 beyond the disc, otherwise there is no room for an arrow.
  return hasArrow && std::hypot(ex - cx, ey - cy) > radius() + 5;
}

void SequenceShape::paint(QPainter& painter, const ShapePaintContext&) const
{
  const double r = radius();
  // Arrow dimensions are designed for a font size of 28, where this factor is 1.
  const double s = std::clamp(fontSize / 28.0, 0.5, 3.0);
  const QColor fill = colorFromHex(color);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);

  QPen discPen(QColor(0, 0, 0, 76), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
  painter.setPen(discPen);
  painter.setBrush(fill);
  painter.drawEllipse(QPointF(cx, cy), r, r);

  const QString text = numberText(seqNumber, numberType);
  double p = r * 1.3;
  QRectF ink = QFontMetricsF(badgeFont(p)).tightBoundingRect(text);
  // Long numbers are shrunk in proportion to fit 1.5 radii. With r = 16.8 the limit is 25.2, so
  // ink 36 wide takes the size from 21.84 to about 15.3. It is measured again because centring
  // needs the ink of the final font.
  if (ink.width() > r * 1.5 && ink.width() > 0) {
    p = std::max(1.0, p * r * 1.5 / ink.width());
    ink = QFontMetricsF(badgeFont(p)).tightBoundingRect(text);
  }
  painter.setFont(badgeFont(p));
  painter.setPen(QColor(255, 255, 255));
  // The ink rectangle is relative to the text's baseline origin, so subtracting its position and
  // half its size puts the visible glyphs, not their advance box, on the centre.
  painter.drawText(QPointF(cx - ink.x() - ink.width() / 2, cy - ink.y() - ink.height() / 2), text);

  if (!seqText.isEmpty() && !editing) {
    painter.setFont(badgeFont(fontSize));
    painter.setPen(fill);
    painter.drawText(QPointF(textX(), textBaselineY()), seqText);
  }

  if (arrowShown()) {
    const double a = std::atan2(ey - cy, ex - cx);
    // u points along the arrow and n across it, so the outline below is written as distances back
    // from the tip and out from the axis.
    const QPointF u(std::cos(a), std::sin(a));
    const QPointF n(std::cos(a + M_PI / 2), std::sin(a + M_PI / 2));
    const QPointF e(ex, ey);
    const QPointF start = QPointF(cx, cy) + r * u;
    const double w = std::max(2.0, thickness * s * 1.5);
    const double l = (24.0 + thickness * 2.0) * s;
    const double hw = (16.0 + thickness * 1.8) * s;
    QPainterPath path;
    path.moveTo(start + (w / 2) * n);
    // The shaft joins the head at three quarters of its length while the barbs reach the full
    // length, which sweeps them back. One closed outline avoids overlaps, which would show with a
    // translucent fill.
    path.lineTo(e - 0.75 * l * u + (w / 2) * n);
    path.lineTo(e - l * u + (hw / 2) * n);
    path.lineTo(e);
    path.lineTo(e - l * u - (hw / 2) * n);
    path.lineTo(e - 0.75 * l * u - (w / 2) * n);
    path.lineTo(start - (w / 2) * n);
    path.closeSubpath();
    QPen pen(fill, 0.5);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setMiterLimit(10);
    painter.setPen(pen);
    painter.setBrush(fill);
    painter.drawPath(path);
  }

  if (selected) {
    painter.setBrush(Qt::NoBrush);
    // The white ring is twice as wide as the blue one over it, leaving a one unit white border on
    // either side.
    painter.setPen(
        QPen(QColor(255, 255, 255, 235), 4.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawEllipse(QPointF(cx, cy), r + 4, r + 4);
    painter.setPen(QPen(QColor(0, 125, 255), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawEllipse(QPointF(cx, cy), r + 4, r + 4);
  }
  painter.restore();

  if (selected) {
    if (!seqText.isEmpty() && !editing) {
      const QPointF c = captionHandlePos();
      paintHandle(painter, c.x(), c.y(), handleDotRadius());
    }
    if (arrowShown()) paintHandle(painter, ex, ey, handleDotRadius());
  }
}

bool SequenceShape::hitTest(double x, double y) const
{
  // Just the disc and a margin of 8 count as a hit; the caption and the arrow do not.
  const double r = radius() + 8;
  return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

void SequenceShape::setDragPoints(double x1, double y1, double x2, double y2)
{
  cx = x1;
  cy = y1;
  ex = x2;
  ey = y2;
  hasArrow = true;
  selected = true;
}

void SequenceShape::moveBy(double dx, double dy)
{
  // The caption needs no change here, since its offset is relative to the centre.
  cx += dx;
  cy += dy;
  ex += dx;
  ey += dy;
}

QList<QPointF> SequenceShape::handles() const
{
  // The tip is listed even when no arrow is shown, which keeps the caption at index 2, where
  // moveHandle expects it.
  QList<QPointF> list{QPointF(cx, cy), QPointF(ex, ey)};
  if (!seqText.isEmpty()) list.append(captionHandlePos());
  return list;
}

void SequenceShape::moveHandle(int index, double x, double y)
{
  if (index == 0) {
    cx = x;
    cy = y;
  } else if (index == 1) {
    ex = x;
    ey = y;
  } else if (index == 2) {
    // This solves captionHandlePos for the offsets, so the handle lands exactly on the given
    // point. The constants in both places must stay the same.
    textOffX = x + 4.0 - (cx + radius() + 6.0);
    textOffY = y + fontSize * 0.35 - (cy + fontSize * 0.39);
  }
}

std::optional<QRectF> SequenceShape::boundingRect() const
{
  const double half = radius() + 5;
  QRectF r(cx - half, cy - half, 2 * half, 2 * half);
  // The threshold equals the one in arrowShown, so the tip enlarges the bounds just when the arrow
  // is drawn.
  if (hasArrow && std::hypot(ex - cx, ey - cy) > half) r = r.united(QRectF(ex - 4, ey - 4, 8, 8));
  if (!seqText.isEmpty()) {
    const QFontMetricsF fm(badgeFont(fontSize));
    // Text is positioned by its baseline, so the box starts one ascent higher.
    r = r.united(QRectF(textX(), textBaselineY() - fm.ascent(), fm.horizontalAdvance(seqText),
                        fm.height()));
  }
  return r;
}

QJsonObject SequenceShape::toJson() const
{
  QJsonObject o = writeJsonBase();
  o.insert(QStringLiteral("cx"), cx);
  o.insert(QStringLiteral("cy"), cy);
  o.insert(QStringLiteral("ex"), ex);
  o.insert(QStringLiteral("ey"), ey);
  o.insert(QStringLiteral("hasArrow"), hasArrow);
  o.insert(QStringLiteral("textOffX"), textOffX);
  o.insert(QStringLiteral("textOffY"), textOffY);
  o.insert(QStringLiteral("seqNumber"), seqNumber);
  o.insert(QStringLiteral("numberType"), numberTypeName(numberType));
  o.insert(QStringLiteral("seqText"), seqText);
  o.insert(QStringLiteral("fontSize"), fontSize);
  return o;
}

}  // namespace dravik
