/*
 * Takes a picture of one screen and fills in its description. The X path needs the screen's
 * rectangle in physical pixels, which it looks up by name in the ScreenMap snapshot.
 */
#include "platform/linux/screengrab.h"

#include "platform/linux/screenmap.h"
#include "platform/linux/x11grabber.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

namespace dravik::platform {

QImage grabScreenImage(QScreen* screen, X11Grabber* grabber)
{
  if (!screen) return {};
  const double ratio = screen->devicePixelRatio() > 0 ? screen->devicePixelRatio() : 1.0;
  QImage image;
  if (grabber && grabber->isUsable()) {
    QRect physical;
    for (const ScreenMap::Entry& e : ScreenMap::entries()) {
      if (e.name == screen->name()) physical = e.physical;
    }
    // Without a snapshot entry, only the size is scaled and the origin kept, as ScreenMap does:
    // 1920x1080 at ratio 2 becomes 3840x2160.
    if (physical.isEmpty())
      physical = QRect(screen->geometry().topLeft(),
                       (QSizeF(screen->geometry().size()) * ratio).toSize());
    image = grabber->grab(physical);
  } else {
    const QPixmap pixmap = screen->grabWindow(0, 0, 0, -1, -1);
    if (!pixmap.isNull())
      image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  }
  if (!image.isNull()) image.setDevicePixelRatio(ratio);
  return image;
}

DisplayInfo displayInfoFor(QScreen* screen, int id)
{
  // The screen must not be null here, unlike in grabScreenImage.
  DisplayInfo info;
  info.id = id;
  info.name = screen->name();
  info.geometry = screen->geometry();
  info.devicePixelRatio = screen->devicePixelRatio();
  info.primary = screen == QGuiApplication::primaryScreen();
  return info;
}

}  // namespace dravik::platform
