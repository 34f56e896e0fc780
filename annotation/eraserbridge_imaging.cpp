/*
 * Forwards the bridge calls to the image-processing library's eraser, converting the region list
 * on the way in.
 */
#include "annotation/eraserbridge.h"

#include "imaging/smarteraser.h"

namespace dravik {
namespace {
// Solvers are carried over by number, so both enums must give the same solver the same value.
QList<erase::EraseRegion> toEraseRegions(const QList<SmartEraseRegion>& regions)
{
  QList<erase::EraseRegion> converted;
  converted.reserve(regions.size());
  for (const SmartEraseRegion& r : regions)
    converted.append(erase::EraseRegion{r.rect, static_cast<erase::EraseSolver>(int(r.solver))});
  return converted;
}
}  // namespace

void EraserDeleter::operator()(erase::SmartEraser* eraser) const
{
  // Deleting needs the complete type, which the bridge header only forward-declares.
  delete eraser;
}

bool eraserAvailable()
{
  return true;
}

EraserPtr makeEraser(const QImage& image, const QList<SmartEraseRegion>& regions)
{
  // The pointer owns the eraser before the regions are set, so an exception there would still free
  // it.
  EraserPtr eraser(new erase::SmartEraser(image));
  eraser->setRegions(toEraseRegions(regions));
  return eraser;
}

void setEraserRegions(erase::SmartEraser& eraser, const QList<SmartEraseRegion>& regions)
{
  eraser.setRegions(toEraseRegions(regions));
}

QImage eraserResult(const erase::SmartEraser& eraser)
{
  return eraser.result();
}

double eraserDevicePixelRatio(const erase::SmartEraser& eraser)
{
  return eraser.devicePixelRatio();
}

QRect eraserRepaintedRect(const erase::SmartEraser& eraser, const QRect& region)
{
  return eraser.repaintedRect(region);
}

}  // namespace dravik
