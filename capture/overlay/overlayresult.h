#pragma once

#include "core/longcaptureloss.h"
#include "platform/windowinfo.h"

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace dravik::ui {

// One capture session as the application keeps it: enough to save it to history and to come
// back to it in the same overlay.
struct OverlayResult {
  QImage image;  // the frozen screenshot, uncropped and unannotated
  QRectF selection;
  QString annotations = QStringLiteral("[]");
  QString counters = QStringLiteral("{}");
  QStringList undoHistory;
  int undoIndex = 0;
  QList<platform::WindowInfo> windows;
  // What the scrolling capture that made the image given out could not join; whole otherwise.
  LongCaptureLoss loss;
};

}  // namespace dravik::ui
