#include "platform/linux/desktopwallpaper.h"
#include "platform/linux/xcbsupport.h"
#include "platform/screenutils.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <xcb/xfixes.h>

#include <cstdlib>

namespace dravik::platform {

QImage cursorImage(QPoint* hotspot)
{
  std::unique_lock<std::mutex> lock;
  x11::XcbConnection* conn = x11::sharedConnection(&lock);
  if (!conn) return {};
  xcb_connection_t* c = conn->get();
  // XFixes answers nothing until the client has announced the version it speaks.
  static bool versionSent = false;
  if (!versionSent) {
    free(xcb_xfixes_query_version_reply(c, xcb_xfixes_query_version(c, 4, 0), nullptr));
    versionSent = true;
  }
  xcb_xfixes_get_cursor_image_reply_t* reply =
      xcb_xfixes_get_cursor_image_reply(c, xcb_xfixes_get_cursor_image(c), nullptr);
  if (!reply) return {};
  QImage image;
  const int count = xcb_xfixes_get_cursor_image_cursor_image_length(reply);
  if (reply->width > 0 && reply->height > 0 && count >= reply->width * reply->height) {
    // The server keeps cursor pixels as premultiplied ARGB, the layout of this format.
    image = QImage(reply->width, reply->height, QImage::Format_ARGB32_Premultiplied);
    const uint32_t* pixels = xcb_xfixes_get_cursor_image_cursor_image(reply);
    for (int y = 0; y < reply->height; ++y)
      memcpy(image.scanLine(y), pixels + size_t(y) * reply->width, size_t(reply->width) * 4);
    if (hotspot) *hotspot = QPoint(reply->xhot, reply->yhot);
  }
  free(reply);
  return image;
}

void drawCursorInto(QImage& image, const QPointF& displayTopLeft, double pixelRatio)
{
  if (image.isNull()) return;
  QPoint hotspot;
  const QImage cursor = cursorImage(&hotspot);
  if (cursor.isNull()) return;
  const QPointF pointer = QCursor::pos();
  // Rounded, not truncated: at fractional ratios truncation puts the cursor up to a pixel up
  // and left of the pointer, and on the wrong side of zero left of and above the display.
  const QPoint at(qRound((pointer.x() - displayTopLeft.x()) * pixelRatio),
                  qRound((pointer.y() - displayTopLeft.y()) * pixelRatio));
  if (at.x() < -64 || at.y() < -64 || at.x() > image.width() + 64 || at.y() > image.height() + 64)
    return;
  // Paint in device pixels: the cursor keeps its own size whatever ratio the image carries.
  const double ratio = image.devicePixelRatio();
  image.setDevicePixelRatio(1.0);
  {
    QPainter painter(&image);
    painter.drawImage(at - hotspot, cursor);
  }
  image.setDevicePixelRatio(ratio);
}

QImage wallpaperImage(const QString& displayKey, int maxSide)
{
  // Desktops that keep the picture as a file are asked first; the root pixmap is what plain
  // window managers with a setter (feh, nitrogen) leave.
  const QImage desktop = wallpaper::desktopWallpaper(displayKey, maxSide);
  if (!desktop.isNull()) return desktop;
  QImage image;
  {
    std::unique_lock<std::mutex> lock;
    x11::XcbConnection* conn = x11::sharedConnection(&lock);
    if (!conn) return {};
    xcb_connection_t* c = conn->get();
    // Desktop setters (feh, nitrogen, xsetroot -bitmap, most desktop environments) publish the
    // wallpaper as a pixmap on the root window under these names.
    xcb_pixmap_t pixmap = XCB_NONE;
    for (const char* name : {"_XROOTPMAP_ID", "ESETROOT_PMAP_ID"}) {
      const QByteArray value =
          x11::windowProperty(c, conn->root(), conn->atom(name, true), XCB_ATOM_PIXMAP, 1);
      if (value.size() >= 4) {
        pixmap = *reinterpret_cast<const xcb_pixmap_t*>(value.constData());
        break;
      }
    }
    if (pixmap == XCB_NONE) return {};
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(c, xcb_get_geometry(c, pixmap), nullptr);
    if (!geometry) return {};
    const int w = geometry->width;
    const int h = geometry->height;
    const bool deep = geometry->depth == 24 || geometry->depth == 32;
    free(geometry);
    if (!deep) return {};
    xcb_get_image_reply_t* reply = xcb_get_image_reply(
        c,
        xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, 0, 0, uint16_t(w), uint16_t(h), ~0u),
        nullptr);
    if (!reply) return {};
    if (xcb_get_image_data_length(reply) >= w * h * 4) {
      image = QImage(xcb_get_image_data(reply), w, h, w * 4, QImage::Format_RGB32).copy();
    }
    free(reply);
  }
  // The root pixmap spans every monitor; a screen's wallpaper is its part of it.
  for (const QScreen* screen : QGuiApplication::screens()) {
    if (displayKey.isEmpty() || screen->name() != displayKey) continue;
    const QRect part(logicalToPhysical(screen->geometry().topLeft()),
                     screen->geometry().size() * screen->devicePixelRatio());
    if (image.rect().contains(part) && part != image.rect()) image = image.copy(part);
    break;
  }
  if (!image.isNull() && maxSide >= 1 && qMax(image.width(), image.height()) > maxSide)
    image = image.scaled(maxSide, maxSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  return image;
}

}  // namespace dravik::platform
