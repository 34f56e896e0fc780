#pragma once

#include <QList>

namespace dravik::platform {

// What a caller asks of one screen grab.
struct CaptureOptions {
  bool withCursor = false;
  // The program's own windows must not appear in the grab.
  bool excludeOwnWindows = true;
  // Further windows of this process to keep out (the scrolling capture's bar and frame).
  QList<quint32> excludeWindowIds;
};

}  // namespace dravik::platform
