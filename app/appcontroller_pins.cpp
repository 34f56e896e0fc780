#include "app/appcontroller.h"

namespace dravik {

void AppController::pinImage(const QImage& image, const QRect& globalRect,
                             const QString& historyUuid)
{
  Q_UNUSED(image);
  Q_UNUSED(globalRect);
  Q_UNUSED(historyUuid);
  notAvailable("pinning");
}

void AppController::hidePinsForCapture() {}

void AppController::showPinsAgain() {}

void AppController::pinClipboard()
{
  notAvailable("pinning the clipboard");
}

}  // namespace dravik
