#pragma once

// One save of a recording as a ".dravik" package running in the background: the package save on
// a thread of the global pool, its progress and result handed back to the GUI thread by queued
// calls. The copy of a long recording takes long enough to freeze a window that waited for it.
// Destroying the run stops the save, which then leaves its target as it was; a late result is
// dropped.

#include "record/base/packagesave.h"

#include <QImage>
#include <QObject>

#include <memory>

namespace dravik {

class PackageSaveRun : public QObject {
  Q_OBJECT

 public:
  explicit PackageSaveRun(QObject* parent = nullptr);
  ~PackageSaveRun() override;

  // False (and nothing starts) while a save is going. keepAlive is held until the worker is
  // done: whatever owns the files the source names (an unpacked recording's folder). A picture
  // background given as an image is encoded on the worker into the source's background.
  bool start(const record::PackageSource& source, const QString& target,
             std::shared_ptr<const void> keepAlive = {}, const QImage& background = {});
  void cancel();
  bool isRunning() const { return m_running; }

 signals:
  // Fraction 0..1, on the GUI thread.
  void progressChanged(double fraction);
  // On the GUI thread. cancelled says the user stopped it: the target is as it was and no error
  // should be shown.
  void finished(bool ok, const QString& error, const QString& target, bool cancelled);

 private:
  struct Shared;
  std::shared_ptr<Shared> m_shared;
  bool m_running = false;
};

}  // namespace dravik
