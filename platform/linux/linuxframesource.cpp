/*
 * Each pass grabs the screens in turn and compares every picture with the last one sent under that
 * screen's name. Starting and stopping both empty that memory, so a new run begins with nothing to
 * compare against.
 */
#include "platform/linux/linuxframesource.h"

#include "platform/hostclock.h"
#include "platform/linux/screengrab.h"
#include "platform/linux/screenmap.h"
#include "platform/linux/x11grabber.h"

#include <QGuiApplication>
#include <QScreen>

namespace dravik::platform {

LinuxFrameSource::LinuxFrameSource(QObject* parent)
    : IFrameSource(parent), m_grabber(std::make_unique<X11Grabber>())
{
  connect(&m_timer, &QTimer::timeout, this, &LinuxFrameSource::pass);
}

LinuxFrameSource::~LinuxFrameSource() = default;

QImage LinuxFrameSource::grabDisplay(QScreen* screen)
{
  return grabScreenImage(screen, m_grabber.get());
}

bool LinuxFrameSource::start(int intervalMs, QString* error)
{
  Q_UNUSED(error);
  // A second start while running changes nothing, not even the interval.
  if (m_running) return true;
  m_lastImages.clear();
  // A request for 40 ms becomes 150; one for 500 stays.
  m_timer.setInterval(qMax(intervalMs, 150));
  m_timer.start();
  m_running = true;
  ScreenMap::refresh();
  pass();
  return true;
}

void LinuxFrameSource::stop()
{
  m_timer.stop();
  m_running = false;
  m_lastImages.clear();
}

void LinuxFrameSource::pass()
{
  const QList<QScreen*> screens = QGuiApplication::screens();
  for (int i = 0; i < screens.size(); ++i) {
    QScreen* screen = screens.at(i);
    QImage image = grabDisplay(screen);
    // A failed grab leaves the remembered picture in place, so an unchanged display stays silent
    // once grabbing works again.
    if (image.isNull()) continue;
    image.setDevicePixelRatio(screen->devicePixelRatio());
    const auto last = m_lastImages.constFind(screen->name());
    if (last != m_lastImages.constEnd() && *last == image) continue;
    m_lastImages.insert(screen->name(), image);
    // Numbers start at 1 and follow the screen list, so a skipped display still uses up its
    // number.
    emit frame(displayInfoFor(screen, i + 1), image, hostTimeMs());
  }
}

}  // namespace dravik::platform
