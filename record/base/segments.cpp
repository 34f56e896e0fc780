/*
 * Edits a list of kept segments and converts times between the recording and its cut version. The
 * conversions and searches walk the list front to back and rely on ascending segments without
 * overlaps, the state that splitAt, removeAt and setBounds preserve in a tidy list.
 */
#include "record/base/segments.h"

#include <algorithm>
#include <cmath>

namespace dravik::segments {
namespace {

double roundMs(double t) { return std::round(t); }  // halves away from zero

double clampTo(double v, double lo, double hi) {
  if (v > hi)
    return hi;
  if (v < lo)
    return lo;
  return v;
}

}  // namespace

void reset(List& list, double durationMs) {
  list.clear();
  if (durationMs > 0)
    list.append({0.0, durationMs});
}

List normalize(List list) {
  List out;
  for (const Segment& s : list) {
    if (s.end - s.start >= kMinSegmentMs)
      out.append(s);
  }
  std::stable_sort(out.begin(), out.end(),
                   [](const Segment& a, const Segment& b) { return a.start < b.start; });
  return out;
}

double keptDuration(const List& list) {
  double sum = 0.0;
  for (const Segment& s : list)
    sum += s.end - s.start;
  return sum;
}

// With segments 0–1000 and 2000–3000, 2500 maps to 1000 + 500 = 1500. A time inside the gap, such
// as 1500, maps to the cut at 1000.
double sourceToEdited(const List& list, double t) {
  double acc = 0.0;
  for (const Segment& s : list) {
    if (t >= s.end) {
      acc += s.end - s.start;
      continue;
    }
    if (s.start < t)
      acc += t - s.start;
    break;
  }
  return acc;
}

double editedToSource(const List& list, double te) {
  if (list.isEmpty())
    return te;
  double acc = 0.0;
  for (const Segment& s : list) {
    const double len = s.end - s.start;
    // Strictly greater, so a time exactly on a cut belongs to the following segment: with 0–1000
    // and 2000–3000, 1000 gives 2000, not 1000.
    if (acc + len > te)
      return s.start + (te - acc);
    acc += len;
  }
  return list.last().end;
}

bool isInGap(const List& list, double t) {
  if (list.isEmpty())
    return false;
  for (const Segment& s : list) {
    if (s.start <= t && t < s.end)
      return false;
  }
  return t < list.last().end;
}

// Looks for a start strictly after t, so from inside a segment it gives the next one's start, or
// the list's end.
double nextKeptStart(const List& list, double t) {
  if (list.isEmpty())
    return t;
  for (const Segment& s : list) {
    if (s.start > t)
      return s.start;
  }
  return list.last().end;
}

int indexAt(const List& list, double t) {
  for (int i = 0; i < list.size(); ++i) {
    // Both ends count, so where two segments touch the earlier one wins.
    if (list[i].start <= t && t <= list[i].end)
      return i;
  }
  return -1;
}

int splitAt(List& list, double t) {
  if (list.isEmpty())
    return EmptyList;
  const double tr = roundMs(t);
  const int i = indexAt(list, tr);
  if (i < 0)
    return NotInSegment;
  const Segment s = list[i];
  if (s.end - s.start < kMinSplittableMs)
    return SegmentTooShort;
  // A segment of 0–200 can be cut only at 100. The list is changed only after this last check.
  if (tr - s.start < kMinCutDistanceMs || s.end - tr < kMinCutDistanceMs)
    return TooCloseToEdge;
  list[i] = {s.start, tr};
  list.insert(i + 1, {tr, s.end});
  return Split;
}

bool removeAt(List& list, int index) {
  if (index < 0 || index >= list.size() || list.size() < 2)
    return false;
  list.removeAt(index);
  return true;
}

void setBounds(List& list, int index, double start, double end, double durationMs) {
  if (index < 0 || index >= list.size())
    return;
  const double lo = index == 0 ? 0.0 : list[index - 1].end;
  const double hi = index == list.size() - 1 ? durationMs : list[index + 1].start;
  double s = clampTo(roundMs(start), lo, hi);
  double e = clampTo(roundMs(end), lo, hi);
  if (e - s < kMinSegmentMs) {
    const Segment old = list[index];
    // The edge that moved further gives way: dragging the start of 1000–2000 to 1980 yields
    // 1950–2000. The neighbours' limits are applied afterwards and outrank the minimum length.
    if (std::abs(s - old.start) > std::abs(e - old.end))
      s = e - kMinSegmentMs;
    else
      e = s + kMinSegmentMs;
    if (s < lo)
      s = lo;
    if (e > hi)
      e = hi;
  }
  list[index] = {s, e};
}

}  // namespace dravik::segments
