/*
 * Turns, mirrors, crops and flattens the editor's pictures, and answers a null picture with a null
 * result. flattenStitch draws the base image and then the items in list order onto one transparent
 * canvas that covers them all, and reports where each frame ended up.
 */
#include "imaging/imageops.h"

#include <QPainter>
#include <QTransform>

namespace dravik::edit {
namespace {
QImage premultiplied(const QImage& image)
{
  return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
}  // namespace

QImage rotateLeft(const QImage& image)
{
  if (image.isNull()) return QImage();
  QTransform t;
  // The y axis points down, so a negative angle turns counterclockwise.
  t.rotate(-90, Qt::ZAxis);
  return premultiplied(image.transformed(t, Qt::FastTransformation));
}

QImage flipHorizontal(const QImage& image)
{
  if (image.isNull()) return QImage();
  return premultiplied(image.mirrored(true, false));
}

QImage cropImage(const QImage& image, const QRect& rect)
{
  if (image.isNull()) return QImage();
  // QImage::copy would pad an area beyond the image with transparent pixels, hence the clipping
  // first.
  const QRect part = rect.intersected(image.rect());
  if (part.width() <= 0 || part.height() <= 0) return QImage();
  return premultiplied(image.copy(part));
}

FlattenResult flattenStitch(const EditDocument& doc)
{
  FlattenResult result;
  if (doc.image.isNull()) return result;
  const QRectF whole(0, 0, doc.image.width(), doc.image.height());
  const QList<QRectF> baseFrames = doc.sections.isEmpty() ? QList<QRectF>{whole} : doc.sections;
  QRectF bounds = whole;
  for (const QRectF& f : baseFrames) bounds = bounds.united(f);
  for (const StitchItem& item : doc.items) bounds = bounds.united(item.rect());
  // Rounds outwards so that fractional frames fit whole. A left edge at -10.5 becomes -11, which
  // makes the x offset 11.
  const QRect a = bounds.toAlignedRect();
  QImage out(a.size(), QImage::Format_ARGB32_Premultiplied);
  if (out.isNull()) return result;
  out.fill(Qt::transparent);
  const QPointF offset(-a.left(), -a.top());
  {
    QPainter painter(&out);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // The base image in its own pixels, whatever device pixel ratio it carries.
    QImage base = doc.image;
    // Drawn at a point, an image with a ratio of 2 would come out at half size.
    base.setDevicePixelRatio(1.0);
    painter.drawImage(offset, base);
    for (const StitchItem& item : doc.items)
      painter.drawImage(item.rect().translated(offset), item.image);
  }
  result.image = out;
  result.offset = offset;
  for (const QRectF& f : baseFrames) result.rects.append(f.translated(offset));
  for (const StitchItem& item : doc.items) result.rects.append(item.rect().translated(offset));
  return result;
}

}  // namespace dravik::edit
