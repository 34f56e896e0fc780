#pragma once

#include "annotation/smarteraseregion.h"

#include <QImage>
#include <QList>
#include <QRect>

#include <memory>

namespace dravik {
namespace erase {
class SmartEraser;
}

// The few calls the annotation model makes into the smart eraser of the image-processing
// library, kept in one place so that the shapes do not depend on the eraser's headers.
// Without the eraser in the build every answer is empty and the smart-erase boxes show their
// placeholder.
struct EraserDeleter {
  void operator()(erase::SmartEraser* eraser) const;
};
using EraserPtr = std::unique_ptr<erase::SmartEraser, EraserDeleter>;

bool eraserAvailable();
// An eraser over the image with its regions set; null when no eraser is built in.
EraserPtr makeEraser(const QImage& image, const QList<SmartEraseRegion>& regions);
void setEraserRegions(erase::SmartEraser& eraser, const QList<SmartEraseRegion>& regions);
QImage eraserResult(const erase::SmartEraser& eraser);
double eraserDevicePixelRatio(const erase::SmartEraser& eraser);
QRect eraserRepaintedRect(const erase::SmartEraser& eraser, const QRect& region);

}  // namespace dravik
