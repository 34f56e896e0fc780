/*
 * Turns presses, moves and releases into edits of the shape list. A press picks one kind of
 * gesture and records it in m_activeHandle, m_moving or m_creating; moves act on that state, and
 * the release ends it and takes the snapshot. Selecting a shape also brings it to the end of
 * m_shapes, which is the top, and hit tests run from the end so that the topmost shape wins.
 * Click-picking goes through m_pickedShape, which lets a drawing tool grab an existing shape on
 * the next press.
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
#include "annotation/sequenceshape.h"
#include "annotation/shapecolors.h"
#include "annotation/shapefactory.h"
#include "annotation/smarteraseshape.h"
#include "annotation/spotlightshape.h"
#include "annotation/textshape.h"

#include <algorithm>
#include <cmath>

namespace dravik {
namespace {

// The area is a square with strict limits. With a tolerance of 6, a handle at (10, 10) is hit from
// (15, 15) but not from (16, 10), and a tolerance of 0 hits nothing.
bool withinSquare(const QPointF& h, double x, double y, double t)
{
  return std::abs(h.x() - x) < t && std::abs(h.y() - y) < t;
}

}  // namespace

// With these tools a press starts a new stroke even on top of the selected shape, unless that
// shape was picked by a click. The marker counts only in freehand mode.
bool AnnotationEditor::isStrokeTool() const
{
  switch (m_tool) {
    case ToolArrow:
    case ToolLine:
    case ToolPen:
    case ToolMosaicPen:
      return true;
    case ToolMarker:
      return m_markerMode == MarkerFreehand;
    default:
      return false;
  }
}

// These tools grab any shape of their own type on a press, selected or not, and shapeAt() ignores
// other types for them.
bool AnnotationEditor::isKindFilteredTool() const
{
  return m_tool == ToolText || m_tool == ToolSequence;
}

// With these tools shapeAt() finds shapes of other types too, so a plain click while drawing can
// pick what lies beneath.
bool AnnotationEditor::isPickingTool() const
{
  switch (m_tool) {
    case ToolRect:
    case ToolCircle:
    case ToolLine:
    case ToolArrow:
    case ToolPen:
    case ToolMarker:
    case ToolMosaic:
    case ToolMosaicPen:
    case ToolSmartErase:
    case ToolSpotlight:
    case ToolMagnifier:
      return true;
    default:
      return false;
  }
}

// Builds a shape from the current options without adding it to the document. Tools that draw
// nothing by dragging or clicking give null.
std::unique_ptr<BaseShape> AnnotationEditor::createShapeForTool()
{
  std::unique_ptr<BaseShape> shape;
  // Blur and pixelation keep separate strengths, so switching the mode does not carry one value
  // over to the other.
  const double intensity = m_mosaicMode == MosaicBlur ? m_blurIntensity : m_mosaicIntensity;
  switch (m_tool) {
    case ToolRect:
      shape = std::make_unique<RectShape>();
      shape->thickness = m_thickness;
      break;
    case ToolCircle:
      shape = std::make_unique<CircleShape>();
      shape->thickness = m_thickness;
      break;
    case ToolLine:
      shape = std::make_unique<LineShape>();
      shape->thickness = m_thickness;
      break;
    case ToolArrow:
      shape = std::make_unique<ArrowShape>();
      shape->thickness = m_thickness;
      shape->arrowStyle = m_arrowStyle;
      break;
    case ToolPen:
      shape = std::make_unique<PathShape>(ToolPen);
      shape->thickness = m_thickness;
      break;
    case ToolMarker:
      if (m_markerMode == MarkerBox)
        shape = std::make_unique<MarkerRectShape>();
      else
        shape = std::make_unique<PathShape>(ToolMarker);
      shape->thickness = m_thickness;
      shape->opacity = 1.0;
      shape->compositeOperation = QStringLiteral("multiply");
      break;
    case ToolSequence: {
      auto badge = std::make_unique<SequenceShape>();
      badge->fontSize = m_fontSize;
      badge->numberType = m_numberType;
      badge->seqNumber = nextSequenceNumber(m_numberType);
      // The number is used up as soon as the badge exists, so dropping an unfinished badge has to
      // be followed by recomputeCounters().
      m_sequenceCounters[m_numberType] = badge->seqNumber + 1;
      shape = std::move(badge);
      break;
    }
    case ToolMosaic: {
      auto box = std::make_unique<MosaicShape>();
      box->mosaicMode = m_mosaicMode;
      box->mosaicIntensity = intensity;
      shape = std::move(box);
      break;
    }
    case ToolMosaicPen: {
      auto brush = std::make_unique<MosaicPathShape>();
      brush->mosaicMode = m_mosaicMode;
      brush->mosaicIntensity = intensity;
      shape = std::move(brush);
      break;
    }
    case ToolSmartErase: {
      auto erase = std::make_unique<SmartEraseShape>();
      erase->eraseSolver = m_smartEraseWholeBox ? EraseWholeBox : EraseAuto;
      shape = std::move(erase);
      break;
    }
    case ToolSpotlight: {
      auto spot = std::make_unique<SpotlightShape>();
      spot->isRound = m_spotlightRound;
      spot->dim = m_spotlightDim;
      shape = std::move(spot);
      break;
    }
    case ToolMagnifier: {
      auto lens = std::make_unique<MagnifierShape>();
      lens->isRound = m_magnifierRound;
      lens->zoom = m_magnifierZoom;
      lens->dash = m_magnifierDash;
      lens->thickness = m_thickness;
      shape = std::move(lens);
      break;
    }
    case ToolText: {
      auto text = std::make_unique<TextShape>();
      // Text never starts smaller than 12 units times the scale, so at scale 2 a chosen size of 18
      // becomes 24.
      text->fontSize = std::max(m_fontSize, 12 * m_scale);
      text->textStyle = m_textStyle;
      text->fontFamily = m_fontFamily;
      text->setPadScale(m_scale);
      // The layout comes last, once text size, style, family and padding are set.
      text->relayout();
      shape = std::move(text);
      break;
    }
    default:
      return nullptr;
  }
  shape->color = m_color;
  return shape;
}

// Tries the possible targets in a fixed order: a handle of the selected shape, the eraser, a shape
// to move, and last a new shape. Returns the shape the gesture works on, or null.
BaseShape* AnnotationEditor::pointerPress(double x, double y, double tolerance)
{
  m_moved = false;
  m_pressPoint = QPointF(x, y);

  // Handles come first, so a handle stays reachable even where another shape covers it. If two
  // handles overlap, the lower index wins.
  if (m_selectedShape && m_selectedShape->selected) {
    const QList<QPointF> hs = m_selectedShape->handles();
    for (int i = 0; i < hs.size(); ++i) {
      if (withinSquare(hs[i], x, y, tolerance)) {
        m_activeHandle = i;
        return m_selectedShape;
      }
    }
  }

  if (m_tool == ToolEraser) {
    // Cleared at the press so that everything erased in one drag becomes a single undo step at the
    // release.
    m_erased = false;
    eraseAt(x, y);
    return nullptr;
  }

  const bool maySelect = !isStrokeTool() || (m_pickedShape && m_pickedShape == m_selectedShape);
  if (maySelect) {
    for (int i = int(m_shapes.size()) - 1; i >= 0; --i) {
      BaseShape* s = m_shapes[i].get();
      if (m_tool != ToolNone && s->type != m_tool) continue;
      if (m_tool == ToolText && !dynamic_cast<TextShape*>(s)) continue;
      // Most drawing tools can move only the shape already selected: pressing on another rectangle
      // with the rectangle tool starts a new one.
      if (m_tool != ToolNone && s != m_selectedShape && !isKindFilteredTool()) continue;
      if (!s->hitTest(x, y)) continue;
      // A shape already selected without a tool keeps its place in the stack. Since select()
      // resets the gesture flags, m_moving has to be set after it.
      if (!(m_tool == ToolNone && s == m_selectedShape)) select(s);
      m_creating = false;
      m_moving = true;
      m_lastPoint = QPointF(x, y);
      s->updateHover(x, y);
      return s;
    }
  }

  if (m_tool == ToolNone) {
    if (m_selectedShape) m_selectedShape->selected = false;
    m_selectedShape = nullptr;
    return nullptr;
  }

  m_pickedShape = nullptr;
  std::unique_ptr<BaseShape> shape = createShapeForTool();
  if (!shape) return m_selectedShape;
  // Runs before the new shape joins the list, so a snapshot of finished text does not contain it.
  // It also clears m_creating, which is therefore set afterwards.
  clearSelection();
  shape->setDragPoints(x, y, x, y);
  shape->selected = true;
  m_selectedShape = shape.get();
  m_shapes.push_back(std::move(shape));
  m_creating = true;
  return m_selectedShape;
}

// (sx, sy) is the point where the drag began. The branches follow the order of pointerPress(), so
// a handle drag wins over a move, and a move over drawing.
void AnnotationEditor::pointerMove(double sx, double sy, double x, double y, bool constrain)
{
  if (m_activeHandle != -1 && m_selectedShape) {
    m_selectedShape->moveHandle(m_activeHandle, x, y);
    // Without this a click on a handle would pass for a change; the release pushes a snapshot only
    // when m_moved is set.
    if (x != sx || y != sy) m_moved = true;
    return;
  }
  if (m_moving && m_selectedShape) {
    const double dx = x - m_lastPoint.x(), dy = y - m_lastPoint.y();
    if (dx != 0 || dy != 0) m_moved = true;
    m_selectedShape->moveBy(dx, dy);
    // Moves are applied as steps from the previous point, so it has to be updated after each one.
    m_lastPoint = QPointF(x, y);
    return;
  }
  if (m_tool == ToolEraser) {
    eraseAt(x, y);
    return;
  }
  if (m_selectedShape && m_tool != ToolNone && m_creating) {
    if (constrain && (m_tool == ToolRect || m_tool == ToolCircle || m_tool == ToolSpotlight ||
                      m_tool == ToolMagnifier)) {
      const double dx = x - sx, dy = y - sy;
      // The longer side sets both, and each direction keeps its sign. From (10, 10) to (40, -10)
      // the sides are 30 and -20, so the corner goes to (40, -20).
      const double side = std::max(std::abs(dx), std::abs(dy));
      m_selectedShape->setDragPoints(sx, sy, sx + (dx < 0 ? -side : side),
                                     sy + (dy < 0 ? -side : side));
    } else if (constrain && (m_tool == ToolPen || m_tool == ToolMarker) &&
               dynamic_cast<PathShape*>(m_selectedShape)) {
      // A constrained stroke drops the points gathered so far and becomes one straight segment
      // from the start.
      static_cast<PathShape*>(m_selectedShape)->points = {QPointF(sx, sy), QPointF(x, y)};
    } else {
      m_selectedShape->setDragPoints(sx, sy, x, y);
    }
  }
}

// Ends the gesture and returns the shape it leaves selected, if there is one. Handle drags and
// moves count as an undo step only if the pointer moved.
BaseShape* AnnotationEditor::pointerRelease()
{
  BaseShape* result = m_selectedShape;
  if (m_activeHandle != -1) {
    m_activeHandle = -1;
    if (m_moved) pushSnapshot();
  } else if (m_moving) {
    m_moving = false;
    if (m_moved) pushSnapshot();
  } else if (m_selectedShape && m_tool != ToolNone) {
    BaseShape* shape = m_selectedShape;
    auto* text = dynamic_cast<TextShape*>(shape);
    // A new text box stays selected and empty for typing, without a snapshot. clearSelection()
    // records it later, if it then holds more than blanks.
    if (m_creating && text && text->text.isEmpty()) {
      m_creating = false;
      debugCheck();
      return text;
    }
    if (m_creating && isTooSmall(*shape)) {
      // A click, not a drawing: drop the stub and pick whatever lies under the click.
      const bool wasBadge = dynamic_cast<SequenceShape*>(shape) != nullptr;
      forgetShape(shape);
      takeAt(indexOf(shape));
      m_selectedShape = nullptr;
      if (wasBadge) recomputeCounters();
      result = nullptr;
      // The press point is used, not the release point, so the pick matches where the click began.
      if (BaseShape* p = shapeAt(m_pressPoint.x(), m_pressPoint.y())) {
        select(p);
        // Marks the shape as picked by a click, which lets a stroke tool move it on the next
        // press. It is set after select(), and takeActivatedShape() then reports the pick once.
        m_pickedShape = p;
        adoptShapeOptions(*p);
        m_activatedShape = p;
        result = p;
      }
      m_creating = false;
      debugCheck();
      return result;
    }
    // Snapping happens before the snapshot, so the stroke and the boxes replacing it form one undo
    // step.
    if (m_creating && m_smartMarker) {
      if (BaseShape* boxes = snapMarkerToText()) result = boxes;
    }
    pushSnapshot();
  } else if (m_tool == ToolEraser && m_erased) {
    pushSnapshot();
    m_erased = false;
  }
  m_creating = false;
  debugCheck();
  return result;
}

bool AnnotationEditor::isTooSmall(const BaseShape& s) const
{
  constexpr double kLimit = 3.0;
  if (dynamic_cast<const TextShape*>(&s) || dynamic_cast<const SequenceShape*>(&s)) return false;
  if (const auto* path = dynamic_cast<const PathShape*>(&s)) {
    if (path->points.isEmpty()) return true;
    const QPointF first = path->points.first();
    // A path is compared with its first point rather than by its length, so a jitter within 1.5
    // units still counts as a click.
    return std::all_of(path->points.begin(), path->points.end(), [&](const QPointF& p) {
      return std::abs(p.x() - first.x()) <= 1.5 && std::abs(p.y() - first.y()) <= 1.5;
    });
  }
  if (const auto* box = dynamic_cast<const MosaicShape*>(&s))
    return box->w < kLimit && box->h < kLimit;
  if (const auto* lens = dynamic_cast<const MagnifierShape*>(&s))
    return std::abs(lens->bx - lens->ax) < kLimit && std::abs(lens->by - lens->ay) < kLimit;
  const std::optional<QRectF> b = pointsBounds(s.handles());
  if (!b) return false;
  return b->width() < kLimit && b->height() < kLimit;
}

// Removes every shape under the point, not just the top one. Walking backwards keeps the remaining
// indices valid after each removal, and the snapshot waits for the release.
void AnnotationEditor::eraseAt(double x, double y)
{
  for (int i = int(m_shapes.size()) - 1; i >= 0; --i) {
    if (!m_shapes[i]->hitTest(x, y)) continue;
    forgetShape(m_shapes[i].get());
    std::unique_ptr<BaseShape> gone = takeAt(i);
    m_erased = true;
    if (const auto* badge = dynamic_cast<const SequenceShape*>(gone.get()))
      renumberAfterRemoval(*badge);
  }
}

// Finds the topmost shape the current tool may pick. Tools outside both groups, such as the
// eraser, get null.
BaseShape* AnnotationEditor::shapeAt(double x, double y) const
{
  if (m_tool != ToolNone && !isKindFilteredTool() && !isPickingTool()) return nullptr;
  for (int i = int(m_shapes.size()) - 1; i >= 0; --i) {
    BaseShape* s = m_shapes[i].get();
    if (s->type == ToolOcr) continue;
    if (isKindFilteredTool() && s->type != m_tool) continue;
    if (s->hitTest(x, y)) return s;
    // Thin shapes get some slack through eight probes on a circle of radius m_pickSlop. With a
    // slop of 6 these include (x + 6, y) and about (x + 4.24, y + 4.24). The probes run per shape,
    // so a near miss on an upper shape beats a direct hit on a lower one.
    if (m_pickSlop > 0) {
      for (int k = 0; k < 8; ++k) {
        const double a = 2 * M_PI * k / 8;
        if (s->hitTest(x + std::cos(a) * m_pickSlop, y + std::sin(a) * m_pickSlop)) return s;
      }
    }
  }
  return nullptr;
}

bool AnnotationEditor::hitsAnnotation(double x, double y, double tolerance) const
{
  if (m_selectedShape && m_selectedShape->selected) {
    for (const QPointF& h : m_selectedShape->handles()) {
      if (withinSquare(h, x, y, tolerance)) return true;
    }
    // Follows the rule of pointerPress(): under a stroke tool the selected shape counts by its
    // body only if it was picked by a click.
    if (m_selectedShape->hitTest(x, y) && (!isStrokeTool() || m_selectedShape == m_pickedShape))
      return true;
  }
  return shapeAt(x, y) != nullptr;
}

// Tests in the same order as pointerPress(), so with the same tolerance it names the handle a
// press would grab, or -1.
int AnnotationEditor::handleIndexAt(double x, double y, double tolerance) const
{
  if (!m_selectedShape || !m_selectedShape->selected) return -1;
  const QList<QPointF> hs = m_selectedShape->handles();
  for (int i = 0; i < hs.size(); ++i) {
    if (withinSquare(hs[i], x, y, tolerance)) return i;
  }
  return -1;
}

// Returns whether the hover changed, so the caller can skip repainting when it did not.
bool AnnotationEditor::setHovered(BaseShape* shape)
{
  const bool differs = shape != m_hoveredShape;
  m_hoveredShape = shape;
  return differs;
}

// Reading clears the value, so each activation is reported once.
BaseShape* AnnotationEditor::takeActivatedShape()
{
  BaseShape* s = m_activatedShape;
  m_activatedShape = nullptr;
  return s;
}

bool AnnotationEditor::takeChanged()
{
  const bool c = m_changed;
  m_changed = false;
  return c;
}

// Finishes any text first: a selected text that is not blank is saved as an undo step before it
// loses the selection. The selected shape must still exist here, so code that destroys it calls
// forgetShape() beforehand. m_pickedShape and m_activeHandle are left as they are.
void AnnotationEditor::clearSelection()
{
  if (auto* text = dynamic_cast<TextShape*>(m_selectedShape)) {
    if (!text->text.trimmed().isEmpty() && indexOf(text) >= 0) pushSnapshot();
  }
  for (const auto& s : m_shapes) s->selected = false;
  m_selectedShape = nullptr;
  m_creating = false;
  m_moving = false;
}

// Drops the shape being drawn and ends the gesture; returns false and changes nothing when no
// shape is being created.
bool AnnotationEditor::cancelCreation()
{
  if (!m_creating || !m_selectedShape) return false;
  BaseShape* shape = m_selectedShape;
  const bool wasBadge = dynamic_cast<SequenceShape*>(shape) != nullptr;
  forgetShape(shape);
  const int index = indexOf(shape);
  if (index >= 0) takeAt(index);
  m_selectedShape = nullptr;
  m_creating = false;
  m_moving = false;
  m_activeHandle = -1;
  // createShapeForTool() had already advanced the counter for this badge. The snapshot that
  // follows adds no entry if the document matches the current one again.
  if (wasBadge) recomputeCounters();
  pushSnapshot();
  return true;
}

// Makes the shape the only selection and moves it to the top: A, B, C becomes B, C, A after
// selecting A. Moving the owning pointer leaves the raw pointer valid. Null, or a shape not in
// this document, just clears the selection.
void AnnotationEditor::select(BaseShape* shape)
{
  clearSelection();
  const int index = indexOf(shape);
  if (index >= 0 && index != int(m_shapes.size()) - 1) {
    std::unique_ptr<BaseShape> owned = takeAt(index);
    m_shapes.push_back(std::move(owned));
  }
  if (!shape || index < 0) return;
  m_selectedShape = shape;
  shape->selected = true;
}

// A shape not in the document is ignored. The index is looked up by address, so nothing is read
// from the pointer before it is found.
void AnnotationEditor::removeShape(BaseShape* shape)
{
  const int index = indexOf(shape);
  if (index < 0) return;
  forgetShape(shape);
  std::unique_ptr<BaseShape> gone = takeAt(index);
  if (const auto* badge = dynamic_cast<const SequenceShape*>(gone.get()))
    renumberAfterRemoval(*badge);
  pushSnapshot();
}

bool AnnotationEditor::isInteracting() const
{
  return m_creating || m_moving || m_activeHandle != -1;
}

// Replaces a freehand marker stroke with one box for each text line it touches. Returns null and
// leaves the stroke alone when it has fewer than two points or touches no line.
BaseShape* AnnotationEditor::snapMarkerToText()
{
  auto* stroke = dynamic_cast<PathShape*>(m_selectedShape);
  if (!stroke || stroke->type != ToolMarker || !textRectsProvider || stroke->points.size() < 2)
    return nullptr;
  const QList<QRectF> rects = textRectsProvider();
  if (rects.isEmpty()) return nullptr;
  QList<QRectF> hits;
  for (const QRectF& r : rects) {
    const QRectF grown = r.adjusted(-3, -3, 3, 3);
    bool hit = false;
    for (int i = 0; i + 1 < stroke->points.size() && !hit; ++i) {
      const QPointF a = stroke->points[i], b = stroke->points[i + 1];
      const double len = std::hypot(b.x() - a.x(), b.y() - a.y());
      // Samples each segment at steps of at most 2 units: a length of 7 gives n = 4, so five
      // points 1.75 apart. Repeated points still give n = 1, which avoids a division by zero.
      const int n = std::max(1, static_cast<int>(std::ceil(len / 2)));
      for (int k = 0; k <= n && !hit; ++k) hit = grown.contains(a + (b - a) * (double(k) / n));
    }
    if (hit) hits.append(r);
  }
  if (hits.isEmpty()) return nullptr;
  // Copied first, because the stroke is destroyed two statements later.
  const QString strokeColor = stroke->color;
  forgetShape(stroke);
  takeAt(indexOf(stroke));
  clearSelection();
  MarkerRectShape* last = nullptr;
  for (const QRectF& r : hits) {
    auto box = std::make_unique<MarkerRectShape>();
    box->color = strokeColor;
    box->opacity = 1.0;
    box->compositeOperation = QStringLiteral("multiply");
    box->thickness = m_thickness;
    // The box is slightly larger than the text: a line at (10, 20) of 100 by 16 gives a box at (8,
    // 18.5) of 104 by 19.
    box->x = r.x() - 2;
    box->y = r.y() - 1.5;
    box->w = r.width() + 4;
    box->h = r.height() + 3;
    last = box.get();
    m_shapes.push_back(std::move(box));
  }
  // There is at least one hit here, so last is set. Only the last box becomes the selection.
  last->selected = true;
  m_selectedShape = last;
  return last;
}

// Copies through JSON, so the copy carries what the shape saves and gets a fresh id. Text being
// edited is not duplicated. The offset is multiplied by the scale, or used as it is when the scale
// is not positive.
BaseShape* AnnotationEditor::duplicateSelected(double offset)
{
  if (!m_selectedShape || !m_selectedShape->selected || indexOf(m_selectedShape) < 0)
    return nullptr;
  if (const auto* text = dynamic_cast<const TextShape*>(m_selectedShape)) {
    if (text->editing) return nullptr;
  }
  std::unique_ptr<BaseShape> copy = shapeFromJson(m_selectedShape->toJson());
  if (!copy) return nullptr;
  copy->id = generateShapeId();
  const double s = m_scale > 0 ? m_scale : 1.0;
  copy->moveBy(offset * s, offset * s);
  // The copy continues its own numbering style, and the next badge of that style follows it
  // rather than repeating its number.
  auto* badge = dynamic_cast<SequenceShape*>(copy.get());
  if (badge) badge->seqNumber = maxSequenceNumber(badge->numberType) + 1;
  clearSelection();
  BaseShape* raw = copy.get();
  m_shapes.push_back(std::move(copy));
  if (badge) {
    // Duplicating badge 1 of 1, 2, 3 gives 4, and the counter becomes at least 5 without ever
    // falling below the next number already due.
    m_sequenceCounters[badge->numberType] =
        std::max(nextSequenceNumber(badge->numberType), badge->seqNumber + 1);
  }
  raw->selected = true;
  m_selectedShape = raw;
  m_pickedShape = raw;
  adoptShapeOptions(*raw);
  m_activatedShape = raw;
  pushSnapshot();
  return raw;
}

// Chooses the cursor from where the handle lies relative to the shape's centre. The first handle
// within tolerance decides, and away from all handles it is the arrow.
int handleCursorAt(const BaseShape& shape, const QPointF& p, double tolerance)
{
  const QList<QPointF> hs = shape.handles();
  if (hs.isEmpty()) return Qt::ArrowCursor;
  QPointF c = p;
  const auto* lens = dynamic_cast<const MagnifierShape*>(&shape);
  if (lens) {
    c = lens->sourceRect().center();
  } else if (const std::optional<QRectF> b = shape.boundingRect()) {
    c = b->center();
  }
  for (int i = 0; i < hs.size(); ++i) {
    const QPointF h = hs[i];
    if (!withinSquare(h, p.x(), p.y(), tolerance)) continue;
    // The fifth handle of a magnifier gets the move cursor instead of a resize direction.
    if (lens && i == 4) return Qt::SizeAllCursor;
    const double dx = h.x() - c.x(), dy = h.y() - c.y();
    if (std::abs(dx) < 1) return Qt::SizeVerCursor;
    if (std::abs(dy) < 1) return Qt::SizeHorCursor;
    // With y growing downwards, a handle at dx 50, dy -20 is at the upper right; the signs differ,
    // which selects the cursor for that diagonal. Equal signs select the other one.
    return (dx > 0) != (dy > 0) ? Qt::SizeBDiagCursor : Qt::SizeFDiagCursor;
  }
  return Qt::ArrowCursor;
}

}  // namespace dravik
