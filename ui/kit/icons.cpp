/*
 * Paints icons as pairs of 1x and 2x pixmaps and remembers them. toolIcon, namedIcon, paramIcon
 * and arrowStyleIcon go through memoIcon, which calls its paint function on a miss only.
 * cachedIcon sits on top with a separate cache, so a miss there can still be answered by memoIcon.
 * Both caches are plain static hashes without locking and without eviction, so all callers must
 * stay on one thread.
 */
#include "ui/kit/icons.h"

#include <QHash>
#include <QPixmap>
#include <QSvgRenderer>

#include <cmath>

namespace dravik::ui {

namespace detail {

QIcon pixmapPairIcon(int size, const std::function<void(QPainter&, const QRectF&)>& paint)
{
  QIcon icon;
  for (double ratio : {1.0, 2.0}) {
    // Size 18 gives pixmaps of 18 and 36 pixels. A negative size becomes 0, and the n > 0 test
    // then keeps a painter from opening on a null pixmap.
    const int n = std::max(0, int(std::lround(size * ratio)));
    QPixmap pixmap(n, n);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    if (n > 0) {
      QPainter painter(&pixmap);
      // The pixel ratio is already set, so painting uses logical coordinates and the same
      // rectangle serves both pixmaps.
      paint(painter, QRectF(0, 0, size, size));
    }
    icon.addPixmap(pixmap, QIcon::Normal, QIcon::Off);
  }
  return icon;
}

}  // namespace detail

namespace {

QHash<QString, QIcon>& iconCache()
{
  static QHash<QString, QIcon> cache;
  return cache;
}

// Every icon painted by the functions below, by kind, glyph, colour and size (each holding both
// pixel ratios): tool bars ask for the same few dozen icons again on every refresh, and each
// capture builds its bars anew. Kept apart from cachedIcon's, whose keys callers list.
QIcon memoIcon(QChar kind, const QString& glyph, const QColor& color, int size,
               const std::function<QIcon()>& paint)
{
  static QHash<QString, QIcon> memo;
  // Glyph 5 as a tool icon in opaque black at 18 gives "t5|ff000000|18". The leading kind keeps
  // equal names of different icon families apart.
  const QString key = kind + glyph + QLatin1Char('|') + QString::number(color.rgba(), 16) +
                      QLatin1Char('|') + QString::number(size);
  auto it = memo.constFind(key);
  if (it != memo.constEnd()) return *it;
  QIcon icon = paint();
  memo.insert(key, icon);
  return icon;
}

// An unknown style yields an empty path, which paintArrowStyleIcon turns into fully transparent
// pixmaps.
QString arrowStylePath(int arrowStyle)
{
  switch (arrowStyle) {
    case 0:
      return QStringLiteral(":/icons/param_arrow.svg");
    case 1:
      return QStringLiteral(":/icons/param_arrow_xie_fille.svg");
    case 2:
      return QStringLiteral(":/icons/param_arrow_xie_blank.svg");
    case 3:
      return QStringLiteral(":/icons/param_line.svg");
    case 4:
      return QStringLiteral(":/icons/param_arrow_double.svg");
    default:
      return {};
  }
}

// Declared ahead because arrowStyleIcon calls it before its definition further down.
QIcon paintArrowStyleIcon(int arrowStyle, const QColor& color, int size);

}  // namespace

QIcon toolIcon(int glyph, const QColor& color, int size)
{
  return memoIcon(QLatin1Char('t'), QString::number(glyph), color, size, [&] {
    return detail::pixmapPairIcon(size, [&](QPainter& painter, const QRectF& rect) {
      paintToolGlyph(painter, glyph, rect, color);
    });
  });
}

QIcon namedIcon(const QString& key, const QColor& color, int size)
{
  // Editor keys leave here before memoIcon, so this function stores nothing for them.
  if (key.startsWith(QLatin1String("ed_"))) return editorIcon(key, color, size);
  return memoIcon(QLatin1Char('n'), key, color, size, [&] {
    return detail::pixmapPairIcon(size, [&](QPainter& painter, const QRectF& rect) {
      paintNamedGlyph(painter, key, rect, color);
    });
  });
}

QIcon paramIcon(const QString& key, const QColor& color, int size)
{
  return memoIcon(QLatin1Char('p'), key, color, size, [&] {
    return detail::pixmapPairIcon(size, [&](QPainter& painter, const QRectF& rect) {
      paintParamGlyph(painter, key, rect, color);
    });
  });
}

QIcon arrowStyleIcon(int arrowStyle, const QColor& color, int size)
{
  return memoIcon(QLatin1Char('a'), QString::number(arrowStyle), color, size,
                  [&] { return paintArrowStyleIcon(arrowStyle, color, size); });
}

namespace {

QIcon paintArrowStyleIcon(int arrowStyle, const QColor& color, int size)
{
  const QString path = arrowStylePath(arrowStyle);
  QIcon icon;
  for (double ratio : {1.0, 2.0}) {
    const int n = std::max(0, int(std::lround(size * ratio)));
    QPixmap pixmap(n, n);
    pixmap.fill(Qt::transparent);
    if (n > 0 && !path.isEmpty()) {
      QSvgRenderer renderer(path);
      if (renderer.isValid()) {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // The pixmap still has ratio 1 at this point, so the drawing must fill n by n device
        // pixels, not the logical size.
        renderer.render(&painter, QRectF(0, 0, n, n));
        // Keep the drawing's coverage, replace its colour: the files are tinted per use.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(QRect(0, 0, n, n), color);
      }
    }
    // Set only after painting; setting it earlier would make the painter scale the n by n drawing
    // up once more and cut off part of the 2x pixmap.
    pixmap.setDevicePixelRatio(ratio);
    icon.addPixmap(pixmap, QIcon::Normal, QIcon::Off);
  }
  return icon;
}

}  // namespace

QString iconCacheKey(const IconRef& ref, const QColor& color, int size)
{
  // The # marks a glyph id, so glyph 5 and an icon key spelled "5" get different entries.
  const QString part = ref.key.isEmpty() ? QStringLiteral("#%1").arg(ref.glyph) : ref.key;
  return part + QLatin1Char('|') + QString::number(color.rgba(), 16) + QLatin1Char('|') +
         QString::number(size);
}

QIcon cachedIcon(const IconRef& ref, const QColor& color, int size)
{
  const QString key = iconCacheKey(ref, color, size);
  QHash<QString, QIcon>& cache = iconCache();
  auto it = cache.constFind(key);
  if (it != cache.constEnd()) return *it;
  QIcon icon =
      ref.key.isEmpty() ? toolIcon(ref.glyph, color, size) : namedIcon(ref.key, color, size);
  cache.insert(key, icon);
  return icon;
}

QStringList cachedIconKeys()
{
  return iconCache().keys();
}

}  // namespace dravik::ui
