/*
 * Turns pointer, key, wheel and gesture input on the capture overlay into a selected region,
 * annotation edits and output actions. A left press chooses m_mode, moves act on it and the
 * release settles the result and returns it to 0: 1 draws a new selection, 2 moves it, 3 resizes
 * it and 4 hands the drag to m_editor. While nothing is selected, hovering merges image, window
 * and element boxes into snap candidates, which the wheel steps through and a click takes. Drags
 * are computed from m_pressPoint and m_pressSelection, so both must be stored before a mode
 * starts.
 */
#include "capture/overlay/captureoverlay.h"

#include "annotation/annotationrender.h"
#include "annotation/baseshape.h"
#include "annotation/sequenceshape.h"
#include "annotation/shapepaintcontext.h"
#include "annotation/textshape.h"
#include "annotation/wheelsteps.h"
#include "capture/overlay/elementprobe.h"
#include "capture/overlay/selectiongeometry.h"
#include "capture/overlay/snapcandidates.h"
#include "toolbars/attributebar.h"
#include "ui/kit/clipboard.h"
#include "ui/kit/cursors.h"
#include "ui/kit/outlinedtextedit.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <utility>

namespace dravik::ui {

namespace {

// Handles are numbered row by row, from 0 at the top left to 7 at the bottom right, with 3 and 4
// at the left and right edges. Opposite handles therefore add up to 7 and share one resize cursor.
int handleCursorShape(int handle)
{
  switch (handle) {
    case 0:
    case 7:
      return Qt::SizeFDiagCursor;
    case 1:
    case 6:
      return Qt::SizeVerCursor;
    case 2:
    case 5:
      return Qt::SizeBDiagCursor;
    case 3:
    case 4:
      return Qt::SizeHorCursor;
    default:
      return Qt::ArrowCursor;
  }
}

}  // namespace

// ---- pointer ----

void CaptureOverlay::mousePressEvent(QMouseEvent* event)
{
  m_shiftAlone = false;  // Shift held for a click is a modifier, not a format switch
  setCurrentRenderRect(m_selection);
  setFocus();
  if (m_longCaptureActive) return;
  const QPointF p = event->position();
  // The right button backs out one level at a time: it first commits open inline text, then drops
  // the selection, and asks to close only when neither is there.
  if (event->button() == Qt::RightButton) {
    if (inlineEditing()) {
      commitInlineText();
      return;
    }
    if (!hasSelection())
      emit closeRequested();
    else
      resetSession();
    return;
  }
  if (event->button() != Qt::LeftButton) return;
  if (inlineEditing()) {
    // keep becomes true when the press lands less than 15 from a handle of the text being edited,
    // on both axes, and the editor's revision still equals m_editRevision. With a handle at (100,
    // 100), a press at (110, 90) counts and one at (116, 100) does not.
    bool keep = false;
    if (m_editText && m_editRevision == m_editor.revision()) {
      for (const QPointF& h : m_editText->handles()) {
        if (std::abs(p.x() - h.x()) < 15 && std::abs(p.y() - h.y()) < 15) keep = true;
      }
    }
    commitInlineText(keep);
  }
  // Stored before any branch below, because moving and resizing apply the total offset from this
  // point to the rectangle as it was at the press.
  m_pressPoint = p;
  m_pressSelection = m_selection;
  if (!hasSelection()) {
    beginNewSelection(p);
    scheduleRepaint();
    return;
  }
  // In text recognition mode a press inside the selection starts picking text and skips the mode
  // switch, so m_mode stays 0. A press on a resize handle leaves the mode and falls through to the
  // normal resize below.
  if (m_ocrMode) {
    const int h = selectionHitTest(p.x(), p.y(), m_selection);
    if (h < 0 || h > 7) {
      if (m_selection.contains(p)) {
        m_ocrPressed = true;
        m_ocrDragging = false;
        m_ocrPressPoint = p;
        // Shift, Ctrl or Meta marks the drag as additive; the lines selected so far are kept in
        // m_ocrBaseSelection.
        m_ocrAdditive =
            event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::MetaModifier);
        m_ocrBaseSelection = m_ocrSelection;
        m_ocrAnchor = ocrHitChar(p);
        return;
      }
    } else {
      leaveOcrMode();
    }
  }
  // With a tool active, a drag inside the selection belongs to the annotations and never moves the
  // rectangle. The resize handles are tested first and win over shapes beneath them. Shapes can
  // also be grabbed outside the selection, within a tolerance of 15.
  if (m_editor.tool() != ToolNone) {
    const int h = annotationHandleAt(p.x(), p.y(), m_selection);
    if (h >= 0) {
      m_editor.cancelCreation();
      m_mode = 3;
      m_activeHandle = h;
    } else if (m_selection.contains(p) || m_editor.hitsAnnotation(p.x(), p.y(), 15.0)) {
      annotationPress(p);
    }
  } else {
    // The hit test gives 0 to 7 for a resize handle and 8 for the interior, which drags the whole
    // rectangle. Other results start a new selection.
    const int h = selectionHitTest(p.x(), p.y(), m_selection);
    if (h >= 0 && h <= 7) {
      m_mode = 3;
      m_activeHandle = h;
    } else if (h == 8) {
      m_mode = 2;
      setCursorShape(Qt::ClosedHandCursor);
    } else {
      beginNewSelection(p);
    }
  }
  scheduleRepaint();
}

// Starts an empty rectangle at the press point. The session is reset before the mode and rectangle
// are set, so the new values are the ones that stay. m_pressPoint, stored by mousePressEvent(),
// serves as the fixed corner for the moves that follow.
void CaptureOverlay::beginNewSelection(const QPointF& point)
{
  resetSession(true);
  m_mode = 1;
  m_selection = QRectF(point, QSizeF(0, 0));
  emit selectionStarted();
}

void CaptureOverlay::annotationPress(const QPointF& point)
{
  m_mode = 4;
  // Taken before the editor sees the press, so annotationRelease() can tell a newly created shape
  // from one that already existed.
  m_shapeCountAtPress = qint64(m_editor.shapes().size());
  ensureSnapLines();
  m_editor.pointerPress(point.x(), point.y(), 15.0);
}

void CaptureOverlay::mouseMoveEvent(QMouseEvent* event)
{
  setCurrentRenderRect(m_selection);
  const QPointF p = event->position();
  m_lastPointer = p;
  m_pointerInside = true;
  m_shiftHeld = event->modifiers() & Qt::ShiftModifier;
  if (m_longCaptureActive) return;
  // Covers both text dragging and plain hovering in recognition mode, since neither sets m_mode. A
  // running resize has left the mode and goes to the switch.
  if (m_ocrMode && m_mode == 0) {
    ocrPointerMove(p);
    refreshCursor(p);
    scheduleRepaint();
    return;
  }
  switch (m_mode) {
    // No drag is running. With a selection and an active tool the shape under the pointer is
    // highlighted; without a selection or tool the snap offer is updated instead. In the other
    // cases a leftover offer is cleared.
    case 0:
      refreshCursor(p);
      if (hasSelection()) {
        m_editor.setHovered(m_editor.tool() != ToolNone ? m_editor.shapeAt(p.x(), p.y())
                                                        : nullptr);
      } else if (m_editor.tool() == ToolNone) {
        updateHoverSnap(p);
        scheduleRepaint();
        return;
      }
      clearHoverSnap();
      break;
    case 1: {
      const QPointF c = clampPointToOverlay(p);
      // Normalized because dragging up or left from the press point would give a negative width or
      // height.
      m_selection = QRectF(m_pressPoint, c).normalized();
      break;
    }
    case 2: {
      // Moves the rectangle from its position at the press, not from the last move, so an offset
      // cut off at the border does not add up. In an overlay 1000 wide, a 300 wide selection at
      // 600 dragged right by 200 would reach 800 and is held at 700. Dragging back by 100 puts it
      // at 700 again, as the offset is then 100.
      QRectF r =
          translatedRect(m_pressSelection, p.x() - m_pressPoint.x(), p.y() - m_pressPoint.y());
      // The inner max keeps the upper bound from falling below 0 when the rectangle is wider than
      // the overlay; std::clamp needs its bounds in order.
      r.moveLeft(std::clamp(r.left(), 0.0, std::max(0.0, width() - r.width())));
      r.moveTop(std::clamp(r.top(), 0.0, std::max(0.0, height() - r.height())));
      m_selection = r;
      break;
    }
    case 3: {
      const QPointF c = clampPointToOverlay(p);
      // Resizes from the rectangle stored at the press. The pointer is clamped first and the
      // result again, so neither can carry an edge beyond the overlay.
      m_selection = clampToOverlay(resizeByHandle(
          m_pressSelection, m_activeHandle, c.x() - m_pressPoint.x(), c.y() - m_pressPoint.y()));
      break;
    }
    case 4:
      m_editor.pointerMove(m_pressPoint.x(), m_pressPoint.y(), p.x(), p.y(), m_shiftHeld);
      break;
    default:
      break;
  }
  // The recording panel shows the size of the region as it is being dragged.
  if (m_recordSelecting && m_mode >= 1 && m_mode <= 3) updateRecordSizeText();
  scheduleRepaint();
}

void CaptureOverlay::mouseReleaseEvent(QMouseEvent* event)
{
  setCurrentRenderRect(m_selection);
  if (event->button() != Qt::LeftButton || m_longCaptureActive) return;
  const QPointF p = event->position();
  // Text picking never set m_mode, so it has to be finished before the switch, which would treat
  // it as idle.
  if (m_ocrPressed) {
    ocrPointerRelease();
    refreshCursor(p);
    return;
  }
  switch (m_mode) {
    case 1:
      // Both sides must reach 4 for the drag to count as a region. A drag of 50 by 3 is handled as
      // a click: the tiny rectangle is discarded and the snap target, if there is one, is taken
      // instead.
      if (m_selection.width() >= 4 && m_selection.height() >= 4) {
        m_mode = 0;
        // With the toolbars hidden the overlay only picks a region for another flow, so the result
        // is sent at once. Otherwise the panels are laid out before a waiting long capture or text
        // recognition may start.
        if (m_toolbarsHidden) {
          finishRegionPick();
        } else {
          layoutPanels();
          syncToolbars();
          maybeStartPendingLongCapture();
          maybeRunPendingOcr();
        }
      } else {
        m_selection = QRectF();
        m_mode = 0;
        // A click without any move before it has no offer yet: take what lies under it.
        if (m_snapTarget.isEmpty() && m_editor.tool() == ToolNone && !m_ocrMode)
          updateHoverSnap(p);
        pickSnapTarget();
      }
      break;
    case 2:
    case 3:
      m_mode = 0;
      m_activeHandle = -1;
      // A resize that squeezed the rectangle below 1 on either side is undone by restoring the one
      // from the press.
      if (m_selection.width() < 1 || m_selection.height() < 1) m_selection = m_pressSelection;
      layoutPanels();
      // The marker's text lines are read for the new rectangle before its first stroke.
      ensureSnapLines();
      break;
    case 4:
      annotationRelease(p);
      break;
    default:
      break;
  }
  refreshCursor(p);
  scheduleRepaint();
}

void CaptureOverlay::pickSnapTarget()
{
  if (m_snapTarget.isEmpty()) return;
  // Copied before clearHoverSnap(), which empties m_snapTarget.
  const QRectF kept = m_snapTarget;
  clearHoverSnap();
  emit selectionStarted();
  selectRegion(kept);
  // Taking a window by a click is as much a pick as dragging its rectangle.
  if (m_toolbarsHidden) finishRegionPick();
}

// Sends the rectangle in global coordinates first and the rendered crop second, so a receiver of
// both already knows the position when the image arrives. Without a selection nothing is emitted.
void CaptureOverlay::finishRegionPick()
{
  if (!hasSelection()) return;
  emit regionRectPicked(globalSelectionRect());
  emit regionPicked(renderAnnotatedCrop(m_screenImage, m_selection, nullptr));
}

// Ends an annotation drag and brings the toolbars and panels up to date with the editor. If the
// press activated an existing shape, the tool switches to that shape's type, so the toolbar
// matches what is being edited.
void CaptureOverlay::annotationRelease(const QPointF& point)
{
  BaseShape* shape = m_editor.pointerRelease();
  m_mode = 0;
  const bool created = qint64(m_editor.shapes().size()) > m_shapeCountAtPress;
  const double distance = std::hypot(point.x() - m_pressPoint.x(), point.y() - m_pressPoint.y());
  if (BaseShape* activated = m_editor.takeActivatedShape()) m_editor.setTool(activated->type);
  // A new text opens for typing at once. An existing one opens only when the pointer ended less
  // than 4 from the press, so moving a text does not start an edit: offsets of 2 and 3 give about
  // 3.6 and open it, 3 and 3 give about 4.2 and do not.
  if (shape && shape->type == ToolText && (created || distance < 4))
    beginTextEdit(static_cast<TextShape*>(shape));
  m_editor.takeChanged();
  syncSmartErase();
  syncToolbars();
  layoutPanels();
  scheduleRepaint();
}

void CaptureOverlay::leaveEvent(QEvent* event)
{
  QWidget::leaveEvent(event);
  // The colour copy key and the cursor refresh after a wheel step depend on this flag, as
  // m_lastPointer still holds the last position after the pointer has gone.
  m_pointerInside = false;
  clearHoverSnap();
  m_editor.setHovered(nullptr);
  scheduleRepaint();
}

// ---- hover snapping ----

void CaptureOverlay::updateHoverSnap(const QPointF& point)
{
  if (!m_settings.autoDetectWindow) {
    clearHoverSnap();
    return;
  }
  m_regionDetector.setImage(m_screenImage);
  m_imageCandidates = m_regionDetector.candidatesAt(point);
  const QPointF origin(m_display.geometry.topLeft());
  const QPointF global = point + origin;
  std::optional<QRectF> window;
  qint64 pid = 0;
  // The first window containing the point wins, so the order of m_windows decides between
  // overlapping ones.
  for (const platform::WindowInfo& w : m_windows) {
    if (w.rect.contains(global)) {
      window = w.rect.translated(-origin);
      pid = w.pid;
      break;
    }
  }
  // One process often owns several windows here (terminals, browsers), so the pid alone does
  // not say the pointer stayed in the same window.
  const bool sameWindow = window && pid == m_windowPid && m_windowUnderPointer &&
                          sameSnapRect(*window, *m_windowUnderPointer);
  const bool hadElements = !m_elementChain.isEmpty();
  // Overwritten only after sameWindow has compared the old values with the new ones.
  m_windowUnderPointer = window;
  m_windowPid = pid;
  m_lastGlobalPointer = global;
  m_probePointer = point;
  // The element boxes belong to the window just left and must not be offered in this one.
  if (!sameWindow) {
    m_elementChain.clear();
    m_probePending = false;
  }
  if (window && m_probeAvailable && m_probe) {
    // A new probe is sent only when the pointer is at least 1 away from the last probed point,
    // counting both axes together, so repeated events at one spot send no extra requests.
    if (std::abs(global.x() - m_lastProbePoint.x()) +
            std::abs(global.y() - m_lastProbePoint.y()) >=
        1.0) {
      m_lastProbePoint = global;
      m_probePending = true;
      m_probeClock.restart();
      m_probe->probe(global, pid);
    }
  }
  // The element boxes on offer stay a moment while the answer for the new point is awaited,
  // timed from the first move that deferred them: every move sends a probe, so timing from
  // the latest one would defer for as long as the pointer keeps moving.
  if (hadElements && sameWindow && m_probePending && !m_snapTarget.isNull()) {
    if (!m_snapRebuildDeferred) {
      m_snapRebuildDeferred = true;
      m_deferClock.start();
    }
    // With moves at 0, 60, 120 and 180 ms and no answer yet, the first starts the clock, the next
    // two keep the old offer and the one at 180 rebuilds without waiting longer.
    if (m_deferClock.elapsed() < 150) return;
  }
  m_snapRebuildDeferred = false;
  rebuildSnapCandidates(true);
}

// Merges the sources into one candidate list and decides whether the current target survives. An
// unchanged list leaves the target alone, even with resetTarget set, so a choice made with the
// wheel is not lost on small moves. An empty list clears the offer.
void CaptureOverlay::rebuildSnapCandidates(bool resetTarget)
{
  SnapSources sources;
  sources.imageCandidates = m_imageCandidates;
  sources.elementChain = m_elementChain;
  sources.windowRect = m_windowUnderPointer;
  // With no window under the pointer, all known windows are passed on, shifted to overlay
  // coordinates.
  if (!m_windowUnderPointer) {
    const QPointF origin(m_display.geometry.topLeft());
    for (const platform::WindowInfo& w : m_windows) sources.windows << w.rect.translated(-origin);
  }
  sources.overlayBounds = overlayRect();
  const QList<QRectF> merged = mergeSnapCandidates(sources);
  if (merged.isEmpty()) {
    clearHoverSnap();
    return;
  }
  if (merged == m_snapCandidates && !m_snapTarget.isNull()) return;
  const QRectF previousFirst = m_snapCandidates.isEmpty() ? QRectF() : m_snapCandidates.first();
  // A target that was first in the old list was not picked with the wheel, so it follows the new
  // first entry. A picked one stays as long as the new list still contains it, unless a reset is
  // asked for.
  const bool targetWasFirst = m_snapTarget.isNull() || m_snapTarget == previousFirst;
  m_snapCandidates = merged;
  if (resetTarget || targetWasFirst || !merged.contains(m_snapTarget)) {
    setSnapTarget(merged.first());
    m_wheelSteps = 0;
  }
  scheduleRepaint();
}

// Receives element boxes for an earlier probe, by which time the pointer may have moved on.
// Answers are dropped when the overlay is hidden, a selection exists or the process is no longer
// the one under the pointer.
void CaptureOverlay::onProbeReady(QPointF global, qint64 pid, QList<QRectF> chain)
{
  if (!isVisible() || hasSelection() || pid != m_windowPid) return;
  const QPointF origin(m_display.geometry.topLeft());
  QList<QRectF> local;
  for (const QRectF& r : chain) local.append(r.translated(-origin));
  const bool near = std::abs(global.x() - m_lastGlobalPointer.x()) +
                        std::abs(global.y() - m_lastGlobalPointer.y()) <=
                    2.0;
  // An answer for a point more than 2 away is still used if its first box contains the current
  // pointer. An empty answer has no such box and counts only when it is near.
  if (!near && !(!local.isEmpty() && local.first().contains(m_probePointer))) return;
  m_probePending = false;
  const bool deferred = std::exchange(m_snapRebuildDeferred, false);
  // An empty answer does not remove boxes whose first entry still surrounds the pointer. If a
  // rebuild was put off while waiting, it is made up for now.
  if (local.isEmpty() && !m_elementChain.isEmpty() &&
      m_elementChain.first().contains(m_probePointer)) {
    if (deferred) rebuildSnapCandidates(true);
    return;
  }
  if (local != m_elementChain || deferred) {
    m_elementChain = local;
    // Resets the target only when a rebuild had been deferred; otherwise a late answer leaves a
    // target picked with the wheel in place if it is still offered.
    rebuildSnapCandidates(deferred);
  }
}

// Withdraws the whole offer, including the remembered window and process. The next hover then
// finds no matching window and starts with an empty element chain.
void CaptureOverlay::clearHoverSnap()
{
  if (m_snapTarget.isNull() && m_snapCandidates.isEmpty()) return;
  m_snapTarget = QRectF();
  m_snapShown = QRectF();
  m_snapTimer->stop();
  m_snapCandidates.clear();
  m_imageCandidates.clear();
  m_elementChain.clear();
  m_windowUnderPointer.reset();
  m_windowPid = 0;
  m_snapRebuildDeferred = false;
  m_wheelSteps = 0;
  scheduleRepaint();
}

// Sets the rectangle a click would take, while m_snapShown trails behind it for display. The first
// target appears at once because there is nothing to glide from. If the animation is already
// running, it picks up the new target on its next tick.
void CaptureOverlay::setSnapTarget(const QRectF& r)
{
  m_snapTarget = r;
  if (!r.isNull() && !m_snapShown.isNull()) {
    if (m_snapShown == r || m_snapTimer->isActive()) return;
    m_snapClock.restart();
    m_snapTimer->start();
    return;
  }
  m_snapShown = r;
  m_snapTimer->stop();
}

void CaptureOverlay::stepSnapAnimation()
{
  if (m_snapTarget.isNull() || m_snapShown.isNull()) {
    m_snapTimer->stop();
    return;
  }
  // The step depends on the time passed, so the glide keeps its speed when ticks are uneven. After
  // 16 ms t is about 0.27, so an edge 100 away moves about 27. The cap of 64 limits one step to
  // about 72 percent after a long pause.
  const double dt = std::min<double>(m_snapClock.restart(), 64);
  const double t = 1 - std::exp(-dt / 50);
  auto step = [t](double shown, double target) { return shown + (target - shown) * t; };
  const double l = step(m_snapShown.left(), m_snapTarget.left());
  const double tp = step(m_snapShown.top(), m_snapTarget.top());
  const double r = step(m_snapShown.right(), m_snapTarget.right());
  const double b = step(m_snapShown.bottom(), m_snapTarget.bottom());
  // Easing by a fraction never quite arrives, so once all four edges are within 0.4 the shown
  // rectangle is set to the target and the timer stops.
  if (std::abs(l - m_snapTarget.left()) <= 0.4 && std::abs(tp - m_snapTarget.top()) <= 0.4 &&
      std::abs(r - m_snapTarget.right()) <= 0.4 && std::abs(b - m_snapTarget.bottom()) <= 0.4) {
    m_snapShown = m_snapTarget;
    m_snapTimer->stop();
  } else {
    m_snapShown = QRectF(QPointF(l, tp), QPointF(r, b));
  }
  scheduleRepaint();
}

// ---- cursor ----

void CaptureOverlay::refreshCursor(const QPointF& point)
{
  if (!hasSelection()) {
    setCursorShape(Qt::CrossCursor);
    return;
  }
  if (m_ocrMode) {
    const int h = selectionHitTest(point.x(), point.y(), m_selection);
    if (h >= 0 && h <= 7)
      setCursorShape(handleCursorShape(h));
    else if (m_selection.contains(point))
      setCursorShape(ocrLineAt(point) >= 0 ? Qt::IBeamCursor : Qt::ArrowCursor);
    else
      setCursorShape(Qt::CrossCursor);
    return;
  }
  if (m_editor.tool() != ToolNone) {
    const int h = annotationHandleAt(point.x(), point.y(), m_selection);
    if (h >= 0) {
      setCursorShape(handleCursorShape(h));
      return;
    }
    if (!m_selection.contains(point)) {
      // A selected shape's handle may stick out of the selection; a press there grabs it.
      if (BaseShape* s = m_editor.selectedShape(); s && s->selected) {
        if (const int c = handleCursorAt(*s, point, 15.0)) {
          setCursorShape(c);
          return;
        }
      }
      setCursorShape(Qt::ArrowCursor);
      return;
    }
  } else {
    const int h = selectionHitTest(point.x(), point.y(), m_selection);
    if (h >= 0 && h <= 7) {
      setCursorShape(handleCursorShape(h));
      return;
    }
    if (h == 8) {
      setCursorShape(Qt::SizeAllCursor);
      return;
    }
  }
  if (BaseShape* s = m_editor.selectedShape(); s && s->selected) {
    const int c = handleCursorAt(*s, point, 15.0);
    // 0 stands for no handle here. It is also the value of Qt::ArrowCursor, so a handle cannot ask
    // for the arrow.
    if (c != 0) {
      setCursorShape(c);
      return;
    }
    if (s->hitTest(point.x(), point.y())) {
      setCursorShape(Qt::SizeAllCursor);
      return;
    }
  }
  setCursorShape(m_editor.tool() == ToolText ? Qt::IBeamCursor : Qt::CrossCursor);
}

// Applies a cursor shape, but replaces the crosshair with a round preview of the stroke width for
// the brush-like tools. m_cursorShape keeps the requested shape even when the preview is shown.
void CaptureOverlay::setCursorShape(int shape)
{
  m_cursorShape = shape;
  const ToolType t = m_editor.tool();
  const bool brushTool = t == ToolRect || t == ToolCircle || t == ToolLine || t == ToolArrow ||
                         t == ToolPen || t == ToolMagnifier ||
                         (t == ToolMarker && m_editor.markerMode() == MarkerFreehand);
  if (shape == Qt::CrossCursor && brushTool && hasSelection()) {
    const double diameter = m_editor.baseThickness();
    const QColor colour(m_editor.color());
    const double alpha = t == ToolMarker ? 0.25 : 0.4;
    const double r = devicePixelRatioF();
    // The key joins everything the preview is drawn from, so it is rendered again only when
    // thickness, colour, opacity or pixel ratio changes and not on each pointer move.
    const QString key = QStringLiteral("%1|%2|%3|%4")
                            .arg(diameter, 0, 'g', -1)
                            .arg(colour.name())
                            .arg(alpha, 0, 'g', -1)
                            .arg(r, 0, 'g', -1);
    if (key != m_brushCursorKey) {
      m_brushCursor = brushCursor(diameter, colour, alpha, r);
      m_brushCursorKey = key;
    }
    setCursor(m_brushCursor);
    return;
  }
  setCursor(makeCursor(Qt::CursorShape(shape)));
}

// ---- keys ----

void CaptureOverlay::keyReleaseEvent(QKeyEvent* event)
{
  // Any key release clears the flag, so only a Shift press directly followed by its own release
  // switches the format.
  const bool alone = std::exchange(m_shiftAlone, false);
  if (event->key() == Qt::Key_Shift && alone && !event->isAutoRepeat() && !inlineEditing() &&
      !m_longCaptureActive && !(hasSelection() && m_editor.tool() != ToolNone)) {
    m_colorFormat =
        m_colorFormat == QLatin1String("hex") ? QStringLiteral("rgb") : QStringLiteral("hex");
    update();
    return;
  }
  QWidget::keyReleaseEvent(event);
}

// Works through the states from the most specific to the general one: inline text, long capture,
// text recognition, Escape, recording region, configured shortcuts, then the fixed keys. Each
// earlier state can consume the key, so moving a block changes which action wins.
void CaptureOverlay::keyPressEvent(QKeyEvent* event)
{
  setCurrentRenderRect(m_selection);
  const int key = event->key();
  const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  // Shift switches the readout's format when it is let go without another key in between:
  // Shift+arrow nudges and Ctrl+Shift+Z must not flip it as a side effect.
  m_shiftAlone = key == Qt::Key_Shift && !event->isAutoRepeat();
  if (inlineEditing()) {
    QWidget::keyPressEvent(event);
    return;
  }
  if (m_longCaptureActive) {
    if (key == Qt::Key_Escape) {
      finishLongCapture(false);
      emit closeRequested();
    } else if (enter) {
      finishLongCapture(true);
    }
    return;
  }
  if (m_ocrMode) {
    const KeyCombo combo = KeyCombo::fromKeyEvent(*event);
    const auto& keys = m_settings.builtin;
    // Escape leaves only recognition mode here; the selection stays and a second Escape reaches
    // the close request below.
    if (key == Qt::Key_Escape) {
      leaveOcrMode();
      return;
    }
    if (enter || (keys.copySelection.enabled && keys.copySelection.combo.sameAs(combo))) {
      copyOcrText();
      return;
    }
    if (keys.selectFullScreen.enabled && keys.selectFullScreen.combo.sameAs(combo)) {
      QList<int> all;
      for (int i = 0; i < m_ocrLines.size(); ++i) all.append(i);
      selectOcrLines(all, false);
      return;
    }
    // The recognised lines belong to the rectangle they were read from; a nudge moves it.
    if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down)
      leaveOcrMode();
  }
  if (key == Qt::Key_Escape) {
    if (m_recordSelecting)
      leaveRecordSelection();
    else
      emit closeRequested();
    return;
  }
  const int k = normalizeKeyCode(key, event->nativeVirtualKey());
  const bool noModifier = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier |
                                                  Qt::MetaModifier | Qt::ShiftModifier));
  if (m_recordSelecting) {
    // While a recording region is chosen the help panel offers the select-all key as "full
    // screen", and the magnifier's card its two keys; everything else is swallowed.
    const auto& full = m_settings.builtin.selectFullScreen;
    if (full.enabled &&
        full.combo.sameAs(KeyCombo::fromKeyEvent(*event))) {
      toggleRecordFullscreen();
      return;
    }
    // Shift and a plain C go on to the fixed keys below, where C copies the colour under the
    // pointer.
    if (k != Qt::Key_Shift && !(k == Qt::Key_C && noModifier)) return;
  } else if (handleKeyBindings(event)) {
    return;
  }
  if ((k == Qt::Key_Return || k == Qt::Key_Enter) && hasSelection()) {
    if (m_toolbarsHidden)
      finishRegionPick();
    else
      copyAction();
    return;
  }
  if (k == Qt::Key_Delete || k == Qt::Key_Backspace) {
    deleteSelectedShape();
    return;
  }
  if (k == Qt::Key_Shift) return;
  if (k == Qt::Key_A && noModifier && m_editor.selectedSequence()) {
    beginCaptionEdit(m_editor.selectedSequence());
    return;
  }
  if (k == Qt::Key_Space && !hasSelection() && m_editor.tool() == ToolNone) {
    toggleWindowSnap();
    return;
  }
  if (k == Qt::Key_C && noModifier && m_pointerInside && m_editor.tool() == ToolNone) {
    const QString text = colorText(colorAt(m_lastPointer));
    // The session ends on a copied colour; a failed copy keeps it so the user can try again.
    if (copyTextToClipboard(text))
      emit colorCopied(text);
    else
      showToast(tr("无法写入剪贴板，请再试一次"));
    return;
  }
  // Arrow keys nudge the selection by one logical pixel (ten with Shift); with Ctrl they move
  // the bottom-right corner instead, resizing it.
  if ((k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Up || k == Qt::Key_Down) &&
      hasSelection() && m_mode == 0) {
    const double step = (event->modifiers() & Qt::ShiftModifier) ? 10 : 1;
    const double dx = k == Qt::Key_Left ? -step : k == Qt::Key_Right ? step : 0;
    const double dy = k == Qt::Key_Up ? -step : k == Qt::Key_Down ? step : 0;
    QRectF r;
    if (event->modifiers() & Qt::ControlModifier) {
      // Handle 7 is the bottom-right corner, so the top-left one stays put. A step that would
      // leave less than 1 on a side is refused and nothing changes.
      r = clampToOverlay(resizeByHandle(m_selection, 7, dx, dy));
      if (r.width() < 1 || r.height() < 1) return;
    } else {
      r = translatedRect(m_selection, dx, dy);
      // Clamps the position and not the size, so a nudge against the border keeps the dimensions.
      // With an overlay 1000 wide, a 200 wide selection at 795 nudged by 10 stops at 800.
      r.moveLeft(std::clamp(r.left(), 0.0, std::max(0.0, width() - r.width())));
      r.moveTop(std::clamp(r.top(), 0.0, std::max(0.0, height() - r.height())));
    }
    // A stitched image and its loss record go with the rectangle in use until now, so they are
    // dropped before the new one is set.
    m_stitchedImage = QImage();
    m_stitchLoss = LongCaptureLoss();
    m_selection = r;
    layoutPanels();
    ensureSnapLines();
    scheduleRepaint();
    return;
  }
  QWidget::keyPressEvent(event);
}

// Returns true when the key is used up, which stops keyPressEvent() from trying its fixed keys. A
// copy, save or pin shortcut is consumed even when there is nothing to output. Shortcuts are
// tested in order, so a combination assigned twice triggers only the first match.
bool CaptureOverlay::handleKeyBindings(QKeyEvent* event)
{
  const KeyCombo combo =
      KeyCombo::fromKeyEvent(*event);
  if (!combo.isValid()) return false;
  const auto& keys = m_settings.builtin;
  auto matches = [&combo](const HotkeySetting& s) { return s.enabled && s.combo.sameAs(combo); };
  if (matches(keys.selectFullScreen)) {
    selectRegion(overlayRect());
    emit selectionStarted();
    syncToolbars();
    if (m_toolbarsHidden) finishRegionPick();
    return true;
  }
  // Picking a region for another flow: the output keys hand the region over instead of
  // copying, saving or pinning it, which would end the session without an answer.
  if (m_toolbarsHidden &&
      (matches(keys.copySelection) || matches(keys.saveScreenshot) || matches(keys.pin))) {
    finishRegionPick();
    return true;
  }
  if (matches(keys.copySelection)) {
    if (hasSelection() || hasStitchedImage()) copyAction();
    return true;
  }
  if (matches(keys.saveScreenshot)) {
    if (hasSelection() || hasStitchedImage()) saveAction();
    return true;
  }
  if (matches(keys.pin)) {
    if (hasSelection() || hasStitchedImage()) pinAction();
    return true;
  }
  if (matches(keys.prevHistory)) {
    emit historyNavigate(-1);
    return true;
  }
  if (matches(keys.nextHistory)) {
    emit historyNavigate(1);
    return true;
  }
  // Masked to these four because the comparisons below are exact; another flag, such as the keypad
  // one, would make them fail.
  const Qt::KeyboardModifiers mods =
      event->modifiers() &
      (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
  if (event->key() == Qt::Key_Z && mods == Qt::ControlModifier) {
    undoRedo(true);
    return true;
  }
  if ((event->key() == Qt::Key_Z && mods == (Qt::ControlModifier | Qt::ShiftModifier)) ||
      (event->key() == Qt::Key_Y && mods == Qt::ControlModifier)) {
    undoRedo(false);
    return true;
  }
  return false;
}

void CaptureOverlay::deleteSelectedShape()
{
  BaseShape* shape = m_editor.selectedShape();
  if (!shape) return;
  commitInlineText();
  m_editor.removeShape(shape);
  syncSmartErase();
  syncToolbars();
  scheduleRepaint();
}

// Switches between the whole window and the first candidate. The window is clipped to the overlay
// before comparing, as it may reach past the screen edge.
void CaptureOverlay::toggleWindowSnap()
{
  if (!m_windowUnderPointer || m_snapCandidates.isEmpty()) return;
  const QRectF w = m_windowUnderPointer->intersected(overlayRect());
  if (!sameSnapRect(m_snapTarget, w)) {
    QRectF pick = w;
    for (const QRectF& c : std::as_const(m_snapCandidates)) {
      if (sameSnapRect(c, w)) {
        // Takes the list's own rectangle rather than the computed one, since
        // rebuildSnapCandidates() looks the target up by comparing rectangles directly.
        pick = c;
        break;
      }
    }
    setSnapTarget(pick);
  } else {
    setSnapTarget(m_snapCandidates.first());
  }
  m_wheelSteps = 0;
  scheduleRepaint();
}

// ---- wheel and gestures ----

void CaptureOverlay::wheelEvent(QWheelEvent* event)
{
  m_shiftAlone = false;
  setCurrentRenderRect(m_selection);
  event->accept();
  if (m_longCaptureActive) return;
  if (event->phase() == Qt::ScrollBegin) {
    // A new scroll starts from zero, so a fraction left over from the last one cannot complete a
    // step.
    m_wheel = WheelAccumulator();
    m_shiftWheel = WheelAccumulator();
  }
  const ToolType tool = m_editor.tool();
  if (hasSelection() && (tool == ToolMagnifier || tool == ToolWatermark) &&
      (event->modifiers() & Qt::ShiftModifier)) {
    const int steps = m_shiftWheel.add(wheelSteps(*event));
    if (steps != 0) {
      if (tool == ToolWatermark) {
        // Each step changes the size by 2 within 10 to 100: 24 and three steps up give 30.
        // Rounding first brings a fractional size onto whole numbers.
        const double size =
            std::clamp<double>(std::lround(m_editor.watermarkFontSize()) + 2 * steps, 10, 100);
        m_editor.setWatermarkFontSize(size, true);
      } else {
        m_editor.setThickness(
            std::clamp<double>(std::lround(m_editor.baseThickness()) + steps, 1, 50));
      }
    }
    m_attributeBar->refresh();
    if (m_pointerInside) refreshCursor(m_lastPointer);
    scheduleRepaint();
    return;
  }
  const double v = wheelVerticalSteps(*event);
  if (!hasSelection() && tool == ToolNone) {
    // Scrolling with pixel deltas or phases, as on touchpads, steps at once through the
    // accumulator. A plain wheel goes through the queue, which gathers several notches before
    // acting.
    if (!isNullDelta(event->pixelDelta()) || event->phase() != Qt::NoScrollPhase)
      stepSnapCandidates(m_wheel.add(v));
    else
      queueWheelSteps(v);
    return;
  }
  const int s = m_wheel.add(v);
  if (s != 0) adjustToolByWheel(s);
}

void CaptureOverlay::queueWheelSteps(double v)
{
  if (m_snapTarget.isNull()) return;
  m_wheelSteps += v;
  m_wheelTimer->start();
}

void CaptureOverlay::applyQueuedWheelSteps()
{
  // Rounds the gathered sum and discards the rest: 0.6 and 0.6 make 1.2 and give one step, while
  // 0.4 alone gives none.
  const int n = int(std::lround(m_wheelSteps));
  m_wheelSteps = 0;
  stepSnapCandidates(n);
}

void CaptureOverlay::stepSnapCandidates(int n)
{
  if (n == 0 || m_snapTarget.isNull()) return;
  QRectF cur = m_snapTarget;
  for (int i = 0; i < std::abs(n); ++i) {
    // The sign of n sets the direction for all steps. The loop ends early when there is no further
    // candidate, so a large n stops at the end of the range.
    const std::optional<QRectF> next = stepSnapCandidate(cur, m_snapCandidates, n >= 1);
    if (!next) break;
    cur = *next;
  }
  if (cur != m_snapTarget) {
    setSnapTarget(cur);
    scheduleRepaint();
  }
}

// Applies whole steps to the property that matters for the current tool, each within its own
// range. Tools without such a property, and the marker outside freehand mode, return before the
// refresh at the end.
void CaptureOverlay::adjustToolByWheel(int s)
{
  const double thickness = m_editor.baseThickness();
  const double font = m_editor.baseFontSize();
  switch (m_editor.tool()) {
    case ToolRect:
    case ToolCircle:
    case ToolLine:
    case ToolArrow:
    case ToolPen:
      m_editor.setThickness(std::clamp(thickness + s, 1.0, 30.0));
      break;
    case ToolMarker:
      if (m_editor.markerMode() != MarkerFreehand) return;
      m_editor.setThickness(std::clamp(thickness + s, 1.0, 30.0));
      break;
    case ToolSequence:
      m_editor.setFontSize(std::clamp(font + 2 * s, 8.0, 96.0));
      break;
    case ToolMosaic:
    case ToolMosaicPen:
      if (m_editor.mosaicMode() == MosaicBlur)
        m_editor.setBlurIntensity(std::clamp(m_editor.blurIntensity() + s, 1.0, 20.0));
      else
        m_editor.setMosaicIntensity(std::clamp(m_editor.mosaicIntensity() + s, 5.0, 40.0));
      break;
    case ToolWatermark:
      m_editor.setWatermarkOpacity(
          std::clamp<double>(std::lround(m_editor.watermarkOpacity() * 100) + 5 * s, 5, 100) /
              100.0,
          true);
      break;
    case ToolMagnifier:
      m_editor.setMagnifierZoom(
          std::round(std::clamp(m_editor.magnifierZoom() + 0.2 * s, 1.2, 8.0) * 10) / 10);
      break;
    case ToolText:
      m_editor.setFontSize(std::clamp(font + 2 * s, 12.0, 96.0));
      break;
    default:
      return;
  }
  m_attributeBar->refresh();
  // The size of the text being typed may just have changed, so the open field is laid out again.
  if (inlineEditing()) layoutInlineField();
  if (m_pointerInside && hasSelection()) refreshCursor(m_lastPointer);
  scheduleRepaint();
}

bool CaptureOverlay::event(QEvent* event)
{
  if (event->type() != QEvent::NativeGesture) return QWidget::event(event);
  auto* g = static_cast<QNativeGestureEvent*>(event);
  if (g->gestureType() == Qt::BeginNativeGesture || g->gestureType() == Qt::EndNativeGesture) {
    m_wheel = WheelAccumulator();
    return QWidget::event(event);
  }
  if (g->gestureType() == Qt::ZoomNativeGesture) {
    if (!hasSelection() && m_editor.tool() == ToolNone) {
      // Zooming moves through the candidates at a quarter of the rate used for tools: gesture
      // steps adding up to 8 change a tool by 8 but the candidate by only 2.
      stepSnapCandidates(m_wheel.add(nativeZoomSteps(*g) / 4.0));
    } else {
      const int s = m_wheel.add(nativeZoomSteps(*g));
      if (s != 0) adjustToolByWheel(s);
    }
    event->accept();
    return true;
  }
  return QWidget::event(event);
}

bool CaptureOverlay::eventFilter(QObject* watched, QEvent* event)
{
  // Entering another watched widget means the pointer is no longer over the picture itself, so the
  // flag is cleared until the overlay's next move event. The inline field is exempt because it
  // lies within the picture being edited.
  if (event->type() == QEvent::Enter && watched != this && watched != m_inlineField &&
      m_pointerInside) {
    m_pointerInside = false;
    scheduleRepaint();
  }
  if (watched == m_inlineField && event->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(event);
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    // Enter alone finishes a caption, but other text needs Ctrl or Meta with it, so a plain Enter
    // still reaches the field. Escape commits as well and does not discard. Returning true keeps
    // the key from the field after focus has gone back to the overlay.
    if (k->key() == Qt::Key_Escape || (enter && m_editCaption) ||
        (enter && (k->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))) {
      commitInlineText();
      setFocus();
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace dravik::ui
