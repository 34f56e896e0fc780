#include "app/selftest/harness.h"

#include "platform/testinput.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace dravik::selftest {

void waitMs(int ms)
{
  if (ms <= 0) return;
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < ms) {
    const int left = int(ms - clock.elapsed());
    QCoreApplication::processEvents(QEventLoop::AllEvents, std::max(1, std::min(10, left)));
  }
}

bool waitUntil(const std::function<bool()>& predicate, int timeoutMs)
{
  QElapsedTimer clock;
  clock.start();
  for (;;) {
    if (predicate()) return true;
    if (clock.elapsed() > timeoutMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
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
