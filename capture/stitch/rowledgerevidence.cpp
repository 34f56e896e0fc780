// The evidence the rule weighs for one view: the rows' identities it compares, the bands a
// scroll bar's thumb moves in, what the motion allows for the view, and whether rows it shows
// stand elsewhere too, or refute the moves the notches could have made.

#include "capture/stitch/rowledger.h"
#include "capture/stitch/rowledgerreader.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace dravik::ledger {

void Reader::buildIdentities(bool left, bool right)
{
  const size_t n = m_ledger.distinctRows();
  m_identity.resize(n);
  const int band = m_ledger.band();
  const int width = m_ledger.width();
  const bool redrawn = m_redrawnTo > m_redrawnFrom;
  // Columns the window draws in on its own leave the band they lie in, or the middle's print
  // is made again from the pixels without them.
  left = left || (redrawn && m_redrawnFrom < band);
  right = right || (redrawn && m_redrawnTo > width - band);
  const bool inMiddle = redrawn && m_redrawnTo > band && m_redrawnFrom < width - band;
  for (size_t i = 0; i < n; ++i) {
    const RowLedger::RowPrint& p = m_ledger.print(uint32_t(i));
    uint64_t mid = p.mid;
    if (inMiddle) {
      const auto* px = reinterpret_cast<const quint32*>(m_ledger.pixels(uint32_t(i)));
      mid = 0x2545f4914f6cdd1dull;
      for (int x = band; x < width - band; ++x)
        if (x < m_redrawnFrom || x >= m_redrawnTo) mid = mixPrint(mid, px[x]);
    }
    uint64_t h = mixPrint(0x51ed270b27b1d3c5ull, mid);
    h = mixPrint(h, left ? 0 : p.left);
    h = mixPrint(h, right ? 0 : p.right);
    m_identity[i] = h;
  }
  const auto& views = m_ledger.views();
  m_views.assign(views.size(), Ids());
  m_prefix.assign(views.size(), Prefix());
  for (size_t v = 0; v < views.size(); ++v) {
    Ids& ids = m_views[v];
    ids.resize(size_t(m_rows));
    for (int r = 0; r < m_rows; ++r) ids[size_t(r)] = m_identity[views[v].rows[size_t(r)]];
    m_prefix[v].build(ids.data(), m_rows);
  }
}

// A focused text view blinks its caret, a terminal its cursor, wherever the view stands: the
// view after is unlike the one before with no notch turned and no button or key between them,
// and they differ in a few columns only, fewer than a side band holds. Had the page moved, its
// ink would differ across the width. Those columns tell nothing of the page and are left out of
// every row's identity, as a thumb's band is; columns that differ more widely are left as they
// are, to refute what they refute.
void Reader::findRedrawnColumns()
{
  m_redrawnFrom = m_redrawnTo = 0;
  if (!m_ledger.hasPixels()) return;
  const auto& views = m_ledger.views();
  const auto& downs = m_ledger.frameDowns();
  const auto& ups = m_ledger.frameUps();
  const auto& hands = m_ledger.handsOn();
  const int width = m_ledger.width();
  const int band = m_ledger.band();
  int from = width;
  int to = 0;
  for (size_t v = 1; v < views.size(); ++v) {
    if (!hasInk(int(v)) || !hasInk(int(v) - 1)) continue;
    bool still = true;
    for (int f = views[v - 1].firstFrame + 1; f <= views[v].firstFrame && still; ++f)
      still = downs[size_t(f)] == 0 && ups[size_t(f)] == 0 &&
              !std::binary_search(hands.begin(), hands.end(), f);
    if (!still) continue;
    int lo = width;
    int hi = -1;
    for (int r = 0; r < m_rows && hi - lo < band; ++r) {
      const uint32_t a = views[v - 1].rows[size_t(r)];
      const uint32_t b = views[v].rows[size_t(r)];
      if (a == b) continue;
      const auto* pa = reinterpret_cast<const quint32*>(m_ledger.pixels(a));
      const auto* pb = reinterpret_cast<const quint32*>(m_ledger.pixels(b));
      for (int x = 0; x < width; ++x) {
        if (pa[x] == pb[x]) continue;
        lo = std::min(lo, x);
        hi = std::max(hi, x);
      }
    }
    if (hi < lo || hi - lo >= band) continue;
    from = std::min(from, lo);
    to = std::max(to, hi + 1);
  }
  if (to > from && to - from <= band) {
    m_redrawnFrom = from;
    m_redrawnTo = to;
  }
}

// A side band holds a thumb where views that their middles place on each other, on ink, disagree
// in it more often than they agree: the thumb moves otherwise than the page at every step it is
// seen in. A band that agrees at most such fits moves with the page (a chart's axis labels), and
// where it disagrees it refutes the middles' fit instead. Views that fit where the one before
// stood (a caret blinked in the other band) took no step: a thumb agrees there as the page
// does, and only a band that differs there tells (something drawn over the page).
void Reader::findMovingBands(bool* left, bool* right)
{
  const auto& views = m_ledger.views();
  int checked = 0;
  int leftChecked = 0;
  int rightChecked = 0;
  int leftDisagree = 0;
  int rightDisagree = 0;
  for (size_t v = 1; v < views.size() && checked < 24; ++v) {
    if (!hasInk(int(v)) || !hasInk(int(v) - 1)) continue;
    Stretch s;
    s.place(int(v) - 1, m_views[v - 1], views[v - 1].rows, 0);
    const Candidates c = candidatesFor(int(v), s, {});
    if (c.ink.size() != 1) continue;
    ++checked;
    const int d = c.ink.front();
    bool leftDiffers = false;
    bool rightDiffers = false;
    for (int r = std::max(0, -d); r < std::min(m_rows, m_rows - d); ++r) {
      const RowLedger::RowPrint& a = m_ledger.print(views[v].rows[size_t(r)]);
      const RowLedger::RowPrint& b = m_ledger.print(views[v - 1].rows[size_t(r + d)]);
      leftDiffers = leftDiffers || a.left != b.left;
      rightDiffers = rightDiffers || a.right != b.right;
    }
    leftDisagree += leftDiffers ? 1 : 0;
    rightDisagree += rightDiffers ? 1 : 0;
    leftChecked += d != 0 || leftDiffers ? 1 : 0;
    rightChecked += d != 0 || rightDiffers ? 1 : 0;
  }
  *left = 2 * leftDisagree > leftChecked;
  *right = 2 * rightDisagree > rightChecked;
}

void Reader::motionAllows(const Pass& pass, const Motion* motion, int view, int s, int* lo,
                          int* hi, int* guess) const
{
  const auto& views = m_ledger.views();
  const Stretch& st = pass.stretches[size_t(s)];
  const int last = st.views.back();
  const int placeLast = st.at.back();
  *lo = -kUnbounded;
  *hi = kUnbounded;
  *guess = placeLast;
  if (motion && motion->wheel) {
    // The view stands where it is through all its frames: the notches shown whole by its last
    // one bound how far it went at least, those turned by its first how far at most. Notches it
    // stood on through, older than the glide by its last frame, took the page nowhere (its end
    // stopped them) where its rows refute every place they could have taken it to.
    const RowLedger::View& anchor = views[size_t(last)];
    const int settled = anchor.firstFrame + anchor.frames - 1 - motion->glide;
    int from = anchor.firstFrame;
    if (settled > from && stoodStill(st, last, placeLast, from, settled, *motion)) from = settled;
    const int lastShown = anchor.firstFrame + anchor.frames - 1;
    if (from == anchor.firstFrame && lastShown > from &&
        showedNoneOf(st, last, placeLast, from, lastShown, *motion))
      from = lastShown;
    const RowLedger::View& shown = views[size_t(view)];
    long long a = 0;
    long long b = 0;
    long long a2 = 0;
    long long b2 = 0;
    motion->rowsBetween(from, shown.firstFrame, &a, &b);
    motion->rowsBetween(from, shown.firstFrame + shown.frames - 1, &a2, &b2);
    // Unless notches that should have shown by then did not: the page's end stopped the view.
    const bool agree = std::max(a, a2) <= std::min(b, b2);
    if (agree) {
      a = std::max(a, a2);
      b = std::min(b, b2);
    }
    // The page's end may have cut short the notches that brought the view: where it stopped the
    // view through later ones (its own rows refuting their shift), or where nothing after the view
    // went on its way, so that no later view measures them. It went the way they lead, no
    // further, and as little as to where the page can end.
    const int lastFrame = motion->frames() - 1;
    const bool stoppedThrough =
        !agree &&
        ownRowsRefuteNotches(view, shown.firstFrame, shown.firstFrame + shown.frames - 1, *motion);
    const bool lastThatWay =
        agree && ((a > 0 && motion->downIn(shown.firstFrame, lastFrame) == 0) ||
                  (b < 0 && motion->upIn(shown.firstFrame, lastFrame) == 0));
    if (stoppedThrough || lastThatWay) {
      // No end lies before rows the stretch already holds: where it shows rows past a place that
      // way, the page went on there, and nothing cut the notches short of it.
      if (b > 0) a = std::min<long long>(a, std::max<long long>(0, st.end() - m_rows - placeLast));
      if (a < 0) b = std::max<long long>(b, std::min<long long>(0, st.top - placeLast));
    }
    *lo = int(std::clamp<long long>(placeLast + a, -kUnbounded, kUnbounded));
    *hi = int(std::clamp<long long>(placeLast + b, -kUnbounded, kUnbounded));
    *guess = b < kUnbounded && a > -kUnbounded ? int(placeLast + (a + b) / 2) : placeLast;
    return;
  }
  // Unwatched, the pace: rows a frame over the last steps between views of this stretch, each
  // from the last frame a view was seen to the first of the next, and as many frames since.
  auto lastFrameOf = [&](int u) {
    return views[size_t(u)].firstFrame + views[size_t(u)].frames - 1;
  };
  std::vector<double> paces;
  for (size_t i = st.views.size(); i-- > 1 && paces.size() < 3;) {
    const int frames = views[size_t(st.views[i])].firstFrame - lastFrameOf(st.views[i - 1]);
    paces.push_back(double(st.at[i] - st.at[i - 1]) / std::max(frames, 1));
  }
  if (paces.empty()) return;
  const int elapsed = std::max(1, views[size_t(view)].firstFrame - lastFrameOf(last));
  const auto [mn, mx] = std::minmax_element(paces.begin(), paces.end());
  *lo = placeLast + int(std::floor(std::min(0.0, 2 * *mn * elapsed))) - 2;
  *hi = placeLast + int(std::ceil(std::max(0.0, 2 * *mx * elapsed))) + 2;
  std::vector<double> sorted = paces;
  std::sort(sorted.begin(), sorted.end());
  *guess = placeLast + int(std::lround(sorted[sorted.size() / 2] * elapsed));
}

int Reader::nextSingles(Pass& pass, const Motion& motion, int view, int s,
                        const std::vector<int>& fits, int lo, int hi,
                        const std::set<uint64_t>& flatSeen)
{
  const auto& views = m_ledger.views();
  const int next = view + 1;
  if (next >= int(views.size()) || !hasInk(next)) return INT_MIN;
  Stretch& st = pass.stretches[size_t(s)];
  const Candidates after = candidatesFor(next, st, flatSeen);
  int nlo = 0;
  int nhi = 0;
  int guess = 0;
  motionAllows(pass, &motion, next, s, &nlo, &nhi, &guess);
  // The view stood at one place through all its frames; the one after came from there.
  const RowLedger::View& shown = views[size_t(view)];
  const int first = views[size_t(next)].firstFrame;
  long long a = 0;
  long long b = 0;
  long long a2 = 0;
  long long b2 = 0;
  motion.rowsBetween(shown.firstFrame, first, &a, &b);
  motion.rowsBetween(shown.firstFrame + shown.frames - 1, first, &a2, &b2);
  a = std::max(a, a2);
  b = std::min(b, b2);
  if (a > b) return INT_MIN;
  // A fit of this view is borne out where the view after has a fit, on ink or along blank rows,
  // that the motion allows from the view before and from this one.
  auto borneOut = [&](int d) {
    const long long from = std::max<long long>(nlo, d + a);
    const long long to = std::min<long long>(nhi, d + b);
    if (from > to) return false;
    for (const int e : after.ink)
      if (e >= from && e <= to) return true;
    for (const auto& [fa, fb] : after.flat)
      if (fb >= from && fa <= to) return true;
    return false;
  };
  int pick = INT_MIN;
  for (const int d : fits) {
    if (d < lo || d > hi || !borneOut(d)) continue;
    if (pick != INT_MIN) return INT_MIN;
    pick = d;
  }
  return pick;
}

bool Reader::ownRowsRefuteNotches(int view, int first, int last, const Motion& motion) const
{
  // A view that stays the same through notches stood still, or moved by whole notches onto rows
  // just like its own (a page that repeats). Where the shift is within the view, its own rows
  // tell: shifted by it, they would match themselves.
  if (motion.rowsHi >= kUnbounded || motion.rowsHi - motion.rowsLo > m_rows) return false;
  const int turned = motion.downIn(first, last) + motion.upIn(first, last);
  const Prefix& pv = m_prefix[size_t(view)];
  for (int j = 1; j <= turned; ++j) {
    for (long long size = motion.rowsLo; size <= motion.rowsHi; ++size) {
      const long long shift = j * size;
      if (shift >= m_rows) return false;
      const int k = int(shift);
      if (pv.of(0, m_rows - k, m_pow) == pv.of(k, m_rows, m_pow)) return false;
    }
  }
  return turned > 0;
}

bool Reader::shiftRefuted(const Stretch& st, int view, int place, long long shift) const
{
  // Shown there, the view would show the stretch's rows from place + shift; rows the stretch
  // does not hold refute nothing.
  const Ids& rows = m_views[size_t(view)];
  for (int r = 0; r < m_rows; ++r) {
    const long long at = place + shift + r - st.top;
    if (at >= 0 && at < (long long)st.ids.size() && st.ids[size_t(at)] != rows[size_t(r)])
      return true;
  }
  return false;
}

bool Reader::stoodStill(const Stretch& st, int view, int place, int first, int settled,
                        const Motion& motion) const
{
  if (motion.rowsHi >= kUnbounded || motion.rowsHi - motion.rowsLo > m_rows) return false;
  auto refuted = [&](long long shift) { return shiftRefuted(st, view, place, shift); };
  // Notches whose glides overlap show together; after each such group the view, still the
  // same, either had not moved or had moved by whole notches onto rows just like its own.
  for (int f = first + 1; f <= settled;) {
    if (motion.downIn(f - 1, f) + motion.upIn(f - 1, f) == 0) {
      ++f;
      continue;
    }
    int end = f;
    for (int g = f + 1; g <= std::min(settled, end + motion.glide); ++g)
      if (motion.downIn(g - 1, g) + motion.upIn(g - 1, g) > 0) end = g;
    const int down = motion.downIn(f - 1, end);
    const int up = motion.upIn(f - 1, end);
    for (long long size = motion.rowsLo; size <= motion.rowsHi; ++size)
      for (int j = -up; j <= down; ++j)
        if (j != 0 && !refuted(j * size)) return false;
    f = end + 1;
  }
  return true;
}

bool Reader::showedNoneOf(const Stretch& st, int view, int place, int first, int last,
                          const Motion& motion) const
{
  // A window that glides shows a part of every notch a frame after it: notches a frame old or
  // more that the view, the same since before them, shows no part of took the page nowhere (its
  // end ate them), where its rows refute every part of them it could have shown.
  if (motion.glide == 0 || motion.rowsHi >= kUnbounded) return false;
  const int down = motion.downIn(first, last - 1);
  const int up = motion.upIn(first, last - 1);
  if ((down > 0) == (up > 0)) return false;
  const long long most = (long long)(down + up) * motion.rowsHi;
  if (most > 4 * (long long)m_rows) return false;
  for (long long part = 1; part <= most; ++part)
    if (!shiftRefuted(st, view, place, down > 0 ? part : -part)) return false;
  return true;
}

bool Reader::sharedRowsRecur(int view, Stretch& st, int d, bool oneByOne)
{
  const Prefix& pc = st.prefixed();
  const int a = std::max(d, st.top) - st.top;
  const int b = std::min(d + m_rows, st.end()) - st.top;
  const int len = b - a;
  if (len <= 0) return false;
  const Prefix& pv = m_prefix[size_t(view)];
  const int own = a + st.top - d;
  const uint64_t shared = pv.of(own, own + len, m_pow);
  for (int j = 0; j + len <= int(st.ids.size()); ++j)
    if (j != a && pc.of(j, j + len, m_pow) == shared) return true;
  // The view is the page too: rows it shows again past the fit recur as much.
  for (int j = 0; j + len <= m_rows; ++j)
    if (j != own && pv.of(j, j + len, m_pow) == shared) return true;
  if (!oneByOne) return false;
  // Rows of the page's frame (a card's edges, the space between two cards, a blank line) stand
  // elsewhere one by one, if not in that order: a fit of such rows alone is a likeness of the
  // page's parts, not of its place. A row of it that the stretch and the view show there only
  // is the page's own.
  std::unordered_map<uint64_t, int> seen;
  seen.reserve(st.ids.size() + size_t(m_rows));
  for (const uint64_t id : st.ids) ++seen[id];
  const Ids& rows = m_views[size_t(view)];
  for (const uint64_t id : rows) ++seen[id];
  for (int i = a; i < b; ++i)
    if (seen[st.ids[size_t(i)]] == 2) return false;
  return true;
}

bool Reader::blankRowsAllow(const Stretch& st, uint64_t blank, long long lo, long long hi) const
{
  // Places that share no row with the stretch are blank as far as anything shows.
  if (lo <= (long long)st.top - m_rows || hi >= st.end()) return true;
  // Rows of the stretch unlike the blank one, counted up to each row.
  std::vector<int> unlike(st.ids.size() + 1, 0);
  for (size_t r = 0; r < st.ids.size(); ++r) unlike[r + 1] = unlike[r] + (st.ids[r] != blank);
  for (long long p = lo; p <= hi; ++p) {
    const long long a = std::max<long long>(p, st.top) - st.top;
    const long long b = std::min<long long>(p + m_rows, st.end()) - st.top;
    if (unlike[size_t(b)] == unlike[size_t(a)]) return true;
  }
  return false;
}

}  // namespace dravik::ledger
