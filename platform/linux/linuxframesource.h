#pragma once

#include "platform/iframesource.h"

#include <QHash>
#include <QTimer>

#include <memory>

class QScreen;

namespace dravik::platform {

class X11Grabber;

// Grabs the displays on a timer (at least 150 ms apart) and emits a frame for each display
// whose picture differs from the last one it sent. The pointer is never drawn in.
class LinuxFrameSource : public IFrameSource {
  Q_OBJECT
 public:
  explicit LinuxFrameSource(QObject* parent = nullptr);
  ~LinuxFrameSource() override;

  bool start(int intervalMs, QString* error = nullptr) override;
  void stop() override;
  bool isRunning() const override { return m_running; }

  int intervalMs() const { return m_timer.interval(); }

 protected:
  virtual QImage grabDisplay(QScreen* screen);

 private:
  void pass();

  QTimer m_timer;
  bool m_running = false;
  QHash<QString, QImage> m_lastImages;
  std::unique_ptr<X11Grabber> m_grabber;
};

}  // namespace dravik::platform
