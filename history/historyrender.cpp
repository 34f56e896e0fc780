#include "history/capturehistory.h"
#include "history/historyannotationrenderer.h"

#include <QMutex>
#include <QMutexLocker>

namespace dravik {

namespace {

QMutex& rendererMutex()
{
  static QMutex mutex;
  return mutex;
}

HistoryAnnotationRenderer& installedRenderer()
{
  static HistoryAnnotationRenderer renderer;
  return renderer;
}

}  // namespace

void setHistoryAnnotationRenderer(HistoryAnnotationRenderer renderer)
{
  QMutexLocker lock(&rendererMutex());
  installedRenderer() = std::move(renderer);
}

QImage historyPlainCrop(const QImage& source, const QRectF& logicalRect)
{
  if (source.isNull())
    return QImage();
  const double dpr = source.devicePixelRatio() > 0 ? source.devicePixelRatio() : 1.0;
  const QRect pixels =
      QRect(qRound(logicalRect.x() * dpr), qRound(logicalRect.y() * dpr),
            qRound(logicalRect.width() * dpr), qRound(logicalRect.height() * dpr))
          .intersected(QRect(QPoint(0, 0), source.size()));
  if (pixels.isEmpty())
    return QImage();
  QImage crop = source.copy(pixels).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  crop.setDevicePixelRatio(dpr);
  return crop;
}

QImage renderHistoryRecord(const CaptureHistory& history, const HistoryRecord& record)
{
  const QImage rendered = history.loadRendered(record);
  if (!rendered.isNull())
    return rendered;
  const QImage source = history.loadImage(record);
  if (source.isNull())
    return QImage();
  QRectF rect = record.rect;
  if (rect.isEmpty()) {
    const double dpr = source.devicePixelRatio() > 0 ? source.devicePixelRatio() : 1.0;
    rect = QRectF(QPointF(0, 0), QSizeF(source.size()) / dpr);
  }
  HistoryAnnotationRenderer renderer;
  {
    QMutexLocker lock(&rendererMutex());
    renderer = installedRenderer();
  }
  if (renderer)
    return renderer(source, rect, record.annotations, record.seqCounter);
  return historyPlainCrop(source, rect);
}

}  // namespace dravik
