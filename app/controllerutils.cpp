/*
 * Takes the file name out of an address and turns images, files and guide folders into SHA-256 hex
 * keys. The functions share no state. A null image or a file that cannot be opened gives an empty
 * string, which means "no key" and must not be compared as one.
 */
#include "app/controllerutils.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QUrl>

namespace dravik {

QString fileNameFromUrl(const QString& url)
{
  const QString path = QUrl(url, QUrl::TolerantMode).path(QUrl::FullyDecoded);
  // The path is already decoded here, so an encoded slash splits too: "/s/a%2Fb.png" gives
  // "b.png". A trailing slash gives an empty name.
  const int slash = path.lastIndexOf(QLatin1Char('/'));
  return slash < 0 ? path : path.mid(slash + 1);
}

QString imageContentHash(const QImage& image)
{
  if (image.isNull()) return {};
  // One pixel format for all, so equal pixels hash alike however the image was stored; 32-bit rows
  // also carry no padding bytes.
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  QCryptographicHash hash(QCryptographicHash::Sha256);
  hash.addData(QByteArrayView(reinterpret_cast<const char*>(argb.constBits()),
                              qsizetype(argb.sizeInBytes())));
  // Without the size, a plain 2x8 and a plain 4x4 image of one colour would share a key.
  hash.addData(QByteArray::number(argb.width()) + 'x' + QByteArray::number(argb.height()));
  return QString::fromLatin1(hash.result().toHex());
}

QString fileContentHash(const QString& path)
{
  constexpr qint64 kPart = 8 * 1024 * 1024;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const qint64 size = file.size();
  QCryptographicHash hash(QCryptographicHash::Sha256);
  hash.addData(QByteArray::number(size));
  hash.addData(file.read(kPart));
  if (size > 2 * kPart && file.seek(size - kPart)) hash.addData(file.read(kPart));
  return QString::fromLatin1(hash.result().toHex());
}

QString guideContentHash(const QString& dir)
{
  QFile doc(QDir(dir).filePath(QStringLiteral("doc.json")));
  if (!doc.open(QIODevice::ReadOnly)) return {};
  return QString::fromLatin1(
      QCryptographicHash::hash(doc.readAll(), QCryptographicHash::Sha256).toHex());
}

}  // namespace dravik
