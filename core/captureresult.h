#pragma once

#include "core/captureddisplay.h"

#include <QList>
#include <QMetaType>
#include <QString>

namespace dravik::platform {

// The outcome of one screen grab. A grab that fails on one display stops there: the displays
// grabbed before it stay in the list and `error` says which screen failed.
struct CaptureResult {
  QList<CapturedDisplay> displays;
  QString error;
  qint64 elapsedMs = 0;

  bool ok() const { return error.isEmpty() && !displays.isEmpty(); }
};

}  // namespace dravik::platform

Q_DECLARE_METATYPE(dravik::platform::CaptureResult)
