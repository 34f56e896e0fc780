#pragma once

// The painted icon library: every icon of the program's own windows is drawn at run time in one
// colour on a 24-unit grid, at device pixel ratios 1 and 2.

#include "ui/kit/iconref.h"

#include <QColor>
#include <QIcon>
#include <QPainter>
#include <QRectF>
#include <QStringList>

#include <functional>

namespace dravik::ui {

// Icons by tool id, icon key, attribute key and arrow style. Each holds a 1x and a 2x pixmap.
QIcon toolIcon(int glyph, const QColor& color, int size);
QIcon namedIcon(const QString& key, const QColor& color, int size);
QIcon paramIcon(const QString& key, const QColor& color, int size);
QIcon arrowStyleIcon(int arrowStyle, const QColor& color, int size);
QIcon editorIcon(const QString& key, const QColor& color, int size);

// The icon of ref from the process-wide cache; painted once per icon, colour and size.
QIcon cachedIcon(const IconRef& ref, const QColor& color, int size);
// The cache key of a request ("#5|ff000000|18", "play|ffffffff|16").
QString iconCacheKey(const IconRef& ref, const QColor& color, int size);
// The keys the cache holds now, for diagnostics and tests.
QStringList cachedIconKeys();

// The 31 attribute keys of the attribute bar, and the 74 editor glyph keys, in sheet order.
QStringList toolIconKeys();
QStringList editorIconKeys();

// Painters for callers that draw into their own painter. Each leaves the painter as it was.
void paintToolGlyph(QPainter& painter, int glyph, const QRectF& rect, const QColor& color);
void paintGearGlyph(QPainter& painter, const QRectF& rect, const QColor& color);
void paintParamGlyph(QPainter& painter, const QString& key, const QRectF& rect,
                     const QColor& color);
void paintNamedGlyph(QPainter& painter, const QString& key, const QRectF& rect,
                     const QColor& color);
void paintEditorGlyph(QPainter& painter, const QString& key, const QRectF& rect,
                      const QColor& color);

inline void paintToolGlyph(QPainter* painter, int glyph, const QRectF& rect, const QColor& color)
{
  paintToolGlyph(*painter, glyph, rect, color);
}
inline void paintGearGlyph(QPainter* painter, const QRectF& rect, const QColor& color)
{
  paintGearGlyph(*painter, rect, color);
}

namespace detail {
// An icon of two transparent pixmaps (ratio 1.0 and 2.0) painted in logical coordinates.
QIcon pixmapPairIcon(int size, const std::function<void(QPainter&, const QRectF&)>& paint);
}  // namespace detail

}  // namespace dravik::ui
