/*
 * Draws a text watermark over the current render rect, either as a slanted grid of copies or once
 * at a corner, an edge or the centre. At each paint the text's date fields are expanded from the
 * stored time stamp, the ink of the result is measured, and the copies are placed by that ink box.
 * In tile mode the visible region is first mapped into the turned grid, which lets the loops skip
 * copies that cannot show. The shape has no position of its own and takes no part in hit testing
 * or dragging.
 */
#include "annotation/watermarkshape.h"

#include "annotation/shapecolors.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace dravik {
namespace {

// Limit on the text draws of one tiled paint.
constexpr int kMaxCopies = 3000;

const QStringList& tokenFields()
{
  // The first match wins, so "yyyy" must stay ahead of "yy"; otherwise a four-digit year would
  // come out as two short ones.
  static const QStringList fields{
      QStringLiteral("yyyy"), QStringLiteral("yy"), QStringLiteral("MM"),
      QStringLiteral("dd"),   QStringLiteral("HH"), QStringLiteral("hh"),
      QStringLiteral("mm"),   QStringLiteral("ss"), QStringLiteral("a")};
  return fields;
}

QString twoDigits(int v)
{
  return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

// Walks the pattern from left to right, replacing each field found at the current position and
// copying any other character. "HH:mm" at five past nine in the evening gives "21:05", and "hh"
// gives "09".
QString formatPattern(const QString& pattern, const QDateTime& t)
{
  QString out;
  int i = 0;
  while (i < pattern.size()) {
    QString matched;
    for (const QString& field : tokenFields()) {
      if (QStringView(pattern).mid(i).startsWith(field)) {
        matched = field;
        break;
      }
    }
    if (matched.isEmpty()) {
      out += pattern[i];
      ++i;
      continue;
    }
    const QDate d = t.date();
    const QTime tm = t.time();
    // In the branches below, the double modulo of "yy" keeps the result between 0 and 99 for
    // negative years too, and "hh" shows both midnight and noon as 12.
    if (matched == QLatin1String("yyyy"))
      out += QString::number(d.year());
    else if (matched == QLatin1String("yy"))
      out += twoDigits(((d.year() % 100) + 100) % 100);
    else if (matched == QLatin1String("MM"))
      out += twoDigits(d.month());
    else if (matched == QLatin1String("dd"))
      out += twoDigits(d.day());
    else if (matched == QLatin1String("HH"))
      out += twoDigits(tm.hour());
    else if (matched == QLatin1String("hh"))
      out += twoDigits(tm.hour() % 12 == 0 ? 12 : tm.hour() % 12);
    else if (matched == QLatin1String("mm"))
      out += twoDigits(tm.minute());
    else if (matched == QLatin1String("ss"))
      out += twoDigits(tm.second());
    else
      out += tm.hour() < 12 ? QCoreApplication::translate("dravik::WatermarkShape", "上午")
                            : QCoreApplication::translate("dravik::WatermarkShape", "下午");
    i += matched.size();
  }
  return out;
}

// The part of the area that can show, in the frame of the turned tile grid: the area, cut to the
// device when the painter's transform can be undone.
QPolygonF visibleInTileFrame(const QPainter& painter, const QTransform& tileToArea,
                             const QRectF& area)
{
  QPolygonF visible = tileToArea.inverted().map(QPolygonF(area));
  bool invertible = false;
  // The caller must have applied tileToArea to the painter already, since this inverse is expected
  // to lead from the device straight into the tile frame.
  const QTransform deviceToTile = painter.worldTransform().inverted(&invertible);
  const QPaintDevice* device = painter.device();
  if (invertible && device && device->width() > 0 && device->height() > 0) {
    const QRectF deviceRect(0, 0, device->width(), device->height());
    // The clip matters when only part of a large area is on the device, as in a zoomed view.
    // Without a usable transform or device, the whole area counts as visible.
    visible = visible.intersected(deviceToTile.map(QPolygonF(deviceRect)));
  }
  return visible;
}

// The horizontal extent of a convex polygon between two heights, if it reaches them at all.
std::optional<std::pair<double, double>> stripSpan(const QPolygonF& polygon, double top,
                                                   double bottom)
{
  // The reversed infinities mean that nothing was found; lo <= hi holds only after a point has
  // been taken.
  double lo = std::numeric_limits<double>::infinity();
  double hi = -lo;
  auto take = [&](double x) {
    lo = std::min(lo, x);
    hi = std::max(hi, x);
  };
  const int n = polygon.size();
  for (int i = 0; i < n; ++i) {
    const QPointF a = polygon[i], b = polygon[(i + 1) % n];
    // Corners inside the strip count directly, and edges that cross a border add the crossing
    // point. An edge from (0, 0) to (10, 20) meets the level 5 at x = 10 * 5 / 20 = 2.5. The
    // strict comparisons below rule out level edges, so the division is never by zero.
    if (a.y() >= top && a.y() <= bottom) take(a.x());
    for (const double level : {top, bottom}) {
      if ((a.y() < level && b.y() > level) || (a.y() > level && b.y() < level))
        take(a.x() + (b.x() - a.x()) * (level - a.y()) / (b.y() - a.y()));
    }
  }
  if (!(lo <= hi)) return std::nullopt;
  return std::make_pair(lo, hi);
}

}  // namespace

// Pairs of code and label. The codes are the values that paint() compares with mode, so both
// places must change together.
const QList<QPair<QString, QString>>& watermarkModes()
{
  // The labels are marked for translation and translated where they are shown.
  static const QList<QPair<QString, QString>> modes{
      {QStringLiteral("tile"),
       QString::fromUtf8(QT_TRANSLATE_NOOP("dravik::WatermarkShape", "平铺"))},
      {QStringLiteral("br"),
       QString::fromUtf8(QT_TRANSLATE_NOOP("dravik::WatermarkShape", "右下角"))},
      {QStringLiteral("bl"),
       QString::fromUtf8(QT_TRANSLATE_NOOP("dravik::WatermarkShape", "左下角"))},
      {QStringLiteral("tr"),
       QString::fromUtf8(QT_TRANSLATE_NOOP("dravik::WatermarkShape", "右上角"))},
      {QStringLiteral("tl"),
       QString::fromUtf8(QT_TRANSLATE_NOOP("dravik::WatermarkShape", "左上角"))},
      {QStringLiteral("tc"),
       QString::fromUtf8(QT_TRANSLATE_NOOP("dravik::WatermarkShape", "顶部居中"))},
      {QStringLiteral("bc"),
       QString::fromUtf8(QT_TRANSLATE_NOOP("dravik::WatermarkShape", "底部居中"))},
      {QStringLiteral("center"),
       QString::fromUtf8(QT_TRANSLATE_NOOP("dravik::WatermarkShape", "居中"))}};
  return modes;
}

// Pairs of label and token, the reverse order of watermarkModes(). The tokens are in the form that
// expandWatermarkTokens() understands.
const QList<QPair<QString, QString>>& watermarkDateTokens()
{
  static const QList<QPair<QString, QString>> tokens{
      {QString::fromUtf8(QT_TRANSLATE_NOOP("dravik::WatermarkShape", "年月日")),
       QStringLiteral("{{yyyy-MM-dd}}")},
      {QString::fromUtf8(QT_TRANSLATE_NOOP("dravik::WatermarkShape", "时分秒")),
       QStringLiteral("{{HH:mm:ss}}")},
      {QString::fromUtf8(QT_TRANSLATE_NOOP("dravik::WatermarkShape", "年")),
       QStringLiteral("{{yyyy}}")},
      {QString::fromUtf8(QT_TRANSLATE_NOOP("dravik::WatermarkShape", "月")),
       QStringLiteral("{{MM}}")},
      {QString::fromUtf8(QT_TRANSLATE_NOOP("dravik::WatermarkShape", "日")),
       QStringLiteral("{{dd}}")},
      {QString::fromUtf8(QT_TRANSLATE_NOOP("dravik::WatermarkShape", "时")),
       QStringLiteral("{{HH}}")},
      {QString::fromUtf8(QT_TRANSLATE_NOOP("dravik::WatermarkShape", "12时")),
       QStringLiteral("{{hh}}")},
      {QString::fromUtf8(QT_TRANSLATE_NOOP("dravik::WatermarkShape", "分")),
       QStringLiteral("{{mm}}")},
      {QString::fromUtf8(QT_TRANSLATE_NOOP("dravik::WatermarkShape", "秒")),
       QStringLiteral("{{ss}}")},
      {QString::fromUtf8(QT_TRANSLATE_NOOP("dravik::WatermarkShape", "上午/下午")),
       QStringLiteral("{{a}}")}};
  return tokens;
}

QString expandWatermarkTokens(const QString& text, qint64 stamp)
{
  // This gives local time, so the same stamp can read differently in another time zone.
  const QDateTime t = QDateTime::fromMSecsSinceEpoch(stamp);
  QString out;
  int p = 0;
  while (true) {
    const int open = text.indexOf(QStringLiteral("{{"), p);
    if (open < 0) {
      out += text.mid(p);
      break;
    }
    // An opening without a closing pair is copied as it stands, with the rest of the text. In "at
    // {{HH:mm}}!" open is 3 and close is 10, so the pattern has 10 - 3 - 2 = 5 characters and the
    // search goes on at 12.
    const int close = text.indexOf(QStringLiteral("}}"), open + 2);
    if (close < 0) {
      out += text.mid(p);
      break;
    }
    out += text.mid(p, open - p);
    out += formatPattern(text.mid(open + 2, close - open - 2), t);
    p = close + 2;
  }
  return out;
}

// The stamp is taken once, at creation, so the date fields do not move on with each repaint.
WatermarkShape::WatermarkShape()
    : BaseShape(ToolWatermark),
      mode(QStringLiteral("tile")),
      stamp(QDateTime::currentMSecsSinceEpoch())
{
  opacity = 0.3;
}

QString WatermarkShape::displayText() const
{
  return expandWatermarkTokens(text, stamp);
}

void WatermarkShape::paint(QPainter& painter, const ShapePaintContext&) const
{
  const QRectF area = currentRenderRect();
  const QString s = displayText();
  if (area.isEmpty() || s.isEmpty()) return;
  const double f = std::max(4.0, fontSize);
  QFont font = painter.font();
  if (!fontFamily.isEmpty()) font = QFont(fontFamily);
  font.setPixelSize(std::max(4, static_cast<int>(std::lround(std::min(f, 100000.0)))));
  // The tight box around the glyphs, relative to the baseline origin. Subtracting its left and top
  // when drawing puts the ink itself at the wanted place: with a top of -20, the baseline lands 20
  // below y.
  const QRectF ink = QFontMetricsF(font).tightBoundingRect(s);
  const double tw = ink.width(), th = ink.height();
  // Text made only of blanks has no ink, so there is nothing to place.
  if (!(tw > 0) || !(th > 0)) return;
  QColor c = colorFromHex(color);
  // The opacity multiplies the colour's own alpha: 200 at opacity 0.5 becomes 100.
  c.setAlpha(static_cast<int>(std::lround(c.alpha() * std::clamp(opacity, 0.0, 1.0))));

  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  // Set before the grid is turned, so the clip follows the upright area. It replaces any earlier
  // clip, which restore() brings back.
  painter.setClipRect(area, Qt::ReplaceClip);
  painter.setFont(font);
  painter.setPen(c);
  if (mode == QLatin1String("tile")) {
    // Half the diagonal, so the grid reaches the corners at any angle: an area of 800 by 600 gives
    // 500.
    const double r = std::hypot(area.width(), area.height()) / 2;
    // The gap between copies is three font sizes or 60 % of the text width, whichever is larger.
    // At size 20 and width 200 that is 120, so the step is 320.
    const double stepX = tw + std::max(f * 3.0, tw * 0.6);
    const double stepY = th + f * 3.2;
    // Only copies that reach the painted part of the area are drawn and counted, so the cap
    // bounds the work however tall the image is instead of ending the pattern partway down.
    QTransform tileToArea;
    tileToArea.translate(area.center().x(), area.center().y());
    tileToArea.rotate(-30);
    painter.setWorldTransform(tileToArea, true);
    const QPolygonF visible = visibleInTileFrame(painter, tileToArea, area);
    const QRectF reach = visible.boundingRect();
    const double pad = std::max(2.0, f * 0.1);
    int count = 0;
    int row = 0;
    for (double y = -r; y <= r && count < kMaxCopies; y += stepY, ++row) {
      // Skipped rows still advance the row number in the loop header, so the half-step shift of
      // odd rows does not depend on what is visible.
      if (y + th + pad < reach.top() || y - pad > reach.bottom()) continue;
      const auto span = stripSpan(visible, y - pad, y + th + pad);
      if (!span) continue;
      // Starting one step early leaves room for the shift: odd rows begin half a step before -r,
      // so no gap opens on the left.
      for (double x = -r - stepX + (row % 2 ? stepX / 2 : 0); x <= r && count < kMaxCopies;
           x += stepX) {
        if (x + tw + pad < span->first) continue;
        // x only grows, so the first copy past the right end of the span finishes the row.
        if (x - pad > span->second) break;
        painter.drawText(QPointF(x - ink.left(), y - ink.top()), s);
        ++count;
      }
    }
  } else {
    const double m = std::max(8.0, f * 0.6);
    const double right = area.left() + area.width(), bottom = area.top() + area.height();
    // Centred in both directions by default; the tests below override one or both. "tc" and "bc"
    // change only the height, and "center" or an unknown mode keeps both.
    double left = area.left() + (area.width() - tw) / 2;
    double top = area.top() + (area.height() - th) / 2;
    if (mode == QLatin1String("tl") || mode == QLatin1String("bl"))
      left = area.left() + m;
    else if (mode == QLatin1String("tr") || mode == QLatin1String("br"))
      left = right - m - tw;
    if (mode == QLatin1String("tl") || mode == QLatin1String("tr") || mode == QLatin1String("tc"))
      top = area.top() + m;
    else if (mode == QLatin1String("bl") || mode == QLatin1String("br") ||
             mode == QLatin1String("bc"))
      top = bottom - m - th;
    // As in the grid, the offsets align the ink, so the margin m is measured to the visible
    // letters.
    painter.drawText(QPointF(left - ink.left(), top - ink.top()), s);
  }
  painter.restore();
}

bool WatermarkShape::hitTest(double, double) const
{
  // A press never selects the watermark, so shapes beneath it stay within reach.
  return false;
}

void WatermarkShape::setDragPoints(double, double, double, double) {}

void WatermarkShape::moveBy(double, double) {}

QJsonObject WatermarkShape::toJson() const
{
  QJsonObject o = writeJsonBase();
  o.insert(QStringLiteral("text"), text);
  o.insert(QStringLiteral("mode"), mode);
  o.insert(QStringLiteral("fontSize"), fontSize);
  o.insert(QStringLiteral("fontFamily"), fontFamily);
  // JSON numbers are doubles, which hold a millisecond stamp exactly. Saving it keeps the time
  // that the date fields show.
  o.insert(QStringLiteral("stamp"), static_cast<double>(stamp));
  return o;
}

}  // namespace dravik
