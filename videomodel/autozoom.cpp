/*
 * Turns recorded clicks into zoom segments and supplies the rounding and clamping behind segments
 * edited by hand. autoZoomSegments builds one candidate per click, sorts by start, merges
 * neighbours and clips to the edit range last, so the short-segment test sees final lengths. The
 * range functions work on plain numbers in milliseconds, and centredZoomRange only works out a
 * start before handing over to placeZoomRange. No state is kept between calls.
 */
#include "videomodel/autozoom.h"

#include "videomodel/zoompath.h"

#include <algorithm>
#include <cmath>

namespace dravik::edit {

namespace {

constexpr double kMinAutoSegmentMs = 200.0;
constexpr double kMinRangeMs = 300.0;

double roundTo10(double v)
{
  return double(std::lround(v / 10.0)) * 10.0;
}

}  // namespace

// An odd result steps down, never up: 100.6 rounds to 101 and gives 100, and -3 gives -4.
int roundEven(double v)
{
  long r = std::lround(v);
  if (r % 2 != 0) r -= 1;
  return int(r);
}

QList<ZoomSegment> autoZoomSegments(const record::InputTracks& tracks, const AutoZoomOptions& o)
{
  const double W = o.width, H = o.height;
  if (!o.enabled || tracks.mouse.isEmpty() || W <= 0 || H <= 0) return {};
  // A 1920 x 1080 frame at level 0.67 gives a crop of 1286 x 724. The minimum keeps a level above
  // 1 from exceeding the frame.
  const double cropW = std::min(double(roundEven(W * o.level)), W);
  const double cropH = std::min(double(roundEven(H * o.level)), H);
  const double sx = tracks.rw > 0 ? W / tracks.rw : 1.0;
  const double sy = tracks.rh > 0 ? H / tracks.rh : 1.0;
  const auto place = [](double v, double max) {
    // The inner maximum keeps clamp's bounds in order. Stepping down to even afterwards cannot
    // push the crop past its limit.
    long r = std::lround(std::clamp(v, 0.0, std::max(0.0, max)));
    if (r % 2 != 0) r -= 1;
    return double(std::max(0L, r));
  };
  QList<ZoomSegment> candidates;
  for (const record::InputTrackEvent& e : tracks.mouse) {
    if (e.code != QLatin1String("cd")) continue;
    const double px = (e.x - tracks.rx) * sx;
    const double py = (e.y - tracks.ry) * sy;
    // Rounded before clamping, as the crop's edge lands on a whole pixel either way.
    const double left = place(double(std::lround(px - cropW / 2)), W - cropW);
    const double top = place(double(std::lround(py - cropH / 2)), H - cropH);
    candidates.append({e.time, e.time + o.focusMs, left, top, cropW, cropH});
  }
  if (candidates.isEmpty()) return {};
  // Merging needs ascending starts. Stability lets the earlier of two simultaneous clicks decide
  // the crop.
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const ZoomSegment& a, const ZoomSegment& b) { return a.start < b.start; });
  QList<ZoomSegment> merged;
  ZoomSegment current = candidates.first();
  for (int i = 1; i < candidates.size(); ++i) {
    const ZoomSegment& c = candidates.at(i);
    // Only the end grows, so a merged segment keeps its first click's crop. With the defaults,
    // clicks at 1000 and 2400 join, as 2200 + 300 >= 2400, and the result runs from 1000 to 3600.
    if (current.end + o.mergeGapMs >= c.start) {
      current.end = std::max(current.end, c.end);
    } else {
      merged.append(current);
      current = c;
    }
  }
  merged.append(current);
  QList<ZoomSegment> out;
  for (ZoomSegment s : merged) {
    s.start = std::max(s.start, o.rangeStart);
    s.end = std::min(s.end, o.rangeEnd);
    // A segment wholly outside the range has a negative length by now and is dropped here too.
    if (s.end - s.start >= kMinAutoSegmentMs) out.append(s);
  }
  return out;
}

double zoomOf(const ZoomSegment& s, double W)
{
  return (W > 0 && s.w > 0) ? W / s.w : 1.0;
}

void setSegmentZoom(ZoomSegment& s, double zoom, double cx, double cy, double W, double H)
{
  if (!(W > 0) || !(H > 0)) return;
  double z = zoom;
  // Written as a negation so that NaN also becomes 1.01.
  if (!(z > 1.01)) z = 1.01;
  z = std::min(z, 4.0);
  // The size is set before the offsets, which are computed from it.
  s.w = std::max(16, evenOffset(double(std::lround(W / z)), W));
  s.h = std::max(16, evenOffset(double(std::lround(H / z)), H));
  s.x = evenOffset(cx - s.w / 2, W - s.w);
  s.y = evenOffset(cy - s.h / 2, H - s.h);
}

TimeRange placeZoomRange(double s, double L, double lo, double hi, double fallbackEnd)
{
  const double usableEnd = hi > lo ? hi : fallbackEnd;
  L = std::max(kMinRangeMs, double(std::lround(L)));
  // The start snaps to 10 ms, then slides back if the end does not fit: start 9876 and length 1000
  // in 0..10000 give 9000..10000. A window shorter than the length is filled from lo and the end
  // is cut.
  s = std::max(roundTo10(s), lo);
  if (s + L > usableEnd) s = std::max(lo, usableEnd - L);
  s = std::max(0.0, s);
  const double e = std::max(std::min(s + L, usableEnd), s);
  return {s, e};
}

TimeRange centredZoomRange(double c, double L, double lo, double hi, double fallbackEnd)
{
  // The same minimum is applied before halving, otherwise a short range would grow to one side
  // only: centre 5000 and length 100 give 4850..5150.
  L = std::max(kMinRangeMs, double(std::lround(L)));
  return placeZoomRange(c - L / 2, L, lo, hi, fallbackEnd);
}

TimeRange zoomRangeFromDrag(double a, double b, double lo, double hi, double fallbackEnd, double m)
{
  const double usableEnd = hi > lo ? hi : fallbackEnd;
  m = std::max(100.0, double(std::lround(m)));
  double s = std::max(roundTo10(std::min(a, b)), lo);
  double e = std::min(roundTo10(std::max(a, b)), usableEnd);
  // A short drag grows to the right first, then to the left at the end of the window. Dragging
  // 1004 to 1052 with a minimum of 300 gives 1000..1300, or 900..1200 if the window ends at 1200.
  if (e - s < m) {
    e = s + m;
    if (e > usableEnd) {
      e = usableEnd;
      s = std::max(lo, e - m);
    }
  }
  s = std::max(0.0, s);
  e = std::max(e, s);
  return {s, e};
}

}  // namespace dravik::edit
