#include "capture/stitch/rowledgerparts.h"

#include "capture/stitch/rowledger.h"

#include <cstdlib>
#include <map>

namespace dravik::ledger {

Motion learnMotion(const RowLedger& ledger, const std::vector<Stretch>& stretches,
                   const std::vector<int>& stretchOf)
{
  const auto& views = ledger.views();
  const int n = int(views.size());
  Motion m;
  m.wheel = ledger.wheelWatched();
  const auto& downs = ledger.frameDowns();
  const auto& ups = ledger.frameUps();
  m.downs.assign(downs.size() + 1, 0);
  m.ups.assign(ups.size() + 1, 0);
  for (size_t f = 0; f < downs.size(); ++f) {
    m.downs[f + 1] = m.downs[f] + downs[f];
    m.ups[f + 1] = m.ups[f] + ups[f];
  }
  if (!m.wheel) return m;
  const std::vector<int>& handsOn = ledger.handsOn();
  // The glide: how many frames after the last notch views on ink are seen moving. A glide shows
  // its notch at every age up to its length; a move older than any age seen below it, or with
  // no notch for far longer, is the page dragged (or moved by keys), which no notch measures.
  constexpr int kLongestGlide = 30;
  // Frames from the last notch turned (down only, up only, or either: way 1, -1, 0) to frame f,
  // counted up to most + 1.
  auto ageAt = [&](int f, int most, int way = 0) {
    auto turned = [&](int g) {
      return (way >= 0 ? m.downIn(g - 1, g) : 0) + (way <= 0 ? m.upIn(g - 1, g) : 0);
    };
    int age = 0;
    while (age <= most && turned(f - age) == 0) ++age;
    return age;
  };
  std::vector<int> ages;
  std::vector<int> wayAges;
  std::vector<int> ageFrames;
  std::vector<long long> moveRows;
  for (int v = 1; v < n; ++v) {
    const int s = stretchOf[size_t(v)];
    if (s < 0 || s != stretchOf[size_t(v) - 1]) continue;
    const Stretch& st = stretches[size_t(s)];
    const long long rows = std::llabs((long long)st.placeOf(v) - st.placeOf(v - 1));
    // A view unlike the one before at the same place is the window drawing over the page (an
    // overlay scroll bar fading in): the page did not move, and nothing there is a glide or a
    // drag.
    if (rows == 0) continue;
    const int moved = views[size_t(v)].firstFrame;
    int age = ageAt(moved, kLongestGlide);
    // A move the way only older notches went (down while the wheel turned up) is theirs still
    // gliding: as a glide's length, its age is from the last notch its way.
    int way = ageAt(moved, kLongestGlide, st.placeOf(v) > st.placeOf(v - 1) ? 1 : -1);
    if (way > kLongestGlide) way = age;
    // A move with a button held or a key pressed was the hand's, whatever the notches did.
    if (std::binary_search(handsOn.begin(), handsOn.end(), moved)) age = way = kLongestGlide + 1;
    ages.push_back(age);
    wayAges.push_back(way);
    ageFrames.push_back(moved);
    moveRows.push_back(rows);
  }
  auto glideSeen = [&] {
    std::vector<int> seen(size_t(kLongestGlide) + 2, 0);
    for (const int age : wayAges) ++seen[size_t(std::min(age, kLongestGlide + 1))];
    int glide = 0;
    while (glide + 1 <= kLongestGlide && seen[size_t(glide) + 1] > 0) ++glide;
    return glide;
  };
  m.glide = glideSeen();
  // A notch's rows: each run of views on ink in a stretch bounds it, from the run's first view
  // to every later one and from each to the next. Bounds at odds with the rest are left out and
  // counted.
  // The last view on ink may rest where the page's end stopped it, short of the notches turned
  // on the way there, and nothing after it shows whether it did: no measure ends there.
  int lastInked = -1;
  for (int v = 0; v < n; ++v)
    if (stretchOf[size_t(v)] >= 0) lastInked = v;
  std::vector<std::pair<long long, long long>> measures;
  // A view on ink that stood on through a notch older than the glide never showed it: the page's
  // end stopped it (or the window let the notch go). Notches counted across such a frame measure
  // nothing of a notch's size.
  std::vector<int> stalls;
  auto findStalls = [&] {
    stalls.clear();
    for (int v = 0; v < n; ++v) {
      if (stretchOf[size_t(v)] < 0) continue;
      const RowLedger::View& view = views[size_t(v)];
      const int last = view.firstFrame + view.frames - 1;
      for (int f = view.firstFrame + 1; f <= last - m.glide; ++f)
        if (m.downIn(f - 1, f) + m.upIn(f - 1, f) > 0) stalls.push_back(f);
    }
  };
  auto stalledIn = [&](int a, int b) {
    const auto it = std::upper_bound(stalls.begin(), stalls.end(), a);
    return it != stalls.end() && *it <= b;
  };
  auto notchRows = [&](long long* lo, long long* hi) {
    *lo = 1;
    *hi = kUnbounded;
    int atOdds = 0;
    measures.clear();
    findStalls();
    auto bound = [&](long long rows, int least, int most) {
      if (rows == 0) return;
      if (rows < 0) {
        rows = -rows;
        std::swap(least, most);
        least = -least;
        most = -most;
      }
      if (most <= 0) return;  // the page went against its notches: dragged, or at its end
      const long long below = (rows + most - 1) / most;
      const long long above = least > 0 ? rows / least : kUnbounded;
      measures.emplace_back(below, above);
    };
    for (const Stretch& st : stretches) {
      for (size_t i = 1; i < st.views.size(); ++i) {
        if (st.views[i] == lastInked) continue;
        for (const size_t from : {size_t(0), i - 1}) {
          const int a = views[size_t(st.views[from])].firstFrame;
          const int b = views[size_t(st.views[i])].firstFrame;
          if (!m.explained(a, b) || stalledIn(a, b)) continue;
          int least = 0;
          int most = 0;
          m.notchesBetween(a, b, &least, &most);
          bound(st.at[i] - st.at[from], least, most);
        }
      }
    }
    // The size most measures bear out, whatever order they come in: a few are at odds with it
    // (drags, a notch the page's end cut short), and one of those met first must not rule out
    // the rest. Where sizes apart are borne out by as many, the size is known only to their span.
    std::vector<std::pair<long long, int>> edges;
    for (const auto& [below, above] : measures) {
      if (below > above) continue;  // at odds with itself: further than its notches allow
      edges.emplace_back(below, 1);
      if (above < kUnbounded) edges.emplace_back(above + 1, -1);
    }
    std::sort(edges.begin(), edges.end());
    int depth = 0;
    int best = 0;
    long long first = 1;
    long long spanLast = kUnbounded;
    for (size_t e = 0; e < edges.size(); ++e) {
      depth += edges[e].second;
      if (e + 1 < edges.size() && edges[e + 1].first == edges[e].first) continue;
      const long long to = e + 1 < edges.size() ? edges[e + 1].first - 1 : kUnbounded;
      if (depth > best) {
        best = depth;
        first = edges[e].first;
        spanLast = to;
      } else if (depth == best && best > 0) {
        spanLast = to;
      }
    }
    for (const auto& [below, above] : measures)
      atOdds += best > 0 && below <= first && above >= first ? 0 : 1;
    if (best > 0) {
      *lo = first;
      *hi = spanLast;
    }
    return atOdds;
  };
  auto explainWith = [&](int glide) {
    m.glide = glide;
    m.unexplained = handsOn;
    for (size_t i = 0; i < ages.size(); ++i)
      if (ages[i] > m.glide) m.unexplained.push_back(ageFrames[i]);
    std::sort(m.unexplained.begin(), m.unexplained.end());
    m.unexplained.erase(std::unique(m.unexplained.begin(), m.unexplained.end()),
                        m.unexplained.end());
  };
  // A move after the last notch that goes further than every notch still in flight could take
  // the page is no glide: the page was dragged a frame or two after a notch. The glide is what
  // the moves left say. The size is taken as far as a glide's slow end can spread its measures
  // (3/2 of it, as below); a drag goes further.
  for (int round = 0; round < 4 && m.glide > 0; ++round) {
    explainWith(m.glide);
    long long l = 1;
    long long h = kUnbounded;
    notchRows(&l, &h);
    if (l > h || h >= kUnbounded) break;
    bool dragged = false;
    for (size_t i = 0; i < ages.size(); ++i) {
      if (ages[i] < 1 || ages[i] > m.glide) continue;
      const int f = ageFrames[i];
      const int inFlight = m.downIn(f - m.glide - 1, f) + m.upIn(f - m.glide - 1, f);
      if (2 * moveRows[i] > 3 * inFlight * h) {
        ages[i] = wayAges[i] = kLongestGlide + 1;
        dragged = true;
      }
    }
    if (!dragged) break;
    m.glide = glideSeen();
  }
  explainWith(m.glide);
  long long lo = 1;
  long long hi = kUnbounded;
  const int atOdds = notchRows(&lo, &hi);
  // The last rows of a glide come slowly: a window whose notches come before they show can hide
  // them from every view on ink that moved, and a view taken as settled then stands a row or two
  // short. Its measures of the notch disagree; a glide a frame or two longer, where they agree
  // on one size, is what the ink bears out, and a view the notches alone place must be settled
  // by that one.
  // A window seen to jump (no glide) is refuted so where most of its measures are at odds: drags
  // and the page's end put a few at odds, but a window that glides with a notch on every frame
  // never shows a glide's end, and then nearly all its measures disagree.
  const int seenGlide = m.glide;
  const bool refuted = atOdds > 0 && (seenGlide > 0 || 2 * size_t(atOdds) > measures.size());
  m.cautiousGlide = seenGlide;
  for (int longer = seenGlide + 1; refuted && longer <= std::min(kLongestGlide, seenGlide + 2);
       ++longer) {
    explainWith(longer);
    long long l = 1;
    long long h = kUnbounded;
    if (notchRows(&l, &h) == 0 && l == h) {
      m.cautiousGlide = longer;
      // The size they agree on is the notch's: the one the glide seen gave left out the
      // measures that glide got wrong.
      lo = l;
      hi = h;
      break;
    }
  }
  m.rowsLo = lo <= hi ? lo : 1;
  m.rowsHi = lo <= hi ? hi : kUnbounded;
  // Measures still at odds with the longest glide tried, near the size the rest agree on (a
  // glide's slow end, not the page's end or a drag): the size is known only as far as they
  // spread.
  const bool reconciled = !refuted || m.cautiousGlide > seenGlide;
  long long spreadLo = m.rowsLo;
  long long spreadHi = m.rowsHi;
  const long long likely = m.exact() ? m.rowsLo : 0;
  if (!reconciled) {
    explainWith(std::min(kLongestGlide, seenGlide + 2));
    long long l = 1;
    long long h = kUnbounded;
    // Where they all agree there, on more than one size, the size is no better known than that.
    if (notchRows(&l, &h) == 0 && l <= h) {
      spreadLo = std::min(spreadLo, l);
      spreadHi = std::max(spreadHi, h);
    }
    for (const auto& [below, above] : measures) {
      if (above < m.rowsLo && 3 * above >= 2 * m.rowsLo) spreadLo = std::min(spreadLo, above);
      if (below > m.rowsHi && 2 * below <= 3 * m.rowsHi) spreadHi = std::max(spreadHi, below);
    }
  }
  // A window seen to glide whose views on ink never stood one frame past the glide never showed
  // a glide's end: with a notch on nearly every frame its slow last rows stay hidden, and
  // measures that all agree at the glide seen agree as well with one a frame longer. The size is
  // known only as far as that glide spreads it.
  bool glideEndSeen = seenGlide == 0;
  for (int v = 0; v < n && !glideEndSeen; ++v) {
    if (stretchOf[size_t(v)] < 0 || v == lastInked) continue;
    const RowLedger::View& view = views[size_t(v)];
    for (int f = view.firstFrame + 1; f < view.firstFrame + view.frames && !glideEndSeen; ++f) {
      glideEndSeen = ageAt(f, seenGlide + 1) == seenGlide + 1 && m.explained(f - 1, f);
    }
  }
  if (!glideEndSeen && reconciled && m.cautiousGlide == seenGlide) {
    explainWith(std::min(kLongestGlide, seenGlide + 1));
    long long l = 1;
    long long h = kUnbounded;
    notchRows(&l, &h);
    if (l <= h) {
      spreadLo = std::min(spreadLo, l);
      spreadHi = std::max(spreadHi, h);
    }
  }
  m.glideEndSeen = glideEndSeen;
  explainWith(seenGlide);
  // A view on ink shown in two frames or more, with no notch turned while it stood, had come to
  // rest: between two such views of one stretch the page moved by whole notches, however its
  // glides went. Where every such pair measures one size, that is the notch's, whatever views
  // caught in a glide's slow end made of it.
  // The last view on ink is no such view, as above.
  // Nor do two such views with a view between that stood on through a notch: the page's end
  // stopped it there, and the notches between moved the page by less than their count.
  findStalls();
  long long restRows = 0;
  int restPairs = 0;
  bool restAgree = true;
  for (const Stretch& st : stretches) {
    int before = -1;
    for (size_t i = 0; i < st.views.size() && restAgree; ++i) {
      const RowLedger::View& view = views[size_t(st.views[i])];
      if (st.views[i] == lastInked || !m.restedThrough(view.firstFrame, view.frames)) continue;
      if (before >= 0) {
        const RowLedger::View& from = views[size_t(st.views[size_t(before)])];
        const int notches =
            m.downIn(from.firstFrame, view.firstFrame) - m.upIn(from.firstFrame, view.firstFrame);
        const int rows = st.at[i] - st.at[size_t(before)];
        if (m.explained(from.firstFrame, view.firstFrame) &&
            !stalledIn(from.firstFrame, view.firstFrame) && (notches != 0 || rows != 0)) {
          ++restPairs;
          if (notches == 0 || rows % notches != 0 || rows / notches <= 0 ||
              (restRows != 0 && rows / notches != restRows))
            restAgree = false;
          else
            restRows = rows / notches;
        }
      }
      before = int(i);
    }
  }
  if (restAgree && restPairs >= 2) {
    m.rowsLo = restRows;
    m.rowsHi = restRows;
  } else if (!reconciled || !glideEndSeen) {
    m.rowsLo = spreadLo;
    m.rowsHi = spreadHi;
  }
  // A measure from or to a view caught in a glide holds the size only as far as the window's
  // glides add up notch by notch. A window that starts its glide again at each notch leaves every
  // older notch a part short while more keep coming, and such measures can all agree on a size a
  // row off the notch's. Two views of one stretch that every notch before them had settled in
  // (by the glide the measures bear out) lie whole notches apart whatever the glide does: where
  // no such pair bears the size out, what the notches alone measure is open by a row a notch.
  if (m.exact() && m.cautiousGlide > 0) {
    bool borne = restAgree && restPairs >= 2;
    for (const Stretch& st : stretches) {
      int before = -1;
      for (size_t i = 0; i < st.views.size() && !borne; ++i) {
        const RowLedger::View& view = views[size_t(st.views[i])];
        if (st.views[i] == lastInked ||
            !(m.surelySettledAt(view.firstFrame) || m.restedThrough(view.firstFrame, view.frames)))
          continue;
        if (before >= 0) {
          const int a = views[size_t(st.views[size_t(before)])].firstFrame;
          const int notches = m.downIn(a, view.firstFrame) - m.upIn(a, view.firstFrame);
          const int rows = st.at[i] - st.at[size_t(before)];
          borne = notches != 0 && m.explained(a, view.firstFrame) &&
                  !stalledIn(a, view.firstFrame) && rows == notches * m.rowsLo;
        }
        before = int(i);
      }
    }
    m.rowsDoubt = borne ? 0 : 1;
  }
  m.rowsLikely = m.exact() ? m.rowsLo : (likely >= m.rowsLo && likely <= m.rowsHi ? likely : 0);
  learnGlideParts(m, ledger, stretches, stretchOf, lastInked);
  return m;
}

}  // namespace dravik::ledger
