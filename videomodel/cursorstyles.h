#pragma once

// The cursor styles an edited recording can draw in place of the real pointer, and their
// pictures tinted and softened on request. Pictures are cached for the life of the process and
// shared by the preview (GUI thread) and a running export (pool thread).

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>

namespace dravik::edit {

struct CursorStyle {
  QString id;
  const char* label = "";  // source text, translated in the context "dravik::ui::VideoEditWindow"
  QString image;           // resource path of a 128 x 128 picture
  double hotspotX = 0.0;   // fractions of the picture's size
  double hotspotY = 0.0;
};

struct CursorImage {
  QImage picture;  // premultiplied ARGB; null when the style's picture cannot be loaded
  double hotspotX = 0.5;
  double hotspotY = 0.5;
  // The picture at half, quarter and eighth size, filtered properly: a cursor drawn small from
  // the full picture with the painter's bilinear sampling looks jagged.
  QList<QImage> smaller;
  // The smallest picture at least side pixels wide.
  const QImage& pictureFor(double side) const;
};

const QList<CursorStyle>& cursorStyles();
// An unknown id gives the first style ("default").
const CursorStyle& cursorStyle(const QString& id);
// The tint recolours the light parts of a picture that has any (a dark outline survives), or
// the whole picture otherwise; an invalid colour leaves it alone. softening is edgeBlur.
CursorImage cursorImage(const QString& styleId, const QColor& tint, double softening);

// For tests: the cache key of a request, and how many pictures are cached.
QString cursorCacheKey(const QString& styleId, const QColor& tint, double softening);
int cursorCacheSize();

}  // namespace dravik::edit
