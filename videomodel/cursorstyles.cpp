/*
 * Resolves cursor styles and builds their tinted, softened pictures, kept in one process-wide map
 * behind a mutex. On a miss cursorImage loads the resource, tints, softens, converts to
 * premultiplied alpha and derives the smaller copies, in that order, because tint and soften read
 * and write straight ARGB32 pixels. Entries are never evicted, so the map grows with each distinct
 * combination of style, colour and softening.
 */
#include "videomodel/cursorstyles.h"

#include <QCoreApplication>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <cmath>
#include <vector>

namespace dravik::edit {

namespace {

QMutex& cacheMutex()
{
  static QMutex mutex;
  return mutex;
}

// Callers must hold cacheMutex for as long as they use the map or an iterator into it.
QHash<QString, CursorImage>& cache()
{
  static QHash<QString, CursorImage> map;
  return map;
}

// The weights add up to 1000, so the result stays within 0..255, and 128 separates light from
// dark.
int brightness(QRgb p)
{
  return (299 * qRed(p) + 587 * qGreen(p) + 114 * qBlue(p)) / 1000;
}

// A white arrow with a black outline tinted red becomes red with a black outline, while an
// all-black picture becomes entirely red. Recoloured pixels take the flat colour and keep their
// own alpha, so edges stay smooth but shading is lost. The alpha of the tint itself is ignored.
void tint(QImage& img, const QColor& colour)
{
  bool hasLight = false;
  for (int y = 0; y < img.height() && !hasLight; ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      // Nearly transparent pixels do not count as light, so a faint fringe cannot keep a dark
      // picture from being tinted.
      if (qAlpha(row[x]) > 8 && brightness(row[x]) >= 128) {
        hasLight = true;
        break;
      }
    }
  }
  const int r = colour.red(), g = colour.green(), b = colour.blue();
  for (int y = 0; y < img.height(); ++y) {
    QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      const QRgb p = row[x];
      if (qAlpha(p) == 0) continue;
      if (hasLight && brightness(p) < 128) continue;
      row[x] = qRgba(r, g, b, qAlpha(p));
    }
  }
}

// Two one-dimensional box passes over the alpha channel; colour stays as stored.
void soften(QImage& img, int radius)
{
  const int w = img.width(), h = img.height();
  // The horizontal averages go to a separate buffer, because averaging in place would feed already
  // softened values into the next pixels.
  std::vector<int> rows(size_t(w) * size_t(h));
  for (int y = 0; y < h; ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < w; ++x) {
      // n counts just the pixels inside the picture: with radius 3 the first column averages 4
      // values instead of 7, so the border does not fade artificially.
      int sum = 0, n = 0;
      for (int k = std::max(0, x - radius); k <= std::min(w - 1, x + radius); ++k, ++n)
        sum += qAlpha(line[k]);
      rows[size_t(y) * w + x] = sum / n;
    }
  }
  for (int y = 0; y < h; ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < w; ++x) {
      int sum = 0, n = 0;
      for (int k = std::max(0, y - radius); k <= std::min(h - 1, y + radius); ++k, ++n)
        sum += rows[size_t(k) * w + x];
      const QRgb p = line[x];
      line[x] = qRgba(qRed(p), qGreen(p), qBlue(p), sum / n);
    }
  }
}

}  // namespace

// The copies run from large to small, so the last one that fits is the smallest. For a 128-pixel
// picture, side 40 picks 64 and side 20 picks 32; side 200 falls back to the full picture although
// it is narrower. The reference points into this object and must not outlive it.
const QImage& CursorImage::pictureFor(double side) const
{
  const QImage* best = &picture;
  for (const QImage& level : smaller)
    if (level.width() >= side) best = &level;
  return *best;
}

// The first entry doubles as the fallback for unknown ids, so the order matters. A hotspot of
// 0.2539, 0.125 lies at about 32.5, 16 in a 128-pixel picture.
const QList<CursorStyle>& cursorStyles()
{
  // Function-local statics are initialised once, safely, whichever thread comes first.
  static const QList<CursorStyle> styles{
      {QStringLiteral("default"), QT_TRANSLATE_NOOP("dravik::ui::VideoEditWindow", "基础"),
       QStringLiteral(":/cursors/harmony_arrow.png"), 0.2539, 0.125},
      {QStringLiteral("light"), QT_TRANSLATE_NOOP("dravik::ui::VideoEditWindow", "浅色"),
       QStringLiteral(":/cursors/outline_arrow.png"), 0.2539, 0.125},
      {QStringLiteral("circle"), QT_TRANSLATE_NOOP("dravik::ui::VideoEditWindow", "圆形"),
       QStringLiteral(":/cursors/dot.png"), 0.5, 0.5},
      {QStringLiteral("custom_hand"), QT_TRANSLATE_NOOP("dravik::ui::VideoEditWindow", "手型"),
       QStringLiteral(":/cursors/custom_hand.png"), 0.3451, 0.125},
      {QStringLiteral("custom_arrow-fill"),
       QT_TRANSLATE_NOOP("dravik::ui::VideoEditWindow", "填充箭头"),
       QStringLiteral(":/cursors/custom_arrow-fill.png"), 0.2276, 0.1259},
      {QStringLiteral("custom_arrow-line"),
       QT_TRANSLATE_NOOP("dravik::ui::VideoEditWindow", "线性箭头"),
       QStringLiteral(":/cursors/custom_arrow-line.png"), 0.2233, 0.125},
  };
  return styles;
}

const CursorStyle& cursorStyle(const QString& id)
{
  const QList<CursorStyle>& styles = cursorStyles();
  const auto it =
      std::find_if(styles.begin(), styles.end(), [&](const CursorStyle& s) { return s.id == id; });
  return it != styles.end() ? *it : styles.first();
}

// The resolved id is used, so unknown ids share the first style's entry. Softening counts in
// hundredths: circle in pure red at 0.5 gives "circle|#ff0000|50". colour.name() leaves out alpha,
// which tint does not use either.
QString cursorCacheKey(const QString& styleId, const QColor& colour, double softening)
{
  return QStringLiteral("%1|%2|%3")
      .arg(cursorStyle(styleId).id, colour.isValid() ? colour.name() : QString())
      .arg(std::lround(softening * 100));
}

int cursorCacheSize()
{
  QMutexLocker lock(&cacheMutex());
  return int(cache().size());
}

CursorImage cursorImage(const QString& styleId, const QColor& colour, double softening)
{
  const CursorStyle& style = cursorStyle(styleId);
  const QString key = cursorCacheKey(style.id, colour, softening);
  {
    // The lock covers the lookup and the copy of the entry, and is released before the slow work
    // starts.
    QMutexLocker lock(&cacheMutex());
    const auto it = cache().constFind(key);
    if (it != cache().constEnd()) return *it;
  }
  // Built outside the lock: two threads may build the same picture once each, and the second
  // insertion just replaces an identical entry.
  CursorImage out;
  out.hotspotX = style.hotspotX;
  out.hotspotY = style.hotspotY;
  QImage img(style.image);
  // A failed load is returned with its hotspot but not cached, so the next request tries again.
  if (img.isNull()) return out;
  img = img.convertToFormat(QImage::Format_ARGB32);
  if (colour.isValid()) tint(img, colour);
  // The radius is at least 1 once softening exceeds 0.01; 0.5 gives 1.5, rounded to 2.
  if (softening > 0.01) soften(img, std::max(1L, std::lround(softening * 3)));
  out.picture = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  // A width of 128 yields copies of 64, 32 and 16. Each is scaled from the full picture, so
  // filtering losses do not add up.
  for (int side = out.picture.width() / 2; side >= 16; side /= 2)
    out.smaller.append(
        out.picture.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  QMutexLocker lock(&cacheMutex());
  cache().insert(key, out);
  return out;
}

}  // namespace dravik::edit
