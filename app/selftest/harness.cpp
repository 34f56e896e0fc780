#include "app/selftest/harness.h"

#include "platform/testinput.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace dravik::selftest {

void waitMs(int ms)
{
  if (ms <= 0) return;
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

bool waitUntil(const std::function<bool()>& predicate, int timeoutMs)
{
  if (predicate()) return true;
  // The flows are written step by step, so the wait runs a local loop; it ends as soon as the
  // predicate holds, asked after every 20 ms, or at the time-out.
  QEventLoop loop;
  bool held = false;
  QTimer poll;
  poll.setInterval(20);
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (predicate()) {
      held = true;
      loop.quit();
    }
  });
  QTimer::singleShot(std::max(0, timeoutMs), &loop, &QEventLoop::quit);
  poll.start();
  loop.exec();
  return held || predicate();
}

namespace {

// Sees every event before its receiver does; counts the input that reaches a window (a widget
// gets the same event again from its window) and the key presses a shortcut takes before any
// window sees them.
class ArrivalCounter : public QObject {
 public:
  static ArrivalCounter& instance()
  {
    static ArrivalCounter* counter = [] {
      auto* c = new ArrivalCounter;
      QCoreApplication::instance()->installEventFilter(c);
      return c;
    }();
    return *counter;
  }

  quint64 count(Arrival kind) const { return m_counts[int(kind)]; }
  quint64 keys(int key, bool press) const { return m_keys.value(keyIndex(key, press)); }
  // Called after every counted event while a wait runs.
  std::function<void()> onArrival;

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override
  {
    const QEvent::Type type = event->type();
    const bool atWindow = receiver->isWindowType();
    bool counted = true;
    if (atWindow && type == QEvent::MouseButtonPress)
      ++m_counts[int(Arrival::Press)];
    else if (atWindow && type == QEvent::MouseButtonRelease)
      ++m_counts[int(Arrival::Release)];
    else if (atWindow && type == QEvent::Wheel)
      ++m_counts[int(Arrival::Wheel)];
    else if ((atWindow && (type == QEvent::KeyPress || type == QEvent::KeyRelease)) ||
             type == QEvent::ShortcutOverride)
      ++m_keys[keyIndex(static_cast<QKeyEvent*>(event)->key(), type != QEvent::KeyRelease)];
    else
      counted = false;
    // The wait ends once this event has been handled: the filter runs before the receiver.
    if (counted && onArrival) onArrival();
    return false;
  }

 private:
  static qint64 keyIndex(int key, bool press) { return qint64(key) * 2 + (press ? 1 : 0); }

  quint64 m_counts[3] = {0, 0, 0};
  QHash<qint64, quint64> m_keys;
};

}  // namespace

quint64 inputArrivals(Arrival kind)
{
  return ArrivalCounter::instance().count(kind);
}

quint64 keyArrivals(int qtKey, bool press)
{
  return ArrivalCounter::instance().keys(qtKey, press);
}

bool waitForArrival(const std::function<quint64()>& count, quint64 before, int timeoutMs,
                    const std::function<bool()>& gone)
{
  bool arrived = count() > before;
  if (!arrived && !(gone && gone())) {
    QEventLoop loop;
    ArrivalCounter& counter = ArrivalCounter::instance();
    counter.onArrival = [&] {
      if (count() > before) {
        arrived = true;
        loop.quit();
      }
    };
    QTimer poll;
    poll.setInterval(20);
    if (gone) {
      QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (gone()) loop.quit();
      });
      poll.start();
    }
    QTimer::singleShot(std::max(0, timeoutMs), &loop, &QEventLoop::quit);
    loop.exec();
    counter.onArrival = nullptr;
  }
  // Handlers often finish their work in posted events (a relayout, a queued signal).
  QEventLoop settle;
  QTimer::singleShot(0, &settle, &QEventLoop::quit);
  settle.exec();
  return arrived;
}

void postPointer(QWindow* window, int phase, QPointF local)
{
  if (!window || (phase != 1 && phase != 3)) {
    testinput::postMouseEvent(window, phase, local);
    return;
  }
  const Arrival kind = phase == 1 ? Arrival::Press : Arrival::Release;
  const quint64 before = inputArrivals(kind);
  testinput::postMouseEvent(window, phase, local);
  // A button outside this program's windows has no receiver here, nor has a release after a
  // press that closed its window.
  const QPointer<QWindow> target =
      QGuiApplication::topLevelAt(window->mapToGlobal(local.toPoint()));
  waitForArrival([kind] { return inputArrivals(kind); }, before, kInputArrivalMs,
                 [target] { return !target || !target->isVisible(); });
}

bool CheckLog::check(const QString& label, bool ok, const QString& detail)
{
  m_out << (ok ? "OK   " : "FAIL ") << label;
  if (!detail.isEmpty()) m_out << "  [" << detail << ']';
  m_out << '\n';
  m_out.flush();
  if (!ok) ++m_failures;
  return ok;
}

void CheckLog::section(const QString& title)
{
  m_out << "---- " << title << '\n';
  m_out.flush();
}

void CheckLog::note(const QString& text)
{
  m_out << "NOTE " << text << '\n';
}

void CheckLog::skip(const QString& text)
{
  m_out << "SKIP " << text << '\n';
  m_out.flush();
}

void CheckLog::trace(const QString& text)
{
  m_out << text << '\n';
  m_out.flush();
}

int CheckLog::finish(const QString& passLine, const QString& failLine, bool blankLineFirst)
{
  if (blankLineFirst) m_out << '\n';
  m_out << (m_failures == 0 ? passLine : failLine) << '\n';
  m_out.flush();
  return m_failures == 0 ? 0 : 1;
}

int CheckLog::abort(const QString& label, const QString& detail)
{
  check(label, false, detail);
  return 1;
}

QString CheckLog::grabWindow(QWidget* window, const QString& dir, const QString& fileName)
{
  QPixmap shot;
  if (window) {
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (screen) shot = screen->grabWindow(window->winId(), 0, 0, -1, -1);
    // Platforms without screen pixels (offscreen) can still render the widget itself.
    if (shot.isNull()) shot = window->grab();
  }
  const QString path = QDir(dir).filePath(fileName);
  const QSize size = shot.size();
  m_out << "window_grab " << fileName << ' ' << size.width() << 'x' << size.height();
  const bool saved = !shot.isNull() && shot.save(path);
  m_out << (saved ? " saved" : " FAILED") << '\n';
  m_out.flush();
  return saved ? path : QString();
}

bool injectionAllowed(CheckLog& log)
{
  if (testinput::accessibilityTrusted()) return true;
  log.check(QStringLiteral("需要辅助功能授权"), false,
            QStringLiteral("只在私有测试显示器上注入输入：%1 须等于 DISPLAY（%2），且 X 服务器有 XTEST")
                .arg(testinput::trustVariable(), QString::fromLocal8Bit(qgetenv("DISPLAY"))));
  return false;
}

QString num(double value)
{
  return QString::number(value, 'g', -1);
}

}  // namespace dravik::selftest
