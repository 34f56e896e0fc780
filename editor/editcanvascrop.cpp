// Crop mode and stitch items of the edit canvas.

#include "editor/cropgeometry.h"
#include "editor/editcanvas.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace dravik::ui {

namespace {
// Widget pixels, divided by the view scale before use: at scale 2 the grab radius is 12 document
// units. updateCursor repeats this 24 as a literal, and the two must stay equal or the cursor will
// promise a handle the press does not grab.
constexpr double kCropHandleRadius = 24.0;
// The delete button's centre sits 18 pixels right of and above the item's top right corner, about
// 25.5 pixels away. That exceeds the two hit radii together (12 + 10), so button and corner handle
// do not overlap; keep this in mind when changing one of the three.
constexpr double kDeleteOffset = 18.0;
constexpr double kDeleteRadius = 12.0;
constexpr double kScaleHandleRadius = 10.0;
// Widget pixels as well: at scale 0.5 an edge snaps from 32 document units away, so snapping feels
// the same at each zoom level.
constexpr double kSnapDistance = 16.0;
// Document units, unlike the radii above; it is added to guide ends without dividing by the scale.
constexpr double kGuideOverhang = 20.0;
constexpr double kMinItemScale = 0.05;
constexpr double kMaxItemScale = 20.0;

// Rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3.
int roundHalfAway(double v) { return int(std::lround(v)); }

// Gives a stitched image a device pixel ratio of 1, so that painting it uses the same size as
// width() and height(), on which the stitch geometry is built.
QImage normalisedItem(const QImage& image)
{
  QImage out = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  out.setDevicePixelRatio(1.0);
  return out;
}
}  // namespace

// ---- crop ----

void EditCanvas::beginCrop()
{
  if (m_document.image.isNull()) return;
  commitTextEdit(false);
  // Cropping cuts the base image, which separate stitched items are not part of, so they have to
  // be merged first.
  if (!m_document.items.isEmpty()) {
    emit flattenRequired();
    return;
  }
  m_cropRect = QRectF(QPointF(0, 0), QSizeF(m_document.image.size()));
  // A new crop always starts free, so the window's checked ratio is the one in use.
  m_cropRatio = QStringLiteral("free");
  setMode(Crop);
  emit cropRectChanged(m_cropRect);
  update();
}

void EditCanvas::cancelCrop()
{
  if (m_mode == Crop) setMode(Annotate);
}

// Shrinks the current rectangle to the ratio around its centre: the width is kept if the matching
// height fits, otherwise the height is kept. With 400 x 100 and a ratio of 1, the height would be
// 400, so the result is 100 x 100. A ratio value of zero or less leaves the rectangle alone.
void EditCanvas::setCropRatio(const QString& ratio)
{
  m_cropRatio = ratio;
  const QSizeF size(m_document.image.size());
  const double r = edit::cropRatioValue(ratio, size);
  if (r > 0 && m_cropRect.width() > 0 && m_cropRect.height() > 0) {
    const QPointF centre = m_cropRect.center();
    double w = m_cropRect.width();
    double h = w / r;
    if (h > m_cropRect.height()) {
      h = m_cropRect.height();
      w = h * r;
    }
    QRectF next(0, 0, w, h);
    next.moveCenter(centre);
    m_cropRect = edit::clampCropRect(next, size);
  }
  emit cropRectChanged(m_cropRect);
  update();
}

bool EditCanvas::applyCrop()
{
  if (m_mode != Crop || m_document.image.isNull()) return false;
  commitTextEdit(false);
  const QSize imageSize = m_document.image.size();
  QRectF r = m_cropRect;
  const bool background = m_document.background.type != edit::BackgroundType::Transparent;
  // With a background the crop is cut from the flattened canvas, whose origin is the canvas corner
  // and not the image corner. If canvasRect starts at (-40, -30), a crop at (10, 10) becomes (50,
  // 40).
  if (background) r.translate(-m_layout.canvasRect.topLeft());
  const QRect ir(roundHalfAway(r.x()), roundHalfAway(r.y()), roundHalfAway(r.width()),
                 roundHalfAway(r.height()));
  // Checked before anything is flattened or recorded: a failed crop leaves no trace.
  const QSize target = background ? ed::canvasPixelSize(m_layout) : imageSize;
  if (ir.intersected(QRect(QPoint(0, 0), target)).isEmpty()) {
    emit toast(QCoreApplication::translate("dravik::ui::EditCanvas", "裁切区域无效"));
    return false;
  }
  pushUndo(QString());
  // Runs after pushUndo so that the undo entry still holds the separate image and background.
  if (background) flattenAll();
  const QImage cropped = ed::cropImage(m_document.image, ir);
  if (cropped.isNull()) {
    // Unreachable after the check above; keep the document and drop the snapshot just taken.
    m_undoStack.pop_back();
    emit historyChanged();
    emit toast(QCoreApplication::translate("dravik::ui::EditCanvas", "裁切区域无效"));
    return false;
  }
  // Must be computed before the image is replaced: it clips the crop to the bounds of the old
  // image, and cropTo needs the rectangle in those coordinates.
  const QRectF annotationRect = QRectF(ir).intersected(QRectF(m_document.image.rect()));
  m_document.image = cropped;
  // Sections are rectangles within the uncropped image, so they no longer match after the cut.
  m_document.sections.clear();
  m_model.cropTo(annotationRect);
  rebuildEraseCaches();
  setMode(Annotate);
  finishCanvasChange();
  refreshLayout(true);
  emit imageChanged();
  emit toast(QCoreApplication::translate("dravik::ui::EditCanvas", "裁剪完成"));
  return true;
}

void EditCanvas::cropPress(const QPointF& d)
{
  m_cropHandle = edit::cropHandleAt(m_cropRect, d, kCropHandleRadius / m_view.scale);
  m_cropRectAtPress = m_cropRect;
  if (m_cropHandle < 0) {
    // A press that hits no handle starts a new rectangle of zero size at the pointer, and the drag
    // then pulls its bottom right corner.
    m_cropRect = m_cropRectAtPress = QRectF(d, QSizeF(0, 0));
    m_cropHandle = edit::CropBottomRight;
  }
  m_interaction = CropDrag;
  update();
}

// Derives the rectangle from the one saved at press plus the total pointer offset, so clamping in
// one move does not distort later ones.
void EditCanvas::dragCrop(const QPointF& d)
{
  const QPointF delta = d - m_pressDocPos;
  const QSizeF size(m_document.image.size());
  QRectF r;
  if (m_cropHandle == edit::CropMove) {
    r = m_cropRectAtPress.translated(delta);
    // Moving keeps the size and limits the position: a 300 wide crop in an 800 wide image can have
    // its left edge from 0 to 500. The inner max keeps the upper limit from going below zero,
    // which std::clamp does not permit.
    r.moveLeft(std::clamp(r.left(), 0.0, std::max(0.0, size.width() - r.width())));
    r.moveTop(std::clamp(r.top(), 0.0, std::max(0.0, size.height() - r.height())));
  } else {
    // Dragging past the opposite edge gives a negative width or height; normalized() turns that
    // into an ordinary rectangle before ratio and bounds are applied.
    r = edit::resizeCropRect(m_cropRectAtPress, delta.x(), delta.y(), m_cropHandle).normalized();
    const double ratio = edit::cropRatioValue(m_cropRatio, size);
    // Ratio first, bounds last, the same order as in setCropRatio.
    if (ratio > 0) r = edit::constrainCropRatio(r, ratio, m_cropHandle);
    r = edit::clampCropRect(r, size);
  }
  m_cropRect = r;
  emit cropRectChanged(r);
  update();
}

void EditCanvas::cropRelease()
{
  m_cropHandle = -1;
  // A click without a move leaves the zero-size rectangle from cropPress, which dragCrop had no
  // chance to clamp.
  if (m_cropRect.width() < edit::kMinCropSide || m_cropRect.height() < edit::kMinCropSide)
    m_cropRect = edit::clampCropRect(m_cropRect, QSizeF(m_document.image.size()));
  emit cropRectChanged(m_cropRect);
}

// ---- stitch items ----

void EditCanvas::addStitchImage(const QImage& image, StitchSide side)
{
  if (image.isNull() || m_document.image.isNull()) return;
  commitTextEdit(false);
  pushUndo(QString());
  ed::StitchItem item;
  item.id = ed::nextItemId(m_document);
  item.image = normalisedItem(image);
  item.scale = 1.0;
  // The new image is placed flush with the content on the chosen side and centred along it. For
  // content of 800 x 600 at the origin, a 200 x 100 image at Bottom lands at (300, 600).
  const QRectF c = m_layout.contentRect;
  const double w = item.image.width(), h = item.image.height();
  QPointF pos;
  switch (side) {
    case Top: pos = QPointF(c.center().x() - w / 2, c.top() - h); break;
    case Left: pos = QPointF(c.left() - w, c.center().y() - h / 2); break;
    case Right: pos = QPointF(c.right(), c.center().y() - h / 2); break;
    case Bottom:
    default: pos = QPointF(c.center().x() - w / 2, c.bottom()); break;
  }
  // Centring can give half pixels, so the position is rounded: a 201 wide image under 800 wide
  // content goes from 299.5 to 300.
  item.pos = QPointF(std::round(pos.x()), std::round(pos.y()));
  m_document.items.append(item);
  m_selectedStitchId = item.id;
  finishCanvasChange();
  if (m_mode != Stitch) setMode(Stitch);
  // setMode clears the selection when leaving stitch mode only; keep the new item selected.
  m_selectedStitchId = item.id;
  rebuildEraseCaches();
  refreshLayout(true);
  emit layersChanged();
}

void EditCanvas::flattenStitch()
{
  if (m_document.items.isEmpty()) return;
  commitTextEdit(false);
  pushUndo(QString());
  const ed::FlattenResult flat = ed::flattenStitch(m_document);
  m_document.image = flat.image;
  // The outlines of the merged pieces are kept, which lets snapReferences offer their edges even
  // though the items are gone.
  m_document.sections = flat.rects;
  m_document.items.clear();
  m_selectedStitchId = 0;
  // Merging can move the image origin, for instance with an item to the left of it; shifting the
  // shapes by the same offset keeps them on the same pixels.
  m_model.translateAll(flat.offset.x(), flat.offset.y());
  rebuildEraseCaches();
  finishCanvasChange();
  refreshLayout(true);
  emit imageChanged();
  emit layersChanged();
}

void EditCanvas::removeSelectedStitchItem()
{
  if (m_selectedStitchId == 0) return;
  pushUndo(QString());
  const int index = selectedStitchIndex();
  if (index >= 0) m_document.items.removeAt(index);
  m_selectedStitchId = 0;
  finishCanvasChange();
  rebuildEraseCaches();
  refreshLayout(true);
  emit layersChanged();
}

// Selection is not an undo step. The early return also spares listeners a layersChanged for an
// unchanged selection.
void EditCanvas::selectStitchItem(int id)
{
  if (id == m_selectedStitchId) return;
  m_selectedStitchId = id;
  update();
  emit layersChanged();
}

int EditCanvas::selectedStitchIndex() const
{
  for (int i = 0; i < m_document.items.size(); ++i)
    if (m_document.items[i].id == m_selectedStitchId) return i;
  return -1;
}

// Searches from the end of the list, so where items overlap the later one is hit.
int EditCanvas::stitchIndexAt(const QPointF& d) const
{
  for (int i = int(m_document.items.size()) - 1; i >= 0; --i)
    if (m_document.items[i].rect().contains(d)) return i;
  return -1;
}

QRectF EditCanvas::stitchViewRect(int index) const
{
  // An invalid index gives a null rectangle, which stitchHandleAt reads as no handle.
  if (index < 0 || index >= m_document.items.size()) return QRectF();
  return m_view.toWidget(m_document.items[index].rect());
}

int EditCanvas::stitchHandleAt(const QPointF& p, int index) const
{
  const QRectF r = stitchViewRect(index);
  if (r.isNull()) return -1;
  const QPointF corners[] = {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()};
  // Compares squared distances to avoid a square root. On a very small item the circles overlap
  // and the lowest corner number wins.
  for (int i = 0; i < 4; ++i) {
    const QPointF d = p - corners[i];
    if (d.x() * d.x() + d.y() * d.y() <= kScaleHandleRadius * kScaleHandleRadius) return i;
  }
  return -1;
}

bool EditCanvas::onStitchDelete(const QPointF& p) const
{
  const int s = selectedStitchIndex();
  if (s < 0) return false;
  const QPointF c = stitchViewRect(s).topRight() + QPointF(kDeleteOffset, -kDeleteOffset);
  const QPointF d = p - c;
  return d.x() * d.x() + d.y() * d.y() <= kDeleteRadius * kDeleteRadius;
}

void EditCanvas::stitchPress(const QPointF& p, const QPointF& d)
{
  const int s = selectedStitchIndex();
  // The selected item's delete button and handles are tested before item bodies, because they
  // reach beyond its outline and could otherwise lose the press to a neighbour.
  if (s >= 0) {
    if (onStitchDelete(p)) {
      removeSelectedStitchItem();
      return;
    }
    const int corner = stitchHandleAt(p, s);
    if (corner >= 0) {
      pushUndo(QStringLiteral("stitch-scale"));
      const ed::StitchItem& item = m_document.items[s];
      m_stitchCorner = corner;
      m_stitchStartScale = item.scale;
      m_stitchStartPos = item.pos;
      const QRectF r = item.rect();
      // Listed in corner order, so the same index yields the diagonally opposite corner: dragging
      // 0, top left, anchors the bottom right.
      const QPointF opposite[] = {r.bottomRight(), r.bottomLeft(), r.topRight(), r.topLeft()};
      m_stitchAnchor = opposite[corner];
      m_interaction = StitchScale;
      return;
    }
  }
  const int i = stitchIndexAt(d);
  // A press on empty space clears the selection and pans.
  if (i < 0) {
    selectStitchItem(0);
    m_interaction = PanDrag;
    refreshCursor();
    return;
  }
  selectStitchItem(m_document.items[i].id);
  pushUndo(QStringLiteral("stitch-move"));
  m_stitchStartPos = m_document.items[i].pos;
  m_interaction = StitchMove;
  refreshCursor();
}

void EditCanvas::stitchDrag(const QPointF& d)
{
  const int index = selectedStitchIndex();
  if (index < 0) return;
  ed::StitchItem& item = m_document.items[index];
  // The snap helpers only append guides, so the ones from the previous move have to go first.
  m_guides.clear();
  if (m_interaction == StitchMove) {
    QPointF pos = m_stitchStartPos + (d - m_pressDocPos);
    if (m_stitchSnapping) pos = snapStitchMove(index, pos);
    m_document.items[index].pos = pos;
  } else {
    const double iw = item.image.width(), ih = item.image.height();
    if (iw <= 0 || ih <= 0) return;
    // The larger of the two axis ratios sets one scale, which keeps the proportions. For a 200 x
    // 100 image with the pointer 300 and 100 units from the anchor, the ratios are 1.5 and 1.0, so
    // the item becomes 300 x 150. Absolute distances mean that crossing the anchor does not mirror
    // it.
    double s = std::max(std::abs(d.x() - m_stitchAnchor.x()) / iw,
                        std::abs(d.y() - m_stitchAnchor.y()) / ih);
    s = std::clamp(s, kMinItemScale, kMaxItemScale);
    if (m_stitchSnapping) s = snapStitchScale(index, m_stitchCorner, s);
    ed::StitchItem& it = m_document.items[index];
    it.scale = s;
    const double W = iw * s, H = ih * s;
    const QPointF a = m_stitchAnchor;
    // The position is rebuilt from the anchor so that corner stays put: dragging the top left of a
    // 300 x 150 item anchored at (500, 400) puts it at (200, 250).
    switch (m_stitchCorner) {
      case 0: it.pos = QPointF(a.x() - W, a.y() - H); break;
      case 1: it.pos = QPointF(a.x(), a.y() - H); break;
      case 2: it.pos = QPointF(a.x() - W, a.y()); break;
      default: it.pos = a; break;
    }
  }
  refreshLayout(false);
}

void EditCanvas::stitchRelease()
{
  m_guides.clear();
  finishCanvasChange();
  // Erase caches are rebuilt here once, while moves during the drag just refresh the layout.
  rebuildEraseCaches();
  emit layersChanged();
}

QList<QRectF> EditCanvas::snapReferences(int index) const
{
  QList<QRectF> refs{m_layout.imageRect};
  refs += m_document.sections;
  // The moving item is left out; its own edges would match at distance zero and hide the other
  // candidates.
  for (int i = 0; i < m_document.items.size(); ++i)
    if (i != index) refs.append(m_document.items[i].rect());
  return refs;
}

// Treats the axes separately: the item's start, middle and end are compared with the same three
// lines of each reference, and the smallest gap within the limit is added to the position. At
// scale 1, a left edge at 790 near a line at 800 shifts by 10. Both axes can snap in one call,
// each adding a guide.
QPointF EditCanvas::snapStitchMove(int index, QPointF pos)
{
  const double t = kSnapDistance / m_view.scale;
  const ed::StitchItem& item = m_document.items[index];
  const double w = item.image.width() * item.scale, h = item.image.height() * item.scale;
  const QList<QRectF> refs = snapReferences(index);
  // Uses the proposed position, so guides span the content and the item even when it is dragged
  // outside.
  const QRectF u = m_layout.contentRect.united(QRectF(pos, QSizeF(w, h)));
  for (int axis = 0; axis < 2; ++axis) {
    const double p0 = axis == 0 ? pos.x() : pos.y();
    const double len = axis == 0 ? w : h;
    const double edges[] = {p0, p0 + len / 2, p0 + len};
    // Starts just above the limit, so no match means no snap. The strict comparison lets the first
    // of equally near lines win.
    double best = t + 1, shift = 0, guide = 0;
    for (double e : edges) {
      for (const QRectF& r : refs) {
        const double cands[] = {axis == 0 ? r.left() : r.top(),
                                axis == 0 ? r.center().x() : r.center().y(),
                                axis == 0 ? r.right() : r.bottom()};
        for (double c : cands) {
          const double d = c - e;
          if (std::abs(d) < std::abs(best)) {
            best = d;
            shift = d;
            guide = c;
          }
        }
      }
    }
    if (std::abs(best) <= t) {
      if (axis == 0) {
        pos.rx() += shift;
        m_guides.append(QLineF(guide, u.top() - kGuideOverhang, guide, u.bottom() + kGuideOverhang));
      } else {
        pos.ry() += shift;
        m_guides.append(QLineF(u.left() - kGuideOverhang, guide, u.right() + kGuideOverhang, guide));
      }
    }
  }
  return pos;
}

// Snaps the moving edges by choosing a new scale, as the anchor is fixed. With the anchor at x =
// 100, a 200 wide image and a scale of 1.45, the right edge is at 390; a line at 400 gives (400 -
// 100) / 200 = 1.5.
double EditCanvas::snapStitchScale(int index, int corner, double s)
{
  const double t = kSnapDistance / m_view.scale;
  const ed::StitchItem& item = m_document.items[index];
  const double iw = item.image.width(), ih = item.image.height();
  const bool left = corner == 0 || corner == 2;
  const bool top = corner == 0 || corner == 1;
  const double ex = left ? m_stitchAnchor.x() - iw * s : m_stitchAnchor.x() + iw * s;
  const double ey = top ? m_stitchAnchor.y() - ih * s : m_stitchAnchor.y() + ih * s;
  double best = t + 1, result = s;
  QLineF guide;
  const QRectF c = m_layout.contentRect;
  for (const QRectF& r : snapReferences(index)) {
    for (double x : {r.left(), r.center().x(), r.right()}) {
      const double scale = std::abs(x - m_stitchAnchor.x()) / iw;
      // The scale test skips lines at or very near the anchor, which would collapse the item.
      if (std::abs(x - ex) < best && scale > kMinItemScale) {
        best = std::abs(x - ex);
        result = scale;
        guide = QLineF(x, c.top() - kGuideOverhang, x, c.bottom() + kGuideOverhang);
      }
    }
  }
  // Shares best with the vertical lines above, so a horizontal line takes over only when strictly
  // nearer. One scale can meet one line, hence the single guide.
  for (const QRectF& r : snapReferences(index)) {
    for (double y : {r.top(), r.center().y(), r.bottom()}) {
      const double scale = std::abs(y - m_stitchAnchor.y()) / ih;
      if (std::abs(y - ey) < best && scale > kMinItemScale) {
        best = std::abs(y - ey);
        result = scale;
        guide = QLineF(c.left() - kGuideOverhang, y, c.right() + kGuideOverhang, y);
      }
    }
  }
  if (best <= t) {
    m_guides.append(guide);
    return result;
  }
  return s;
}

// Moves by document pixels. Repeated nudges pass the same undo key, which is what pushUndo goes by
// when merging a burst.
void EditCanvas::nudgeStitch(int dx, int dy)
{
  const int index = selectedStitchIndex();
  if (index < 0) return;
  pushUndo(QStringLiteral("stitch-nudge"));
  m_document.items[index].pos += QPointF(dx, dy);
  finishCanvasChange();
  rebuildEraseCaches();
  refreshLayout(false);
  emit layersChanged();
}

}  // namespace dravik::ui
