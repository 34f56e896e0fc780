/*
 * Turns images into size-limited JPEGs, singly or as samples of an animation or a list. Both
 * samplers spread their picks from the first entry to the last and pass each through
 * jpegPreview(), dropping those that come back empty.
 */
#include "core/uploadpreviews.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

namespace dravik {

namespace {

constexpr int kMaxSide = 1280;
constexpr qsizetype kMaxBytes = 1400000;
constexpr int kMaxPreviews = 12;

QByteArray encodeJpeg(const QImage& image, int quality)
{
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpeg");
  writer.setQuality(quality);
  if (!writer.write(image)) return QByteArray();
  return bytes;
}

}  // namespace

QByteArray jpegPreview(const QImage& image)
{
  if (image.isNull()) return QByteArray();
  QImage work = image;
  if (work.width() > kMaxSide || work.height() > kMaxSide)
    work = work.scaled(kMaxSide, kMaxSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  // JPEG has no transparency, so the image is flattened onto white. The pixel ratio is reset so
  // that it is drawn at its full pixel size.
  if (work.hasAlphaChannel()) {
    QImage opaque(work.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter painter(&opaque);
    work.setDevicePixelRatio(1.0);
    painter.drawImage(0, 0, work);
    painter.end();
    work = opaque;
  }
  // Quality falls step by step until the result fits kMaxBytes, so the first hit is the best of
  // the four.
  for (int quality : {80, 65, 50, 35}) {
    const QByteArray bytes = encodeJpeg(work, quality);
    if (!bytes.isEmpty() && bytes.size() <= kMaxBytes) return bytes;
  }
  return QByteArray();
}

QList<QByteArray> gifPreviewJpegs(const QString& path, int count)
{
  count = qBound(1, count, kMaxPreviews);
  QList<QByteArray> previews;
  int frames = 0;
  {
    QImageReader counter(path);
    frames = counter.imageCount();
  }
  // A count of 0 or below is treated as one frame, so only the first is taken.
  const int n = qMax(frames, 1);

  QImageReader reader(path);
  int index = 0;
  int taken = 0;
  int nextAllowed = 0;
  while (taken < count) {
    if (!reader.canRead()) break;
    const QImage frame = reader.read();
    if (frame.isNull()) break;
    // With n = 10 and count = 3 the targets are frames 0, 4 and 9. Frames are read in order, so
    // those between are decoded and passed over.
    const int target = n == 1 ? 0 : taken * (n - 1) / qMax(count - 1, 1);
    if (index >= target && index >= nextAllowed) {
      const QByteArray preview = jpegPreview(frame);
      if (!preview.isEmpty()) previews.append(preview);
      ++taken;
      nextAllowed = index + 1;
      if (n == 1) break;
    }
    ++index;
  }
  return previews;
}

QList<QByteArray> sampleJpegs(const QList<QImage>& images, int count)
{
  QList<QByteArray> previews;
  if (images.isEmpty()) return previews;
  count = qBound(1, count, kMaxPreviews);
  const int n = int(images.size());
  const int m = qMin(count, n);
  for (int i = 0; i < m; ++i) {
    const int index = m == 1 ? 0 : (n - 1) * i / (m - 1);
    const QByteArray preview = jpegPreview(images.at(index));
    if (!preview.isEmpty()) previews.append(preview);
  }
  return previews;
}

}  // namespace dravik
