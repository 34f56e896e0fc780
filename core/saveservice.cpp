#include "core/saveservice.h"

#include "core/filenaming.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QPen>
#include <QTemporaryFile>

#include <cerrno>
#include <cmath>
#include <cstring>

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace dravik {

namespace {

constexpr int kMaxNameAttempts = 1000;

void setError(QString* error, const QString& message)
{
  if (error) *error = message;
}

QImage flattenOnWhite(const QImage& image)
{
  QImage opaque(image.size(), QImage::Format_RGB32);
  opaque.setDevicePixelRatio(image.devicePixelRatio());
  opaque.fill(Qt::white);
  QPainter painter(&opaque);
  painter.drawImage(QRectF(QPointF(0, 0), image.deviceIndependentSize()), image);
  painter.end();
  return opaque;
}

// Read without changing it: setting the mask to learn it would race other threads' new files.
mode_t currentUmask()
{
  QFile status(QStringLiteral("/proc/self/status"));
  if (status.open(QIODevice::ReadOnly)) {
    for (const QByteArray& line : status.readAll().split('\n')) {
      if (!line.startsWith("Umask:")) continue;
      bool ok = false;
      const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
      if (ok) return mode_t(mask);
    }
  }
  return 022;
}

}  // namespace

QString SaveService::writeFailure(const QString& path, int systemError, const QString& systemText)
{
  // A full disk often surfaces only as a short write whose cause is gone by the time the
  // file is closed; the folder's free space still tells.
  struct statvfs space {};
  const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
  const bool full = ::statvfs(folder.constData(), &space) == 0 && space.f_bavail == 0;
  QString reason;
  if (systemError == ENOSPC || systemError == EDQUOT || full)
    reason = tr("磁盘已满。请腾出空间，或在设置的「保存」页换一个保存位置。");
  else if (systemError == EACCES || systemError == EPERM)
    reason = tr("没有写入这个文件夹的权限。请在设置的「保存」页换一个保存位置。");
  else if (systemError == EROFS)
    reason = tr("这个文件夹在只读的磁盘上。请在设置的「保存」页换一个保存位置。");
  else if (systemError == EFBIG)
    reason = tr("文件超过了系统允许的大小。");
  else if (!systemText.isEmpty())
    reason = systemText;
  if (reason.isEmpty()) return tr("写入文件失败：%1").arg(path);
  return tr("写入文件失败：%1\n%2").arg(path, reason);
}

QString SaveService::save(const QImage& image, const SaveOptions& options, const QDateTime& time,
                          QString* error)
{
  if (image.isNull()) {
    setError(error, tr("没有可保存的图片"));
    return QString();
  }
  // Blanks around a folder typed or pasted into the settings are never part of the name.
  const QString directory = options.directory.trimmed();
  if (directory.isEmpty()) {
    setError(error, tr("未指定保存目录"));
    return QString();
  }
  if (!QDir().mkpath(directory)) {
    setError(error, tr("无法创建目录：%1").arg(directory));
    return QString();
  }

  QString format = options.imageFormat.toLower();
  if (format == QLatin1String("jpeg")) format = QStringLiteral("jpg");
  if (format != QLatin1String("png") && format != QLatin1String("jpg"))
    format = QStringLiteral("png");

  QString base = expandFilenameTemplate(options.filenameFormat, time, options.context);
  if (options.retinaSuffix && image.devicePixelRatio() >= 1.5) base += QStringLiteral("@2x");

  const bool jpeg = format == QLatin1String("jpg");
  const QImage output = jpeg ? flattenOnWhite(image) : image;

  // The picture is written into a hidden file beside its final name and appears under that
  // name only once it is whole: a crash or a kill while writing never leaves a cut picture
  // where the user expects the capture, and a reader never sees one half written.
  QTemporaryFile part(QDir(directory).filePath(QStringLiteral(".dravik-save-XXXXXX.part")));
  if (!part.open()) {
    const int openError = errno;
    setError(error,
             writeFailure(uniqueFileName(directory, base, format), openError, part.errorString()));
    return QString();
  }
  // A temporary file is private; the saved picture gets the access any new file would.
  ::fchmod(part.handle(), 0666 & ~currentUmask());
  QImageWriter writer(&part, jpeg ? QByteArray("jpeg") : QByteArray("png"));
  if (jpeg) writer.setQuality(options.jpegQuality);
  errno = 0;
  bool written = writer.write(output);
  int writeError = errno;
  if (written && (!part.flush() || ::fsync(part.handle()) != 0)) {
    written = false;
    writeError = errno;
  }
  QString systemText;
  if (part.error() != QFileDevice::NoError)
    systemText = part.errorString();
  else if (!written)
    systemText = writer.errorString();
  part.close();
  QString path = uniqueFileName(directory, base, format);
  if (!written) {
    setError(error, writeFailure(path, writeError, systemText));
    return QString();
  }
  // Published under a name nobody holds: a file that appears between choosing the name and
  // publishing is left alone and the next free name is taken.
  const QByteArray from = QFile::encodeName(part.fileName());
  struct stat partStat {};
  const bool known = ::stat(from.constData(), &partStat) == 0;
  const auto announce = [&options](const QString& name, quint64 device, quint64 inode) {
    if (options.beforePublish) options.beforePublish({name, device, inode});
  };
  for (int attempts = 0;; ++attempts) {
    // A hard link is the very file written: its identity is known before it appears.
    if (known)
      announce(path, quint64(partStat.st_dev), quint64(partStat.st_ino));
    else
      announce(path, 0, 0);
    if (::link(from.constData(), QFile::encodeName(path).constData()) == 0) return path;
    const int linkError = errno;
    if (linkError == EEXIST && attempts + 1 < kMaxNameAttempts) {
      path = uniqueFileName(directory, base, format);
      continue;
    }
    if (linkError == EPERM || linkError == ENOTSUP || linkError == EOPNOTSUPP ||
        linkError == EMLINK)
      break;  // a file system without hard links (FAT, some network shares)
    setError(error, writeFailure(path, linkError, QString::fromLocal8Bit(strerror(linkError))));
    return QString();
  }
  // Without hard links: reserve the name, then move the finished file over the reservation.
  QFile reserved(path);
  for (int attempts = 0; !reserved.open(QIODevice::WriteOnly | QIODevice::NewOnly);) {
    const int openError = errno;
    if (!directoryEntryExists(path) || ++attempts >= kMaxNameAttempts) {
      setError(error, writeFailure(path, openError, reserved.errorString()));
      return QString();
    }
    path = uniqueFileName(directory, base, format);
    reserved.setFileName(path);
  }
  reserved.close();
  // The name is this save's own now; file systems without hard links may not keep an inode
  // across the rename, so no identity is promised.
  announce(path, 0, 0);
  if (::rename(from.constData(), QFile::encodeName(path).constData()) != 0) {
    const int renameError = errno;
    reserved.remove();
    setError(error,
             writeFailure(path, renameError, QString::fromLocal8Bit(strerror(renameError))));
    return QString();
  }
  part.setAutoRemove(false);
  return path;
}

QImage applyOutputOptions(const QImage& image, const OutputOptions& options)
{
  if (image.isNull() || (!options.scaleRetinaTo1x && !options.addImageBorder)) return image;

  QImage out = image;
  const double ratio = image.devicePixelRatio();
  if (options.scaleRetinaTo1x && ratio > 1.0) {
    const int width = qMax(1, int(std::lround(image.width() / ratio)));
    const int height = qMax(1, int(std::lround(image.height() / ratio)));
    out = image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    out.setDevicePixelRatio(1.0);
  }

  if (options.addImageBorder) {
    const QImage::Format f = out.format();
    if (f != QImage::Format_RGB32 && f != QImage::Format_ARGB32 &&
        f != QImage::Format_ARGB32_Premultiplied)
      out = out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const double r = out.devicePixelRatio() > 0 ? out.devicePixelRatio() : 1.0;
    const double w = 1.0 / r;
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(QColor(0, 0, 0, 64));
    pen.setWidthF(w);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(w / 2, w / 2, out.width() / r - w, out.height() / r - w));
  }
  return out;
}

}  // namespace dravik
