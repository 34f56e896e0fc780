#include "app/selftest/harness.h"

#include "platform/testinput.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>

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
