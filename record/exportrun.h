#pragma once

// One export of an edited recording running in the background: exportVideo on a thread of the
// global pool, its progress and result handed back to the GUI thread by queued calls. The
// editor window starts it once the target file is chosen, shows progress on its busy card and
// cancels it with Esc or by closing. Destroying the run cancels it; a late result is dropped.

#include "videomodel/videoexportoptions.h"

#include <QObject>

#include <memory>

namespace dravik {

class VideoExportRun : public QObject {
  Q_OBJECT

 public:
  explicit VideoExportRun(QObject* parent = nullptr);
  ~VideoExportRun() override;

  // False (and nothing starts) while a run is going.
  bool start(const VideoExportOptions& options);
  void cancel();
  bool isRunning() const { return m_running; }
  bool isCancelled() const;

 signals:
  // Fraction 0..1, on the GUI thread.
  void progressChanged(double fraction);
  // On the GUI thread. cancelled says the user stopped it: no error should be shown then.
  void finished(bool ok, const QString& error, const QString& output, bool cancelled);

 private:
  struct Shared;
  std::shared_ptr<Shared> m_shared;
  bool m_running = false;
};

}  // namespace dravik
