#include "capture/stitch/rowledgerparts.h"

namespace dravik::ledger {

Candidates candidatesFor(const Ids& v, const Prefix& pv, Stretch& s,
                         const std::set<uint64_t>& flatSeen, const std::vector<uint64_t>& pow)
{
  const Prefix& pc = s.prefixed();
  const int h = int(v.size());
  const int m = int(s.ids.size());
  Candidates c;
  if (m == 0 || h == 0) return c;
  // A view that begins with a run of the row the stretch ends in may go on past its end, over
  // rows that views without ink showed between: placements from where the runs overlap least.
  int belowFrom = kUnbounded;
  if (v.front() == s.ids.back() && flatSeen.count(v.front())) {
    int lead = 1;
    while (lead < h && v[size_t(lead)] == v.front()) ++lead;
    int tail = 1;
    while (tail < m && s.ids[size_t(m - 1 - tail)] == s.ids.back()) ++tail;
    belowFrom = s.end() - std::min(lead, tail);
  }
  int aboveTo = -kUnbounded;
  if (v.back() == s.ids.front() && flatSeen.count(v.back())) {
    int trail = 1;
    while (trail < h && v[size_t(h - 1 - trail)] == v.back()) ++trail;
    int head = 1;
    while (head < m && s.ids[size_t(head)] == s.ids.front()) ++head;
    aboveTo = s.top + std::min(trail, head) - h;
  }
  if (aboveTo > -kUnbounded) c.flat.emplace_back(-kUnbounded, aboveTo);
  for (int d = s.top - h + 1; d <= s.end() - 1; ++d) {
    if (d <= aboveTo || d >= belowFrom) continue;
    const int i0 = std::max(0, s.top - d);
    const int i1 = std::min(h, s.end() - d);
    const int j0 = d + i0 - s.top;
    if (pv.of(i0, i1, pow) != pc.of(j0, j0 + (i1 - i0), pow)) continue;
    if (pv.changesWithin(i0, i1) == 0) {
      c.addFlat(d);
      continue;
    }
    // Hashes agree by chance once in a long while: the rows themselves decide.
    bool same = true;
    for (int i = i0; i < i1 && same; ++i) same = v[size_t(i)] == s.ids[size_t(d + i - s.top)];
    if (same) c.ink.push_back(d);
  }
  if (belowFrom < kUnbounded) c.addFlat(belowFrom), c.flat.back().second = kUnbounded;
  return c;
}

}  // namespace dravik::ledger
