#pragma once

#include <QList>
#include <QObject>
#include <QPointF>
#include <QRectF>

#include <atomic>
#include <memory>

class QThread;

namespace dravik::platform {
class IElementDetector;
}

namespace dravik::ui {

class ElementProbeWorker;

// Asks the platform for the UI elements under a point on a thread of its own, because an
// accessibility walk can take a good fraction of a second. Requests overtaken by newer ones
// are dropped before and after the query, so a moving pointer never queues work.
class ElementProbe : public QObject {
  Q_OBJECT

 public:
  ElementProbe(platform::IElementDetector* detector, QObject* parent = nullptr);
  ~ElementProbe() override;

  void probe(const QPointF& globalPoint, qint64 pid);
  platform::IElementDetector* detector() const { return m_elementDetector; }
  quint64 requestGeneration() const { return m_requestGeneration->load(); }

  // How long shutting down waits for a running query before leaving the thread to end alone.
  static constexpr int kShutdownWaitMs = 1000;

  // Stops the probe thread; false when a query was still running after the wait and the
  // thread was left to finish it alone. The detector must then stay alive, because that
  // query still uses it. Destruction calls this when the owner did not.
  bool shutDown();
  // Test seam: the object that runs the queries on the probe's thread.
  QObject* workerForTests() const;

 signals:
  void ready(QPointF global, qint64 pid, QList<QRectF> chain);

 private:
  platform::IElementDetector* m_elementDetector = nullptr;
  QThread* m_probeThread = nullptr;
  ElementProbeWorker* m_probeWorker = nullptr;
  std::shared_ptr<std::atomic<quint64>> m_requestGeneration;
  bool m_shutDown = false;
  bool m_threadEnded = false;
};

}  // namespace dravik::ui
