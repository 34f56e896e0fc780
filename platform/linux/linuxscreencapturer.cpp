/*
 * Takes a picture of each screen in turn on the calling thread and reports them in one captured
 * signal. The screen map is refreshed first, then each image comes from the overridable
 * grabDisplay. The grabber is shared by successive captures, and a timer frees its segment once
 * they cease.
 */
#include "platform/linux/linuxscreencapturer.h"

#include "platform/linux/screengrab.h"
#include "platform/linux/screenmap.h"
#include "platform/linux/x11grabber.h"
#include "platform/processmemory.h"
#include "platform/screenutils.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace dravik::platform {

LinuxScreenCapturer::LinuxScreenCapturer(QObject* parent)
    : IScreenCapturer(parent), m_grabber(std::make_unique<X11Grabber>())
{
  // The segment holds a whole display; a scrolling capture grabs every few tens of
  // milliseconds and keeps it, a single capture gives it back soon after.
  m_releaseTimer = new QTimer(this);
  m_releaseTimer->setSingleShot(true);
  m_releaseTimer->setInterval(2000);
  connect(m_releaseTimer, &QTimer::timeout, this, [this] {
    m_grabber->releaseSegment();
    releaseFreedMemory();
  });
}

LinuxScreenCapturer::~LinuxScreenCapturer() = default;

QImage LinuxScreenCapturer::grabDisplay(QScreen* screen)
{
  return grabScreenImage(screen, m_grabber.get());
}

void LinuxScreenCapturer::grab(const CaptureOptions& options)
{
  QElapsedTimer stopwatch;
  stopwatch.start();
  CaptureResult result;
  ScreenMap::refresh();
  const QList<QScreen*> screens = QGuiApplication::screens();
  for (int i = 0; i < screens.size(); ++i) {
    QScreen* screen = screens.at(i);
    CapturedDisplay display;
    static_cast<DisplayInfo&>(display) = displayInfoFor(screen, i + 1);
    display.image = grabDisplay(screen);
    if (display.image.isNull()) {
      result.error = tr("抓取屏幕失败：%1").arg(screen->name());
      // The first failure ends the capture; displays already taken stay in the result beside the
      // error.
      break;
    }
    display.image.setDevicePixelRatio(display.devicePixelRatio);
    if (options.withCursor)
      drawCursorInto(display.image, display.geometry.topLeft(), display.devicePixelRatio);
    result.displays.append(display);
  }
  result.elapsedMs = stopwatch.elapsed();
  // Restarts the two seconds, so captures 30 ms apart keep the segment until two seconds after the
  // last one.
  m_releaseTimer->start();
  // Deferred to the event loop, so captured is emitted only after grab has returned, on failure
  // too.
  QTimer::singleShot(0, this, [this, result] { emit captured(result); });
}

}  // namespace dravik::platform
