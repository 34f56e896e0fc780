/*
 * Reads hex colour text into QColor values and derives lighter and contrasting colours from them,
 * beside two independent helpers for ids and point bounds. colorFromHex relies on parseHexDigits,
 * and lightenColor and outlineColorFor both start from colorFromHex, so malformed text reaches
 * them as a colour and not as an error. Apart from drawing on the shared random generator, the
 * functions keep no state.
 */
#include "annotation/shapecolors.h"

#include <QRandomGenerator64>

#include <algorithm>
#include <cmath>

namespace dravik {

const QString defaultAnnotationColor = QStringLiteral("#F93442");

QString generateShapeId()
{
  static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  QString id(7, QLatin1Char('0'));
  for (int i = 0; i < 7; ++i)
    id[i] = QLatin1Char(digits[QRandomGenerator64::global()->bounded(36)]);
  return id;
}

bool parseHexDigits(QStringView digits, int* value)
{
  // Seven digits give at most 0xFFFFFFF, which fits a 32-bit int; an eighth could overflow it. On
  // failure *value is left untouched.
  if (digits.isEmpty() || digits.size() > 7) return false;
  int v = 0;
  for (QChar c : digits) {
    const char16_t u = c.unicode();
    int d = 0;
    if (u >= '0' && u <= '9')
      d = u - '0';
    else if (u >= 'a' && u <= 'f')
      d = u - 'a' + 10;
    else if (u >= 'A' && u <= 'F')
      d = u - 'A' + 10;
    else
      return false;
    v = v * 16 + d;
  }
  *value = v;
  return true;
}

QColor colorFromHex(const QString& text)
{
  QStringView hex(text);
  if (hex.startsWith(QLatin1Char('#'))) hex = hex.mid(1);
  QString expanded;
  if (hex.size() == 3) {
    // Doubles each digit, so "F80" becomes "FF8800". The view then points into expanded, which
    // must outlive it.
    for (QChar c : hex) expanded += QString(2, c);
    hex = QStringView(expanded);
  }
  int alpha = 255;
  // "80FF0000" gives alpha 128 and leaves "FF0000" for the six-digit check below.
  if (hex.size() == 8) {
    if (!parseHexDigits(hex.mid(0, 2), &alpha)) alpha = 0;
    hex = hex.mid(2);
  }
  int v = 0;
  if (hex.size() != 6 || !parseHexDigits(hex, &v)) return QColor(0, 0, 0, 255);
  return QColor((v >> 16) & 255, (v >> 8) & 255, v & 255, alpha);
}

QColor lightenColor(const QString& text, double f)
{
  QColor c = colorFromHex(text);
  // Channel 55 with f 0.7 gives 55 + 200 * 0.7 = 195. The clamps below matter when f lies outside
  // 0 to 1.
  auto up = [f](int v) { return static_cast<int>(std::lround(v + (255 - v) * f)); };
  return QColor(std::clamp(up(c.red()), 0, 255), std::clamp(up(c.green()), 0, 255),
                std::clamp(up(c.blue()), 0, 255), c.alpha());
}

QColor outlineColorFor(const QString& fill)
{
  const QColor c = colorFromHex(fill);
  // Weighted brightness from 0 to 255. "#F93442" gives about 112, so its outline is the fill
  // lightened by 0.7: (253, 194, 198).
  const double l = 0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue();
  if (l >= 220) return QColor(0, 0, 0, 255);
  return lightenColor(fill, l <= 40 ? 0.85 : 0.7);
}

std::optional<QRectF> pointsBounds(const QList<QPointF>& points)
{
  // A single point still gives a value, a rectangle of zero size.
  if (points.isEmpty()) return std::nullopt;
  double minX = points.first().x(), maxX = minX;
  double minY = points.first().y(), maxY = minY;
  for (const QPointF& p : points) {
    minX = std::min(minX, p.x());
    maxX = std::max(maxX, p.x());
    minY = std::min(minY, p.y());
    maxY = std::max(maxY, p.y());
  }
  return QRectF(minX, minY, maxX - minX, maxY - minY);
}

}  // namespace dravik
