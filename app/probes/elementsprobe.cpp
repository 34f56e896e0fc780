/*
 * Lists the visible windows and prints the chain of interface elements the detector finds at the
 * cursor and at some window centres. The window list is fetched once and reused for each point,
 * and it supplies the process id that the element lookup needs.
 */
#include "app/probes/probeconsole.h"
#include "app/probes/probeentries.h"
#include "platform/factories.h"
#include "platform/ielementdetector.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QTextStream>

#include <cmath>

namespace dravik::probes {

// Rounds the four values separately, so 10.6 with a width of 20.4 is printed as 11 and 20. The
// fixed format keeps large values out of exponent notation.
QString rectText(const QRectF& r)
{
  return QStringLiteral("%1,%2 %3x%4")
      .arg(std::round(r.x()), 0, 'f', 0)
      .arg(std::round(r.y()), 0, 'f', 0)
      .arg(std::round(r.width()), 0, 'f', 0)
      .arg(std::round(r.height()), 0, 'f', 0);
}

namespace {

void probePoint(QTextStream& out, platform::IElementDetector& detector,
                const QList<platform::WindowInfo>& windows, const QPointF& at,
                const QString& label)
{
  const platform::WindowInfo* hit = nullptr;
  // The list runs from top to bottom, so the first window that contains the point is the one seen
  // there.
  for (const platform::WindowInfo& window : windows) {
    if (window.rect.contains(at)) {
      hit = &window;
      break;
    }
  }
  out << label << " (" << at.x() << ',' << at.y() << ") ";
  if (!hit) {
    out << "不在任何窗口里\n";
    return;
  }
  QElapsedTimer clock;
  clock.start();
  const QList<QRectF> chain = detector.elementsAt(at, hit->pid);
  out << "在 " << hit->app << " 的窗口里，元素链 " << chain.size() << " 层，耗时 "
      << clock.elapsed() << " ms：\n";
  for (const QRectF& r : chain) out << "    " << rectText(r) << '\n';
}

}  // namespace

int elementsProbe(const QStringList& args)
{
  QTextStream& out = probeOut();
  const auto detector = platform::createElementDetector();
  if (args.contains(QStringLiteral("--request-access"))) detector->requestAccess();
  out << "界面元素识别可用（辅助功能授权）：" << (detector->isAvailable() ? "是" : "否") << '\n';
  const QList<platform::WindowInfo> windows = detector->windows();
  out << "可见窗口 " << windows.size() << " 个（从上到下）：\n";
  for (const platform::WindowInfo& w : windows)
    out << "  #" << w.id << " pid=" << w.pid << ' ' << w.app << " \"" << w.title << "\" "
        << rectText(w.rect) << '\n';
  const QPointF cursor = QCursor::pos();
  out << "光标 " << cursor.x() << ',' << cursor.y() << '\n';
  probePoint(out, *detector, windows, cursor, QStringLiteral("光标处"));
  // Tests at most five windows. A centre may be covered by a higher window, and then the result
  // names that one.
  for (qsizetype i = 0; i < std::min<qsizetype>(5, windows.size()); ++i)
    probePoint(out, *detector, windows, windows.at(i).rect.center(), QStringLiteral("窗口中心"));
  out.flush();
  return 0;
}

}  // namespace dravik::probes
