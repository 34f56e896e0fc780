/*
 * Serves the document-wide half of the editor: undo history, loading and saving as JSON,
 * transforms of the whole image, painting and upkeep of the shape list. A snapshot is the JSON
 * text of m_shapes, so undo and redo rebuild every shape from text, and shape pointers taken
 * earlier die with the old list. A removal runs forgetShape(), then takeAt(), then renumbering if
 * a badge went, and a single pushSnapshot() closes the operation. The functions that load shapes,
 * change the history or release the pointer end with debugCheck(), which tests the history and
 * pointer rules in debug builds.
 */
#include "annotation/annotationeditor.h"

#include "annotation/arrowshape.h"
#include "annotation/circleshape.h"
#include "annotation/lineshape.h"
#include "annotation/magnifiershape.h"
#include "annotation/markerrectshape.h"
#include "annotation/mosaicpathshape.h"
#include "annotation/mosaicshape.h"
#include "annotation/pathshape.h"
#include "annotation/rectshape.h"
#include "annotation/selectiondecor.h"
#include "annotation/sequenceshape.h"
#include "annotation/shapefactory.h"
#include "annotation/shapejson.h"
#include "annotation/smarteraseshape.h"
#include "annotation/spotlightshape.h"
#include "annotation/textshape.h"
#include "annotation/watermarkshape.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QPainter>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace dravik {

Q_LOGGING_CATEGORY(lcAnnotation, "dravik.annotation")

namespace {
constexpr int kMaxUndo = 30;
// Upper limit on the area of the offscreen images for one hover glow; a larger shape gets the
// plain rectangular glow from paintShapes() instead.
constexpr qint64 kMaxGlowPixels = 1500000;

// Scaling position and size by the same factor scales the box about the image origin, which keeps
// it over the same part of a scaled image.
template <typename Box>
void scaleBox(Box* b, double f)
{
  b->x *= f;
  b->y *= f;
  b->w *= f;
  b->h *= f;
}
}  // namespace

// Records the current state as the newest undo step. An unchanged document adds nothing and keeps
// the redo entries; a changed one first discards everything after m_undoIndex, since those states
// no longer follow from this one.
void AnnotationEditor::pushSnapshot()
{
  const QString text = toJson();
  if (m_undoIndex >= 0 && m_undoIndex < m_undoStack.size() && m_undoStack[m_undoIndex] == text)
    return;
  while (m_undoStack.size() > m_undoIndex + 1) m_undoStack.removeLast();
  m_undoStack.append(text);
  m_undoIndex += 1;
  // Each dropped entry shifts the rest down by one, so the index follows and m_undoDropped grows.
  // With 30 entries and index 29, a push gives 31 entries and index 30; the trim returns to 30 and
  // 29 with one more dropped, so index plus dropped still rises by exactly one.
  while (m_undoStack.size() > kMaxUndo) {
    m_undoStack.removeFirst();
    m_undoIndex -= 1;
    m_undoDropped += 1;
  }
  debugCheck();
}

// The index moves before the restore and no snapshot is taken, so the entries ahead of it stay
// available to redo().
void AnnotationEditor::undo()
{
  if (m_undoIndex <= 0) return;
  m_undoIndex -= 1;
  restoreSnapshot(m_undoStack[m_undoIndex]);
}

void AnnotationEditor::redo()
{
  if (m_undoIndex + 1 >= m_undoStack.size()) return;
  m_undoIndex += 1;
  restoreSnapshot(m_undoStack[m_undoIndex]);
}

// Array order is stacking order, bottom shape first. pushSnapshot() compares this text to detect
// changes, so the output must depend on nothing but the shapes.
QString AnnotationEditor::toJson() const
{
  QJsonArray array;
  for (const auto& s : m_shapes) array.append(s->toJson());
  return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

// The stored value is the next number to hand out for a numbering style, not the last one used.
QString AnnotationEditor::sequenceCountersJson() const
{
  QJsonObject o;
  for (auto it = m_sequenceCounters.constBegin(); it != m_sequenceCounters.constEnd(); ++it)
    o.insert(numberTypeName(it.key()), it.value());
  return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

// loadShapes() has to come before clearSelection(): it nulls the selection, so clearSelection()
// finds no text shape and cannot push a snapshot in the middle of an undo.
void AnnotationEditor::restoreSnapshot(const QString& json)
{
  loadShapes(json);
  clearSelection();
  // The watermark settings live outside the shapes, so they are brought in line with the restored
  // document while that tool is active.
  if (m_tool == ToolWatermark) {
    if (findWatermark())
      syncWatermarkSettings();
    else
      m_watermarkText.clear();
  }
  debugCheck();
}

// Replaces all shapes with those in the JSON. Text that is not a JSON array leaves the document
// empty, and entries the factory cannot build are skipped without being counted as dropped.
void AnnotationEditor::loadShapes(const QString& json)
{
  // These raw pointers refer into m_shapes, so they are reset before the shapes they point to are
  // destroyed.
  m_selectedShape = nullptr;
  m_hoveredShape = nullptr;
  m_pickedShape = nullptr;
  m_activatedShape = nullptr;
  m_activeHandle = -1;
  m_shapes.clear();
  const QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8());
  if (doc.isArray()) {
    const QJsonArray array = doc.array();
    int watermarks = 0;
    int dropped = 0;
    for (const QJsonValue& v : array) {
      if (int(m_shapes.size()) >= kMaxShapes) {
        ++dropped;
        continue;
      }
      std::unique_ptr<BaseShape> shape = shapeFromJson(v.toObject());
      if (!shape) continue;
      // The counter rises only for watermarks, so the first kMaxWatermarks of them are kept and
      // later ones are left out, whatever other shapes lie between.
      if (dynamic_cast<WatermarkShape*>(shape.get()) && ++watermarks > kMaxWatermarks) {
        ++dropped;
        continue;
      }
      m_shapes.push_back(std::move(shape));
    }
    if (dropped > 0)
      qCWarning(lcAnnotation) << "a document of" << array.size() << "shapes was read with"
                              << dropped << "left out (too many shapes or watermarks)";
  }
  recomputeCounters();
  // Signals holders of shape pointers that those pointers are no longer valid.
  m_revision += 1;
}

// Sets up a stored document together with its counters and history. The counters are read after
// loadShapes(), which recomputes them, so the stored values replace the computed ones.
void AnnotationEditor::restore(const QString& shapesJson, const QString& countersJson,
                               const QStringList& history, int historyIndex)
{
  loadShapes(shapesJson);
  m_sequenceCounters.clear();
  const QJsonDocument counters = QJsonDocument::fromJson(countersJson.toUtf8());
  const QJsonObject o = counters.object();
  for (auto it = o.constBegin(); it != o.constEnd(); ++it) {
    const NumberType type = numberTypeFromName(it.key(), NumberArabic);
    const QJsonValue v = it.value();
    // Clamping happens while the value is still a double, because converting an out-of-range
    // double to int is undefined. A value that is not a number counts as 1.
    const int n = v.isDouble()
                      ? static_cast<int>(std::clamp<double>(
                            std::trunc(v.toDouble()), -kMaxSequenceNumber, kMaxSequenceNumber))
                      : 1;
    m_sequenceCounters[type] = n;
  }
  clearSelection();
  m_undoDropped = 0;
  // Without a stored history the loaded state becomes the only entry, so the history is not empty
  // and there is nothing to undo.
  if (history.isEmpty()) {
    m_undoStack = QStringList{toJson()};
    m_undoIndex = 0;
  } else {
    m_undoStack = history;
    // A stored history longer than the cap keeps its newest states.
    while (m_undoStack.size() > kMaxUndo) {
      m_undoStack.removeFirst();
      // The index moves with the trimmed list: 35 entries with index 32 become 30 entries with
      // index 27 and 5 dropped. An index that pointed at a trimmed entry turns negative and is
      // clamped to the oldest state kept.
      historyIndex -= 1;
      m_undoDropped += 1;
    }
    m_undoIndex = std::clamp(historyIndex, 0, int(m_undoStack.size()) - 1);
  }
  debugCheck();
}

// Takes no snapshot, and neither do the rotate, flip and scale functions below; a caller that
// wants an undo step has to push one.
void AnnotationEditor::translateAll(double dx, double dy)
{
  for (const auto& s : m_shapes) s->moveBy(dx, dy);
}

// A crop is one user operation and so one undo step: kept shapes move and the others go
// together, with a single snapshot at the end.
int AnnotationEditor::cropTo(const QRectF& r)
{
  // The shapes are sorted into two lists first, because takeAt() changes m_shapes and would break
  // a loop running over it.
  QList<BaseShape*> kept, removed;
  for (const auto& s : m_shapes) {
    // Watermarks are neither moved nor removed by a crop, and do not count in the result.
    if (dynamic_cast<WatermarkShape*>(s.get())) continue;
    const QList<QPointF> hs = s->handles();
    // A bounding rect without width or height never intersects in QRectF's sense, so the handle
    // test is what can keep such a shape.
    const bool handleInside =
        std::any_of(hs.begin(), hs.end(), [&](const QPointF& p) { return r.contains(p); });
    const std::optional<QRectF> b = s->boundingRect();
    if (handleInside || (b && b->intersects(r)))
      kept.append(s.get());
    else
      removed.append(s.get());
  }
  // The crop's corner becomes the new origin: with r.x() at 100, a shape at x 150 ends up at 50.
  for (BaseShape* s : kept) s->moveBy(-r.x(), -r.y());
  for (BaseShape* s : removed) {
    forgetShape(s);
    // The removed shape stays alive in gone until the end of the loop body, since the renumbering
    // still reads its number and style.
    std::unique_ptr<BaseShape> gone = takeAt(indexOf(s));
    if (const auto* badge = dynamic_cast<const SequenceShape*>(gone.get()))
      renumberAfterRemoval(*badge);
  }
  pushSnapshot();
  return removed.size();
}

void AnnotationEditor::rotateAllCW(double height)
{
  for (const auto& s : m_shapes) s->transformRotate90(height);
}

void AnnotationEditor::rotateAllCCW(double width)
{
  for (const auto& s : m_shapes) s->transformRotate90CCW(width);
}

void AnnotationEditor::flipAllH(double width)
{
  for (const auto& s : m_shapes) s->transformFlipH(width);
}

// Scales about the image origin. The negated comparison also rejects NaN, and a factor of 1
// returns early. A new shape type with its own coordinates needs a branch here, otherwise only its
// thickness scales.
void AnnotationEditor::scaleAll(double f)
{
  if (!(f > 0) || f == 1) return;
  for (const auto& owned : m_shapes) {
    BaseShape* s = owned.get();
    s->thickness *= f;
    if (auto* r = dynamic_cast<RectShape*>(s)) {
      scaleBox(r, f);
    } else if (auto* m = dynamic_cast<MosaicShape*>(s)) {
      scaleBox(m, f);
    } else if (auto* mr = dynamic_cast<MarkerRectShape*>(s)) {
      scaleBox(mr, f);
    } else if (auto* e = dynamic_cast<SmartEraseShape*>(s)) {
      scaleBox(e, f);
    } else if (auto* sp = dynamic_cast<SpotlightShape*>(s)) {
      scaleBox(sp, f);
    } else if (auto* t = dynamic_cast<TextShape*>(s)) {
      scaleBox(t, f);
      t->fontSize *= f;
      t->padX *= f;
      t->padY *= f;
    } else if (auto* l = dynamic_cast<LineShape*>(s)) {
      l->x1 *= f, l->y1 *= f, l->x2 *= f, l->y2 *= f;
    } else if (auto* a = dynamic_cast<ArrowShape*>(s)) {
      a->startX *= f, a->startY *= f, a->endX *= f, a->endY *= f;
      a->ctrlOffX *= f, a->ctrlOffY *= f;
    } else if (auto* c = dynamic_cast<CircleShape*>(s)) {
      c->startX *= f, c->startY *= f, c->endX *= f, c->endY *= f;
    } else if (auto* g = dynamic_cast<MagnifierShape*>(s)) {
      g->ax *= f, g->ay *= f, g->bx *= f, g->by *= f, g->offX *= f, g->offY *= f;
    } else if (auto* b = dynamic_cast<SequenceShape*>(s)) {
      b->cx *= f, b->cy *= f, b->ex *= f, b->ey *= f;
      b->fontSize *= f, b->textOffX *= f, b->textOffY *= f;
    } else if (auto* p = dynamic_cast<PathShape*>(s)) {
      for (QPointF& pt : p->points) pt *= f;
    } else if (auto* w = dynamic_cast<WatermarkShape*>(s)) {
      // A watermark has only its font size scaled, on top of the thickness scaled for every shape.
      w->fontSize *= f;
    }
  }
}

// Unites the bounds of all shapes that have any, each grown by half its stroke plus 24; a
// thickness of 4 adds 26 on every side. With no bounds at all the result is a null rect.
QRectF AnnotationEditor::shapesBounds() const
{
  QRectF result;
  bool any = false;
  for (const auto& s : m_shapes) {
    const std::optional<QRectF> b = s->boundingRect();
    if (!b) continue;
    const double m = std::max(s->thickness, 0.0) / 2 + 24;
    const QRectF grown = b->normalized().adjusted(-m, -m, m, m);
    // The first rect is taken as it is rather than united with the initial empty one.
    result = any ? result.united(grown) : grown;
    any = true;
  }
  return result;
}

// Mosaic and erase shapes are painted in a first pass, so they lie under all other shapes whatever
// their place in the list.
void AnnotationEditor::paintShapes(QPainter& painter, const ShapePaintContext& context) const
{
  for (const auto& s : m_shapes) {
    if (s->type == ToolMosaic || s->type == ToolMosaicPen || s->type == ToolSmartErase)
      s->paint(painter, context);
  }
  QList<SpotlightShape*> spotlights;
  for (const auto& s : m_shapes) {
    if (auto* spot = dynamic_cast<SpotlightShape*>(s.get())) spotlights.append(spot);
  }
  // The context holds a pointer to the local list, so it must not be kept beyond this call.
  ShapePaintContext withSpotlights = context;
  withSpotlights.spotlights = &spotlights;
  for (const auto& s : m_shapes) {
    if (s->type == ToolMosaic || s->type == ToolMosaicPen || s->type == ToolSmartErase) continue;
    s->paint(painter, withSpotlights);
  }
  const BaseShape* hovered = m_hoveredShape;
  if (hovered && hovered != m_selectedShape && !hovered->selected) {
    if (const auto* spot = dynamic_cast<const SpotlightShape*>(hovered)) {
      paintHoverGlowPath(painter, spot->shapePath());
    } else if (!paintShapeHoverGlow(painter, *hovered, withSpotlights)) {
      if (const std::optional<QRectF> b = hovered->boundingRect())
        paintHoverGlow(painter, b->adjusted(-3, -3, 3, 3));
    }
  }
}

// Paints a halo that follows the shape's outline. It returns false before drawing anything when it
// cannot, and paintShapes() then falls back to a rectangle.
bool AnnotationEditor::paintShapeHoverGlow(QPainter& painter, const BaseShape& shape,
                                           const ShapePaintContext& context) const
{
  if (dynamic_cast<const SpotlightShape*>(&shape)) return false;
  const std::optional<QRectF> bounds = shape.boundingRect();
  if (!bounds) return false;
  const QTransform t = painter.deviceTransform();
  const double d = std::hypot(t.m11(), t.m12());
  if (!(d > 0)) return false;
  // The glow is rendered at device resolution but never above one pixel per logical unit, which
  // limits the cost when zoomed in.
  const double s = std::min(d, 1.0);
  // Leaves room for the stroke and the widest ring: a thickness of 4 gives 7 + 6 = 13 on each
  // side.
  const double grow = 7 + std::max(4.0, 1.5 * shape.thickness);
  const QRectF g = bounds->adjusted(-grow, -grow, grow, grow);
  const double fw = std::ceil(g.width() * s), fh = std::ceil(g.height() * s);
  // The size is tested as doubles, before the conversion to int, so huge or NaN bounds are turned
  // away instead of overflowing.
  if (!(fw > 0) || !(fh > 0) || fw * fh > kMaxGlowPixels) return false;
  const QSize size(static_cast<int>(fw), static_cast<int>(fh));

  QImage a(size, QImage::Format_ARGB32_Premultiplied);
  a.fill(Qt::transparent);
  {
    QPainter p(&a);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(s, s);
    p.translate(-g.topLeft());
    shape.paint(p, context);
  }
  // The copy is recoloured: SourceIn keeps the alpha of the painted shape and replaces its colour
  // with the glow blue. The inner scopes end each painter before its image is read.
  QImage b = a;
  {
    QPainter p(&b);
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(b.rect(), QColor(77, 173, 255));
  }
  QImage c(size, QImage::Format_ARGB32_Premultiplied);
  c.fill(Qt::transparent);
  const struct {
    double radius;
    int alpha;
  } rings[] = {{5.0, 26}, {3.2, 56}, {1.6, 110}};
  for (const auto& ring : rings) {
    QImage dimg(size, QImage::Format_ARGB32_Premultiplied);
    dimg.fill(Qt::transparent);
    {
      QPainter p(&dimg);
      const double rho = ring.radius * handleScale * s;
      // Stamping the silhouette at 32 points around a circle thickens it by the ring radius. The
      // rings run from wide and faint to narrow and strong, so the glow fades outwards.
      for (int k = 0; k < 32; ++k) {
        const double ang = 2 * M_PI * k / 32;
        p.drawImage(QPointF(std::cos(ang) * rho, std::sin(ang) * rho), b);
      }
      p.drawImage(QPointF(0, 0), b);
    }
    QPainter p(&c);
    p.setOpacity(ring.alpha / 255.0);
    p.drawImage(QPointF(0, 0), dimg);
  }
  {
    // Cuts the shape itself out of the glow, so the halo surrounds it without tinting it.
    QPainter p(&c);
    p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    p.drawImage(QPointF(0, 0), a);
  }
  painter.save();
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
  painter.drawImage(g, c);
  painter.restore();
  return true;
}

// Each region is moved by the negated origin, which makes it relative to that point in pixels.
QList<SmartEraseRegion> AnnotationEditor::smartEraseRegions(double scale,
                                                            const QPoint& origin) const
{
  QList<SmartEraseRegion> regions;
  for (const auto& s : m_shapes) {
    if (const auto* e = dynamic_cast<const SmartEraseShape*>(s.get()))
      regions.append(SmartEraseRegion{e->pixelRect(scale).translated(-origin), e->eraseSolver});
  }
  return regions;
}

// Must run before the shape is destroyed, or one of these pointers would dangle. It only compares
// addresses; the gesture flags are left to the caller.
void AnnotationEditor::forgetShape(const BaseShape* shape)
{
  if (m_selectedShape == shape) m_selectedShape = nullptr;
  if (m_hoveredShape == shape) m_hoveredShape = nullptr;
  if (m_pickedShape == shape) m_pickedShape = nullptr;
  if (m_activatedShape == shape) m_activatedShape = nullptr;
}

int AnnotationEditor::indexOf(const BaseShape* shape) const
{
  for (size_t i = 0; i < m_shapes.size(); ++i) {
    if (m_shapes[i].get() == shape) return int(i);
  }
  return -1;
}

// Hands ownership to the caller, so ignoring the result destroys the shape. An index of -1 from
// indexOf() is accepted and yields null.
std::unique_ptr<BaseShape> AnnotationEditor::takeAt(int index)
{
  if (index < 0 || index >= int(m_shapes.size())) return nullptr;
  std::unique_ptr<BaseShape> owned = std::move(m_shapes[index]);
  m_shapes.erase(m_shapes.begin() + index);
  return owned;
}

QString AnnotationEditor::checkInvariants() const
{
  if (m_undoStack.isEmpty() || m_undoStack.size() > kMaxUndo)
    return QStringLiteral("undo history has %1 entries").arg(m_undoStack.size());
  if (m_undoIndex < 0 || m_undoIndex >= m_undoStack.size())
    return QStringLiteral("undo index %1 outside the history").arg(m_undoIndex);
  QSet<const BaseShape*> present;
  for (const auto& s : m_shapes) present.insert(s.get());
  const BaseShape* pointers[] = {m_selectedShape, m_hoveredShape, m_pickedShape, m_activatedShape};
  for (const BaseShape* p : pointers) {
    if (p && !present.contains(p)) return QStringLiteral("a shape pointer outlives its shape");
  }
  for (const auto& s : m_shapes) {
    if (s->selected && s.get() != m_selectedShape)
      return QStringLiteral("a shape is flagged selected without being the selection");
  }
  return QString();
}

void AnnotationEditor::debugCheck() const
{
#ifndef NDEBUG
  const QString broken = checkInvariants();
  if (!broken.isEmpty())
    qCWarning(lcAnnotation) << "annotation editor invariant broken:" << broken;
#endif
}

}  // namespace dravik
