#include "platform/linux/screensettle.h"

#include "platform/linux/platformlog.h"

#include <cstdlib>

namespace dravik::platform {

namespace {

// How often the server is asked: about once a frame, so that a repaint is seen when it lands.
constexpr int kLookIntervalMs = 10;

}  // namespace

ScreenSettleWait::ScreenSettleWait(const QList<Area>& areas, QObject* context,
                                   std::function<void()> then)
    : QObject(context), m_then(std::move(then))
{
  m_clock.start();
  if (m_connection.isValid() && m_grabber.isUsable()) {
    const QRect screen(0, 0, m_connection.screen()->width_in_pixels,
                       m_connection.screen()->height_in_pixels);
    for (Area area : areas) {
      // Only what is on the screen can be read; the picture no longer lines up with a part.
      const QRect visible = area.rect.intersected(screen);
      if (visible.isEmpty()) continue;
      if (visible != area.rect) area.look = QImage();
      area.rect = visible;
      area.id = topLevel(area.id);
      m_watches.append({area, QImage(), false});
    }
  }
  m_timer.setInterval(kLookIntervalMs);
  connect(&m_timer, &QTimer::timeout, this, &ScreenSettleWait::look);
  // The first look comes from the event loop too, as soon as it runs: the caller is never
  // called back from here.
  m_timer.start();
  QTimer::singleShot(0, this, &ScreenSettleWait::look);
}

bool ScreenSettleWait::showsLook(const QImage& screen, const QImage& look)
{
  if (look.isNull() || screen.size() != look.size()) return false;
  const QImage a = screen.convertToFormat(QImage::Format_RGB32);
  const QImage b = look.convertToFormat(QImage::Format_RGB32);
  qint64 same = 0;
  for (int y = 0; y < a.height(); ++y) {
    const auto* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x) same += ra[x] == rb[x];
  }
  // A highlighted row or a changed label leaves most of a menu as it was; what lies beneath a
  // window hardly ever matches half of its pixels.
  return same * 2 > qint64(a.width()) * a.height();
}

bool ScreenSettleWait::isMapped(quint32 id) const
{
  if (id == 0) return false;
  xcb_connection_t* c = m_connection.get();
  xcb_generic_error_t* error = nullptr;
  xcb_get_window_attributes_reply_t* attributes =
      xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), &error);
  // A window that no longer exists is off the screen as well.
  const bool mapped = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
  std::free(attributes);
  std::free(error);
  return mapped;
}

quint32 ScreenSettleWait::topLevel(quint32 id) const
{
  if (id == 0) return id;
  xcb_connection_t* c = m_connection.get();
  const xcb_window_t root = m_connection.screen()->root;
  xcb_window_t window = id;
  // A few levels at most: a frame, perhaps a frame's own container.
  for (int depth = 0; depth < 8; ++depth) {
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr);
    if (!tree) break;
    const xcb_window_t parent = tree->parent;
    std::free(tree);
    if (parent == root || parent == XCB_WINDOW_NONE) break;
    window = parent;
  }
  return window;
}

void ScreenSettleWait::look()
{
  if (!m_then) return;
  bool settled = true;
  for (Watch& watch : m_watches) {
    if (!watch.gone) {
      if (isMapped(watch.area.id)) {
        settled = false;
        continue;
      }
      watch.gone = true;
      watch.last = m_grabber.grab(watch.area.rect);
      // Over a moving picture the server's word is enough once the window's picture is gone;
      // otherwise what lay beneath is read again at the next look, to see it hold still.
      if (!watch.area.movingBeneath || showsLook(watch.last, watch.area.look)) settled = false;
      continue;
    }
    if (watch.last.isNull()) continue;  // cannot be read: nothing to wait for
    if (watch.area.movingBeneath) {
      if (watch.area.look.isNull()) continue;
      watch.last = m_grabber.grab(watch.area.rect);
      if (showsLook(watch.last, watch.area.look)) settled = false;
      continue;
    }
    const QImage now = m_grabber.grab(watch.area.rect);
    // Still changing, or still the window itself: nothing beneath has drawn over it yet.
    if (now != watch.last || showsLook(now, watch.area.look)) settled = false;
    watch.last = now;
  }
  if (settled) {
    finish(true);
  } else if (m_clock.elapsed() >= kBoundMs) {
    finish(false);
  }
}

void ScreenSettleWait::finish(bool settled)
{
  m_timer.stop();
  if (!settled)
    qCInfo(lcPlatform) << "closed windows still showed after" << m_clock.elapsed()
                       << "ms; the screen is read as it is";
  std::function<void()> then = std::move(m_then);
  m_then = nullptr;
  deleteLater();
  if (then) then();
}

}  // namespace dravik::platform
