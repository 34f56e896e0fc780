// Pointer, wheel, gesture and key handling of the edit canvas, and its cursor.

#include "annotation/sequenceshape.h"
#include "annotation/shapecolors.h"
#include "annotation/textshape.h"
#include "annotation/wheelsteps.h"
#include "editor/cropgeometry.h"
#include "editor/editcanvas.h"
#include "ui/kit/cursors.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace dravik::ui {

namespace {
// Widget pixels, divided by the view scale where used: at scale 3 a press may miss by 6 document
// units.
constexpr double kPressTolerance = 18.0;
// Also widget pixels; annotationRelease scales the travelled distance up before comparing, so a
// click means the same at each zoom.
constexpr double kClickSlop = 4.0;
// Document units around the content in which a press still counts as being on it.
constexpr double kContentPanMargin = 2.0;
// Zoom factor per unit of wheel delta. A usual notch of 120 gives 1.0015^120, about 1.20.
constexpr double kZoomPerDelta = 1.0015;

// Accepts Meta too, because on macOS Qt reports Command as Control and the Control key as Meta by
// default.
bool isCtrl(Qt::KeyboardModifiers m) { return m & (Qt::ControlModifier | Qt::MetaModifier); }
}  // namespace

QPointF EditCanvas::clampToContent(const QPointF& d) const
{
  const QRectF c = m_layout.contentRect;
  // The max calls keep the upper bound from falling below the lower one, a precondition of
  // std::clamp.
  return QPointF(std::clamp(d.x(), c.left(), std::max(c.left(), c.right())),
                 std::clamp(d.y(), c.top(), std::max(c.top(), c.bottom())));
}

void EditCanvas::mousePressEvent(QMouseEvent* event)
{
  setFocus(Qt::MouseFocusReason);
  if (m_document.image.isNull()) return;
  const QPointF p = event->position();
  const QPointF d = mapToDocument(p);
  m_pressPos = m_lastDragPos = p;
  m_pressDocPos = d;

  const bool left = event->button() == Qt::LeftButton;
  // Panning is decided before the text and mode handling, so moving the view leaves an open text
  // editor and the current selection as they are.
  if (event->button() == Qt::MiddleButton || (left && (m_panMode || m_spaceHeld))) {
    m_interaction = PanDrag;
    refreshCursor();
    return;
  }
  if (!left) return;

  if (isEditingText()) {
    bool keep = false;
    // The shape is read only while the model revision still matches the one stored for the edit. A
    // press near one of its handles keeps the selection, so that annotationPress below can grab
    // that handle.
    if (m_editingText && m_editGeneration == m_model.revision()) {
      const double tol = kPressTolerance / m_view.scale;
      for (const QPointF& h : m_editingText->handles())
        if (std::abs(h.x() - d.x()) <= tol && std::abs(h.y() - d.y()) <= tol) keep = true;
    }
    commitTextEdit(keep);
  }

  if (m_mode == Crop) {
    cropPress(d);
    return;
  }
  if (m_mode == Stitch) {
    stitchPress(p, d);
    return;
  }

  QPointF q = d;
  if (m_model.tool() != ToolNone) {
    const QRectF grown = m_layout.contentRect.adjusted(-kContentPanMargin, -kContentPanMargin,
                                                       kContentPanMargin, kContentPanMargin);
    // With a tool active, a press slightly off the content is pulled onto its edge and one further
    // out pans. With the left edge at 0, x = -1 draws from 0 while x = -5 pans.
    if (!grown.contains(d)) {
      m_interaction = PanDrag;
      refreshCursor();
      return;
    }
    q = clampToContent(d);
  }
  annotationPress(q);
  // Annotations have first claim on the press; what they leave may move the image over its
  // background, and otherwise it pans.
  if (m_interaction != AnnotationDrag) {
    if (m_backgroundDragEnabled && m_document.background.type != edit::BackgroundType::Transparent &&
        m_model.tool() == ToolNone && m_layout.imageRect.contains(d)) {
      m_backgroundOffsetAtPress =
          ed::paddedCanvasSize(m_document.image.size(), m_document.background).imageOffset;
      pushUndo(QStringLiteral("bg-position"));
      m_interaction = BackgroundDrag;
      refreshCursor();
      update();
      return;
    }
    m_interaction = PanDrag;
  }
  updateCursor(p);
  update();
}

void EditCanvas::annotationPress(const QPointF& q)
{
  // Must be read before pointerPress, which can already add the new shape.
  m_shapeCountAtPress = qsizetype(m_model.shapes().size());
  ensureSnapLines();
  BaseShape* shape = m_model.pointerPress(q.x(), q.y(), kPressTolerance / m_view.scale);
  // The eraser and an interaction already running in the model own the drag even when the press
  // returned no shape.
  m_interaction = (shape || m_model.tool() == ToolEraser || m_model.isInteracting()) ? AnnotationDrag
                                                                                   : NoInteraction;
}

void EditCanvas::mouseMoveEvent(QMouseEvent* event)
{
  const QPointF p = event->position();
  m_lastPointerPos = p;
  // Refreshed on each move, so pressing or releasing Shift takes effect in the middle of a drag.
  m_shiftHeld = event->modifiers() & Qt::ShiftModifier;
  if (m_document.image.isNull()) return;
  const QPointF d = mapToDocument(p);
  switch (m_interaction) {
    case NoInteraction:
      if (m_mode == Annotate) m_model.setHovered(m_model.shapeAt(d.x(), d.y()));
      updateCursor(p);
      update();
      break;
    case PanDrag: {
      ViewTransform v = m_view;
      // Adds the widget distance since the last event; m_lastDragPos is updated at the end of this
      // method, after its use here.
      v.offset += p - m_lastDragPos;
      setView(v, false);
      m_manualView = true;
      break;
    }
    case AnnotationDrag: {
      // The point is held inside the content even when the pointer leaves it; the release does the
      // same.
      const QPointF q = clampToContent(d);
      m_model.pointerMove(m_pressDocPos.x(), m_pressDocPos.y(), q.x(), q.y(), m_shiftHeld);
      update();
      break;
    }
    case CropDrag: dragCrop(d); break;
    case BackgroundDrag: backgroundDrag(d); break;
    case StitchMove:
    case StitchScale: stitchDrag(d); break;
  }
  m_lastDragPos = p;
}

// Stores the image position as a fraction of the free space around it. With a padded width of 1000
// and an 800 wide image there are 200 units to spare; starting at 100 and dragging by 50 gives
// 150, so customFX is 0.75. Fractions, unlike pixel offsets, stay meaningful when the padding
// changes.
void EditCanvas::backgroundDrag(const QPointF& d)
{
  const QSize size = m_document.image.size();
  const ed::PaddedCanvas padded = ed::paddedCanvasSize(size, m_document.background);
  const double maxX = std::max(0.0, padded.size.width() - size.width());
  const double maxY = std::max(0.0, padded.size.height() - size.height());
  const double x =
      std::clamp(m_backgroundOffsetAtPress.x() + (d.x() - m_pressDocPos.x()), 0.0, maxX);
  const double y =
      std::clamp(m_backgroundOffsetAtPress.y() + (d.y() - m_pressDocPos.y()), 0.0, maxY);
  edit::BackgroundSettings& bg = m_document.background;
  bg.position = edit::BackgroundPosition::Custom;
  // Without spare room the fraction is set to the middle, which also avoids dividing by zero.
  bg.customFX = maxX > 0 ? x / maxX : 0.5;
  bg.customFY = maxY > 0 ? y / maxY : 0.5;
  m_layout = ed::computeLayout(m_document);
  update();
  emit backgroundChanged();
}

void EditCanvas::mouseReleaseEvent(QMouseEvent* event)
{
  const QPointF p = event->position();
  const QPointF d = mapToDocument(p);
  const Interaction was = m_interaction;
  // Cleared before the finishing step so that updateCursor and the handlers below no longer see a
  // drag in progress.
  m_interaction = NoInteraction;
  switch (was) {
    case AnnotationDrag: annotationRelease(clampToContent(d)); break;
    case CropDrag: cropRelease(); break;
    case BackgroundDrag:
      finishCanvasChange();
      emit backgroundChanged();
      break;
    case StitchMove:
    case StitchScale: stitchRelease(); break;
    default: break;
  }
  updateCursor(p);
  update();
}

void EditCanvas::annotationRelease(const QPointF& q)
{
  BaseShape* shape = m_model.pointerRelease();
  const bool created = qsizetype(m_model.shapes().size()) > m_shapeCountAtPress;
  // Converted to widget pixels to match kClickSlop: 2 document units at scale 3 count as 6 and are
  // therefore a drag.
  const QPointF moved = (q - m_pressDocPos) * m_view.scale;
  const double movedBy = std::hypot(moved.x(), moved.y());
  // Picking up an existing shape switches to the tool that made it, so its attributes can be
  // edited directly. The branch below does the same for a shape selected without a tool, unless
  // this very drag created it.
  if (BaseShape* activated = m_model.takeActivatedShape()) {
    m_model.setTool(activated->type);
    emit toolChanged(activated->type);
    emit annotationActivated(activated->type);
  } else if (m_model.tool() == ToolNone && m_model.selectedShape() &&
             m_model.selectedShape()->selected && !created) {
    const ToolType kind = m_model.selectedShape()->type;
    m_model.setTool(kind);
    emit toolChanged(kind);
    emit annotationActivated(kind);
  }
  // A new text opens for typing at once, while an existing one needs a click without real
  // movement, so dragging a text does not open its editor.
  if (auto* text = dynamic_cast<TextShape*>(shape); text && (created || movedBy < kClickSlop))
    beginTextEdit(text);
  m_model.takeChanged();
  refreshSmartErase();
  emit historyChanged();
  emit toolChanged(m_model.tool());
  update();
}

void EditCanvas::leaveEvent(QEvent* event)
{
  if (m_model.hoveredShape()) {
    m_model.setHovered(nullptr);
    update();
  }
  QWidget::leaveEvent(event);
}

void EditCanvas::wheelEvent(QWheelEvent* event)
{
  if (m_document.image.isNull()) {
    event->ignore();
    return;
  }
  // Fractions left over from the previous scroll would otherwise make the first step of this one
  // come early.
  if (event->phase() == Qt::ScrollBegin) {
    m_thicknessWheel = WheelAccumulator();
    m_attributeWheel = WheelAccumulator();
  }
  // While a tool is active the wheel adjusts the tool, with or without Ctrl; zooming and panning
  // by wheel need no tool or another mode.
  if (m_mode == Annotate && m_model.tool() != ToolNone) {
    // Shift with a notched wheel sets the magnifier's thickness, which has its own accumulator;
    // without Shift the wheel changes its zoom.
    if (m_model.tool() == ToolMagnifier && (event->modifiers() & Qt::ShiftModifier) &&
        event->pixelDelta().isNull()) {
      const int steps = m_thicknessWheel.add(wheelSteps(*event));
      if (steps != 0) {
        m_model.setThickness(std::clamp(std::round(m_model.baseThickness()) + steps, 1.0, 50.0));
        emit toolChanged(m_model.tool());
        refreshCursor();
        update();
      }
    } else {
      applyAttributeWheel(wheelVerticalSteps(*event));
    }
    event->accept();
    return;
  }
  if (isCtrl(event->modifiers())) {
    const double delta =
        (event->angleDelta().y() != 0 ? event->angleDelta().y() : event->pixelDelta().y()) *
        wheelSign(*event);
    ViewTransform v = m_view;
    // The exponential makes equal turns cancel out: +120 followed by -120 returns to the same
    // scale, unless a limit was hit.
    v.zoomAbout(event->position(), v.scale * std::pow(kZoomPerDelta, delta), kMinZoom, kMaxZoom);
    setView(v, true);
  } else {
    ViewTransform v = m_view;
    // angleDelta counts eighths of a degree, so a notch of 120 pans 15 pixels. Devices that report
    // pixelDelta pan by exactly that.
    v.offset += event->pixelDelta().isNull() ? QPointF(event->angleDelta()) / 8.0
                                             : QPointF(event->pixelDelta());
    setView(v, false);
  }
  m_manualView = true;
  event->accept();
}

void EditCanvas::applyAttributeWheel(double steps)
{
  if (steps == 0) return;
  // Trackpads and pinches deliver fractions; the accumulator returns whole steps and zero until
  // one is complete.
  const int n = m_attributeWheel.add(steps);
  if (n != 0) adjustToolAttribute(n);
}

void EditCanvas::adjustToolAttribute(int n)
{
  const ToolType t = m_model.tool();
  switch (t) {
    case ToolRect:
    case ToolCircle:
    case ToolLine:
    case ToolArrow:
    case ToolPen:
      m_model.setThickness(std::clamp(m_model.baseThickness() + n, 1.0, 50.0));
      break;
    case ToolMarker:
      // The other marker modes do not take a thickness from the wheel, and returning here also
      // skips the signal and the repaint.
      if (m_model.markerMode() != MarkerFreehand) return;
      m_model.setThickness(std::clamp(m_model.baseThickness() + n, 1.0, 50.0));
      break;
    case ToolSequence:
      // Two units per step: a size of 20 and three steps give 26. Text below works alike but stops
      // at 12 instead of 8.
      m_model.setFontSize(std::clamp(m_model.baseFontSize() + 2.0 * n, 8.0, 100.0));
      break;
    case ToolMosaic:
    case ToolMosaicPen:
      if (m_model.mosaicMode() == MosaicBlur)
        m_model.setBlurIntensity(std::clamp(m_model.blurIntensity() + n, 1.0, 20.0));
      else
        m_model.setMosaicIntensity(std::clamp(m_model.mosaicIntensity() + n, 5.0, 40.0));
      break;
    case ToolMagnifier:
      // Rounded to one decimal so that repeated steps of 0.2 do not pile up floating-point error.
      m_model.setMagnifierZoom(
          std::round(std::clamp(m_model.magnifierZoom() + 0.2 * n, 1.2, 8.0) * 10.0) / 10.0);
      break;
    case ToolText:
      m_model.setFontSize(std::clamp(m_model.baseFontSize() + 2.0 * n, 12.0, 100.0));
      break;
    default: return;
  }
  emit toolChanged(t);
  // An inline editor that is open has to follow the changed attribute.
  syncTextEditor();
  refreshCursor();
  update();
}

bool EditCanvas::event(QEvent* event)
{
  if (event->type() == QEvent::NativeGesture) {
    auto* g = static_cast<QNativeGestureEvent*>(event);
    // Both ends of a gesture discard the leftover fraction, so one pinch does not influence the
    // next.
    if (g->gestureType() == Qt::BeginNativeGesture || g->gestureType() == Qt::EndNativeGesture) {
      m_attributeWheel = WheelAccumulator();
      return QWidget::event(event);
    }
    if (g->gestureType() == Qt::ZoomNativeGesture) {
      if (m_mode == Annotate && m_model.tool() != ToolNone) {
        applyAttributeWheel(nativeZoomSteps(*g));
      } else if (!m_document.image.isNull()) {
        ViewTransform v = m_view;
        // The gesture value is a relative change: 0.1 multiplies the scale by 1.1.
        v.zoomAbout(g->position(), v.scale * (1.0 + g->value()), kMinZoom, kMaxZoom);
        setView(v, true);
        m_manualView = true;
      }
      event->accept();
      return true;
    }
  }
  return QWidget::event(event);
}

void EditCanvas::keyPressEvent(QKeyEvent* event)
{
  // While text is being edited the shortcuts are off; otherwise Backspace would delete the shape
  // and the arrows would move it.
  if (isEditingText()) {
    QWidget::keyPressEvent(event);
    return;
  }
  const Qt::KeyboardModifiers mods = event->modifiers();
  const bool ctrl = isCtrl(mods);
  const int key = event->key();
  const int step = (mods & Qt::ShiftModifier) ? 10 : 1;
  BaseShape* selected = m_model.selectedShape();
  switch (key) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
      if (m_mode == Stitch && m_selectedStitchId != 0) {
        removeSelectedStitchItem();
        return;
      }
      if (m_mode == Annotate && selected) {
        commitTextEdit(false);
        // Asks the model again instead of using the pointer fetched above, because committing the
        // text may have changed the selection or the shape.
        m_model.removeShape(m_model.selectedShape());
        refreshSmartErase();
        emit historyChanged();
        emit toolChanged(m_model.tool());
        update();
        return;
      }
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (m_mode == Crop) {
        applyCrop();
        return;
      }
      break;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
      const int dx = key == Qt::Key_Left ? -step : key == Qt::Key_Right ? step : 0;
      const int dy = key == Qt::Key_Up ? -step : key == Qt::Key_Down ? step : 0;
      if (m_mode == Stitch && m_selectedStitchId != 0) {
        nudgeStitch(dx, dy);
        return;
      }
      if (m_mode == Annotate && selected && selected->selected) {
        selected->moveBy(dx, dy);
        // Taken after the move, the reverse of canvas edits, where pushUndo comes before the
        // change.
        m_model.pushSnapshot();
        emit historyChanged();
        update();
        return;
      }
      break;
    }
    case Qt::Key_Escape:
      if (m_mode == Crop) {
        cancelCrop();
        return;
      }
      if (m_mode == Annotate && m_model.tool() != ToolNone) {
        setTool(ToolNone);
        return;
      }
      break;
    case Qt::Key_Space:
      // A held key sends repeated presses; the first one is enough to start panning.
      if (!event->isAutoRepeat()) {
        m_spaceHeld = true;
        refreshCursor();
        return;
      }
      break;
    case Qt::Key_Plus:
    // On many layouts plus is Shift with the equals key, so Ctrl and equals zooms in without
    // Shift.
    case Qt::Key_Equal:
      if (ctrl) {
        // 1.25 and the 0.8 used for zooming out are reciprocals, so one step in and one out
        // restore the scale.
        zoomBy(1.25);
        return;
      }
      break;
    case Qt::Key_Minus:
      if (ctrl) {
        zoomBy(0.8);
        return;
      }
      break;
    case Qt::Key_0:
      if (ctrl) {
        zoomToFit();
        return;
      }
      break;
    case Qt::Key_A:
      if (!ctrl && !(mods & Qt::ShiftModifier)) {
        // The cast gives null both for no selection and for another kind of shape, and the key
        // then goes on to QWidget.
        if (auto* badge = dynamic_cast<SequenceShape*>(selected)) {
          beginCaptionEdit(badge);
          return;
        }
      }
      break;
    case Qt::Key_Y:
      if (ctrl) {
        redo();
        return;
      }
      break;
    case Qt::Key_Z:
      if (ctrl) {
        if (mods & Qt::ShiftModifier)
          redo();
        else
          undo();
        return;
      }
      break;
    default: break;
  }
  // Keys that were not used reach the base class, which ignores them so a parent widget can handle
  // them.
  QWidget::keyPressEvent(event);
}

void EditCanvas::keyReleaseEvent(QKeyEvent* event)
{
  // Key repeat can also produce release events; treating them as real would end panning while the
  // key is still down.
  if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
    m_spaceHeld = false;
    refreshCursor();
    return;
  }
  QWidget::keyReleaseEvent(event);
}

// ---- cursor ----

void EditCanvas::setCursorShape(Qt::CursorShape shape)
{
  m_cursorShape = shape;
  setCursor(makeCursor(shape));
}

// Keeps the last cursor and redraws it only when width, colour, opacity or device pixel ratio
// differ, as this runs on pointer moves. Anything else that comes to affect the picture has to be
// added to the key.
QCursor EditCanvas::currentBrushCursor()
{
  const double width = m_model.baseThickness();
  const QColor color = colorFromHex(m_model.color());
  const double opacity = m_model.tool() == ToolMarker ? 0.25 : 0.4;
  const double ratio = devicePixelRatioF();
  const QString key = QStringLiteral("%1|%2|%3|%4")
                          .arg(width, 0, 'g')
                          .arg(color.name())
                          .arg(opacity, 0, 'g')
                          .arg(ratio, 0, 'g');
  if (key != m_brushCursorKey) {
    m_brushCursor = brushCursor(width, color, opacity, ratio);
    m_brushCursorKey = key;
  }
  return m_brushCursor;
}

// Tests in the same order as the press handlers, so the cursor shows what a press here would do. A
// change to hit testing there needs the same change here.
void EditCanvas::updateCursor(const QPointF& p)
{
  if (m_interaction == PanDrag) return setCursorShape(Qt::ClosedHandCursor);
  if (m_panMode || m_spaceHeld) return setCursorShape(Qt::OpenHandCursor);
  const QPointF d = mapToDocument(p);
  if (m_mode == Crop) {
    // Same radius as kCropHandleRadius, which cropPress uses.
    switch (edit::cropHandleAt(m_cropRect, d, 24.0 / m_view.scale)) {
      case edit::CropTopLeft:
      case edit::CropBottomRight: return setCursorShape(Qt::SizeFDiagCursor);
      case edit::CropTopRight:
      case edit::CropBottomLeft: return setCursorShape(Qt::SizeBDiagCursor);
      case edit::CropTop:
      case edit::CropBottom: return setCursorShape(Qt::SizeVerCursor);
      case edit::CropLeft:
      case edit::CropRight: return setCursorShape(Qt::SizeHorCursor);
      case edit::CropMove: return setCursorShape(Qt::SizeAllCursor);
      default: return setCursorShape(Qt::CrossCursor);
    }
  }
  if (m_mode == Stitch) {
    const int s = selectedStitchIndex();
    if (s >= 0 && onStitchDelete(p)) return setCursorShape(Qt::PointingHandCursor);
    const int corner = s >= 0 ? stitchHandleAt(p, s) : -1;
    // Corners 0 and 3 lie on the falling diagonal, 1 and 2 on the rising one.
    if (corner == 0 || corner == 3) return setCursorShape(Qt::SizeFDiagCursor);
    if (corner == 1 || corner == 2) return setCursorShape(Qt::SizeBDiagCursor);
    if (stitchIndexAt(d) >= 0) return setCursorShape(Qt::SizeAllCursor);
    return setCursorShape(Qt::ArrowCursor);
  }
  const ToolType tool = m_model.tool();
  if (tool == ToolNone) return setCursorShape(Qt::ArrowCursor);
  // The selected shape takes precedence over the tool's own cursor, handles before the body.
  if (BaseShape* sel = m_model.selectedShape(); sel && sel->selected) {
    const int handle = handleCursorAt(*sel, d, kPressTolerance / m_view.scale);
    if (handle != Qt::ArrowCursor) return setCursorShape(Qt::CursorShape(handle));
    if (sel->hitTest(d.x(), d.y())) return setCursorShape(Qt::SizeAllCursor);
  }
  const bool brush = tool == ToolRect || tool == ToolCircle || tool == ToolLine ||
                     tool == ToolArrow || tool == ToolPen || tool == ToolMagnifier ||
                     (tool == ToolMarker && m_model.markerMode() == MarkerFreehand);
  if (brush) {
    // Bypasses setCursorShape because the cursor is a drawn picture; the cross is recorded as its
    // nearest standard shape.
    m_cursorShape = Qt::CrossCursor;
    setCursor(currentBrushCursor());
    return;
  }
  setCursorShape(tool == ToolText ? Qt::IBeamCursor : Qt::CrossCursor);
}

}  // namespace dravik::ui
