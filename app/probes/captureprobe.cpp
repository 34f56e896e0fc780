/*
 * Grabs the displays once, saves each as a PNG in the given folder and prints the facts as
 * key=value text. Permission is settled first, then come the grab, the saving, the size check and,
 * if asked for, a comparison of the primary display with a reference picture. It returns 3 without
 * permission and 4 without images. A failed save, a size mismatch or an unreadable reference shows
 * only in the text, and the result is still 0.
 */
#include "app/probes/probeconsole.h"
#include "app/probes/probeentries.h"
#include "app/probes/probesupport.h"
#include "platform/factories.h"
#include "platform/iscreencapturer.h"

#include <QDir>
#include <QTextStream>

#include <cmath>

namespace dravik::probes {

namespace {

// A display's image may be one device pixel off its promised size after rounding.
bool sizeClose(const QSize& actual, const QSize& expected)
{
  return std::abs(actual.width() - expected.width()) <= 1 &&
         std::abs(actual.height() - expected.height()) <= 1;
}

}  // namespace

int captureProbe(const QStringList& args)
{
  QTextStream& out = probeOut();
  const QString folder = optionValue(args, QStringLiteral("--capture-probe"));
  if (folder.isEmpty())
    return printUsage(QStringLiteral("--capture-probe <outDir> [--request-permission] [--compare <png>]"));
  QDir().mkpath(folder);

  const auto capturer = platform::createScreenCapturer();
  out << "permission=" << (capturer->permissionState() == 0 ? "granted" : "denied") << '\n';
  if (args.contains(QStringLiteral("--request-permission"))) {
    capturer->requestPermission();
    out << "permission_requested=1 (若出现系统弹窗请授权后重试)\n";
  }
  out.flush();
  // Asked again rather than remembered from above, because the request may have changed the state.
  if (capturer->permissionState() != 0) {
    out << "error=未授予屏幕录制权限：请在系统的隐私设置中允许 Dravik 录制屏幕\n";
    out.flush();
    return 3;
  }

  const platform::CaptureResult result = grabDisplays(*capturer);
  if (!result.error.isEmpty() || result.displays.isEmpty()) {
    // An empty list without an error text is reported as a timeout or missing result, so the error
    // line is not blank.
    out << "error=" << (result.error.isEmpty() ? QStringLiteral("抓取超时或无结果") : result.error)
        << '\n';
    out.flush();
    return 4;
  }

  out << "displays=" << result.displays.size() << " elapsed_ms=" << result.elapsedMs << '\n';
  for (const platform::CapturedDisplay& display : result.displays) {
    // Named by the display's id, so a second run into the same folder replaces the earlier
    // pictures.
    const QString path = QDir(folder).filePath(QStringLiteral("display-%1.png").arg(display.id));
    const bool saved = display.image.save(path);
    const QRect g = display.geometry;
    out << "display id=" << display.id << " name=\"" << display.name
        << "\" primary=" << (display.primary ? 1 : 0) << " geometry=" << g.x() << ',' << g.y()
        << ' ' << g.width() << 'x' << g.height() << " dpr=" << display.devicePixelRatio
        << " image=" << display.image.width() << 'x' << display.image.height()
        << " saved=" << (saved ? path : QStringLiteral("FAILED")) << '\n';
  }
  const platform::CapturedDisplay* primary = primaryDisplay(result);
  // The list cannot be empty here, as that case has returned above; a result with no display
  // marked primary still gets compared.
  if (!primary) primary = &result.displays.first();

  for (const platform::CapturedDisplay& display : result.displays) {
    const double r = display.devicePixelRatio;
    // Geometry is in logical units, the image in device pixels. At a ratio of 1.25, 1365x768 gives
    // 1706.25x960, rounded to 1706x960; an image 1707 wide still passes and one 1708 wide is a
    // mismatch.
    const QSize expected(int(std::round(display.geometry.width() * r)),
                         int(std::round(display.geometry.height() * r)));
    const QSize actual = display.image.size();
    out << "check_size id=" << display.id << " expected=" << expected.width() << 'x'
        << expected.height() << " actual=" << actual.width() << 'x' << actual.height() << ' '
        << (sizeClose(actual, expected) ? "OK" : "MISMATCH") << '\n';
  }

  const QString referencePath = optionValue(args, QStringLiteral("--compare"));
  if (!referencePath.isEmpty()) {
    const QImage reference(referencePath);
    if (reference.isNull()) {
      out << "compare_error=无法读取 " << referencePath << '\n';
    } else {
      const ImageDiff diff = compareImages(primary->image, reference, 8);
      // The share is a fraction and is printed as a percentage: 0.0125 becomes 1.250%.
      out << "compare ref=" << reference.width() << 'x' << reference.height()
          << " size_match=" << (diff.sizeMatch ? 1 : 0)
          << " mean_abs_diff=" << QString::number(diff.meanAbsDiff, 'f', 3)
          << " pixels_over_8=" << QString::number(diff.shareOverThreshold * 100, 'f', 3) << "%\n";
    }
  }
  out.flush();
  return 0;
}

}  // namespace dravik::probes
