#include "app/appcontroller.h"

#include "core/settingsstore.h"
#include "history/capturehistory.h"
#include "history/historyrecord.h"

#include <QMutex>
#include <QUuid>

namespace dravik {

namespace {

QRectF logicalRect(const QImage& image)
{
  const double r = image.devicePixelRatio() > 0 ? image.devicePixelRatio() : 1.0;
  return QRectF(0, 0, image.width() / r, image.height() / r);
}

}  // namespace

void AppController::queueHistoryJob(std::function<void(CaptureHistory&)> job)
{
  const QString folder = m_historyDir;
  historyWritePool()->start([folder, job = std::move(job)] {
    QMutexLocker lock(historyWriteMutex());
    CaptureHistory history(folder);
    job(history);
  });
}

QString AppController::recordEditedImage(const QImage& image, const QString& action,
                                         QObject* window)
{
  m_lastCaptureUuid.clear();
  if (image.isNull())
    return {};
  const QString existing = window ? window->property("historyUuid").toString() : QString();
  if (!existing.isEmpty()) {
    queueHistoryJob([existing, image](CaptureHistory& h) { h.saveEditedByUuid(existing, image); });
    m_lastCaptureUuid = existing;
    return existing;
  }
  if (!settings().saveHistory && action != QLatin1String("cloud"))
    return {};
  HistoryRecord record;
  record.uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
  record.rect = logicalRect(image);
  record.action = action;
  queueHistoryJob([record, image](CaptureHistory& h) { h.addCapture(record, image, image); });
  m_lastCaptureUuid = record.uuid;
  if (window)
    window->setProperty("historyUuid", record.uuid);
  return record.uuid;
}

void AppController::updateHistoryByUuid(const QString& uuid,
                                        std::function<void(HistoryRecord&)> mutator)
{
  if (uuid.isEmpty() || !mutator)
    return;
  queueHistoryJob([uuid, mutator](CaptureHistory& h) { h.updateByUuid(uuid, mutator); });
}

}  // namespace dravik
