#pragma once

#include "core/captureresult.h"

#include <QImage>
#include <QString>

#include <functional>

namespace dravik::platform {
class IScreenCapturer;
}

namespace dravik::probes {

// Runs a local event loop for `ms` milliseconds.
void waitMs(int ms);

// Waits in 50 ms steps until `condition` holds or `ms` milliseconds have passed; returns the
// condition's last value.
bool waitFor(const std::function<bool()>& condition, int ms);

// Grabs every display once and waits up to `timeoutMs` for the answer; an empty result on a
// time-out. The grab starts from the running loop, so a capturer that answers from inside `grab`
// is heard as well.
platform::CaptureResult grabDisplays(platform::IScreenCapturer& capturer, int timeoutMs = 15000);

// One fresh grab of every display through the platform capturer for the probes that work on
// the screen: false with a line of `deniedText` or "抓屏失败" printed (the caller returns 3).
bool grabScreenOrSay(platform::CaptureResult* result, const QString& deniedText);

// Why input injection is refused on this display, for the refusal lines of the probes that
// inject (they run only where testinput::accessibilityTrusted() holds).
QString injectionRefusal();

// The last display marked primary, or null.
const platform::CapturedDisplay* primaryDisplay(const platform::CaptureResult& result);

// The result of comparing an image with a reference: the mean absolute colour-channel difference
// (0–255), the share of pixels (0–1) with a channel differing by more than the threshold, and
// whether the reference had the image's size (it is scaled to it when not).
struct ImageDiff {
  double meanAbsDiff = 0;
  double shareOverThreshold = 0;
  bool sizeMatch = true;
};
ImageDiff compareImages(const QImage& image, const QImage& reference, int threshold);

}  // namespace dravik::probes
