#include "ui/kit/heldclipboardimage.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QPointer>
#include <QThreadPool>

#include <cstring>

namespace dravik::ui {

namespace {

Q_LOGGING_CATEGORY(lcClipboard, "dravik.clipboard")

const QString kImageMime = QStringLiteral("application/x-qt-image");

// Fast packing: screenshots are mostly flat areas, which even the lightest level packs well.
constexpr int kPackLevel = 1;

QByteArray packPixels(const QImage& image)
{
  // Rows of a picture made on foreign memory may carry padding; a copy has the standard rows
  // the unpacked picture will have.
  const qsizetype rowBytes = (qsizetype(image.width()) * image.depth() + 31) / 32 * 4;
  const QImage rows = image.bytesPerLine() == rowBytes ? image : image.copy();
  return qCompress(rows.constBits(), rows.sizeInBytes(), kPackLevel);
}

}  // namespace

HeldClipboardImage::HeldClipboardImage(const QImage& image)
    : m_image(image),
      m_size(image.size()),
      m_format(image.format()),
      m_colorTable(image.colorTable()),
      m_ratio(image.devicePixelRatio()),
      m_dotsX(image.dotsPerMeterX()),
      m_dotsY(image.dotsPerMeterY()),
      m_colorSpace(image.colorSpace())
{
  for (const QString& key : image.textKeys()) m_text.insert(key, image.text(key));
  if (image.isNull()) return;
  QPointer<HeldClipboardImage> self(this);
  QThreadPool::globalInstance()->start([self, image] {
    const QByteArray packed = packPixels(image);
    // The clipboard may have dropped this data meanwhile (on the GUI thread); only the
    // application outlives that for sure.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [self, packed] {
          if (self) self->adoptPacked(packed);
        },
        Qt::QueuedConnection);
  });
}

QStringList HeldClipboardImage::formats() const
{
  QStringList list = QMimeData::formats();
  if (!m_size.isEmpty() && !list.contains(kImageMime)) list.append(kImageMime);
  return list;
}

bool HeldClipboardImage::hasFormat(const QString& mimeType) const
{
  return formats().contains(mimeType);
}

bool HeldClipboardImage::isPacked() const
{
  return m_image.isNull() && !m_packed.isEmpty();
}

QVariant HeldClipboardImage::retrieveData(const QString& mimeType, QMetaType type) const
{
  if (mimeType != kImageMime || m_size.isEmpty()) return QMimeData::retrieveData(mimeType, type);
  const QImage image = picture();
  if (image.isNull()) return {};
  return QVariant(image);
}

void HeldClipboardImage::adoptPacked(const QByteArray& packed)
{
  // A picture that could not be packed (no memory for it) stays as it is.
  if (packed.isEmpty()) return;
  m_packed = packed;
  m_image = QImage();
}

QImage HeldClipboardImage::picture() const
{
  if (!m_image.isNull()) return m_image;
  QImage image(m_size, m_format);
  const QByteArray pixels = qUncompress(m_packed);
  if (image.isNull() || pixels.size() != image.sizeInBytes()) {
    qCWarning(lcClipboard) << "剪贴板图片无法解包" << m_size;
    return {};
  }
  std::memcpy(image.bits(), pixels.constData(), size_t(pixels.size()));
  image.setColorTable(m_colorTable);
  image.setDevicePixelRatio(m_ratio);
  image.setDotsPerMeterX(m_dotsX);
  image.setDotsPerMeterY(m_dotsY);
  image.setColorSpace(m_colorSpace);
  for (auto it = m_text.cbegin(); it != m_text.cend(); ++it) image.setText(it.key(), it.value());
  return image;
}

}  // namespace dravik::ui
