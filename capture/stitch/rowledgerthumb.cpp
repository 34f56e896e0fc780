// A scroll bar's thumb as a witness of where a view lay: it moves down its track in proportion to
// the page, so the places of the views on a stretch and the thumb's places in them lie on one
// line, to the thumb's rounding to whole rows. A place for a view whose thumb stands off that
// line is refuted, whatever its rows fit.

#include "capture/stitch/rowledger.h"
#include "capture/stitch/rowledgerreader.h"
#include "capture/stitch/stitchlog.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <vector>

namespace dravik::ledger {

namespace {

// A toolkit rounds the thumb's place and length apart, each to a whole row.
constexpr double kThumbSlack = 2.0;

// Thumb rows per page row that keep every pair of (page place, thumb place) within the slack of
// one line; lo > hi where none does.
void narrowRatio(const std::vector<std::pair<int, int>>& points, double* lo, double* hi)
{
  for (size_t i = 0; i < points.size() && *lo <= *hi; ++i) {
    for (size_t j = i + 1; j < points.size() && *lo <= *hi; ++j) {
      const int dp = points[j].first - points[i].first;
      const int dt = points[j].second - points[i].second;
      if (dp == 0) {
        if (std::abs(dt) > kThumbSlack) *hi = *lo - 1.0;
        continue;
      }
      double a = (dt - kThumbSlack) / dp;
      double b = (dt + kThumbSlack) / dp;
      if (a > b) std::swap(a, b);
      *lo = std::max(*lo, a);
      *hi = std::min(*hi, b);
    }
  }
}

// Whether a view whose thumb top stands at top, put at place, leaves no proportion that keeps it
// on the line the points keep to (least..most thumb rows per page row).
bool offTheLine(const std::vector<std::pair<int, int>>& points, double least, double most,
                int place, int top)
{
  for (const auto& p : points) {
    narrowRatio({p, {place, top}}, &least, &most);
    if (least > most) return true;
  }
  return false;
}

}  // namespace

void Reader::findThumbs(bool left, bool right)
{
  const auto& views = m_ledger.views();
  m_thumbs.assign(views.size(), Thumb());
  // The longest run of the colour down column x in each view's rows, where the region shows it
  // whole (cut by the region's ends, its place there is not its own) and it is a thumb's length.
  auto runsDown = [&](int x, quint32 colour, std::vector<Thumb>* out) {
    out->assign(views.size(), Thumb());
    for (size_t v = 0; v < views.size(); ++v) {
      const std::vector<uint32_t>& rows = views[v].rows;
      const int h = int(rows.size());
      const auto at = [&](int row) {
        return reinterpret_cast<const quint32*>(m_ledger.pixels(rows[size_t(row)]))[x] &
               0x00ffffffu;
      };
      Thumb best;
      int r = 0;
      while (r < h) {
        if (at(r) != colour) {
          ++r;
          continue;
        }
        int e = r + 1;
        while (e < h && at(e) == colour) ++e;
        if (e - r > best.end - best.top) best = {true, r, e};
        r = e;
      }
      if (best.found && best.end - best.top >= m_options.thumbMinRows && best.top > 0 &&
          best.end < h)
        (*out)[v] = best;
    }
  };
  int x = m_options.thumbColumn;
  quint32 colour = m_options.thumbColour & 0x00ffffffu;
  if ((x < 0 || x >= m_ledger.width()) && (left || right) && m_ledger.hasPixels())
    ownThumb(left, right, &x, &colour);
  if (x < 0 || x >= m_ledger.width()) return;
  runsDown(x, colour, &m_thumbs);
  const auto shown =
      std::count_if(m_thumbs.begin(), m_thumbs.end(), [](const Thumb& t) { return t.found; });
  qCDebug(lcStitch).noquote() << QStringLiteral(
                                     "ledger: a thumb down column %1, whole in %2 of %3 views%4")
                                     .arg(x)
                                     .arg(shown)
                                     .arg(views.size())
                                     .arg(x == m_options.thumbColumn
                                              ? QString()
                                              : QStringLiteral(", found in the band it moves in"));
}

void Reader::ownThumb(bool left, bool right, int* column, quint32* colour) const
{
  // A thumb drawn over the page with no track of its own (the matching finds none there) is
  // still a run of one colour as long in every view, down a column of the band the record saw
  // move; the page's own runs move with the page and come and go. The run shown in the most
  // views, in nearly all of them, is the thumb; the stretches' proportion then bears it out or
  // leaves it witnessing nothing.
  const auto& views = m_ledger.views();
  const int band = std::min(m_ledger.band(), m_ledger.width());
  std::vector<int> columns;
  for (int i = 0; i < band; ++i) {
    if (left) columns.push_back(i);
    if (right) columns.push_back(m_ledger.width() - 1 - i);
  }
  struct Run {
    int x;
    quint32 colour;
    int length;
    bool operator<(const Run& o) const
    {
      return std::tie(x, colour, length) < std::tie(o.x, o.colour, o.length);
    }
  };
  std::map<Run, int> seen;
  for (const RowLedger::View& view : views) {
    const int h = int(view.rows.size());
    for (const int x : columns) {
      const auto at = [&](int row) {
        return reinterpret_cast<const quint32*>(m_ledger.pixels(view.rows[size_t(row)]))[x] &
               0x00ffffffu;
      };
      std::set<Run> here;
      int r = 0;
      while (r < h) {
        int e = r + 1;
        while (e < h && at(e) == at(r)) ++e;
        if (r > 0 && e < h && e - r >= std::max(1, m_options.thumbMinRows))
          here.insert({x, at(r), e - r});
        r = e;
      }
      for (const Run& run : here) ++seen[run];
    }
  }
  const Run* best = nullptr;
  int most = 0;
  for (const auto& [run, count] : seen)
    if (count > most) best = &run, most = count;
  if (!best || 5 * most < 4 * int(views.size()) || most < 3) return;
  *column = best->x;
  *colour = best->colour;
}

// The proportion the stretch's own thumbs keep to, from the views whose thumb is as long as the
// view's (a page that grew changes it), once for each place; false where they witness nothing.
bool Reader::thumbLine(const Stretch& st, int view, std::vector<std::pair<int, int>>* points,
                       double* least, double* most) const
{
  if (size_t(view) >= m_thumbs.size() || !m_thumbs[size_t(view)].found) return false;
  const Thumb& mine = m_thumbs[size_t(view)];
  const int length = mine.end - mine.top;
  points->clear();
  for (size_t i = 0; i < st.views.size(); ++i) {
    const Thumb& t = m_thumbs[size_t(st.views[i])];
    if (!t.found || t.end - t.top != length) continue;
    const std::pair<int, int> p{st.at[i], t.top};
    if (std::find(points->begin(), points->end(), p) == points->end()) points->push_back(p);
  }
  // Two places at least measure the proportion; where the stretch's own thumbs keep to no line
  // (a thumb drawn late), they witness nothing.
  std::sort(points->begin(), points->end());
  if (points->size() < 2 || points->front().first == points->back().first) return false;
  *least = 0.0;
  *most = 1.0e9;
  narrowRatio(*points, least, most);
  return *least <= *most;
}

bool Reader::thumbRefutes(const Stretch& st, int view, int place) const
{
  std::vector<std::pair<int, int>> points;
  double least = 0.0;
  double most = 0.0;
  return thumbLine(st, view, &points, &least, &most) &&
         offTheLine(points, least, most, place, m_thumbs[size_t(view)].top);
}

int Reader::thumbSingles(const Stretch& st, int view, const std::vector<int>& fits, long long lo,
                         long long hi) const
{
  std::vector<std::pair<int, int>> points;
  double least = 0.0;
  double most = 0.0;
  if (!thumbLine(st, view, &points, &least, &most)) return INT_MIN;
  const int top = m_thumbs[size_t(view)].top;
  int single = INT_MIN;
  for (const int d : fits) {
    if (d < lo || d > hi || offTheLine(points, least, most, d, top)) continue;
    if (single != INT_MIN) return INT_MIN;
    single = d;
  }
  return single;
}

}  // namespace dravik::ledger
