#pragma once

#include <QMetaType>
#include <QRect>
#include <QString>

namespace dravik::platform {

// One display as it was at the moment of a grab. Copied freely; holds no live objects.
struct DisplayInfo {
  // 1-based position in the application's screen list at grab time; 0 only when default-made.
  qint32 id = 0;
  QString name;
  // Rectangle on the virtual desktop in device-independent pixels.
  QRect geometry;
  double devicePixelRatio = 1.0;
  bool primary = false;
};

}  // namespace dravik::platform

Q_DECLARE_METATYPE(dravik::platform::DisplayInfo)
