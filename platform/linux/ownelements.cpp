/*
 * Keeps a short log of mouse presses on the program's own windows, each with a description of the
 * accessible element under it, and answers lookups by physical point. An event filter on the
 * application fills the log on the GUI thread; notedPressAt searches it and, on other threads, can
 * wait for a press still to be delivered. describeNow bypasses the log and walks the accessibility
 * tree at once. The log stays empty until startNotingPresses has installed the filter.
 */
#include "platform/linux/ownelements.h"

#include "platform/screenutils.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QThread>
#include <QWindow>

#include <condition_variable>
#include <deque>
#include <mutex>

namespace dravik::platform::ownelements {

namespace {

constexpr int kKeptPresses = 8;
constexpr qint64 kPressLifetimeMs = 3000;
// Qt and the input monitor may round the same press to neighbouring pixels.
constexpr int kSamePointDistance = 2;

struct NotedPress {
  QPoint physical;
  qint64 at;
  ElementDescription element;
};

// The mutex guards `presses`. The clock starts once, with the log, so every `at` is in
// milliseconds on the same scale.
struct PressLog {
  std::mutex mutex;
  std::condition_variable noted;
  std::deque<NotedPress> presses;
  QElapsedTimer clock;
  PressLog() { clock.start(); }
};

PressLog& pressLog()
{
  static PressLog log;
  return log;
}

bool onGuiThread()
{
  return QCoreApplication::instance() &&
         QThread::currentThread() == QCoreApplication::instance()->thread();
}

ElementDescription describe(QAccessibleInterface* element)
{
  ElementDescription d;
  d.role = roleWordOf(element->role());
  d.name = element->text(QAccessible::Name).trimmed().left(80);
  d.help = element->text(QAccessible::Description).trimmed().left(120);
  return d;
}

// The innermost element of `window` under a logical point: on each level the child that holds
// the point, as the walk over the bus picks it.
ElementDescription describeIn(QWindow* window, const QPointF& logical)
{
  // A widget window answers through the widget it shows.
  QAccessibleInterface* element = window->accessibleRoot();
  if (!element) element = QAccessible::queryAccessibleInterface(window);
  if (!element || !element->isValid()) return {};
  const QPoint point = logical.toPoint();
  // The bound ends the walk even if a tree keeps returning new children.
  for (int depth = 0; depth < 24; ++depth) {
    QAccessibleInterface* child = element->childAt(point.x(), point.y());
    if (!child || !child->isValid() || child == element) break;
    const QRect r = child->rect();
    // A child under two pixels wide or high is passed over, and its parent is described instead.
    if (r.width() < 2 || r.height() < 2) break;
    element = child;
  }
  return describe(element);
}

class PressWatcher : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override
  {
    // A widget window sees the press before any widget acts on it.
    if (event->type() == QEvent::MouseButtonPress && watched->isWindowType()) {
      auto* window = static_cast<QWindow*>(watched);
      const QPointF logical = static_cast<QMouseEvent*>(event)->globalPosition();
      // Described before the lock is taken, so accessibility code never runs while a reader waits
      // for the mutex. The time is filled in later.
      NotedPress press{logicalToPhysical(logical), 0, describeIn(window, logical)};
      // An empty role means no valid element was found, since roleWordOf always returns a word.
      if (press.element.role.isEmpty()) return false;
      PressLog& log = pressLog();
      {
        std::lock_guard<std::mutex> lock(log.mutex);
        // Stamped under the lock, so the deque stays ordered by time, which the search in
        // notedPressAt relies on.
        press.at = log.clock.elapsed();
        log.presses.push_back(press);
        while (log.presses.size() > kKeptPresses) log.presses.pop_front();
      }
      log.noted.notify_all();
    }
    // False lets the press travel on to its window.
    return false;
  }
};

}  // namespace

void startNotingPresses()
{
  QCoreApplication* app = QCoreApplication::instance();
  if (!qobject_cast<QGuiApplication*>(app)) return;
  QMetaObject::invokeMethod(
      app,
      [app] {
        // Touched only on the GUI thread, so it needs no lock; a second call finds it set and does
        // nothing.
        static PressWatcher* watcher = nullptr;
        if (watcher) return;
        watcher = new PressWatcher(app);
        app->installEventFilter(watcher);
      },
      onGuiThread() ? Qt::DirectConnection : Qt::QueuedConnection);
}

ElementDescription describeNow(const QPoint& physical)
{
  if (!onGuiThread()) return {};
  const QPointF logical = physicalToLogical(QRect(physical, QSize(1, 1))).topLeft();
  QWindow* window = QGuiApplication::topLevelAt(logical.toPoint());
  return window ? describeIn(window, logical) : ElementDescription{};
}

std::optional<ElementDescription> notedPressAt(const QPoint& physical, int waitMs)
{
  PressLog& log = pressLog();
  std::unique_lock<std::mutex> lock(log.mutex);
  const qint64 asked = log.clock.elapsed();
  auto find = [&]() -> std::optional<ElementDescription> {
    for (auto it = log.presses.rbegin(); it != log.presses.rend(); ++it) {
      // The search runs from the newest press back, so the first one that is too old ends it.
      if (log.clock.elapsed() - it->at > kPressLifetimeMs) break;
      // With a press noted at (101, 201), a query for (100, 200) is 1 + 1 = 2 away and matches;
      // one for (99, 200) is 3 away and does not.
      if ((it->physical - physical).manhattanLength() <= kSamePointDistance) return it->element;
    }
    return std::nullopt;
  };
  std::optional<ElementDescription> found = find();
  // The GUI thread delivers the presses itself, so waiting there would hold up the very press it
  // waits for.
  if (found || onGuiThread() || waitMs <= 0) return found;
  // The wait gives up the mutex so that the filter can add a press. Each wake-up searches again,
  // as the new press may be at another point.
  log.noted.wait_for(lock, std::chrono::milliseconds(waitMs), [&] {
    found = find();
    return found.has_value() || log.clock.elapsed() - asked >= waitMs;
  });
  return found;
}

QString roleWordOf(int role)
{
  switch (role) {
    case QAccessible::PushButton:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
      return QStringLiteral("Button");
    case QAccessible::CheckBox:
      return QStringLiteral("CheckBox");
    case QAccessible::ComboBox:
      return QStringLiteral("ComboBox");
    case QAccessible::EditableText:
      return QStringLiteral("Edit");
    case QAccessible::Link:
      return QStringLiteral("Hyperlink");
    case QAccessible::Graphic:
      return QStringLiteral("Image");
    case QAccessible::ListItem:
      return QStringLiteral("ListItem");
    case QAccessible::PopupMenu:
    case QAccessible::MenuBar:
      return QStringLiteral("Menu");
    case QAccessible::MenuItem:
      return QStringLiteral("MenuItem");
    case QAccessible::RadioButton:
      return QStringLiteral("RadioButton");
    case QAccessible::PageTab:
      return QStringLiteral("TabItem");
    case QAccessible::StaticText:
      return QStringLiteral("Text");
    case QAccessible::TreeItem:
      return QStringLiteral("TreeItem");
    case QAccessible::Window:
    case QAccessible::Dialog:
      return QStringLiteral("Window");
    default:
      return QStringLiteral("Element");
  }
}

}  // namespace dravik::platform::ownelements
