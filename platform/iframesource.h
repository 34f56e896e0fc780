#pragma once

#include "core/displayinfo.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QString>

class QWindow;

namespace dravik::platform {

// Grabs the displays on a timer and reports each display whose picture changed since the last
// frame it sent.
class IFrameSource : public QObject {
  Q_OBJECT
 public:
  explicit IFrameSource(QObject* parent = nullptr) : QObject(parent) {}
  ~IFrameSource() override = default;

  // The program's own windows that should not appear in frames.
  virtual void setExcludedWindows(const QList<QWindow*>& windows) { Q_UNUSED(windows); }
  virtual bool start(int intervalMs, QString* error = nullptr) = 0;
  virtual void stop() = 0;
  virtual bool isRunning() const = 0;

 signals:
  void frame(dravik::platform::DisplayInfo display, QImage image, double hostMs);
};

}  // namespace dravik::platform
