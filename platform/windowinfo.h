#pragma once

#include <QRectF>
#include <QString>

namespace dravik::platform {

// One visible top-level window of another program.
struct WindowInfo {
  // The native window id.
  quint32 id = 0;
  qint64 pid = 0;
  // Visible bounds, frame included, in logical desktop coordinates.
  QRectF rect;
  // The owning program's file name without folder and extension.
  QString app;
  QString title;
};

}  // namespace dravik::platform
