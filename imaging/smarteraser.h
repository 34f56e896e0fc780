#pragma once

// Smart erase of one picture. The eraser holds the picture and the current list of erase boxes
// and recomputes an erased copy whenever the list changes. Every box is computed from the
// original picture, never from another box's result: a box whose surrounding ring varies
// little is filled smoothly from the predicted background; a more varied ring, or the texture
// solver, gets a segmented subject mask and a texture fill. Painters of the boxes show the part
// of result() that repaintedRect() names. Runs synchronously on the calling thread.

#include "core/eraserecords.h"
#include "imaging/eraseregion.h"

#include <QImage>
#include <QList>
#include <QRect>

namespace dravik::erase {

class SmartEraser {
 public:
  explicit SmartEraser(QImage image);

  // Replaces the boxes and recomputes, unless the list equals the current one.
  void setRegions(const QList<EraseRegion>& regions);

  // Takes any region record with a `rect` and an int-like `solver`, such as the annotation
  // model's, so that callers need not copy their list by hand.
  template <typename Region>
  void setRegions(const QList<Region>& regions)
  {
    QList<EraseRegion> converted;
    converted.reserve(regions.size());
    for (const Region& region : regions)
      converted.append(EraseRegion{region.rect, static_cast<EraseSolver>(int(region.solver))});
    setRegions(converted);
  }

  // The rect of the picture that the first box equal to `rect` repainted (the solver is not
  // compared); empty when no box matches or nothing was computed for it.
  QRect repaintedRect(const QRect& rect) const;
  QRect repaintedRect(int index) const;

  const QImage& source() const { return m_source; }
  const QImage& result() const { return m_result; }
  double devicePixelRatio() const { return m_devicePixelRatio; }
  const QList<EraseRegion>& regions() const { return m_regions; }
  const QList<QRect>& repainted() const { return m_repainted; }
  const QList<RegionMaskStats>& stats() const { return m_stats; }

 private:
  void recompute();
  void restoreResult();
  void eraseTexture(const EraseRegion& region, RegionMaskStats& record);
  void eraseBox(const EraseRegion& region, const QRect& search, RegionMaskStats& record);
  void writeBack(const PixelBuffer& buffer, const Mask& mask, const QRect& origin,
                 const QRect& clip);

  QImage m_source;
  QImage m_result;
  double m_devicePixelRatio = 1.0;
  QList<EraseRegion> m_regions;
  QList<QRect> m_repainted;
  QList<RegionMaskStats> m_stats;
  // Rects of m_result that write-backs changed since the last recompute.
  QList<QRect> m_written;
};

}  // namespace dravik::erase
