// Pixel files of the history library: source images, edited renders, thumbnails and icons.

#include "history/capturehistory.h"

#include "core/imageload.h"
#include "history/historyfilewriter.h"
#include "history/historypaths.h"
#include "history/historytesthooks.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QPainter>

#include <algorithm>
#include <functional>

namespace dravik {

namespace {

constexpr int kThumbSide = 360;
constexpr int kThumbQuality = 85;

// A function-local static is built on first use, and handing it out by reference lets the setter
// and loadThumbnail share one hook. No lock guards it, so it has to be set while no thumbnail is
// being loaded.
std::function<void()>& beforeThumbnailWriteHook()
{
  static std::function<void()> hook;
  return hook;
}

// The reader's error text is dropped here: callers learn of a failure only through a null image.
QImage readImage(const QString& path)
{
  if (path.isEmpty()) return QImage();
  return readImageFile(path).image;
}

// Written through a temporary file, so that a reader on the thumbnail pool never sees half a file.
void writeAtomically(const QImage& image, const QString& path, const char* format, int quality)
{
  historyfiles::writeImage(path, image, format, quality);
}

}  // namespace

namespace historytest {
void setBeforeThumbnailWrite(std::function<void()> hook)
{
  beforeThumbnailWriteHook() = std::move(hook);
}
}  // namespace historytest

QString CaptureHistory::imagePath(const HistoryRecord& record) const
{
  return historypaths::libraryFile(m_folder, record.imageFile);
}

QString CaptureHistory::renderedPath(const HistoryRecord& record) const
{
  return historypaths::libraryFile(m_folder, record.renderedFile);
}

QString CaptureHistory::thumbPath(const HistoryRecord& record) const
{
  // Absolute, as the file remover only deletes below the absolute library root.
  return historypaths::libraryRoot(m_folder) + QStringLiteral("/thumbs/%1.jpg").arg(record.id);
}

QImage CaptureHistory::loadImage(const HistoryRecord& record) const
{
  if (record.imageFile.isEmpty()) return QImage();
  QImage image = readImage(imagePath(record));
  // A ratio of zero or less counts as 1.0. With ratio 2, a source 2880 pixels wide measures 1440
  // logical units.
  if (!image.isNull()) image.setDevicePixelRatio(record.dpr > 0 ? record.dpr : 1.0);
  return image;
}

// Unlike loadImage, this does not apply the record's pixel ratio to the render.
QImage CaptureHistory::loadRendered(const HistoryRecord& record) const
{
  if (record.renderedFile.isEmpty()) return QImage();
  return readImage(renderedPath(record));
}

QImage CaptureHistory::makeThumbnail(const QImage& image)
{
  if (image.isNull()) return QImage();
  QImage plain = image;
  // With a ratio of 2 left on it, the image would be painted at half size and fill only a quarter
  // of the canvas below. The caller's image keeps its ratio, since the change detaches the copy.
  plain.setDevicePixelRatio(1.0);
  QSize target = plain.size();
  if (target.width() > kThumbSide || target.height() > kThumbSide) {
    // The short side is rounded to the nearest pixel, but never to nothing for a very thin strip.
    const double factor = double(kThumbSide) / std::max(target.width(), target.height());
    // Images are only ever shrunk: 1920x1080 has factor 0.1875 and becomes 360x203, while 4000x2
    // becomes 360x1 instead of 360x0.
    target = QSize(std::max(1, qRound(target.width() * factor)),
                   std::max(1, qRound(target.height() * factor)));
  }
  const QImage scaled = target == plain.size() ? plain
                                               : plain.scaled(target, Qt::IgnoreAspectRatio,
                                                              Qt::SmoothTransformation);
  // JPEG has no alpha channel, so transparent parts are laid over white first.
  QImage canvas(scaled.size(), QImage::Format_RGB32);
  canvas.fill(Qt::white);
  QPainter painter(&canvas);
  painter.drawImage(0, 0, scaled);
  painter.end();
  return canvas;
}

void CaptureHistory::writeThumbnail(const HistoryRecord& record, const QImage& thumbnail) const
{
  if (thumbnail.isNull()) return;
  if (!historyfiles::ensureFolder(m_folder, QStringLiteral("thumbs"))) return;
  writeAtomically(thumbnail, thumbPath(record), "JPG", kThumbQuality);
}

// Serves the stored file when it can be read; otherwise rebuilds a capture's thumbnail from its
// source, without annotations or edits, and stores it for the next call. For a media record a
// missing file just gives a null image.
QImage CaptureHistory::loadThumbnail(const HistoryRecord& record) const
{
  const QImage stored = readImage(thumbPath(record));
  if (!stored.isNull()) return stored;
  if (record.isMedia()) return QImage();
  QImage source = loadImage(record);
  if (source.isNull()) return QImage();
  const double d = record.dpr > 0 ? record.dpr : 1.0;
  // The rectangle is logical, the crop is in pixels: at ratio 2, a 300x200 area at (10, 20)
  // becomes 600x400 at (20, 40). Clipping matters because QImage::copy fills whatever lies beyond
  // the source with blank pixels.
  const QRect pixels = QRect(qRound(record.rect.x() * d), qRound(record.rect.y() * d),
                             qRound(record.rect.width() * d), qRound(record.rect.height() * d))
                           .intersected(QRect(QPoint(0, 0), source.size()));
  source.setDevicePixelRatio(1.0);
  // A record whose rectangle is empty or misses the source shows the whole source.
  const QImage crop = pixels.isEmpty() ? source : source.copy(pixels);
  const QImage thumbnail = makeThumbnail(crop);
  // Runs between decoding and the check below, the window in which a test can remove the record.
  if (const std::function<void()>& hook = beforeThumbnailWriteHook()) hook();
  // The record may have been removed while its image was decoded (this runs on the thumbnail
  // pool): a thumbnail written now would outlive it.
  if (QFileInfo::exists(imagePath(record))) writeThumbnail(record, thumbnail);
  return thumbnail;
}

// Hashing gives a name of 20 hex digits whatever characters the key holds. Icons are found again
// only by this name, so a change to the scheme loses sight of those already stored.
QString CaptureHistory::appIconPath(const QString& appKey) const
{
  const QByteArray hash =
      QCryptographicHash::hash(appKey.toUtf8(), QCryptographicHash::Sha1).toHex().left(20);
  return historypaths::libraryRoot(m_folder) +
         QStringLiteral("/appicons/%1.png").arg(QLatin1String(hash));
}

bool CaptureHistory::hasAppIcon(const QString& appKey) const
{
  return !appKey.isEmpty() && QFileInfo::exists(appIconPath(appKey));
}

void CaptureHistory::saveAppIcon(const QString& appKey, const QImage& icon) const
{
  if (appKey.isEmpty() || icon.isNull()) return;
  if (!historyfiles::ensureFolder(m_folder, QStringLiteral("appicons"))) return;
  writeAtomically(icon, appIconPath(appKey), "PNG", -1);
}

QImage CaptureHistory::appIcon(const QString& appKey) const
{
  if (appKey.isEmpty()) return QImage();
  return readImage(appIconPath(appKey));
}

}  // namespace dravik
