#include "capture/overlay/elementprobe.h"

#include "capture/overlay/elementprobeworker.h"
#include "platform/ielementdetector.h"

#include <QDeadlineTimer>
#include <QMetaObject>
#include <QThread>

namespace dravik::ui {

ElementProbe::ElementProbe(platform::IElementDetector* detector, QObject* parent)
    : QObject(parent),
      m_elementDetector(detector),
      m_requestGeneration(std::make_shared<std::atomic<quint64>>(0))
{
  qRegisterMetaType<QList<QRectF>>("QList<QRectF>");
  m_probeThread = new QThread(this);
  m_probeThread->setObjectName(QStringLiteral("dravik-element-probe"));
  m_probeWorker = new ElementProbeWorker;
  m_probeWorker->moveToThread(m_probeThread);
  // Deleted on its own thread as that thread ends: a deletion queued just before quit() may
  // never run, and the worker would outlive the probe.
  connect(m_probeThread, &QThread::finished, m_probeWorker, &QObject::deleteLater);
  connect(m_probeWorker, &ElementProbeWorker::answered, this, &ElementProbe::ready,
          Qt::QueuedConnection);
  m_probeThread->start(QThread::InheritPriority);
}

ElementProbe::~ElementProbe()
{
  shutDown();
}

bool ElementProbe::shutDown()
{
  if (m_shutDown) return m_threadEnded;
  m_shutDown = true;
  m_elementDetector = nullptr;
  // Every request still queued or running is stale from here on.
  m_requestGeneration->fetch_add(1);
  disconnect(m_probeWorker, nullptr, this, nullptr);
  m_probeThread->quit();
  if (m_probeThread->wait(QDeadlineTimer(kShutdownWaitMs))) {
    m_threadEnded = true;
    return true;
  }
  // A query that hangs must not hold up shutting down: the thread finishes it alone, drops
  // its answer (the generation moved on) and then deletes itself.
  m_probeThread->setParent(nullptr);
  connect(m_probeThread, &QThread::finished, m_probeThread, &QObject::deleteLater);
  return false;
}

QObject* ElementProbe::workerForTests() const
{
  return m_probeWorker;
}

void ElementProbe::probe(const QPointF& globalPoint, qint64 pid)
{
  if (!m_elementDetector) return;
  const quint64 generation = m_requestGeneration->fetch_add(1) + 1;
  auto counter = m_requestGeneration;
  platform::IElementDetector* detector = m_elementDetector;
  ElementProbeWorker* worker = m_probeWorker;
  QMetaObject::invokeMethod(
      m_probeWorker,
      [counter, detector, worker, generation, globalPoint, pid] {
        if (counter->load() != generation) return;
        const QList<QRectF> chain = detector->elementsAt(globalPoint, pid);
        if (counter->load() != generation) return;
        emit worker->answered(globalPoint, pid, chain);
      },
      Qt::QueuedConnection);
}

}  // namespace dravik::ui
