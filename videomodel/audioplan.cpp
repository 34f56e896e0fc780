/*
 * Decides which sound streams play and splits the kept segments into spans whose stream set does
 * not change. Stream indices are worked out first, then selectAudioStreams filters them by what is
 * switched on. audioSpans asks both lanes about each piece, and silent pieces stay in the plan
 * with an empty list.
 */
#include "videomodel/audioplan.h"

#include "videomodel/lanes.h"

#include <cmath>

namespace dravik::edit {

namespace {

// Lane edges closer than this to a cut point or to each other make no span of their own.
constexpr double kSliverMs = 0.5;

}  // namespace

AudioStreamIndices audioStreamIndices(int streamCount, const QString& audioMode)
{
  AudioStreamIndices s;
  if (streamCount >= 2) {
    s.sys = 0;
    s.mic = 1;
  } else if (streamCount == 1) {
    if (audioMode == QLatin1String("mic"))
      s.mic = 0;
    else
      s.sys = 0;
  }
  return s;
}

QList<int> selectAudioStreams(const AudioStreamIndices& indices, bool sysOn, bool micOn,
                              bool* empty)
{
  QList<int> out;
  if (sysOn && indices.sys >= 0) out.append(indices.sys);
  if (micOn && indices.mic >= 0) out.append(indices.mic);
  if (empty) *empty = out.isEmpty();
  return out;
}

QList<AudioSpan> audioSpans(const QList<KeptSegment>& kept, const AudioTrack& sys,
                            const AudioTrack& mic, const AudioStreamIndices& indices)
{
  QList<AudioSpan> plan;
  for (const KeptSegment& k : kept) {
    if (k.start >= k.end) continue;
    // A segment from 0 to 1000 with a lane edge at 400 gives cuts 0, 400 and 1000, so two pieces.
    QList<double> cuts{k.start, k.end};
    const auto addEdges = [&](const AudioTrack& lane) {
      for (const AudioSegment& s : lane.segments)
        for (double v : {s.start, s.end})
          if (v > k.start + kSliverMs && v < k.end - kSliverMs) cuts.append(v);
    };
    addEdges(sys);
    addEdges(mic);
    std::sort(cuts.begin(), cuts.end());
    const qsizetype before = plan.size();
    for (int i = 0; i + 1 < cuts.size(); ++i) {
      const double a = cuts.at(i), b = cuts.at(i + 1);
      if (b - a < kSliverMs) continue;
      // The midpoint lies clear of the cuts, where a lane may switch.
      const double m = (a + b) / 2;
      const QList<int> streams =
          selectAudioStreams(indices, audioActiveAt(sys, m), audioActiveAt(mic, m));
      // Equal neighbours are joined, but the size check prevents joining across two kept segments.
      if (plan.size() > before && plan.last().streams == streams &&
          std::abs(plan.last().end - a) < kSliverMs) {
        plan.last().end = b;
      } else {
        plan.append({a, b, streams});
      }
    }
  }
  return plan;
}

}  // namespace dravik::edit
