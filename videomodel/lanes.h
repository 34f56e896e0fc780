#pragma once

// The camera and sound lanes: lists of time segments that partition the recording once edited,
// each carrying its stretch's settings. Reading asks what applies at a moment; editing splits,
// merges, moves a boundary and repairs a lane after loading. The editing rules are the same for
// every lane (and any segment type with start and end), only the payload differs.

#include "videomodel/videoproject.h"

#include <algorithm>

namespace dravik::edit {

// Cuts and boundary moves keep at least this far from a segment's edge.
constexpr double kLaneEdgeMs = 100.0;
// Shorter segments count as empty.
constexpr double kLaneMinMs = 1.0;

// A segment that counts as empty: shorter than 1 ms. A NaN length is not short, so it is never
// erased on this rule alone.
template <typename Segment>
bool isShortSpan(const Segment& s)
{
  return s.end - s.start < kLaneMinMs;
}

// The segment holding t: start <= t < end, the last one's end inclusive. -1 when none does.
template <typename Segment>
int segmentIndexAt(const QList<Segment>& list, double t)
{
  for (int i = 0; i < list.size(); ++i) {
    const Segment& s = list.at(i);
    const bool last = i == list.size() - 1;
    if (s.start <= t && (t < s.end || (last && t <= s.end))) return i;
  }
  return -1;
}

// An empty lane first becomes one segment of the template over the whole recording, even when
// the cut is then refused.
template <typename Segment>
bool splitSegmentAt(QList<Segment>& list, double t, double durationMs, const Segment& templ)
{
  if (list.isEmpty()) {
    Segment whole = templ;
    whole.start = 0.0;
    whole.end = durationMs;
    list.append(whole);
  }
  const int i = segmentIndexAt(list, t);
  if (i < 0) return false;
  if (t - list.at(i).start < kLaneEdgeMs || list.at(i).end - t < kLaneEdgeMs) return false;
  Segment tail = list.at(i);
  list[i].end = t;
  tail.start = t;
  list.insert(i + 1, tail);
  return true;
}

// The neighbour takes over the range and keeps its own payload; the last segment stays.
template <typename Segment>
bool mergeSegment(QList<Segment>& list, int i)
{
  if (i < 0 || i >= list.size() || list.size() < 2) return false;
  if (i == 0)
    list[1].start = list.at(0).start;
  else
    list[i - 1].end = list.at(i).end;
  list.removeAt(i);
  return true;
}

template <typename Segment>
bool moveSegmentBoundary(QList<Segment>& list, int i, double t)
{
  if (i < 0 || i + 1 >= list.size()) return false;
  const double lo = list.at(i).start + kLaneEdgeMs;
  const double hi = list.at(i + 1).end - kLaneEdgeMs;
  if (lo > hi) return false;
  const double b = std::clamp(t, lo, hi);
  list[i].end = b;
  list[i + 1].start = b;
  return true;
}

// Makes a lane a partition of [0, duration]: sorted (stably, so equal starts keep their order),
// clamped, gaps closed by extending the later segment backwards, swallowed segments removed.
template <typename Segment>
void normalizeSegments(QList<Segment>& list, double durationMs)
{
  std::stable_sort(list.begin(), list.end(),
                   [](const Segment& a, const Segment& b) { return a.start < b.start; });
  QList<Segment> out;
  for (Segment s : list) {
    const double hi = std::max(0.0, durationMs);
    s.start = std::clamp(s.start, 0.0, hi);
    s.end = std::clamp(s.end, 0.0, hi);
    if (s.end - s.start >= kLaneMinMs) out.append(s);
  }
  if (out.isEmpty() || durationMs <= 0) {
    list.clear();
    return;
  }
  out[0].start = 0.0;
  for (int i = 1; i < out.size(); ++i) {
    out[i].start = out.at(i - 1).end;
    if (isShortSpan(out.at(i))) out[i].end = out.at(i).start;
  }
  out.erase(std::remove_if(out.begin(), out.end(), isShortSpan<Segment>), out.end());
  if (out.isEmpty()) {
    list.clear();
    return;
  }
  out.last().end = durationMs;
  list = out;
}

video::CameraEffects cameraEffectsAt(const VideoProject& project, double t);
bool isCameraShown(const VideoProject& project);
bool audioActiveAt(const AudioTrack& track, double t);
bool hasMutedAudio(const AudioTrack& track);

}  // namespace dravik::edit
