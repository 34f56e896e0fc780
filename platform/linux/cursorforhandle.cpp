#include "platform/screenutils.h"

namespace dravik::platform {

QCursor cursorForHandle(int kind)
{
  switch (kind) {
    case 0:
    case 1:
      return QCursor(Qt::SizeAllCursor);
    case 2:
      return QCursor(Qt::SizeFDiagCursor);
    case 3:
      return QCursor(Qt::SizeBDiagCursor);
    case 4:
      return QCursor(Qt::SizeHorCursor);
    case 5:
      return QCursor(Qt::SizeVerCursor);
    default:
      return QCursor(Qt::ArrowCursor);
  }
}

void setTextInputFocused(bool focused)
{
  // X11 input methods follow Qt's own focus tracking; nothing to tell the system.
  Q_UNUSED(focused);
}

}  // namespace dravik::platform
