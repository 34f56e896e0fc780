#include "imaging/smarteraser.h"

#include "imaging/harmonicfill.h"
#include "imaging/imaginglog.h"
#include "imaging/regionmask.h"
#include "imaging/subjectmask.h"
#include "imaging/texturefill.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace dravik::erase {

namespace {

// Ring spread from which a box is treated as textured rather than smooth.
constexpr double kTexturedSpread = 8.0;

EraseSolver normalizedSolver(EraseSolver solver)
{
  switch (solver) {
    case EraseSolver::Auto:
    case EraseSolver::Smooth:
    case EraseSolver::Texture:
    case EraseSolver::WholeBox:
      return solver;
  }
  return EraseSolver::Smooth;
}

}  // namespace

SmartEraser::SmartEraser(QImage image)
{
  if (image.isNull()) return;
  const double ratio = image.devicePixelRatio();
  m_devicePixelRatio = ratio > 0 ? ratio : 1.0;
  m_source = image.convertToFormat(QImage::Format_ARGB32);
  m_source.setDevicePixelRatio(m_devicePixelRatio);
  m_result = m_source;
}

void SmartEraser::setRegions(const QList<EraseRegion>& regions)
{
  if (regions == m_regions) return;
  m_regions = regions;
  recompute();
}

QRect SmartEraser::repaintedRect(const QRect& rect) const
{
  for (int i = 0; i < m_regions.size(); ++i)
    if (m_regions.at(i).rect == rect) return repaintedRect(i);
  return QRect();
}

QRect SmartEraser::repaintedRect(int index) const
{
  if (index < 0 || index >= m_repainted.size()) return QRect();
  return m_repainted.at(index);
}

void SmartEraser::recompute()
{
  restoreResult();
  m_repainted.clear();
  m_stats.clear();
  if (m_source.isNull()) return;
  const QRect imageRect = m_source.rect();
  for (const EraseRegion& region : std::as_const(m_regions)) {
    const QRect box = region.rect;
    const QRect search = box.isEmpty() ? QRect() : searchRect(box) & imageRect;
    m_repainted.append(search);
    RegionMaskStats record;
    if (search.isEmpty() || box.isEmpty()) {
      m_stats.append(record);
      continue;
    }
    // The texture path needs tens of bytes per pixel around the box, so a screen-sized box can
    // ask for more memory than there is. The eraser runs on the GUI thread: a box that cannot
    // be computed keeps its original pixels and reports nothing repainted (its shape then
    // shows its placeholder) rather than ending the program. Write-back is the last step of a
    // box and allocates nothing after it starts writing, so a failed box has written nothing.
    try {
      eraseBox(region, search, record);
    } catch (const std::bad_alloc&) {
      qCWarning(lcImaging) << "Smart erase of box" << box << "ran out of memory; box left as is";
      m_repainted.last() = QRect();
      record = RegionMaskStats();
    }
    m_stats.append(record);
  }
}

void SmartEraser::eraseBox(const EraseRegion& region, const QRect& search, RegionMaskStats& record)
{
  const EraseSolver solver = normalizedSolver(region.solver);
  const QRect box = region.rect;
  const QRect local = box.translated(-search.topLeft());
  const PixelBuffer buffer = toPixelBuffer(m_source, search);
  PixelBuffer background;
  Mask mask = buildRegionMask(buffer, local, &record, &background, nullptr);

  const bool whole = solver == EraseSolver::WholeBox;
  const bool textured =
      solver == EraseSolver::Texture ||
      ((solver == EraseSolver::Auto || whole) && record.ringSpread >= kTexturedSpread);
  if (textured) {
    eraseTexture(region, record);
    return;
  }

  if (whole) {
    mask = wholeBoxMask(buffer.size(), local);
    record.wholeBox = true;
  }
  if (!record.wholeBox && record.ringSpread < kTexturedSpread) {
    // Pixels that stand out from the smooth surface over the whole box belong to the object
    // even where the ring test missed them (anti-aliased edges, faint shadows).
    PixelBuffer reference = background;
    harmonicFill(reference, wholeBoxMask(buffer.size(), local), 8);
    markDeviations(buffer, reference, mask, local, 10);
  }
  harmonicFill(background, mask, 8);
  writeBack(background, mask, search, box);
}

void SmartEraser::eraseTexture(const EraseRegion& region, RegionMaskStats& record)
{
  const bool whole = normalizedSolver(region.solver) == EraseSolver::WholeBox;
  const QRect box = region.rect;
  const int pad = std::clamp(std::max(box.width(), box.height()) / 2, 24, 160);
  const QRect texture = box.adjusted(-pad, -pad, pad, pad) & m_source.rect();
  m_repainted.last() = texture;

  const QRect local = box.translated(-texture.topLeft());
  PixelBuffer buffer = toPixelBuffer(m_source, texture);
  SubjectMaskStats subject;
  Mask mask(buffer.width, buffer.height);
  if (whole)
    mask.fillRect(local);
  else
    mask = buildSubjectMask(buffer, local, &subject);
  if (subject.ok) mask.dilate(std::max(4, 2 * subject.cellSize));
  const QRect inside = local & QRect(0, 0, mask.width, mask.height);
  for (int y = 0; y < mask.height; ++y)
    for (int x = 0; x < mask.width; ++x)
      if (!inside.contains(x, y)) mask.set(x, y, 0);
  textureFill(buffer, mask);
  writeBack(buffer, mask, texture, box);

  record.textured = true;
  record.subjectRatio = (!whole && subject.ok) ? subject.coverage : 1.0;
  record.maskPixels = mask.count();
}

void SmartEraser::restoreResult()
{
  // Copying a 4K picture costs tens of milliseconds (more when its pages are fresh), so an
  // already separate result is put back to the source only where boxes were written, instead
  // of being dropped and copied again by the next write-back.
  const bool separate = !m_result.isNull() && m_result.constBits() != m_source.constBits() &&
                        m_result.size() == m_source.size() &&
                        m_result.format() == m_source.format();
  if (!separate || m_regions.isEmpty()) {
    m_result = m_source;
    m_written.clear();
    return;
  }
  const int bytesPerPixel = m_source.depth() / 8;
  for (const QRect& rect : std::as_const(m_written)) {
    const QRect r = rect & m_source.rect();
    for (int y = r.top(); y <= r.bottom() && !r.isEmpty(); ++y)
      std::memcpy(m_result.scanLine(y) + r.left() * bytesPerPixel,
                  m_source.constScanLine(y) + r.left() * bytesPerPixel,
                  std::size_t(r.width()) * bytesPerPixel);
  }
  m_written.clear();
}

void SmartEraser::writeBack(const PixelBuffer& buffer, const Mask& mask, const QRect& origin,
                            const QRect& clip)
{
  const QRect target = clip & m_result.rect();
  if (target.isEmpty() || mask.width != buffer.width || mask.height != buffer.height) return;
  // Writing parts a shared result from its other holders: a picture-sized copy. When that copy
  // cannot be made Qt leaves a null image, so the shared one is put back and the box fails
  // like any other allocation.
  if (!m_result.isDetached()) {
    const QImage shared = m_result;
    m_result.detach();
    if (m_result.isNull()) {
      m_result = shared;
      throw std::bad_alloc();
    }
  }
  m_written.append(target);
  for (int y = 0; y < mask.height; ++y) {
    const int py = origin.y() + y;
    if (py < target.top() || py > target.bottom()) continue;
    QRgb* line = nullptr;
    for (int x = 0; x < mask.width; ++x) {
      const int px = origin.x() + x;
      if (!mask.data[std::size_t(y) * mask.width + x] || px < target.left() || px > target.right())
        continue;
      if (!line) line = reinterpret_cast<QRgb*>(m_result.scanLine(py));
      const std::uint8_t* p = buffer.pixel(x, y);
      line[px] = qRgb(p[0], p[1], p[2]);
    }
  }
}

}  // namespace dravik::erase
