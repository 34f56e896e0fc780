#include "annotation/eraserbridge.h"

// Built when the image-processing library brings no smart eraser: no eraser can exist, so the
// functions that take one are never reached with a real object.

namespace dravik {

void EraserDeleter::operator()(erase::SmartEraser*) const {}

bool eraserAvailable()
{
  return false;
}

EraserPtr makeEraser(const QImage&, const QList<SmartEraseRegion>&)
{
  return EraserPtr();
}

void setEraserRegions(erase::SmartEraser&, const QList<SmartEraseRegion>&) {}

QImage eraserResult(const erase::SmartEraser&)
{
  return QImage();
}

double eraserDevicePixelRatio(const erase::SmartEraser&)
{
  return 1.0;
}

QRect eraserRepaintedRect(const erase::SmartEraser&, const QRect&)
{
  return QRect();
}

}  // namespace dravik
