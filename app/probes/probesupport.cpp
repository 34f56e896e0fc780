/*
 * Gives the probes blocking waits, a one-shot screen grab and an image comparison. The waits run
 * nested event loops, so timers and signal handlers of the caller go on firing during them.
 * grabScreenOrSay() builds on grabDisplays(), and primaryDisplay() then picks from its result.
 */
#include "app/probes/probesupport.h"

#include "app/probes/probeconsole.h"
#include "platform/factories.h"
#include "platform/iscreencapturer.h"
#include "platform/testinput.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTextStream>
#include <QTimer>

#include <cstdlib>

namespace dravik::probes {

void waitMs(int ms)
{
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

bool waitFor(const std::function<bool()>& condition, int ms)
{
  // The condition is tested before the first wait, so one that already holds costs no time. It is
  // evaluated once more for the return value and should therefore have no side effects.
  QElapsedTimer clock;
  clock.start();
  while (!condition() && clock.elapsed() < ms) waitMs(50);
  return condition();
}

platform::CaptureResult grabDisplays(platform::IScreenCapturer& capturer, int timeoutMs)
{
  platform::CaptureResult result;
  QEventLoop loop;
  // With the loop as context object the connection ends when the function returns, so a late
  // answer cannot write to the locals captured by reference.
  QObject::connect(&capturer, &platform::IScreenCapturer::captured, &loop,
                   [&](const platform::CaptureResult& answer) {
                     result = answer;
                     loop.quit();
                   });
  QTimer::singleShot(0, &capturer, [&capturer] { capturer.grab(platform::CaptureOptions()); });
  QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
  loop.exec();
  return result;
}

bool grabScreenOrSay(platform::CaptureResult* result, const QString& deniedText)
{
  const auto capturer = platform::createScreenCapturer();
  // Checked before grabbing, so a missing permission gets its own text and not the general failure
  // line.
  if (capturer->permissionState() != 0) {
    probeOut() << deniedText << '\n';
    probeOut().flush();
    return false;
  }
  *result = grabDisplays(*capturer);
  if (!result->error.isEmpty() || result->displays.isEmpty()) {
    probeOut() << "抓屏失败\n";
    probeOut().flush();
    return false;
  }
  return true;
}

const platform::CapturedDisplay* primaryDisplay(const platform::CaptureResult& result)
{
  // Points into the caller's result and is valid only as long as that result is unchanged.
  const platform::CapturedDisplay* primary = nullptr;
  for (const platform::CapturedDisplay& display : result.displays)
    if (display.primary) primary = &display;
  return primary;
}

ImageDiff compareImages(const QImage& image, const QImage& reference, int threshold)
{
  ImageDiff diff;
  // One common 32-bit format lets the rows be read as QRgb below.
  const QImage a = image.convertToFormat(QImage::Format_ARGB32);
  QImage b = reference.convertToFormat(QImage::Format_ARGB32);
  if (b.size() != a.size()) {
    diff.sizeMatch = false;
    b = b.scaled(a.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  quint64 sum = 0;
  quint64 over = 0;
  for (int y = 0; y < a.height(); ++y) {
    const QRgb* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const QRgb* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x) {
      const int dr = std::abs(qRed(pa[x]) - qRed(pb[x]));
      const int dg = std::abs(qGreen(pa[x]) - qGreen(pb[x]));
      const int db = std::abs(qBlue(pa[x]) - qBlue(pb[x]));
      sum += quint64(dr + dg + db);
      if (dr > threshold || dg > threshold || db > threshold) ++over;
    }
  }
  const double n = double(a.width()) * a.height();
  if (n > 0) {
    // The sum covers three channels per pixel. For two pixels of which one differs by 30 in red,
    // with a threshold of 10, the mean is 30 / 6 = 5 and the share is 0.5. An empty image skips
    // the division and keeps the zeros.
    diff.meanAbsDiff = double(sum) / (3 * n);
    diff.shareOverThreshold = double(over) / n;
  }
  return diff;
}

QString injectionRefusal()
{
  // Nothing is tested here, so the message names both possible causes.
  const QString variable = testinput::trustVariable();
  return QStringLiteral("%1 没有指向当前显示器（%2），或 X 服务器没有 XTEST 扩展")
      .arg(variable, qEnvironmentVariable("DISPLAY"));
}

}  // namespace dravik::probes
