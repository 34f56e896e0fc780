#pragma once

// The parts the rule over a scrolling capture's record (rowledgerrule.cpp) is made of: stretches
// of the page that views joined on their rows, the placements of a view that its rows leave open
// on one (rowledgerstretch.cpp), and how the window moves for the wheel (rowledgermotion.cpp).

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <set>
#include <utility>
#include <vector>

namespace dravik {

class RowLedger;

namespace ledger {

using Ids = std::vector<uint64_t>;

constexpr uint64_t kPowBase = 0x9e3779b97f4a7c55ull;
constexpr int kUnbounded = INT_MAX / 4;

// A sequence of row identities as the search reads it: a hash of every run of it, and where a
// row differs from the row above.
struct Prefix {
  std::vector<uint64_t> hash;
  std::vector<int> changes;
  void build(const uint64_t* ids, int n)
  {
    hash.assign(size_t(n) + 1, 0);
    changes.assign(size_t(n) + 1, 0);
    for (int k = 0; k < n; ++k) {
      hash[size_t(k) + 1] = hash[size_t(k)] * kPowBase + ids[k];
      changes[size_t(k) + 1] = changes[size_t(k)] + (k > 0 && ids[k] != ids[k - 1] ? 1 : 0);
    }
  }
  uint64_t of(int a, int b, const std::vector<uint64_t>& pow) const
  {
    return hash[size_t(b)] - hash[size_t(a)] * pow[size_t(b - a)];
  }
  // Rows of [a, b) unlike the row above them within it.
  int changesWithin(int a, int b) const
  {
    return b - a < 2 ? 0 : changes[size_t(b)] - changes[size_t(a) + 1];
  }
};

// A stretch of the page that views joined on their rows: its rows in its own numbering, its
// first view at row 0.
struct Stretch {
  int top = 0;
  Ids ids;
  std::vector<uint32_t> kept;
  std::vector<int> views;
  std::vector<int> at;
  Prefix prefix;
  bool stale = true;
  int end() const { return top + int(ids.size()); }
  const Prefix& prefixed()
  {
    if (stale) {
      prefix.build(ids.data(), int(ids.size()));
      stale = false;
    }
    return prefix;
  }
  void place(int view, const Ids& rows, const std::vector<uint32_t>& keptRows, int d)
  {
    const int h = int(rows.size());
    if (ids.empty()) {
      top = d;
      ids = rows;
      kept = keptRows;
    } else {
      // A place past either end lies over blank rows that views without ink showed (the
      // candidates allow it only then): the stretch's own row at that end, repeated.
      if (d > end()) {
        ids.insert(ids.end(), size_t(d - end()), ids.back());
        kept.insert(kept.end(), size_t(d - int(kept.size()) - top), kept.back());
      }
      if (d + h < top) {
        const size_t more = size_t(top - (d + h));
        ids.insert(ids.begin(), more, ids.front());
        kept.insert(kept.begin(), more, kept.front());
        top = d + h;
      }
      if (d < top) {
        const int more = top - d;
        ids.insert(ids.begin(), rows.begin(), rows.begin() + std::min(more, h));
        kept.insert(kept.begin(), keptRows.begin(), keptRows.begin() + std::min(more, h));
        top = d;
      }
      if (d + h > end()) {
        const int from = std::max(0, end() - d);
        ids.insert(ids.end(), rows.begin() + from, rows.end());
        kept.insert(kept.end(), keptRows.begin() + from, keptRows.end());
      }
    }
    views.push_back(view);
    at.push_back(d);
    stale = true;
  }
  int placeOf(int view) const
  {
    for (size_t i = 0; i < views.size(); ++i)
      if (views[i] == view) return at[i];
    return INT_MIN;
  }
};

// The placements of a view that its rows leave open on a stretch.
struct Candidates {
  // Those whose shared rows hold ink, every row alike.
  std::vector<int> ink;
  // Those whose shared rows are one row repeated, as closed ranges.
  std::vector<std::pair<int, int>> flat;

  bool none() const { return ink.empty() && flat.empty(); }
  void addFlat(int d)
  {
    if (!flat.empty() && flat.back().second + 1 == d)
      flat.back().second = d;
    else
      flat.emplace_back(d, d);
  }
  // How many lie in [lo, hi], and one of them.
  long long countIn(int lo, int hi, int* one) const
  {
    long long n = 0;
    for (const int d : ink) {
      if (d >= lo && d <= hi) {
        ++n;
        *one = d;
      }
    }
    for (const auto& [a, b] : flat) {
      const int x = std::max(a, lo);
      const int y = std::min(b, hi);
      if (x <= y) {
        n += (long long)(y)-x + 1;
        *one = x;
      }
    }
    return n;
  }
  bool holds(int d) const
  {
    int one = 0;
    return countIn(d, d, &one) > 0;
  }
  // The candidate nearest to d (ties to the lower).
  int nearest(int d) const
  {
    long long best = LLONG_MAX;
    int pick = d;
    auto consider = [&](int c) {
      const long long dist = std::llabs((long long)(c)-d);
      if (dist < best) {
        best = dist;
        pick = c;
      }
    };
    for (const int c : ink) consider(c);
    for (const auto& [a, b] : flat) consider(std::clamp(d, a, b));
    return pick;
  }
};

// How the window moves for the wheel, as the views placed on ink alone show it. A notch moves
// the page by a number of rows, at once or gliding over a few frames; where the page is at a
// frame is then bounded by the notches turned: those older than the glide are shown whole, the
// newer ones in part.
struct Motion {
  bool wheel = false;
  // Frames after the one a notch is counted with by which its motion is shown whole: 0 where
  // a notch moves the view at once.
  int glide = 0;
  // A glide as long as the notch's measures bear out, where it is longer than the one views on ink
  // were seen moving in: what a view placed by the notches alone must have waited for.
  int cautiousGlide = 0;
  // Whether a view on ink stood a frame past the glide, which bears its length out: where none
  // did, a view the glide alone takes as settled may still lag where the notches lead.
  bool glideEndSeen = true;
  // The least and most rows a notch may move the page by, as the views on ink measured it; equal
  // where exact. Unknown: 1 and unbounded.
  long long rowsLo = 1;
  long long rowsHi = kUnbounded;
  // The size the measures most likely give where they leave it between those two: the one the
  // glide seen gives, leaving out the measures at odds with it. 0: none.
  long long rowsLikely = 0;
  // Rows a notch may be off the exact size where only views caught in a glide measured it (see
  // rowledgermotion.cpp): what the notches alone measure is open by that much a notch.
  long long rowsDoubt = 0;
  // How much of a notch a glide has shown by each frame of its age (0: the frame it is counted
  // with), least and most, in parts of the notch, as notches on ink showed it and every step on
  // ink bears out (rowledgerglide.cpp). Empty where not known: a notch still gliding may then
  // have shown anything from none of it to all.
  std::vector<double> partLeast;
  std::vector<double> partMost;
  // Notches turned down and up through each frame (entry f + 1 for frame f).
  std::vector<int> downs;
  std::vector<int> ups;
  // Frames where a view on ink had moved with no notch to account for it, in order: across
  // them the notches bound nothing.
  std::vector<int> unexplained;
  bool explained(int a, int b) const
  {
    const auto it = std::upper_bound(unexplained.begin(), unexplained.end(), a);
    return it == unexplained.end() || *it > b;
  }

  bool exact() const { return rowsLo == rowsHi; }
  // The same motion by the glide the notch's measures bear out.
  Motion cautious() const
  {
    Motion c = *this;
    c.glide = cautiousGlide;
    // The parts were measured over the glide seen; over another they say nothing.
    if (c.glide != glide) {
      c.partLeast.clear();
      c.partMost.clear();
    }
    return c;
  }
  int frames() const { return int(downs.size()) - 1; }
  // Notches turned in frames (a, b].
  int downIn(int a, int b) const
  {
    a = std::clamp(a, -1, frames() - 1);
    b = std::clamp(b, -1, frames() - 1);
    return b > a ? downs[size_t(b) + 1] - downs[size_t(a) + 1] : 0;
  }
  int upIn(int a, int b) const
  {
    a = std::clamp(a, -1, frames() - 1);
    b = std::clamp(b, -1, frames() - 1);
    return b > a ? ups[size_t(b) + 1] - ups[size_t(a) + 1] : 0;
  }
  // Whether a view first shown at frame `first` and shown `frames` frames stood through two or
  // more with no notch turned while it stood: it had come to rest.
  bool restedThrough(int first, int frames) const
  {
    const int last = first + frames - 1;
    return frames >= 2 && downIn(first - 1, last) + upIn(first - 1, last) == 0;
  }
  // Every notch turned through frame f is shown whole at f.
  bool settledAt(int f) const { return downIn(f - glide, f) + upIn(f - glide, f) == 0; }
  // The same by the glide the notch's measures bear out.
  bool surelySettledAt(int f) const
  {
    return downIn(f - cautiousGlide, f) + upIn(f - cautiousGlide, f) == 0;
  }
  // The notches, as whole ones, the page moved by from a view first shown at frame a to frame b.
  // Those turned after a and shown whole by b count whole: a view that stood on through a notch
  // had not shown it yet. Those turned in the glide before a, or in the glide before b, count in
  // part.
  void notchesBetween(int a, int b, int* least, int* most) const
  {
    const int down = downIn(a - glide, b);
    const int up = upIn(a - glide, b);
    const int downWhole = downIn(a, b - glide);
    const int upWhole = upIn(a, b - glide);
    *least = downWhole - up;
    *most = down - upWhole;
  }
  // The rows the page moved by from a view first shown at frame a to frame b.
  void rowsBetween(int a, int b, long long* lo, long long* hi) const
  {
    if (!explained(a, b)) {
      *lo = -kUnbounded;
      *hi = kUnbounded;
      return;
    }
    int least = 0;
    int most = 0;
    notchesBetween(a, b, &least, &most);
    *lo = least >= 0 ? least * rowsLo : std::max<long long>(least * rowsHi, -kUnbounded);
    *hi = most >= 0 ? std::min<long long>(most * rowsHi, kUnbounded) : most * rowsLo;
    if (!partLeast.empty() && rowsHi < kUnbounded) {
      long long glo = 0;
      long long ghi = 0;
      rowsByParts(a, b, &glo, &ghi);
      *lo = std::max(*lo, glo);
      *hi = std::min(*hi, ghi);
    }
  }
  // The same by the parts of each notch the glide has shown at a and at b, to the row.
  void rowsByParts(int a, int b, long long* lo, long long* hi) const;
};

// Stretches joined by what is known of their places: each one's place from its group's first.
struct Joins {
  std::vector<int> parent;
  std::vector<long long> offset;  // place less the parent's
  explicit Joins(size_t n) : parent(n), offset(n, 0)
  {
    std::iota(parent.begin(), parent.end(), 0);
  }
  int find(int i)
  {
    if (parent[size_t(i)] == i) return i;
    const int root = find(parent[size_t(i)]);
    if (parent[size_t(i)] != root) {
      offset[size_t(i)] += offset[size_t(parent[size_t(i)])];
      parent[size_t(i)] = root;
    }
    return root;
  }
  long long placeOf(int i)
  {
    find(i);
    return offset[size_t(i)];
  }
  // Joins j at value past i; false where they were joined otherwise.
  bool join(int i, int j, long long value)
  {
    const int ri = find(i);
    const int rj = find(j);
    if (ri == rj) return placeOf(j) - placeOf(i) == value;
    parent[size_t(rj)] = ri;
    offset[size_t(rj)] = placeOf(i) + value - placeOf(j);
    return true;
  }
};

// The placements of the view with identities v (prefixed as pv) on stretch s; flatSeen holds the
// rows views without ink showed since a view was placed on it.
Candidates candidatesFor(const Ids& v, const Prefix& pv, Stretch& s,
                         const std::set<uint64_t>& flatSeen, const std::vector<uint64_t>& pow);

// The motion, learnt from where the views on ink lie: stretchOf gives each view's stretch (-1:
// none).
Motion learnMotion(const RowLedger& ledger, const std::vector<Stretch>& stretches,
                   const std::vector<int>& stretchOf);

// The parts of a notch a glide shows frame by frame, from the views on ink of m's stretches;
// left unknown where too few notches show them, or where a step on ink is at odds with them.
// lastInked: the last view on ink, which may rest where the page's end stopped it.
void learnGlideParts(Motion& m, const RowLedger& ledger, const std::vector<Stretch>& stretches,
                     const std::vector<int>& stretchOf, int lastInked);

}  // namespace ledger
}  // namespace dravik
