#pragma once

#include <QList>
#include <QObject>
#include <QPointF>
#include <QRectF>

namespace dravik::ui {

// Lives on the element probe's thread and carries answers back by a queued signal, so that an
// answer for a probe that is gone meanwhile is dropped by Qt's own disconnection.
class ElementProbeWorker : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

 signals:
  void answered(QPointF global, qint64 pid, QList<QRectF> chain);
};

}  // namespace dravik::ui
