/*
 * Keeps a mutex-guarded list of the displays and converts rectangles and points between physical
 * and logical coordinates with it. refresh builds a new list from Qt's screens and, on X11, the
 * RandR monitors, then swaps it in through setEntries; its first run also connects the screen
 * signals that trigger later refreshes. entries hands out a copy, so the conversions work without
 * holding the lock. The two free functions at the end apply the conversions to the current list.
 */
#include "platform/linux/screenmap.h"

#include "platform/linux/xcbsupport.h"
#include "platform/screenutils.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QScreen>
#include <QThread>
#include <QTimer>

#include <xcb/randr.h>

#include <cmath>
#include <cstdlib>

namespace dravik::platform {

namespace {

QMutex& snapshotMutex()
{
  static QMutex mutex;
  return mutex;
}

QList<ScreenMap::Entry>& snapshot()
{
  static QList<ScreenMap::Entry> entries;
  return entries;
}

bool& haveSnapshot()
{
  // A flag of its own, because an empty list can be a valid snapshot. Like the list, it is touched
  // only under snapshotMutex.
  static bool have = false;
  return have;
}

QHash<QString, QRect> randrMonitors()
{
  QHash<QString, QRect> result;
  std::unique_lock<std::mutex> lock;
  x11::XcbConnection* conn = x11::sharedConnection(&lock);
  if (!conn) return result;
  xcb_connection_t* c = conn->get();
  xcb_randr_get_monitors_reply_t* reply =
      xcb_randr_get_monitors_reply(c, xcb_randr_get_monitors(c, conn->root(), 1), nullptr);
  if (!reply) return result;
  xcb_randr_monitor_info_iterator_t it = xcb_randr_get_monitors_monitors_iterator(reply);
  for (; it.rem; xcb_randr_monitor_info_next(&it)) {
    xcb_get_atom_name_reply_t* name =
        xcb_get_atom_name_reply(c, xcb_get_atom_name(c, it.data->name), nullptr);
    if (name) {
      const QString text =
          QString::fromLatin1(xcb_get_atom_name_name(name), xcb_get_atom_name_name_length(name));
      result.insert(text, QRect(it.data->x, it.data->y, it.data->width, it.data->height));
      free(name);
    }
  }
  // The iterator points into this reply, so it is freed only after the loop.
  free(reply);
  return result;
}

bool onGuiThread()
{
  return QCoreApplication::instance() &&
         QThread::currentThread() == QCoreApplication::instance()->thread();
}

}  // namespace

// Keeps the snapshot current when displays come, go or change, so that input threads never map
// through a layout that no longer exists.
static void followScreenChanges(QGuiApplication* app)
{
  static bool following = false;
  if (following) return;
  following = true;
  auto watch = [](QScreen* screen) {
    // The screen is also the context object, so the connection ends with it.
    QObject::connect(screen, &QScreen::geometryChanged, screen, [] { ScreenMap::refresh(); });
  };
  for (QScreen* screen : QGuiApplication::screens()) watch(screen);
  QObject::connect(app, &QGuiApplication::screenAdded, app, [watch](QScreen* screen) {
    watch(screen);
    ScreenMap::refresh();
  });
  QObject::connect(app, &QGuiApplication::screenRemoved, app,
                   [] { QTimer::singleShot(0, [] { ScreenMap::refresh(); }); });
  QObject::connect(app, &QGuiApplication::primaryScreenChanged, app, [] { ScreenMap::refresh(); });
}

void ScreenMap::refresh()
{
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (!app) return;
  followScreenChanges(app);
  const QHash<QString, QRect> monitors = QGuiApplication::platformName() == QLatin1String("xcb")
                                             ? randrMonitors()
                                             : QHash<QString, QRect>();
  QList<Entry> entries;
  for (QScreen* screen : QGuiApplication::screens()) {
    Entry e;
    e.name = screen->name();
    e.logical = screen->geometry();
    e.ratio = screen->devicePixelRatio() > 0 ? screen->devicePixelRatio() : 1.0;
    // Qt keeps a screen's origin in native pixels and scales only its size.
    e.physical = monitors.value(
        e.name, QRect(e.logical.topLeft(), (QSizeF(e.logical.size()) * e.ratio).toSize()));
    entries.append(e);
  }
  setEntries(entries);
}

QList<ScreenMap::Entry> ScreenMap::entries()
{
  {
    QMutexLocker locker(&snapshotMutex());
    // Other threads get an empty list when there is no snapshot yet; the conversions then return
    // their input unscaled.
    if (haveSnapshot() || !onGuiThread()) return snapshot();
  }
  // The lock above must be released by now: refresh ends in setEntries, which takes the same
  // non-recursive mutex and would deadlock.
  refresh();
  QMutexLocker locker(&snapshotMutex());
  return snapshot();
}

void ScreenMap::setEntries(const QList<Entry>& entries)
{
  QMutexLocker locker(&snapshotMutex());
  snapshot() = entries;
  haveSnapshot() = true;
}

QRectF ScreenMap::toLogical(const QRect& physical, const QList<Entry>& entries)
{
  const Entry* best = nullptr;
  const QPoint centre = physical.center();
  qint64 bestArea = 0;
  for (const Entry& e : entries) {
    // The screen holding the centre wins at once; otherwise the one with the largest overlap is
    // used, and with no overlap the rectangle comes back unchanged.
    if (e.physical.contains(centre)) {
      best = &e;
      break;
    }
    const QRect common = e.physical.intersected(physical);
    const qint64 area = qint64(common.width()) * common.height();
    if (area > bestArea) {
      bestArea = area;
      best = &e;
    }
  }
  if (!best) return QRectF(physical);
  const double r = best->ratio;
  // For a screen with both origins at (3840, 0) and ratio 2, the physical rectangle (4040, 100) of
  // 400x200 becomes (3940, 50) of 200x100. The ratio must not be 0; refresh ensures that for its
  // own entries.
  return QRectF(best->logical.x() + (physical.x() - best->physical.x()) / r,
                best->logical.y() + (physical.y() - best->physical.y()) / r, physical.width() / r,
                physical.height() / r);
}

QPoint ScreenMap::toPhysical(const QPointF& logical, const QList<Entry>& entries)
{
  const QPoint rounded = logical.toPoint();
  for (const Entry& e : entries) {
    if (!e.logical.contains(rounded)) continue;
    // The rounded point only selects the screen; the offset keeps its fraction until after
    // scaling. On that same screen, logical x 3940.4 gives 100.4 * 2 = 200.8, rounded to 201, so
    // physical x is 4041.
    return QPoint(e.physical.x() + int(std::lround((logical.x() - e.logical.x()) * e.ratio)),
                  e.physical.y() + int(std::lround((logical.y() - e.logical.y()) * e.ratio)));
  }
  return rounded;
}

QRectF physicalToLogical(const QRect& physical)
{
  return ScreenMap::toLogical(physical, ScreenMap::entries());
}

QPoint logicalToPhysical(const QPointF& logical)
{
  return ScreenMap::toPhysical(logical, ScreenMap::entries());
}

}  // namespace dravik::platform
