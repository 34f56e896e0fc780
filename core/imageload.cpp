/*
 * Turns a file, encoded bytes or clipboard data into either a decoded picture or a message for the
 * user. Files and bytes both end in readImage, which checks the size in the header before it
 * decodes the pixels. readMimeImage sends each encoded picture down that same path and turns to an
 * already decoded one only when no encoded one was refused.
 */
#include "core/imageload.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeData>

#include <algorithm>

namespace dravik {

namespace {

int bytesPerPixelOf(QImage::Format format)
{
  // An unknown format counts as 4 bytes. Otherwise bits round up to whole bytes, so 24 bits give
  // (24 + 7) / 8 = 3 and a 1-bit image gives 1.
  if (format == QImage::Format_Invalid) return 4;
  return std::max(1, int(QImage::toPixelFormat(format).bitsPerPixel() + 7) / 8);
}

}  // namespace

void applyImageAllocationLimit()
{
  QImageReader::setAllocationLimit(kImageAllocationLimitMiB);
}

QString imageSizeError(const QSize& size, int bytesPerPixel)
{
  // A header that tells no size passes here, which leaves Qt's own allocation limit to stop the
  // decode.
  if (!size.isValid()) return {};
  const qint64 bytes = qint64(size.width()) * size.height() * std::max(1, bytesPerPixel);
  // QImage addresses rows with int strides: wider rows cannot be held at any limit.
  const qint64 stride = qint64(size.width()) * std::max(1, bytesPerPixel);
  // 16384 × 16384 × 4 is exactly 1024 << 20 bytes and still fits.
  if (bytes <= (qint64(kImageAllocationLimitMiB) << 20) && stride < (qint64(1) << 31)) return {};
  return QCoreApplication::translate("dravik::ImageLoad", "图片太大，无法打开（%1 × %2）")
      .arg(size.width())
      .arg(size.height());
}

ImageLoad readImage(QImageReader& reader)
{
  ImageLoad result;
  if (!reader.canRead()) {
    result.error =
        reader.error() == QImageReader::FileNotFoundError
            ? QCoreApplication::translate("dravik::ImageLoad",
                                          "无法读取此文件：文件不存在或无权访问")
            : QCoreApplication::translate("dravik::ImageLoad", "无法读取此文件：不是图片");
    return result;
  }
  // Only the header so far: the pixels are decoded once the size is known to fit.
  result.error = imageSizeError(reader.size(), bytesPerPixelOf(reader.imageFormat()));
  if (!result.error.isEmpty()) return result;
  // Must be set before read(). A quarter turn swaps width and height but not the pixel count
  // checked above.
  reader.setAutoTransform(true);
  result.image = reader.read();
  if (result.image.isNull())
    result.error =
        QCoreApplication::translate("dravik::ImageLoad", "无法读取此图片：文件已损坏或不完整");
  return result;
}

ImageLoad readImageFile(const QString& path)
{
  if (!QFileInfo(path).isFile()) {
    ImageLoad missing;
    missing.error =
        QCoreApplication::translate("dravik::ImageLoad", "无法读取此文件：文件不存在或无权访问");
    return missing;
  }
  QImageReader reader(path);
  // The content decides, so a JPEG named .png still opens.
  reader.setDecideFormatFromContent(true);
  return readImage(reader);
}

ImageLoad readImageData(const QByteArray& bytes, const QByteArray& format)
{
  // Declared before the reader, which uses the buffer through a pointer and must not outlive it.
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, format);
  reader.setDecideFormatFromContent(true);
  return readImage(reader);
}

QString imageRefusedTitle()
{
  return QCoreApplication::translate("dravik::ImageLoad", "无法打开图片");
}

QString noClipboardImageText()
{
  return QCoreApplication::translate("dravik::ImageLoad", "剪贴板里没有图片");
}

bool carriesImage(const QMimeData* data)
{
  if (!data) return false;
  if (data->hasImage()) return true;
  const QStringList formats = data->formats();
  return std::any_of(formats.cbegin(), formats.cend(),
                     [](const QString& f) { return f.startsWith(QLatin1String("image/")); });
}

ImageLoad readMimeImage(const QMimeData* data)
{
  ImageLoad refused;
  if (!data) return refused;
  for (const QString& format : data->formats()) {
    if (!format.startsWith(QLatin1String("image/"))) continue;
    const QByteArray bytes = data->data(format);
    if (bytes.isEmpty()) continue;
    ImageLoad load = readImageData(bytes, format.mid(6).toLatin1());
    if (load.ok()) return load;
    // Keeps the first failure while later formats still get their try.
    if (refused.error.isEmpty()) refused = load;
  }
  // A refusal stands even if a decoded picture is offered too, as that one would pass round the
  // size check.
  if (!refused.error.isEmpty()) return refused;
  ImageLoad decoded;
  if (data->hasImage()) decoded.image = qvariant_cast<QImage>(data->imageData());
  return decoded;
}

}  // namespace dravik
