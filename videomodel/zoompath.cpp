/*
 * Samples the zoom camera at a fixed step and stores one even-sized crop per sample, which
 * zoomRectAt later interpolates. For each sample buildZoomPath asks zoomStateAt for the strongest
 * segment and its weight, lets followPointer choose a centre, moves three springs towards that
 * zoom and centre, and rounds the result to a crop inside the frame. The springs and FollowState
 * carry over from one sample to the next, so samples have to be computed in rising time order. The
 * finished path can be read at any time in any order.
 */
#include "videomodel/zoompath.h"

#include <algorithm>
#include <cmath>

namespace dravik::edit {

namespace {

// Delays the camera behind the segment times. zoomEnvelope and the hand-over in segmentWeight both
// use it, so they stay in step.
constexpr double kLagMs = 200.0;
constexpr double kChainGapMs = 1350.0;
constexpr double kTransitionMs = 700.0;

bool sortedByStart(const QList<ZoomSegment>& list)
{
  return std::is_sorted(list.begin(), list.end(), [](const ZoomSegment& a, const ZoomSegment& b) {
    return a.start < b.start;
  });
}

// Chained segments hand over while zoomed in instead of zooming out and in again. An end at 4000
// and a start at 5000 leave a gap of 1000, so they chain; overlapping segments give a negative gap
// and chain too.
bool chained(const ZoomSegment& a, const ZoomSegment& b)
{
  return b.start - a.end <= kChainGapMs;
}

}  // namespace

// An odd result goes down, so 101 becomes 100, and nothing below 16 is returned.
int evenSize(double v)
{
  long r = std::lround(v);
  if (r % 2 != 0) r -= 1;
  return int(std::max(16L, r));
}

// An odd limit is lowered as well: 40 with a max of 35 gives 34. A negative max sets no upper
// limit.
int evenOffset(double v, double max)
{
  long r = std::lround(v);
  if (r % 2 != 0) r -= 1;
  if (r < 0) r = 0;
  if (max >= 0 && r > max) {
    r = long(max);
    if (r % 2 != 0) r -= 1;
  }
  return int(std::max(0L, r));
}

// Weight of a lone segment. With start 1000, end 5000 and ramps of 1520 and 1015, the rise runs
// from 480 to 2000 and the fall from 4500 to 5515, all 200 ms later once the lag is applied. The
// shares 0.35 and 0.2 keep the end of the rise ahead of the start of the fall even for a short
// segment.
double zoomEnvelope(double start, double end, double t, double rampIn, double rampOut)
{
  rampIn = std::max(1.0, rampIn);
  rampOut = std::max(1.0, rampOut);
  const double len = std::max(0.0, end - start);
  const double upEnd = start + std::min(1000.0, 0.35 * len);
  const double upBegin = upEnd - rampIn;
  const double downBegin = end - std::min(500.0, 0.2 * len);
  const double downEnd = downBegin + rampOut;
  const double u = t - kLagMs;
  if (u < upBegin || u > downEnd) return 0.0;
  if (u < upEnd) return easeOut((u - upBegin) / rampIn);
  if (u > downBegin) return 1.0 - easeOut((u - downBegin) / rampOut);
  return 1.0;
}

// The list has to be sorted by start, as only direct neighbours are tested for chaining. If one
// segment ends at 4000 and the next is chained to it, the first holds 1 from 3700 and drops to 0
// at 4200, the same instant the second jumps to 1, so the zoom never dips between them.
double segmentWeight(const QList<ZoomSegment>& list, int i, double t, double rampIn,
                     double rampOut)
{
  const ZoomSegment& s = list.at(i);
  if (i + 1 < list.size() && chained(s, list.at(i + 1))) {
    if (t >= s.end + kLagMs) return 0.0;
    if (t >= s.end - 300.0) return 1.0;
  }
  if (i > 0 && chained(list.at(i - 1), s)) {
    if (t < list.at(i - 1).end + kLagMs) return 0.0;
    if (t < s.end - 300.0) return 1.0;
  }
  return zoomEnvelope(s.start, s.end, t, rampIn, rampOut);
}

bool zoomStateAt(const QList<ZoomSegment>& segments, double t, double rampIn, double rampOut,
                 double W, double H, const record::InputTracks* tracks, ZoomState* state)
{
  if (segments.isEmpty()) return false;
  QList<ZoomSegment> sorted = segments;
  if (!sortedByStart(sorted))
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const ZoomSegment& a, const ZoomSegment& b) { return a.start < b.start; });
  int best = -1;
  double bestWeight = 0.0;
  for (int i = 0; i < sorted.size(); ++i) {
    const double w = segmentWeight(sorted, i, t, rampIn, rampOut);
    // The strict comparison leaves a tie with the earlier segment.
    if (best < 0 || w > bestWeight) {
      best = i;
      bestWeight = w;
    }
  }
  if (!(bestWeight > 0.0)) return false;
  const ZoomSegment& s = sorted.at(best);
  ZoomState z;
  z.weight = bestWeight;
  // The zoom comes from the crop's width alone: a 960 wide crop of a 1920 frame gives 2, and at
  // weight 0.5 the level is 1.5.
  z.targetZoom = s.w > 0 ? W / s.w : 1.0;
  z.level = 1.0 + (z.targetZoom - 1.0) * bestWeight;
  z.segmentCentreX = s.x + s.w / 2;
  z.segmentCentreY = s.y + s.h / 2;
  z.centreX = z.segmentCentreX;
  z.centreY = z.segmentCentreY;
  QPointF p;
  if (tracks && mousePositionAt(*tracks, t, &p)) {
    // Pointer positions are in units of the recorded region and are scaled to frame pixels here.
    // The clamp keeps a crop of the segment's size, centred on the pointer, inside the frame.
    const double sx = tracks->rw > 0 ? W / tracks->rw : 1.0;
    const double sy = tracks->rh > 0 ? H / tracks->rh : 1.0;
    const double hw = std::min(W / 2, s.w / 2);
    const double hh = std::min(H / 2, s.h / 2);
    z.centreX = std::clamp(p.x() * sx, hw, std::max(hw, W - hw));
    z.centreY = std::clamp(p.y() * sy, hh, std::max(hh, H - hh));
  }
  z.segmentStart = s.start;
  if (state) *state = z;
  return true;
}

// Events have to be in time order for the binary search. Before the first event, or with no
// events, there is no position and the result is false; after the last event the pointer rests
// where it was.
bool mousePositionAt(const record::InputTracks& tracks, double t, QPointF* position)
{
  const auto& events = tracks.mouse;
  const auto later =
      std::upper_bound(events.begin(), events.end(), t,
                       [](double v, const record::InputTrackEvent& e) { return v < e.time; });
  if (later == events.begin()) return false;
  QPointF p;
  if (later == events.end()) {
    p = QPointF(events.last().x, events.last().y);
  } else {
    const auto& b = *later;
    const auto& a = *(later - 1);
    const double span = b.time - a.time;
    const double f = span > 0 ? (t - a.time) / span : 0.0;
    p = QPointF(a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f);
  }
  if (position) *position = p - QPointF(tracks.rx, tracks.ry);
  return true;
}

// The centre stays put while the pointer is in the middle of the view and moves onto the pointer
// once it leaves, each axis on its own. With W 1920, zoom 2 and fraction 0.3 the half view is 480
// and the margin 288, so the pointer may stray 192 pixels from the centre.
QPointF deadZoneTarget(QPointF c, QPointF p, double W, double H, double zoom, double fraction)
{
  const double z = std::max(1.0, zoom);
  const double hw = W / (2 * z);
  const double hh = H / (2 * z);
  fraction = std::clamp(fraction, 0.0, 0.49);
  const double mx = 2 * hw * fraction;
  const double my = 2 * hh * fraction;
  QPointF n = c;
  if (p.x() < c.x() - hw + mx || p.x() > c.x() + hw - mx) n.setX(p.x());
  if (p.y() < c.y() - hh + my || p.y() > c.y() + hh - my) n.setY(p.y());
  return n;
}

// Keeps the view inside the frame: with W 1920 and zoom 2 the centre may lie between 480 and 1440,
// and at zoom 1 only at 960.
QPointF clampCenter(QPointF p, double W, double H, double zoom)
{
  const double z = std::max(1.0, zoom);
  const double hw = std::min(W / (2 * z), W / 2);
  const double hh = std::min(H / (2 * z), H / 2);
  return QPointF(std::clamp(p.x(), hw, std::max(hw, W - hw)),
                 std::clamp(p.y(), hh, std::max(hh, H - hh)));
}

// Below a weight of 0.01 the follower is released and rests on the segment's centre, and the first
// engaged sample starts there too. Later samples chase the pointer through the dead zone. The
// steps depend on their order: the hold while zooming out has to return before the pointer memory
// or the target is changed.
QPointF followPointer(FollowState& f, QPointF centre, double targetZoom, double weight,
                      QPointF segmentCentre, double W, double H, double t, double segmentStart,
                      double fraction)
{
  const QPointF base = clampCenter(segmentCentre, W, H, targetZoom);
  if (weight < 0.01 || targetZoom < 1.02 || W <= 0 || H <= 0) {
    if (f.engaged) {
      f.engaged = false;
      f.locked = false;
    }
    return base;
  }
  // While zooming out the camera holds still instead of chasing the pointer.
  if (f.locked && weight < 0.99) return QPointF(f.heldX, f.heldY);
  // The lock is set only at full zoom, so the camera may still follow the pointer while zooming
  // in.
  if (weight >= 0.99) f.locked = true;
  // Time running backwards by more than half a millisecond restarts the follower from the
  // segment's centre.
  if (!f.engaged || f.lastTime > t + 0.5) {
    f.engaged = true;
    f.lastTime = t;
    f.segmentStart = segmentStart;
    f.targetX = f.heldX = base.x();
    f.targetY = f.heldY = base.y();
    return base;
  }
  f.lastTime = t;
  QPointF p = centre;
  if (f.hasLastPointer) {
    // Small moves reuse the last accepted position, below 4.8 pixels for W 1920. As that position
    // is kept, a slow drift adds up until it counts.
    const double jitter = std::max(3.0, W / 400);
    if (std::abs(p.x() - f.lastPointerX) < jitter) p.setX(f.lastPointerX);
    if (std::abs(p.y() - f.lastPointerY) < jitter) p.setY(f.lastPointerY);
  }
  f.lastPointerX = p.x();
  f.lastPointerY = p.y();
  f.hasLastPointer = true;
  const QPointF n = deadZoneTarget(QPointF(f.targetX, f.targetY), p, W, H, targetZoom, fraction);
  // A new segment while still engaged means a hand-over without zooming out. The camera glides for
  // 700 ms from the old target to the one found now; that end point stays fixed during the glide
  // even if the pointer moves.
  if (f.segmentStart != segmentStart) {
    f.segmentStart = segmentStart;
    f.fromX = f.targetX;
    f.fromY = f.targetY;
    f.toX = n.x();
    f.toY = n.y();
    f.transitionStart = t;
    f.transitionActive = true;
  }
  if (f.transitionActive) {
    const double d = t - f.transitionStart;
    if (d < kTransitionMs) {
      const double e = smoothStep(d / kTransitionMs);
      const QPointF c(f.fromX + (f.toX - f.fromX) * e, f.fromY + (f.toY - f.fromY) * e);
      f.targetX = f.heldX = c.x();
      f.targetY = f.heldY = c.y();
      return c;
    }
    f.transitionActive = false;
  }
  const QPointF c = clampCenter(n, W, H, targetZoom);
  f.targetX = f.heldX = c.x();
  f.targetY = f.heldY = c.y();
  return c;
}

// Moves the camera just far enough to keep the focus off the edge of the view. With W 1920, zoom 2
// and fraction 0.15 the centre ends up within 336 pixels of the focus.
QPointF keepPointVisible(QPointF camera, QPointF focus, double W, double H, double zoom,
                         double fraction)
{
  const double z = std::max(1.0, zoom);
  const double hw = W / (2 * z);
  const double hh = H / (2 * z);
  fraction = std::clamp(fraction, 0.0, 0.2);
  const double mx = 2 * hw * fraction;
  const double my = 2 * hh * fraction;
  const auto keep = [](double v, double lo, double hi) {
    return lo <= hi ? std::clamp(v, lo, hi) : v;
  };
  return QPointF(keep(camera.x(), focus.x() - hw + mx, focus.x() + hw - mx),
                 keep(camera.y(), focus.y() - hh + my, focus.y() + hh - my));
}

SpringParams zoomSpringParams(double smoothness)
{
  const double s = std::clamp(smoothness, 0.0, 1.0);
  // Zero needs its own set, as the formula below would divide by zero.
  if (s <= 0.0) return SpringParams{1000.0, 100.0, 1.0, 0.0001, 0.001};
  return SpringParams{100.0 / (2 * s), 21.0, 2 * s, 0.0005, 0.015};
}

SpringParams panSpringParams()
{
  return SpringParams{576.0, 50.4, 1.0, 0.5, 6.0};
}

ZoomPath buildZoomPath(const QList<ZoomSegment>& segments, const record::InputTracks* tracks,
                       double W, double H, double tStart, double tEnd, double rampIn,
                       double rampOut, double smoothness, double stepMs)
{
  ZoomPath path;
  // An empty path makes zoomRectAt return the whole frame.
  if (segments.isEmpty() || W <= 0 || H <= 0 || tStart >= tEnd) return path;
  const double step = std::max(16.0, double(std::lround(stepMs)));
  const SpringParams zoomParams = zoomSpringParams(smoothness);
  const SpringParams panParams = panSpringParams();
  // The springs start from the whole frame, centred, even when tStart lies inside a segment.
  SpringState zoomSpring{1.0, 0.0, false};
  SpringState xSpring{W / 2, 0.0, false};
  SpringState ySpring{H / 2, 0.0, false};
  FollowState follow;
  const int fullW = evenSize(W);
  const int fullH = evenSize(H);
  double previousZoom = 1.0;
  // Sorting once here keeps zoomStateAt from copying the list at every sample.
  QList<ZoomSegment> sorted = segments;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const ZoomSegment& a, const ZoomSegment& b) { return a.start < b.start; });
  const int expected = int((tEnd - tStart) / step) + 2;
  path.t.reserve(expected);
  path.x.reserve(expected);
  path.y.reserve(expected);
  path.w.reserve(expected);
  path.h.reserve(expected);
  for (long i = 0;; ++i) {
    const double t = tStart + double(i) * step;
    if (!(t <= tEnd + step)) break;
    // The sample past the end is pulled back to tEnd so the path covers the full range. With 0 to
    // 100 and a step of 33 the times are 0, 33, 66, 99 and 100; if tEnd falls on a step, it is
    // stored twice.
    const double tc = std::min(t, tEnd);
    ZoomState state;
    const bool found = zoomStateAt(sorted, tc, rampIn, rampOut, W, H, tracks, &state);
    double wantZoom = 1.0;
    QPointF want(W / 2, H / 2);
    if (found) {
      wantZoom = state.level;
      want = followPointer(follow, QPointF(state.centreX, state.centreY), state.targetZoom,
                           state.weight, QPointF(state.segmentCentreX, state.segmentCentreY), W, H,
                           tc, state.segmentStart);
    }
    // This sample's zoom is not known yet, so the previous one limits the centre. Early in a
    // zoom-in that keeps the target near the middle.
    want = clampCenter(want, W, H, previousZoom);
    const double zoom = springStep(zoomSpring, wantZoom, step, zoomParams);
    double x = springStep(xSpring, want.x(), step, panParams);
    double y = springStep(ySpring, want.y(), step, panParams);
    previousZoom = zoom;
    // The panning spring can lag behind a fast pointer. This correction changes the stored sample
    // only, not the springs.
    if (found) {
      const QPointF kept =
          keepPointVisible(QPointF(x, y), QPointF(state.centreX, state.centreY), W, H, zoom);
      x = kept.x();
      y = kept.y();
    }
    int w = fullW, h = fullH, left = 0, top = 0;
    // At or below this zoom the whole frame is stored, which also covers a spring swinging below
    // 1. At zoom 1.5 a 1920 by 1080 frame gives 1280 by 720, and a centre of 960 puts the left
    // edge at 320.
    if (zoom > 1.0001) {
      w = std::min(evenSize(double(std::lround(W / zoom))), fullW);
      h = std::min(evenSize(double(std::lround(H / zoom))), fullH);
      left = evenOffset(x - w / 2.0, W - w);
      top = evenOffset(y - h / 2.0, H - h);
    }
    path.t.append(tc);
    path.x.append(left);
    path.y.append(top);
    path.w.append(w);
    path.h.append(h);
    if (t > tEnd) break;
  }
  return path;
}

QRectF zoomRectAt(const ZoomPath& path, double t, double W, double H)
{
  if (path.isEmpty()) return QRectF(0, 0, W, H);
  const int n = path.size();
  const auto rect = [&](int i) { return QRectF(path.x[i], path.y[i], path.w[i], path.h[i]); };
  if (t <= path.t.first()) return rect(0);
  if (t >= path.t.last()) return rect(n - 1);
  // The checks above leave t strictly between the first and last times, so both neighbours exist.
  // The interpolated crop may have fractional edges, unlike the stored ones.
  const int i1 = int(std::upper_bound(path.t.begin(), path.t.end(), t) - path.t.begin());
  const int i0 = i1 - 1;
  const double span = path.t[i1] - path.t[i0];
  const double f = span > 0 ? (t - path.t[i0]) / span : 0.0;
  const auto lerp = [f](double a, double b) { return a + (b - a) * f; };
  return QRectF(lerp(path.x[i0], path.x[i1]), lerp(path.y[i0], path.y[i1]),
                lerp(path.w[i0], path.w[i1]), lerp(path.h[i0], path.h[i1]));
}

// Enlarges r so that the point (fx, fy), measured from its top left corner before zooming, lands
// at its centre. For an 800 by 450 rectangle at the origin, zoom 2 and the point (200, 100) give a
// 1600 by 900 rectangle at (0, 25).
QRectF zoomedRect(const QRectF& r, double fx, double fy, double zoom)
{
  if (zoom <= 0) zoom = 1.0;
  if (zoom <= 1.0001) return r;
  return QRectF(r.x() + r.width() / 2 - fx * zoom, r.y() + r.height() / 2 - fy * zoom,
                r.width() * zoom, r.height() * zoom);
}

}  // namespace dravik::edit
