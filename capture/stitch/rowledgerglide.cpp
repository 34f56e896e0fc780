// How a window that glides shows a notch frame by frame: the part of it shown at each age of the
// notch, as notches the page was at rest before showed it on ink. A view whose rows fit a page
// that repeats every few rows, in the middle of a glide, is then bounded by the part its notches
// can have shown, not by anything from none of them to all. The parts are taken only where every
// step between frames on ink of one stretch that whole notches account for, away from where the
// page's end may have stopped the view, lies within what they allow: a window whose glides do not
// add up notch by notch (one that restarts its glide at each notch, say) shows it there.

#include "capture/stitch/rowledger.h"
#include "capture/stitch/rowledgerparts.h"

#include <cmath>

namespace dravik::ledger {

namespace {

// Notches whose part at an age is seen fewer times than this leave it unknown: a few show too
// little of how far frames taken early or late blur the parts.
constexpr int kLeastSeen = 3;
// The most part seen bounds the most a glide shows only where many were seen.
constexpr int kManySeen = 8;

}  // namespace

void Motion::rowsByParts(int a, int b, long long* lo, long long* hi) const
{
  // Each notch moved the page by the part shown at b less the part shown at a; its own glide
  // shows more at b than at a, never less.
  auto part = [&](int age, double* least, double* most) {
    if (age < 0) {
      *least = *most = 0.0;
    } else if (age >= glide || size_t(age) >= partLeast.size()) {
      *least = *most = 1.0;
    } else {
      *least = partLeast[size_t(age)];
      *most = partMost[size_t(age)];
    }
  };
  double rowsLeast = 0.0;
  double rowsMost = 0.0;
  auto add = [&](int f) {
    const int down = downIn(f - 1, f);
    const int up = upIn(f - 1, f);
    if (down + up == 0) return;
    double atA = 0.0;
    double atAMost = 0.0;
    double atB = 0.0;
    double atBMost = 0.0;
    part(a - f, &atA, &atAMost);
    part(b - f, &atB, &atBMost);
    const double least = std::max(0.0, atB - atAMost);
    const double most = std::max(0.0, atBMost - atA);
    rowsLeast += down * least * double(rowsLo) - up * most * double(rowsHi);
    rowsMost += down * most * double(rowsHi) - up * least * double(rowsLo);
  };
  // Notches still gliding at a or at b in part; those between shown whole by b, whole.
  const int wholeTo = b - glide;
  if (wholeTo > a) {
    for (int f = std::max(0, a - glide + 1); f <= a; ++f) add(f);
    rowsLeast += downIn(a, wholeTo) * double(rowsLo) - upIn(a, wholeTo) * double(rowsHi);
    rowsMost += downIn(a, wholeTo) * double(rowsHi) - upIn(a, wholeTo) * double(rowsLo);
    for (int f = wholeTo + 1; f <= b; ++f) add(f);
  } else {
    for (int f = std::max(0, a - glide + 1); f <= b; ++f) add(f);
  }
  // Places are whole rows, each rounded from where the glide had the page, and read to a row.
  *lo = (long long)std::floor(rowsLeast) - 2;
  *hi = (long long)std::ceil(rowsMost) + 2;
}

void learnGlideParts(Motion& m, const RowLedger& ledger, const std::vector<Stretch>& stretches,
                     const std::vector<int>& stretchOf, int lastInked)
{
  m.partLeast.clear();
  m.partMost.clear();
  // A notch's size known only to a span blurs every part measured by it; past a quarter of it
  // the parts say little.
  if (!m.wheel || m.glide <= 0 || m.rowsLo <= 0 || m.rowsHi >= kUnbounded ||
      4 * m.rowsHi > 5 * m.rowsLo)
    return;
  const auto& views = ledger.views();
  const int frames = m.frames();
  // Each frame's place where a view on ink shows it (INT_MIN: none), with its stretch. The last
  // view on ink may stand where the page's end stopped it, and measures nothing.
  std::vector<int> placeAt(size_t(std::max(frames, 0)), INT_MIN);
  std::vector<int> stretchAt(size_t(std::max(frames, 0)), -1);
  for (size_t v = 0; v < views.size(); ++v) {
    const int s = stretchOf[v];
    if (s < 0 || int(v) == lastInked) continue;
    const int place = stretches[size_t(s)].placeOf(int(v));
    for (int f = views[v].firstFrame; f < views[v].firstFrame + views[v].frames && f < frames;
         ++f) {
      placeAt[size_t(f)] = place;
      stretchAt[size_t(f)] = s;
    }
  }
  auto turned = [&](int a, int b) { return m.downIn(a, b) + m.upIn(a, b); };
  // A notch, or notches counted with one frame all one way, with the page at rest on ink before
  // them: the part shown at each age until another notch comes, as little and as much as the
  // notch's size allows.
  std::vector<std::vector<std::pair<double, double>>> seen(size_t(m.glide));
  for (int f = 1; f < frames; ++f) {
    const int down = m.downIn(f - 1, f);
    const int up = m.upIn(f - 1, f);
    if ((down > 0) == (up > 0)) continue;
    if (turned(f - 1 - m.glide, f - 1) != 0 || placeAt[size_t(f) - 1] == INT_MIN) continue;
    const int s = stretchAt[size_t(f) - 1];
    const double notches = double(down > 0 ? down : -up);
    for (int age = 0; age < m.glide && f + age < frames; ++age) {
      const int g = f + age;
      if (turned(f, g) != 0 || !m.explained(f - 1, g)) break;
      if (stretchAt[size_t(g)] != s) continue;
      const double rows = double(placeAt[size_t(g)] - placeAt[size_t(f) - 1]);
      seen[size_t(age)].emplace_back(rows / (notches * double(m.rowsHi)),
                                     rows / (notches * double(m.rowsLo)));
    }
  }
  // A notch counted with a frame came after the frame before it: at each later frame its glide
  // had run at least as long as any notch's had a frame younger, and at most as long as any
  // notch's had a frame older. So the most seen at one age bounds the least at the next, and the
  // least seen at one age the most at the one before, however the glide eases; a few seen only
  // leave the bounds looser. Frames taken a little early or late blur that line: by as much as
  // the parts seen at two ages overlap, twice, and a row's rounding besides.
  const int glide = m.glide;
  std::vector<double> lowest(size_t(glide), 2.0);
  std::vector<double> highest(size_t(glide), -1.0);
  for (int age = 0; age < glide; ++age) {
    if (int(seen[size_t(age)].size()) < kLeastSeen) continue;
    for (const auto& [little, much] : seen[size_t(age)]) {
      lowest[size_t(age)] = std::min(lowest[size_t(age)], little);
      highest[size_t(age)] = std::max(highest[size_t(age)], much);
    }
  }
  const double row = 1.0 / double(m.rowsLo);
  std::vector<double> least(size_t(glide), 0.0);
  std::vector<double> most(size_t(glide), 1.0);
  bool any = false;
  for (int age = 1; age < glide; ++age) {
    const double below = highest[size_t(age) - 1];
    const double above = lowest[size_t(age)];
    if (below < 0.0 || above > 1.0) continue;
    const double blur = 2.0 * std::max(0.0, below - above) + 2.0 * row;
    least[size_t(age)] = std::max(0.0, std::min(below, above) - blur);
    most[size_t(age) - 1] = std::min(1.0, std::max(below, above) + blur);
    any = true;
  }
  // The last age before the glide ends has no later one to bound it but its end, where the
  // notch is shown whole. There the glide eases to its end, so the parts seen crowd its most,
  // and many seen leave little of it unseen: about a share of their span, as above.
  const std::vector<std::pair<double, double>>& last = seen[size_t(glide) - 1];
  if (int(last.size()) >= kManySeen && highest[size_t(glide) - 1] <= 1.0) {
    const double span = highest[size_t(glide) - 1] - lowest[size_t(glide) - 1];
    most[size_t(glide) - 1] =
        std::min(1.0, highest[size_t(glide) - 1] + span / double(last.size() - 1) + 2.0 * row);
    any = any || most[size_t(glide) - 1] < 1.0;
  }
  if (!any) return;
  // A glide shows more of a notch with every frame, never less.
  for (int age = 1; age < m.glide; ++age)
    least[size_t(age)] = std::max(least[size_t(age)], least[size_t(age) - 1]);
  for (int age = m.glide - 1; age-- > 0;)
    most[size_t(age)] = std::min(most[size_t(age)], most[size_t(age) + 1]);
  Motion shaped = m;
  shaped.partLeast = least;
  shaped.partMost = most;
  // Every step between frames on ink of one stretch, with nothing but notches between, must lie
  // where the parts allow; one that does not shows the glide is not of this shape. A view at the
  // furthest the stretch reaches either way may stand where the page's end ate notches, which
  // no glide shows.
  std::vector<int> topmost(stretches.size(), INT_MAX);
  std::vector<int> bottommost(stretches.size(), INT_MIN);
  for (int f = 0; f < frames; ++f) {
    if (placeAt[size_t(f)] == INT_MIN) continue;
    const size_t s = size_t(stretchAt[size_t(f)]);
    topmost[s] = std::min(topmost[s], placeAt[size_t(f)]);
    bottommost[s] = std::max(bottommost[s], placeAt[size_t(f)]);
  }
  auto atAnEnd = [&](int f) {
    const size_t s = size_t(stretchAt[size_t(f)]);
    return placeAt[size_t(f)] == topmost[s] || placeAt[size_t(f)] == bottommost[s];
  };
  for (int a = 0; a < frames; ++a) {
    if (placeAt[size_t(a)] == INT_MIN || atAnEnd(a)) continue;
    for (int b = a + 1; b < frames && m.explained(a, b); ++b) {
      if (placeAt[size_t(b)] == INT_MIN || stretchAt[size_t(b)] != stretchAt[size_t(a)] ||
          atAnEnd(b))
        continue;
      // A step whole notches cannot account for either is the page's end or the hand, not the
      // glide.
      const long long rows = placeAt[size_t(b)] - placeAt[size_t(a)];
      long long lo = 0;
      long long hi = 0;
      m.rowsBetween(a, b, &lo, &hi);
      if (rows < lo || rows > hi) continue;
      shaped.rowsByParts(a, b, &lo, &hi);
      if (rows < lo || rows > hi) return;
    }
  }
  m.partLeast = std::move(least);
  m.partMost = std::move(most);
}

}  // namespace dravik::ledger
