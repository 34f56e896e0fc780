/*
 * Keeps the timeline's view state and turns mouse, wheel and pinch input into scroll, scale,
 * selection and signals. Times pass between source milliseconds, edited milliseconds (kept
 * segments laid end to end) and widget pixels, with edited time as the middle step in both
 * directions. A press chooses a mode and stores the press time and original range, moves work out
 * the new range from those, and release emits the finishing signal and clears the mode. Segment
 * and zoom lists handed in are only read here. Changes to scale, duration or segments must be
 * followed by clampScroll, because the valid scroll range depends on them.
 */
#include "video/videotimeline.h"

#include "annotation/wheelsteps.h"
#include "videomodel/keptsegments.h"

#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace dravik::ui {

namespace {

constexpr double kSide = 16.0;

// The upper bound is tested first, so a value above b gives b even when a is greater than b.
double limit(double v, double a, double b)
{
  if (v > b) return b;
  if (v < a) return a;
  return v;
}

}  // namespace

VideoTimeline::VideoTimeline(QWidget* parent) : QWidget(parent), m_theme(lightTheme())
{
  // Without tracking, moves arrive only while a button is down and the hover cursor would not
  // change.
  setMouseTracking(true);
  setFixedHeight(kBaseHeight);
}

void VideoTimeline::setTheme(const Theme& theme)
{
  m_theme = theme;
  update();
}

void VideoTimeline::setDuration(double ms)
{
  // The 100 ms floor keeps visibleSpan above zero, which the pixel conversions divide by.
  m_duration = std::max(100.0, ms);
  // Applies only while the widget's own list is in use and empty; once it has entries, a later
  // duration leaves them alone.
  if (m_segments == &m_ownSegments && m_ownSegments.isEmpty())
    segments::reset(m_ownSegments, m_duration);
  clampScroll();
  update();
}

void VideoTimeline::setSegments(const segments::List* list)
{
  // The pointer is kept, not a copy, so the list must outlive its use here. Null goes back to the
  // widget's own list.
  m_segments = list ? list : &m_ownSegments;
  clampScroll();
  update();
}

void VideoTimeline::setPosition(double ms)
{
  m_position = ms;
  update();
}

void VideoTimeline::ensurePlayheadVisible()
{
  const double e = sourceToEdited(m_position);
  const double span = visibleSpan();
  // Scrolls only when the playhead is out of view, then puts it a tenth of the span from the left:
  // with a 10000 ms span and a playhead at 25000, scroll becomes 24000 before clamping.
  if (e < m_scroll || e > m_scroll + span) {
    m_scroll = e - span * 0.1;
    clampScroll();
  }
}

void VideoTimeline::setZoomSegments(const QList<edit::ZoomSegment>* list)
{
  // Borrowed like the segment list; null counts as having no zoom segments.
  m_zoomSegments = list;
  update();
}

void VideoTimeline::setSelectedZoomSegment(int index)
{
  m_selectedZoom = index;
  update();
}

void VideoTimeline::setSelectedVideoSegment(int index)
{
  m_selectedVideo = index;
  update();
}

void VideoTimeline::setSourceWidth(double pixels)
{
  m_sourceWidth = pixels;
  update();
}

void VideoTimeline::setScale(double factor)
{
  // Scale 1 shows the whole edited duration and 24 shows a twenty-fourth of it.
  m_scale = limit(factor, 1.0, 24.0);
  clampScroll();
  update();
}

void VideoTimeline::setLanes(const QList<Lane>& lanes)
{
  m_lanes = lanes;
  setFixedHeight(kBaseHeight + kLaneHeight * int(m_lanes.size()));
  // The selection survives if its lane id is still there and its index still fits. The index is
  // not matched to the block's content, so after a reorder it may point at another block.
  bool keep = false;
  for (const Lane& lane : m_lanes) {
    if (lane.id == m_selectedLane) keep = m_selectedBlock < lane.blocks.size();
  }
  if (!keep) {
    m_selectedLane.clear();
    m_selectedBlock = -1;
  }
  update();
}

void VideoTimeline::setSelectedTrackBlock(const QString& laneId, int index)
{
  m_selectedBlock = index;
  m_selectedLane = index < 0 ? QString() : laneId;
  update();
}

QRectF VideoTimeline::rulerRect() const
{
  return {kSide, 4, width() - 2 * kSide, 22};
}
QRectF VideoTimeline::videoTrackRect() const
{
  return {kSide, 46, width() - 2 * kSide, 40};
}
QRectF VideoTimeline::zoomTrackRect() const
{
  return {kSide, 106, width() - 2 * kSide, 40};
}

QRectF VideoTimeline::laneRect(int lane) const
{
  // The height set in setLanes must agree with this: for n lanes the last one ends at 148 + 44n
  // and the widget at 158 + 44n, which leaves 10 pixels for the scroll thumb.
  return {kSide, 166.0 + kLaneHeight * lane, width() - 2 * kSide, 26};
}

double VideoTimeline::editedDuration() const
{
  const double kept = segments::keptDuration(*m_segments);
  // When nothing is kept, the full duration stands in so the span stays positive.
  return kept > 0 ? kept : m_duration;
}

double VideoTimeline::visibleSpan() const
{
  return editedDuration() / m_scale;
}

double VideoTimeline::sourceToEdited(double t) const
{
  return m_segments->isEmpty() ? t : segments::sourceToEdited(*m_segments, t);
}

double VideoTimeline::editedToSource(double e) const
{
  return m_segments->isEmpty() ? e : segments::editedToSource(*m_segments, e);
}

double VideoTimeline::editedToX(double e) const
{
  // On a 1000 pixel track with a 10000 ms span and scroll 2000, edited time 4500 lands at 16 + 250
  // = 266. The result is not limited, so times out of view give positions outside the track.
  return kSide + (e - m_scroll) / visibleSpan() * (width() - 2 * kSide);
}

double VideoTimeline::xToEdited(double x) const
{
  const double e = m_scroll + (x - kSide) / (width() - 2 * kSide) * visibleSpan();
  // The limit means that a pointer in the side margins or dragged off the widget still gives a
  // time within the edit.
  return limit(e, 0.0, editedDuration());
}

QRectF VideoTimeline::keptSegmentRect(int index) const
{
  if (index < 0 || index >= m_segments->size()) return {};
  // A segment's edited start is the total length of those before it: with 0 to 2000 and 5000 to
  // 6000 kept, the second runs from 2000 to 3000.
  double before = 0;
  for (int i = 0; i < index; ++i) before += m_segments->at(i).end - m_segments->at(i).start;
  const auto& s = m_segments->at(index);
  const double x0 = editedToX(before);
  const double x1 = editedToX(before + (s.end - s.start));
  const QRectF track = videoTrackRect();
  return {x0, track.top(), x1 - x0, track.height()};
}

QRectF VideoTimeline::blockRect(int lane, int block) const
{
  if (lane < 0 || lane >= m_lanes.size()) return {};
  const auto& blocks = m_lanes.at(lane).blocks;
  if (block < 0 || block >= blocks.size()) return {};
  const QRectF r = laneRect(lane);
  const double x0 = sourceToX(blocks.at(block).start);
  const double x1 = sourceToX(blocks.at(block).end);
  return {x0, r.top(), x1 - x0, r.height()};
}

void VideoTimeline::clampScroll()
{
  // At scale 1 the span equals the duration, so the only scroll allowed is 0.
  m_scroll = limit(m_scroll, 0.0, std::max(0.0, editedDuration() - visibleSpan()));
}

double VideoTimeline::tickStepSeconds() const
{
  const double spanSeconds = visibleSpan() / 1000.0;
  const double rulerWidth = rulerRect().width();
  for (double step : {0.5, 1.0, 2.0, 5.0, 10.0, 15.0, 30.0, 60.0, 120.0, 300.0}) {
    // Takes the first step whose ticks are more than 70 pixels apart: for 60 seconds over 1000
    // pixels, 2 gives 33 and 5 gives 83, so the step is 5.
    if (rulerWidth / (spanSeconds / step) > 70.0) return step;
  }
  return 300.0;
}

QString VideoTimeline::tickLabel(double seconds, double step)
{
  // The small addition stops a value just under a full minute from being floored to the minute
  // before, which would print 0:60 instead of 1:00.
  const int minutes = int(std::floor(seconds / 60.0 + 1e-9));
  const double rest = seconds - minutes * 60.0;
  if (step < 1.0)
    return QStringLiteral("%1:%2").arg(minutes).arg(rest, 4, 'f', 1, QLatin1Char('0'));
  return QStringLiteral("%1:%2").arg(minutes).arg(int(std::lround(rest)), 2, 10, QLatin1Char('0'));
}

int VideoTimeline::zoomSegmentAt(double x, Part* part) const
{
  if (part) *part = Part::None;
  if (!m_zoomSegments) return -1;
  // Searches backwards because later segments are painted on top, so the one in view wins where
  // two overlap.
  for (int i = int(m_zoomSegments->size()) - 1; i >= 0; --i) {
    const double x0 = sourceToX(m_zoomSegments->at(i).start);
    const double x1 = sourceToX(m_zoomSegments->at(i).end);
    if (x < x0 - 5 || x > x1 + 5) continue;
    if (part) {
      // The start is tested first, so it wins on narrow segments: for one from 100 to 106, x = 104
      // is the start and x = 109 the end.
      if (x - x0 < 8)
        *part = Part::StartEdge;
      else if (x1 - x < 8)
        *part = Part::EndEdge;
      else
        *part = Part::Body;
    }
    return i;
  }
  return -1;
}

int VideoTimeline::keptSegmentAt(double x, Part* part) const
{
  if (part) *part = Part::None;
  // Neighbours touch, and the earlier one wins around the join: with a join at 300, x = 304 is the
  // end of the left segment and x = 307 the start of the right one.
  for (int i = 0; i < m_segments->size(); ++i) {
    const QRectF r = keptSegmentRect(i);
    if (x < r.left() - 6 || x > r.right() + 6) continue;
    if (part) {
      if (std::abs(x - r.left()) <= 8)
        *part = Part::StartEdge;
      else if (std::abs(x - r.right()) <= 8)
        *part = Part::EndEdge;
      else
        *part = Part::Body;
    }
    return i;
  }
  return -1;
}

VideoTimeline::LaneHit VideoTimeline::laneAt(const QPointF& point) const
{
  LaneHit hit;
  for (int i = 0; i < m_lanes.size(); ++i) {
    if (!laneRect(i).adjusted(-4, -6, 4, 6).contains(point)) continue;
    hit.lane = i;
    const auto& blocks = m_lanes.at(i).blocks;
    // Joins are tested before blocks, otherwise the block under the pointer would hide them.
    // Boundary j is the end of block j, and the last block's end is not one.
    for (int j = 0; j + 1 < blocks.size(); ++j) {
      if (std::abs(point.x() - sourceToX(blocks.at(j).end)) <= 6) {
        hit.boundary = j;
        return hit;
      }
    }
    for (int j = 0; j < blocks.size(); ++j) {
      if (point.x() >= sourceToX(blocks.at(j).start) && point.x() <= sourceToX(blocks.at(j).end)) {
        hit.block = j;
        return hit;
      }
    }
    return hit;
  }
  return hit;
}

void VideoTimeline::zoomAt(double x, double factor)
{
  // The time under x must be read before the scale changes. At scroll 0, zooming a 10000 ms span
  // by 2 at a quarter of the track holds 2500 there by scrolling to 1250; near either end the
  // clamp wins and the time shifts.
  const double a = xToEdited(x);
  setScale(m_scale * factor);
  m_scroll = a - (x - kSide) / (width() - 2 * kSide) * visibleSpan();
  clampScroll();
  update();
}

void VideoTimeline::mousePressEvent(QMouseEvent* event)
{
  if (event->button() != Qt::LeftButton) return;
  const QPointF pos = event->position();
  m_moved = false;
  const double e = xToEdited(pos.x());

  const QRectF zoomTrack = zoomTrackRect().adjusted(0, -4, 0, 4);
  if (zoomTrack.contains(pos)) {
    Part part;
    const int index = zoomSegmentAt(pos.x(), &part);
    // Held in edited milliseconds, while the stored start and end are source times.
    m_pressTime = e;
    if (index >= 0) {
      m_dragIndex = index;
      m_mode = part == Part::StartEdge ? Mode::ZoomStart
               : part == Part::EndEdge ? Mode::ZoomEnd
                                       : Mode::ZoomMove;
      // Moves add the total drag to this snapshot rather than to the last result, so a drag
      // stopped by a limit recovers when the pointer comes back.
      m_pressStart = m_curStart = m_zoomSegments->at(index).start;
      m_pressEnd = m_curEnd = m_zoomSegments->at(index).end;
      m_selectedZoom = index;
      emit segmentSelected(index);
      update();
    } else {
      m_mode = Mode::ZoomCreate;
      m_pressStart = m_pressEnd = m_curStart = m_curEnd = editedToSource(e);
    }
    return;
  }

  if (videoTrackRect().adjusted(0, -4, 0, 4).contains(pos)) {
    Part part;
    const int index = keptSegmentAt(pos.x(), &part);
    if (index >= 0) {
      m_dragIndex = index;
      m_pressTime = e;
      m_pressStart = m_curStart = m_segments->at(index).start;
      m_pressEnd = m_curEnd = m_segments->at(index).end;
      m_selectedVideo = index;
      emit videoSegmentSelected(index);
      // Pressing the middle both selects and seeks; only the edges start a trim.
      if (part == Part::Body) {
        m_mode = Mode::Scrub;
        emit seeked(editedToSource(e));
      } else {
        m_mode = part == Part::StartEdge ? Mode::TrimStart : Mode::TrimEnd;
      }
      update();
      return;
    }
  }

  const LaneHit hit = laneAt(pos);
  if (hit.boundary >= 0) {
    m_mode = Mode::LaneBoundary;
    m_dragLane = hit.lane;
    m_dragBoundary = hit.boundary;
    m_pressTime = e;
    return;
  }
  if (hit.block >= 0) {
    m_selectedLane = m_lanes.at(hit.lane).id;
    m_selectedBlock = hit.block;
    emit trackBlockSelected(m_selectedLane, hit.block);
    update();
  }
  // Reached by presses on the ruler, empty areas and lane blocks, so selecting a block also moves
  // the playhead.
  m_mode = Mode::Scrub;
  m_pressTime = e;
  emit seeked(editedToSource(e));
}

void VideoTimeline::mouseMoveEvent(QMouseEvent* event)
{
  const QPointF pos = event->position();
  if (m_mode == Mode::None) {
    updateHoverCursor(pos);
    return;
  }
  // Release sends a finishing range or boundary signal only after a move, so a plain click on an
  // edge commits nothing.
  m_moved = true;
  const double e = xToEdited(pos.x());
  const double delta = e - m_pressTime;
  switch (m_mode) {
    case Mode::Scrub:
      emit seeked(editedToSource(e));
      break;
    case Mode::TrimStart:
    case Mode::TrimEnd:
      // No limits are applied to a trim here, so receivers of the signal must cope with any range,
      // even a start beyond the end.
      m_curStart = m_mode == Mode::TrimStart ? m_pressStart + delta : m_pressStart;
      m_curEnd = m_mode == Mode::TrimEnd ? m_pressEnd + delta : m_pressEnd;
      emit videoSegmentRangeChanged(m_dragIndex, m_curStart, m_curEnd, false);
      break;
    case Mode::ZoomStart:
    case Mode::ZoomEnd:
    case Mode::ZoomMove: {
      const double lo = edit::firstValue(*m_segments);
      const double hi = edit::lastValue(*m_segments);
      if (m_mode == Mode::ZoomStart) {
        // Edge drags keep at least 200 ms: with the end at 5000, the start stops at 4800.
        m_curStart = limit(m_pressStart + delta, lo, m_pressEnd - 200);
        m_curEnd = m_pressEnd;
      } else if (m_mode == Mode::ZoomEnd) {
        m_curStart = m_pressStart;
        m_curEnd = limit(m_pressEnd + delta, m_pressStart + 200, hi);
      } else {
        const double length = m_pressEnd - m_pressStart;
        // A move keeps the length. The inner maximum covers a segment longer than the allowed
        // range, where hi - length falls below lo and the start is held at lo.
        m_curStart = limit(m_pressStart + delta, lo, std::max(lo, hi - length));
        m_curEnd = m_curStart + length;
      }
      emit segmentRangeChanged(m_dragIndex, m_curStart, m_curEnd, false);
      break;
    }
    case Mode::ZoomCreate:
      m_curEnd = editedToSource(e);
      update();
      break;
    case Mode::LaneBoundary:
      if (m_dragLane >= 0 && m_dragLane < m_lanes.size())
        emit trackBoundaryChanged(m_lanes.at(m_dragLane).id, m_dragBoundary, editedToSource(e),
                                  false);
      break;
    case Mode::None:
      break;
  }
}

void VideoTimeline::mouseReleaseEvent(QMouseEvent* event)
{
  const double e = xToEdited(event->position().x());
  switch (m_mode) {
    case Mode::TrimStart:
    case Mode::TrimEnd:
      // The index is checked again because the list may have changed during the drag. The range
      // sent is the one from the last move.
      if (m_dragIndex >= 0 && m_dragIndex < m_segments->size() && m_moved)
        emit videoSegmentRangeChanged(m_dragIndex, m_curStart, m_curEnd, true);
      break;
    case Mode::ZoomStart:
    case Mode::ZoomEnd:
    case Mode::ZoomMove:
      if (m_zoomSegments && m_dragIndex >= 0 && m_dragIndex < m_zoomSegments->size() && m_moved)
        emit segmentRangeChanged(m_dragIndex, m_curStart, m_curEnd, true);
      break;
    case Mode::ZoomCreate:
      // The threshold shrinks with zoom so that it stays the same pixel distance: 150 ms at scale
      // 1, 25 ms at scale 6. Anything shorter counts as a tap.
      if (std::abs(e - m_pressTime) > 150.0 / m_scale) {
        const double a = editedToSource(m_pressTime);
        const double b = editedToSource(e);
        // Ordered here because the drag may have gone leftwards.
        emit segmentCreated(std::min(a, b), std::max(a, b));
      } else {
        emit segmentTapped(editedToSource(m_pressTime));
      }
      break;
    case Mode::LaneBoundary:
      if (m_dragLane >= 0 && m_dragLane < m_lanes.size() && m_moved)
        emit trackBoundaryChanged(m_lanes.at(m_dragLane).id, m_dragBoundary, editedToSource(e),
                                  true);
      break;
    case Mode::Scrub:
    case Mode::None:
      break;
  }
  m_mode = Mode::None;
  m_dragIndex = m_dragLane = m_dragBoundary = -1;
  update();
}

void VideoTimeline::mouseDoubleClickEvent(QMouseEvent* event)
{
  if (event->button() == Qt::LeftButton) {
    const LaneHit hit = laneAt(event->position());
    if (hit.block >= 0) {
      emit trackBlockToggled(m_lanes.at(hit.lane).id, hit.block);
      event->accept();
      return;
    }
  }
  // The base handler calls mousePressEvent, so a double click elsewhere acts as another press.
  QWidget::mouseDoubleClickEvent(event);
}

void VideoTimeline::wheelEvent(QWheelEvent* event)
{
  if (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) {
    // The factors are reciprocals, so one notch in and one out restore the scale unless a limit
    // was hit.
    zoomAt(event->position().x(), wheelDeltaY(*event) > 0 ? 1.25 : 0.8);
  } else {
    const QPoint pixels = event->pixelDelta();
    // Trackpads usually supply pixel deltas; ordinary mouse wheels give only angle steps.
    const QPoint delta = isNullDelta(pixels) ? event->angleDelta() : pixels;
    const double d = delta.x() + delta.y();
    // Adding both axes lets a vertical wheel scroll sideways. A delta of 120 on a 1000 pixel track
    // with a 10000 ms span moves the scroll back by 1200 ms.
    m_scroll -= d / (width() - 2 * kSide) * visibleSpan();
    clampScroll();
    update();
  }
  event->accept();
}

bool VideoTimeline::event(QEvent* event)
{
  if (event->type() == QEvent::NativeGesture) {
    auto* gesture = static_cast<QNativeGestureEvent*>(event);
    if (gesture->gestureType() == Qt::ZoomNativeGesture) {
      // The pinch value is a relative change, so 0.1 becomes a factor of 1.1.
      zoomAt(gesture->position().x(), 1.0 + gesture->value());
      event->accept();
      return true;
    }
  }
  return QWidget::event(event);
}

void VideoTimeline::updateHoverCursor(const QPointF& point)
{
  Qt::CursorShape shape = Qt::ArrowCursor;
  Part part;
  if (videoTrackRect().adjusted(0, -4, 0, 4).contains(point)) {
    if (keptSegmentAt(point.x(), &part) >= 0 && part != Part::Body) shape = Qt::SizeHorCursor;
  } else if (laneAt(point).boundary >= 0) {
    shape = Qt::SizeHorCursor;
  } else if (zoomTrackRect().contains(point)) {
    if (zoomSegmentAt(point.x(), &part) >= 0)
      shape = part == Part::Body ? Qt::OpenHandCursor : Qt::SizeHorCursor;
    else
      shape = Qt::CrossCursor;
  }
  setCursor(shape);
}

}  // namespace dravik::ui
