// Where every view of a scrolling capture lay: one rule over the evidence, read top to bottom.
//
// The evidence is the exact record of the views (rowledger.h) and the wheel's notches counted
// beside them. A screen draws a page row the same wherever it stands, so:
//
// 1. A placement of a view on the rows stitched before it is a candidate where every row the two
//    share is the same row. Ink over blank, blank over ink, any row over another refutes it. A
//    candidate has evidence where the rows it shares hold ink (a row unlike the one above it);
//    where they are one row repeated (a blank stretch), the view may slide along it.
// 2. The motion says where the view should be: with the wheel watched, the notches turned since
//    a view at rest, times the rows a notch moves the page (learnt where views on ink measured
//    it); in a window that jumps by whole notches that is exact, in one that glides the view lies
//    between where it was and where the notches lead. Unwatched, the pace of the steps before.
// 3. The motion chooses only among the candidates. One candidate where the motion allows: it
//    holds. None there, and one with evidence: it holds, however far from the pace. Several, or
//    none with evidence: the placement is open; the view starts a stretch of its own, tied to
//    the one before by those candidates.
// 4. At the end, views at rest on either side of an open tie measure it by the notches between
//    them; a tie so measured at one of its candidates holds. Ties still open are placed at the
//    candidate nearest what the motion guessed, and the capture is said to be incomplete; so is
//    a stretch that shares no row with anything before it, which goes below a marked gap.
//
// A pass over the views that places only what the ink alone decides learns how the window
// moves (whether it jumps or glides, the rows a notch moves) before the rule uses it.

#include "capture/stitch/rowledgerrule.h"

#include "capture/stitch/rowledger.h"
#include "capture/stitch/rowledgerreader.h"
#include "capture/stitch/stitchlog.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <map>
#include <numeric>
#include <optional>
#include <set>

namespace dravik {
namespace ledger {

void Reader::placeViews(Pass& pass, const Motion* motion)
{
  const auto& views = m_ledger.views();
  const int n = int(views.size());
  pass.stretchOf.assign(size_t(n), -1);
  pass.byNotches.assign(size_t(n), false);
  pass.stretches.emplace_back();
  pass.stretches.back().place(0, m_views[0], views[0].rows, 0);
  pass.stretchOf[0] = 0;
  // The motion by the glide the notch's measures bear out, where it is longer than the one seen.
  std::optional<Motion> cautious;
  if (motion && motion->cautiousGlide > motion->glide) cautious = motion->cautious();
  int current = 0;
  // Rows views without ink showed since a view was last placed.
  std::set<uint64_t> flatSeen;
  for (int v = 1; v < n; ++v) {
    if (!hasInk(v)) {
      flatSeen.insert(m_views[size_t(v)].front());
      continue;
    }
    Candidates c = candidatesFor(v, pass.stretches[size_t(current)], flatSeen);
    int lo = 0;
    int hi = 0;
    int guess = 0;
    motionAllows(pass, motion, v, current, &lo, &hi, &guess);
    int inside = 0;
    const long long count = c.countIn(lo, hi, &inside);
    // The notches put the view past every row stitched: it shares none with them there, and rows
    // that fit elsewhere (a banner met again) are a likeness the wheel belies.
    const Stretch& on = pass.stretches[size_t(current)];
    const bool pastTheRows = motion && motion->wheel && (lo >= on.end() || hi + m_rows <= on.top);
    // A drag the notches bound not at all, either way: a fit there stands on its rows alone, and
    // rows the page shows elsewhere one by one (a card's edges) are no witness of its place.
    const bool unbounded = hi >= kUnbounded / 2 && lo <= -kUnbounded / 2;
    // Rows with ink that fit are evidence; a slide along blank rows is none.
    int inkInside = 0;
    for (const int d : c.ink) inkInside += d >= lo && d <= hi ? 1 : 0;
    // Rows with ink that fit several places the motion allows, or a drag's, which it bounds not
    // at all: the thumb's place in the view may stand by one alone.
    const bool dragged = count == 0 && motion && motion->wheel && !pastTheRows;
    const int byThumb = motion && (inkInside > 1 || (dragged && c.ink.size() > 1))
                            ? thumbSingles(on, v, c.ink, inkInside > 1 ? lo : -kUnbounded,
                                           inkInside > 1 ? hi : kUnbounded)
                            : INT_MIN;
    int place = INT_MIN;
    bool notchesAlone = false;
    if (!motion) {
      // Learning the motion: rows with ink that fit at one place only.
      if (c.ink.size() == 1) place = c.ink.front();
    } else if (count == 1) {
      place = inside;
      notchesAlone = std::find(c.ink.begin(), c.ink.end(), inside) == c.ink.end();
      // Placed by the notches alone, the view must have shown them whole by the glide the
      // notch's measures bear out, not only by the one views on ink were seen moving in.
      if (notchesAlone && cautious) {
        int clo = 0;
        int chi = 0;
        int cguess = 0;
        motionAllows(pass, &*cautious, v, current, &clo, &chi, &cguess);
        int only = 0;
        if (c.countIn(clo, chi, &only) != 1) place = INT_MIN;
      }
    } else if (inkInside == 1) {
      place = *std::find_if(c.ink.begin(), c.ink.end(), [&](int d) { return d >= lo && d <= hi; });
    } else if (byThumb != INT_MIN) {
      place = byThumb;
    } else if (count == 0 && c.ink.size() == 1 && motion->wheel && !pastTheRows) {
      // The ink alone allows it, however far from where the notches lead: the page moved
      // otherwise than they say (a drag), and they bound nothing. Rows of the fit that the
      // stretch shows elsewhere too leave it as open as a place past the rows stitched.
      if (!sharedRowsRecur(v, pass.stretches[size_t(current)], c.ink.front(), unbounded))
        place = c.ink.front();
    }
    // Unwatched, a step far past the pace onto rows that fit is one of two things the ink leaves
    // open: a flick, or a jump past the view onto rows met again (a banner). Nothing tells them
    // apart; the page goes on below a marked gap, which is right about what is known either way.
    const bool farOnInk = motion && !motion->wheel && count == 0 && c.ink.size() == 1;
    // Notches that may have moved the view past every row stitched leave a place past them as
    // open as a fit on blank rows only, or one whose rows the stretch shows elsewhere too: the
    // page repeats those rows, and the view may show them again further on.
    // There the rows that fit may be a likeness the page shows further on (the foot of a card
    // like the one before), and the thumb, where the view shows one, is the witness that tells.
    if (place != INT_MIN && place != byThumb && motion && motion->wheel && hi >= on.end() &&
        (notchesAlone || sharedRowsRecur(v, pass.stretches[size_t(current)], place, unbounded) ||
         thumbRefutes(on, v, place)))
      place = INT_MIN;
    // Back up over a tie: the view may lie on a stretch before, on its ink alone. Rows of that
    // fit the stretch or the view shows elsewhere too (a banner's edge the view hangs over) leave
    // it open, weighed as a fit on the stretch the view came from is: once there is a motion.
    if (place == INT_MIN) {
      for (int s = int(pass.stretches.size()) - 1; s >= 0; --s) {
        if (s == current) continue;
        const Candidates back = candidatesFor(v, pass.stretches[size_t(s)], {});
        if (back.ink.size() == 1 && back.flat.empty() &&
            !(motion && sharedRowsRecur(v, pass.stretches[size_t(s)], back.ink.front()))) {
          current = s;
          place = back.ink.front();
          break;
        }
      }
      if (place != INT_MIN) {
        pass.stretches[size_t(current)].place(v, m_views[size_t(v)], views[size_t(v)].rows, place);
        pass.stretchOf[size_t(v)] = current;
        flatSeen.clear();
        continue;
      }
    }
    // Rows that fit several places the motion allows: the view after may stand by one alone.
    int byNext = INT_MIN;
    if (place == INT_MIN && motion && motion->wheel && inkInside > 1) {
      byNext = nextSingles(pass, *motion, v, current, c.ink, lo, hi, flatSeen);
      if (byNext != INT_MIN &&
          !(hi >= on.end() && sharedRowsRecur(v, pass.stretches[size_t(current)], byNext)))
        place = byNext;
    }
    if (motion)
      qCDebug(lcStitch).noquote()
          << QStringLiteral(
                 "ledger: frame %1 on stretch %2: %3 ink fits%4, %5 flat ranges from "
                 "%6; the motion allows %7..%8, guesses %9: %10")
                 .arg(views[size_t(v)].firstFrame)
                 .arg(current)
                 .arg(c.ink.size())
                 .arg(c.ink.empty() ? QString() : QStringLiteral(" (first %1)").arg(c.ink.front()))
                 .arg(c.flat.size())
                 .arg(c.flat.empty() ? 0 : c.flat.front().first)
                 .arg(lo)
                 .arg(hi)
                 .arg(guess)
                 .arg(place != INT_MIN ? QStringLiteral("placed at %1%2")
                                             .arg(place)
                                             .arg(place == byThumb  ? " by the thumb"
                                                  : place == byNext ? " by the view after"
                                                                    : "")
                                       : QStringLiteral("open"));
    if (place != INT_MIN) {
      pass.stretches[size_t(current)].place(v, m_views[size_t(v)], views[size_t(v)].rows, place);
      pass.stretchOf[size_t(v)] = current;
      pass.byNotches[size_t(v)] = notchesAlone;
      flatSeen.clear();
      continue;
    }
    Tie tie;
    tie.from = current;
    tie.to = int(pass.stretches.size());
    tie.gap = c.none() || farOnInk || (pastTheRows && count == 0);
    tie.guess = c.none() ? guess : c.nearest(guess);
    tie.candidates = std::move(c);
    pass.ties.push_back(std::move(tie));
    pass.stretches.emplace_back();
    pass.stretches.back().place(v, m_views[size_t(v)], views[size_t(v)].rows, 0);
    current = int(pass.stretches.size()) - 1;
    pass.stretchOf[size_t(v)] = current;
    flatSeen.clear();
  }
}

LedgerReading Reader::read()
{
  LedgerReading out;
  const auto& views = m_ledger.views();
  m_rows = std::clamp(m_options.rows, 0, m_ledger.height());
  if (views.empty() || m_rows < 2) return out;
  const int n = int(views.size());
  m_pow.clear();
  m_pow.push_back(1);
  auto growPow = [&](long long len) {
    while (m_pow.size() <= size_t(len)) m_pow.push_back(m_pow.back() * kPowBase);
  };
  growPow(m_rows);
  // The middles alone first: a band with a thumb in it would keep views from fitting at all.
  bool left = false;
  bool right = false;
  buildIdentities(true, true);
  findMovingBands(&left, &right);
  out.leftBandMoves = left;
  out.rightBandMoves = right;
  buildIdentities(left || m_options.leftBandMoves, right || m_options.rightBandMoves);
  findRedrawnColumns();
  if (m_redrawnTo > m_redrawnFrom)
    buildIdentities(left || m_options.leftBandMoves, right || m_options.rightBandMoves);
  findThumbs(left || m_options.leftBandMoves, right || m_options.rightBandMoves);

  // The motion learnt from what the ink alone places, then again from what that placed.
  Pass first;
  placeViews(first, nullptr);
  Pass second;
  const Motion learnt = learnMotion(first);
  placeViews(second, &learnt);
  Motion motion = learnMotion(second);
  // A view unlike the one before, which had come to rest (shown twice with no notch turned
  // since it came, or none for a frame past the last one's glide), came by moving, and a thumb
  // that moved while the page's rows looked the same (blank rows) moved with the page: with no
  // notch to account for either, the page was dragged (or keys moved it) over rows nothing
  // measures. A view that changes frame after frame once the notches stop is the window still
  // showing them.
  if (motion.wheel) {
    for (int v = 1; v < n; ++v) {
      // Rows with ink the same as before are the page where it was, whatever a thumb did there
      // (an overlay scroll bar fading in); blank rows the same tell nothing.
      const bool same = m_views[size_t(v)] == m_views[size_t(v) - 1];
      if (same && ((!left && !right) || hasInk(v))) continue;
      // Placed where the one before stood, it is the window drawing over the page, not a move.
      const int sv = second.stretchOf[size_t(v)];
      if (!same && sv >= 0 && sv == second.stretchOf[size_t(v) - 1] &&
          second.stretches[size_t(sv)].placeOf(v) == second.stretches[size_t(sv)].placeOf(v - 1))
        continue;
      const int f = views[size_t(v)].firstFrame;
      const RowLedger::View& before = views[size_t(v) - 1];
      // At rest: no notch since it came, or (a blank view the notches moved on unseen) none for
      // a frame past the glide of the last one.
      auto quiet = [&](int from) { return motion.downIn(from, f) + motion.upIn(from, f) == 0; };
      if (!same &&
          (before.frames < 2 || !(quiet(before.firstFrame) || quiet(f - motion.glide - 2))))
        continue;
      if (motion.downIn(f - motion.glide - 1, f) + motion.upIn(f - motion.glide - 1, f) == 0)
        motion.unexplained.insert(
            std::upper_bound(motion.unexplained.begin(), motion.unexplained.end(), f), f);
    }
  }
  // A view without ink stands on blank rows only. Where the rows stitched carry ink at every
  // place the notches since the last view on ink allow it, it did not come by those notches:
  // the page was dragged, and the notches bound nothing across it.
  if (motion.wheel) {
    const Motion wide = motion.cautious();
    int inked = -1;
    for (int v = 1; v < n; ++v) {
      if (second.stretchOf[size_t(v) - 1] >= 0) inked = v - 1;
      if (hasInk(v) || inked < 0) continue;
      const int f = views[size_t(v)].firstFrame;
      if (!motion.explained(views[size_t(inked)].firstFrame, f)) continue;
      long long a = 0;
      long long b = 0;
      wide.rowsBetween(views[size_t(inked)].firstFrame, f, &a, &b);
      const Stretch& st = second.stretches[size_t(second.stretchOf[size_t(inked)])];
      if (!blankRowsAllow(st, m_views[size_t(v)].front(), st.placeOf(inked) + a,
                          st.placeOf(inked) + b))
        motion.unexplained.insert(
            std::upper_bound(motion.unexplained.begin(), motion.unexplained.end(), f), f);
    }
  }
  qCDebug(lcStitch).noquote() << QStringLiteral(
                                     "ledger: %1 views; wheel %2, glide %3 frames, %4-%5 rows a "
                                     "notch")
                                     .arg(n)
                                     .arg(motion.wheel)
                                     .arg(motion.glide)
                                     .arg(motion.rowsLo)
                                     .arg(motion.rowsHi);
  if (lcStitch().isDebugEnabled() && !motion.partLeast.empty()) {
    QStringList parts;
    for (size_t age = 0; age < motion.partLeast.size(); ++age)
      parts << QStringLiteral("%1-%2")
                   .arg(motion.partLeast[age], 0, 'f', 2)
                   .arg(motion.partMost[age], 0, 'f', 2);
    qCDebug(lcStitch).noquote() << QStringLiteral(
                                       "ledger: a glide shows of a notch, frame by frame: %1")
                                       .arg(parts.join(QLatin1Char(' ')));
  }
  if (lcStitch().isDebugEnabled()) {
    // Each view's first frame and how long it stood, and the notches counted with each frame.
    QStringList shown;
    for (const RowLedger::View& v : views)
      shown << QStringLiteral("%1+%2").arg(v.firstFrame).arg(v.frames);
    QStringList turned;
    for (size_t f = 0; f < m_ledger.frameDowns().size(); ++f)
      turned << QString::number(m_ledger.frameDowns()[f] - m_ledger.frameUps()[f]);
    qCDebug(lcStitch).noquote() << QStringLiteral("ledger: views %1; notches %2")
                                       .arg(shown.join(QLatin1Char(' ')),
                                            turned.join(QLatin1Char(' ')));
  }
  Pass pass;
  placeViews(pass, &motion);

  // Views at rest on ink on either side of ties measure them by the notches between.
  const size_t stretches = pass.stretches.size();
  Joins across(stretches);
  for (const Tie& t : pass.ties)
    if (!t.gap) across.join(t.from, t.to, 0);
  // A view's first frame at which every notch turned before was shown whole (-1: none).
  auto settledFrame = [&](int v) {
    const RowLedger::View& view = views[size_t(v)];
    for (int f = view.firstFrame; f < view.firstFrame + view.frames; ++f)
      if (motion.surelySettledAt(f)) return f;
    return -1;
  };
  // A view on ink that stood through notches it should have shown: the page's end stopped it,
  // and the notches before it may not all have moved the page. No measure of them starts or ends
  // there.
  auto stoodThrough = [&](int v) {
    const RowLedger::View& view = views[size_t(v)];
    const int shown = view.firstFrame + view.frames - 1 - motion.glide;
    return motion.wheel &&
           motion.downIn(view.firstFrame, shown) + motion.upIn(view.firstFrame, shown) != 0;
  };
  // The last view on ink may rest where the page's end stopped it, short of the notches turned on
  // the way there, and nothing after it shows whether it did: no measure ends there either.
  int lastInked = -1;
  for (int v = 0; v < n; ++v)
    if (pass.stretchOf[size_t(v)] >= 0) lastInked = v;
  // Frames of views on ink whose step on their stretch the notches cannot account for, even by
  // the longest glide they bear out: the page's end cut a notch short, or the page was dragged.
  // A count of notches across one measures nothing. The step is measured from the view before
  // and from the first view since the last such frame: a notch cut short while it glided hides
  // in the parts of notches at either end of one step, not in a longer one.
  std::vector<int> cutShort;
  if (motion.wheel) {
    const Motion wide = motion.cautious();
    std::vector<int> lastOn(stretches, -1);
    std::vector<int> since(stretches, -1);
    // The view stands where it is through all its frames: by its last, notches still gliding at
    // its first are shown whole, and the step must be what they make too.
    auto accounted = [&](const Stretch& st, int u, int v) {
      const RowLedger::View& to = views[size_t(v)];
      long long a = 0;
      long long b = 0;
      long long a2 = 0;
      long long b2 = 0;
      wide.rowsBetween(views[size_t(u)].firstFrame, to.firstFrame, &a, &b);
      wide.rowsBetween(views[size_t(u)].firstFrame, to.firstFrame + to.frames - 1, &a2, &b2);
      const long long rows = st.placeOf(v) - st.placeOf(u);
      return rows >= std::max(a, a2) && rows <= std::min(b, b2);
    };
    for (int v = 0; v < n; ++v) {
      const int s = pass.stretchOf[size_t(v)];
      if (s < 0) continue;
      const Stretch& st = pass.stretches[size_t(s)];
      if (const int u = lastOn[size_t(s)];
          u >= 0 && !(accounted(st, u, v) && accounted(st, since[size_t(s)], v))) {
        cutShort.push_back(views[size_t(v)].firstFrame);
        since[size_t(s)] = v;
      }
      if (since[size_t(s)] < 0) since[size_t(s)] = v;
      lastOn[size_t(s)] = v;
    }
    // A view as far as its stretch reaches the way the notches before it went, left the other
    // way before they had shown whole, may have stood at the page's end: the notches then took
    // the page less far than their count, and nothing in the views says by how much.
    std::vector<int> topmost(stretches, INT_MAX);
    std::vector<int> bottommost(stretches, INT_MIN);
    for (int v = 0; v < n; ++v) {
      const int s = pass.stretchOf[size_t(v)];
      if (s < 0) continue;
      topmost[size_t(s)] = std::min(topmost[size_t(s)], pass.stretches[size_t(s)].placeOf(v));
      bottommost[size_t(s)] =
          std::max(bottommost[size_t(s)], pass.stretches[size_t(s)].placeOf(v));
    }
    auto wayAt = [&](int f) { return motion.downIn(f - 1, f) - motion.upIn(f - 1, f); };
    for (int v = 0; v < n; ++v) {
      const int s = pass.stretchOf[size_t(v)];
      if (s < 0) continue;
      const RowLedger::View& view = views[size_t(v)];
      const int last = view.firstFrame + view.frames - 1;
      if (motion.surelySettledAt(last) || motion.restedThrough(view.firstFrame, view.frames))
        continue;
      int before = 0;
      for (int f = last; f > 0 && before == 0; --f) before = wayAt(f);
      int after = 0;
      for (int f = last + 1; f < motion.frames() && after == 0; ++f) after = wayAt(f);
      const int place = pass.stretches[size_t(s)].placeOf(v);
      if ((before > 0 && after < 0 && place == bottommost[size_t(s)]) ||
          (before < 0 && after > 0 && place == topmost[size_t(s)]))
        cutShort.push_back(view.firstFrame);
    }
    std::sort(cutShort.begin(), cutShort.end());
    cutShort.erase(std::unique(cutShort.begin(), cutShort.end()), cutShort.end());
  }
  auto cutBetween = [&](int a, int b) {
    const auto it = std::upper_bound(cutShort.begin(), cutShort.end(), a);
    return it != cutShort.end() && *it <= b;
  };
  Joins joins(stretches);
  // The same joins in notches, net down: a measure's rows less the likely size's are this many
  // times the size's error, so each tie's place is known over the sizes the views leave open.
  Joins turns(stretches);
  // Where the views leave the notch's size open, the likely one measures the ties, and a tie so
  // measured is still open.
  const bool sizeKnown = motion.exact() && motion.rowsDoubt == 0;
  // Stretches a tie measure joined from a view at rest to one the glide alone takes as settled.
  std::vector<bool> lagOpen(stretches, false);
  // The most rows such a view may lag by, on each stretch: what the notches a glide a frame
  // longer would still show in part could leave of themselves.
  std::vector<long long> lagRows(stretches, 0);
  if (motion.wheel && motion.rowsLikely > 0) {
    // Views at rest on one stretch lie whole notches apart. A view shown twice or more with no
    // notch turned while it stood is surely at rest; one the glide alone takes as at rest may
    // still be in a notch's slow end, short of where its last notches lead. Two views that lie
    // otherwise, with nothing between them the notches cannot account for, are one such, or
    // both: the one whose place falls short the way its last notch went is doubted, and both
    // where that does not tell them apart or the other is surely at rest. A doubted view
    // measures no tie.
    std::vector<bool> restDoubted(size_t(n), false);
    {
      struct Rest {
        int view;
        int frame;
        long long key;  // its place less the rows its notches since the start moved it
        int way;        // the way its last notch went: 1 down, -1 up, 0 none
        bool held;
      };
      // The way the last notch turned through each frame went.
      std::vector<int> lastWay(size_t(std::max(motion.frames(), 0)), 0);
      for (int g = 0; g < motion.frames(); ++g) {
        const int turned = motion.downIn(g - 1, g) - motion.upIn(g - 1, g);
        lastWay[size_t(g)] = turned > 0 ? 1 : turned < 0 ? -1 : g > 0 ? lastWay[size_t(g) - 1] : 0;
      }
      std::vector<std::vector<Rest>> rests(stretches);
      for (int v = 0; v < n; ++v) {
        const int s = pass.stretchOf[size_t(v)];
        const int f = s >= 0 ? settledFrame(v) : -1;
        if (f < 0 || stoodThrough(v) || v == lastInked) continue;
        const RowLedger::View& view = views[size_t(v)];
        const int way =
            lastWay.empty() ? 0 : lastWay[size_t(std::min(f, int(lastWay.size()) - 1))];
        const long long turned = motion.downIn(-1, f) - motion.upIn(-1, f);
        rests[size_t(s)].push_back(
            {v, f, pass.stretches[size_t(s)].placeOf(v) - motion.rowsLikely * turned, way,
             motion.restedThrough(view.firstFrame, view.frames)});
      }
      // Whether a's place falls short of b's the way a's last notch went.
      auto shortOf = [](const Rest& a, const Rest& b) {
        return (a.way > 0 && a.key < b.key) || (a.way < 0 && a.key > b.key);
      };
      for (const std::vector<Rest>& on : rests) {
        for (size_t i = 0; i < on.size(); ++i) {
          if (on[i].held) continue;
          for (size_t j = 0; j < on.size() && !restDoubted[size_t(on[i].view)]; ++j) {
            if (j == i || on[i].key == on[j].key) continue;
            const int a = std::min(on[i].frame, on[j].frame);
            const int b = std::max(on[i].frame, on[j].frame);
            if (!motion.explained(a, b) || cutBetween(a, b)) continue;
            const bool otherShort = !on[j].held && shortOf(on[j], on[i]) && !shortOf(on[i], on[j]);
            restDoubted[size_t(on[i].view)] = !otherShort;
          }
        }
        // One the glide alone takes as at rest, shown in no frame after that, whose own step the
        // notches cannot account for, rests past a cut (the page's end, a drag) or is still in a
        // notch's slow end: only a later rest that lies as it does, with nothing cut between,
        // tells it rests. One that stood on through a frame with no notch turned rests.
        for (size_t i = 0; i < on.size(); ++i) {
          const RowLedger::View& view = views[size_t(on[i].view)];
          const int last = view.firstFrame + view.frames - 1;
          const bool stoodOn =
              last > on[i].frame &&
              motion.downIn(on[i].frame, last) + motion.upIn(on[i].frame, last) == 0;
          if (on[i].held || stoodOn || restDoubted[size_t(on[i].view)] ||
              !std::binary_search(cutShort.begin(), cutShort.end(), view.firstFrame))
            continue;
          bool borne = false;
          for (size_t j = i + 1; j < on.size() && !borne; ++j)
            borne = on[j].key == on[i].key && motion.explained(on[i].frame, on[j].frame) &&
                    !cutBetween(on[i].frame, on[j].frame);
          restDoubted[size_t(on[i].view)] = !borne;
        }
      }
    }
    int lastRest = -1;
    int lastFrame = -1;
    auto held = [&](int v) {
      return motion.restedThrough(views[size_t(v)].firstFrame, views[size_t(v)].frames);
    };
    // The frames views shown twice with no notch turned settled at, on each stretch.
    std::vector<std::vector<int>> heldAt(stretches);
    for (int v = 0; v < n; ++v) {
      const int s = pass.stretchOf[size_t(v)];
      if (s >= 0 && !restDoubted[size_t(v)] && v != lastInked && !stoodThrough(v) &&
          settledFrame(v) >= 0 && held(v))
        heldAt[size_t(s)].push_back(settledFrame(v));
    }
    // One the glide alone takes as settled lies as such a view does where the notches account
    // for every move between the two (one that lay otherwise was doubted above); across a drag
    // or a cut, nothing bears out that it had settled.
    auto lagFree = [&](int v, int s) {
      if (held(v)) return true;
      const int f = settledFrame(v);
      for (const int h : heldAt[size_t(s)]) {
        const int a = std::min(f, h);
        const int b = std::max(f, h);
        if (motion.explained(a, b) && !cutBetween(a, b)) return true;
      }
      return false;
    };
    // The notches, net down, a glide a frame longer than the one seen would still show in part
    // at frame f, settled by the glide seen.
    auto lastTurned = [&](int f) {
      const int g = motion.cautiousGlide;
      return motion.downIn(f - g - 1, f - g) - motion.upIn(f - g - 1, f - g);
    };
    auto lagsApart = [&](int u, int fu, int r, int v, int fv, int s) {
      const bool freeU = lagFree(u, r);
      const bool freeV = lagFree(v, s);
      if (freeU && freeV) return false;
      // Two the glide takes as settled lag alike where the same notches came before each.
      if (!freeU && !freeV) return lastTurned(fu) != lastTurned(fv);
      // One shown twice with no notch turned bears out nothing of what a glide leaves. One the
      // glide takes as settled that lies as such a view does bears out that as many notches
      // before it, either way, left nothing: so do as many or fewer before the other.
      const int free = freeU ? u : v;
      if (held(free)) return true;
      return std::abs(lastTurned(freeU ? fu : fv)) < std::abs(lastTurned(freeU ? fv : fu));
    };
    auto lagBound = [&](int v, int f, int s) -> long long {
      if (lagFree(v, s)) return 0;
      return std::min<long long>(kUnbounded,
                                 std::abs(lastTurned(f)) * (motion.rowsHi + motion.rowsDoubt));
    };
    for (int v = 0; v < n; ++v) {
      const int s = pass.stretchOf[size_t(v)];
      const int f = s >= 0 && !restDoubted[size_t(v)] ? settledFrame(v) : -1;
      if (f < 0) continue;
      if (lastRest >= 0) {
        const int r = pass.stretchOf[size_t(lastRest)];
        if (r != s && across.find(r) == across.find(s) && motion.explained(lastFrame, f) &&
            !cutBetween(lastFrame, f) && !stoodThrough(lastRest) && !stoodThrough(v) &&
            v != lastInked) {
          const long long rows =
              motion.rowsLikely * (motion.downIn(lastFrame, f) - motion.upIn(lastFrame, f));
          const long long value = pass.stretches[size_t(r)].placeOf(lastRest) + rows -
                                  pass.stretches[size_t(s)].placeOf(v);
          // In a window that glides, where no view bore the glide's length out, a view the glide
          // alone takes as settled may still be in the slow end of the notches it last turned,
          // by what they leave: the same at two such views only where the same notches came
          // before each. A view shown twice with no notch turned has none, nor one on a stretch
          // where such a view lies as it does (a rest that lay otherwise was doubted above).
          // Measured between views that may lag apart, the tie is open by the lag.
          if (motion.glide > 0 && !motion.glideEndSeen &&
              lagsApart(lastRest, lastFrame, r, v, f, s)) {
            lagOpen[size_t(r)] = true;
            lagOpen[size_t(s)] = true;
            lagRows[size_t(r)] = std::max(lagRows[size_t(r)], lagBound(lastRest, lastFrame, r));
            lagRows[size_t(s)] = std::max(lagRows[size_t(s)], lagBound(v, f, s));
          }
          const bool apart = joins.find(r) != joins.find(s);
          if (apart) turns.join(r, s, motion.downIn(lastFrame, f) - motion.upIn(lastFrame, f));
          if (!joins.join(r, s, value))
            m_notes << QStringLiteral("the notches between frames %1 and %2 disagree with others")
                           .arg(lastFrame)
                           .arg(f);
        }
      }
      lastRest = v;
      lastFrame = f;
    }
  }
  // Whether, over every size the views leave a notch, the notches put the tie's view at one of
  // its places only: the one at value, where the likely size puts it.
  auto singleOverSizes = [&](const Tie& t, long long value) {
    if (motion.rowsHi >= kUnbounded || turns.find(t.from) != turns.find(t.to)) return false;
    const long long n = turns.placeOf(t.to) - turns.placeOf(t.from);
    const long long a = value + n * (motion.rowsLo - motion.rowsDoubt - motion.rowsLikely);
    const long long b = value + n * (motion.rowsHi + motion.rowsDoubt - motion.rowsLikely);
    // A place past the rows stitched shares none with them, and no row of the view refutes it.
    const Stretch& from = pass.stretches[size_t(t.from)];
    const long long lo = std::min(a, b);
    const long long hi = std::max(a, b);
    int one = 0;
    return hi < from.end() && lo + m_rows > from.top &&
           t.candidates.countIn(int(lo), int(hi), &one) == 1;
  };
  // Each tie where the notches measured it, if its rows fit there or the view went past the
  // rows stitched (the rows between are then missing); else where the motion guessed, at a
  // candidate.
  int contradictions = 0;
  Joins placed(stretches);
  for (const Tie& t : pass.ties) {
    if (t.gap) continue;
    const Stretch& from = pass.stretches[size_t(t.from)];
    const Stretch& to = pass.stretches[size_t(t.to)];
    const int firstFrame = views[size_t(to.views.front())].firstFrame;
    if (joins.find(t.from) == joins.find(t.to)) {
      const long long value = joins.placeOf(t.to) - joins.placeOf(t.from);
      const bool lagging = lagOpen[size_t(t.from)] || lagOpen[size_t(t.to)];
      // Measured by a view that may lag, the tie lies within the lag of where the notches put
      // it: where its rows fit at one place only there, that is where it lies.
      if (lagging && sizeKnown && value >= INT_MIN / 2 && value <= INT_MAX / 2) {
        const long long lag = lagRows[size_t(t.from)] + lagRows[size_t(t.to)];
        int only = 0;
        if (t.candidates.countIn(int(std::max<long long>(INT_MIN / 2, value - lag)),
                                 int(std::min<long long>(INT_MAX / 2, value + lag)), &only) == 1) {
          placed.join(t.from, t.to, only);
          continue;
        }
      }
      if (value >= INT_MIN / 2 && value <= INT_MAX / 2 && t.candidates.holds(int(value))) {
        placed.join(t.from, t.to, value);
        if (lagging) {
          ++out.open;
          m_notes << QStringLiteral(
                         "frame %1: placed by the notches from a view at rest to one still "
                         "gliding, which may lag where they lead")
                         .arg(firstFrame);
        } else if (!sizeKnown && !singleOverSizes(t, value)) {
          ++out.open;
          m_notes << QStringLiteral(
                         "frame %1: placed by the notches at %2 rows a notch, but the views "
                         "measure a notch only to %3-%4 rows")
                         .arg(firstFrame)
                         .arg(motion.rowsLikely)
                         .arg(motion.rowsLo - motion.rowsDoubt)
                         .arg(motion.rowsHi + motion.rowsDoubt);
        }
        continue;
      }
      if (value + to.top >= from.end() || value + to.end() <= from.top) {
        placed.join(t.from, t.to, value);
        ++out.open;
        m_notes << QStringLiteral(
                       "frame %1: the notches put it past the rows stitched; the rows between "
                       "are missing")
                       .arg(firstFrame);
        continue;
      }
      ++(sizeKnown ? contradictions : out.open);
      m_notes << QStringLiteral("frame %1: the notches put it where its rows do not fit")
                     .arg(firstFrame);
      placed.join(t.from, t.to, t.candidates.nearest(int(value)));
      continue;
    }
    placed.join(t.from, t.to, t.guess);
    ++out.open;
    m_notes << QStringLiteral(
                   "frame %1: its rows fit several places and the motion does not single one "
                   "out; placed %2 rows on")
                   .arg(firstFrame)
                   .arg(t.guess);
  }
  joins = placed;
  out.gaps = int(std::count_if(pass.ties.begin(), pass.ties.end(), [](auto& t) { return t.gap; }));
  // A view on ink that stood through notches it should have shown stood at the page's end,
  // which stops the view short of the notches without a sign: views the notches alone placed
  // since the last one its ink placed may lie short of where they were put.
  int notchesSince = -1;
  for (int v = 0; v < n; ++v) {
    if (pass.stretchOf[size_t(v)] < 0) continue;
    if (!pass.byNotches[size_t(v)]) notchesSince = -1;
    if (pass.byNotches[size_t(v)] && notchesSince < 0) notchesSince = v;
    if (stoodThrough(v) && notchesSince >= 0) {
      ++out.open;
      m_notes << QStringLiteral(
                     "frame %1 was placed over blank rows where the notches put it, and notches "
                     "after it left the view standing (the page's end?): its rows may be off")
                     .arg(views[size_t(notchesSince)].firstFrame);
      notchesSince = -1;
    }
  }
  for (const Tie& t : pass.ties)
    if (t.gap)
      out.gapFrames.push_back(
          views[size_t(pass.stretches[size_t(t.to)].views.front())].firstFrame);

  // The stretches laid out: each group of joined ones where its places put it, and each group
  // after the first below everything before it, past the mark of a gap.
  std::vector<long long> groupTop(stretches, LLONG_MAX);
  std::vector<long long> groupEnd(stretches, LLONG_MIN);
  std::vector<int> groupFirst(stretches, -1);
  for (size_t s = 0; s < stretches; ++s) {
    const int root = joins.find(int(s));
    const long long at = joins.placeOf(int(s));
    groupTop[size_t(root)] = std::min(groupTop[size_t(root)], at + pass.stretches[s].top);
    groupEnd[size_t(root)] = std::max(groupEnd[size_t(root)], at + pass.stretches[s].end());
    if (groupFirst[size_t(root)] < 0) groupFirst[size_t(root)] = int(s);
  }
  std::vector<long long> place(stretches, 0);
  std::vector<long long> groupShift(stretches, 0);
  std::vector<bool> afterGapStretch(stretches, false);
  std::vector<std::pair<long long, long long>> marks;
  long long top = LLONG_MAX;
  long long bottom = LLONG_MIN;
  for (size_t s = 0; s < stretches; ++s) {
    const int root = joins.find(int(s));
    if (groupFirst[size_t(root)] != int(s)) continue;
    if (s == 0) {
      groupShift[size_t(root)] = -joins.placeOf(0);
    } else {
      marks.emplace_back(bottom, bottom + m_options.gapRows);
      groupShift[size_t(root)] = bottom + m_options.gapRows - groupTop[size_t(root)];
      afterGapStretch[s] = true;
    }
    top = std::min(top, groupTop[size_t(root)] + groupShift[size_t(root)]);
    bottom = std::max(bottom, groupEnd[size_t(root)] + groupShift[size_t(root)]);
  }
  for (size_t s = 0; s < stretches; ++s)
    place[s] = joins.placeOf(int(s)) + groupShift[size_t(joins.find(int(s)))];
  // Each view's place: those with ink where their stretch lies, those without where the notches
  // since the last view at rest on ink put them (the last view on ink where none rested).
  std::vector<long long> viewPlace(size_t(n), LLONG_MIN);
  for (int v = 0; v < n; ++v) {
    const int s = pass.stretchOf[size_t(v)];
    if (s >= 0) viewPlace[size_t(v)] = place[size_t(s)] + pass.stretches[size_t(s)].placeOf(v);
  }
  // Views without ink: frame by frame (a blank view looks the same as it moves on over blank
  // rows), where the notches since the last view on ink put it, exactly from a view at rest
  // where a notch's rows are known, else midway between the least and the most.
  std::vector<long long> framePlace(size_t(m_ledger.frames()), 0);
  int lastInkView = 0;
  for (int v = 0; v < n; ++v)
    if (viewPlace[size_t(v)] != LLONG_MIN) lastInkView = v;
  bool guessedEnd = false;
  // Where views without ink stood, frame by frame.
  std::vector<long long> blankShown;
  int anchor = 0;
  int anchorFrame = -1;
  int lastInk = 0;
  long long extendTop = top;
  long long extendBottom = bottom;
  uint32_t topRow = 0;
  uint32_t bottomRow = 0;
  // Blank views past the image's end, from the view at rest on ink the notches counted from.
  // The page's end stops the view short of its notches without a sign, but the way back shows
  // it: where the next view on ink lies exactly where every notch since that view puts it, none
  // was cut short on the way, and the blank rows counted out there are the page's.
  struct Excursion {
    int anchor = 0;
    int anchorFrame = -1;
    int lastBlank = 0;
    long long lo = 0;
    long long hi = 0;
    bool counted = true;
  };
  std::optional<Excursion> excursion;
  bool beyondUnvouched = false;
  auto vouched = [&](const Excursion& e) {
    if (!e.counted || e.anchorFrame < 0) return false;
    // Out past both ends, a cut at one may be made up at the other.
    if (e.lo < top && e.hi + m_rows > bottom) return false;
    int back = e.lastBlank + 1;
    while (back < n && viewPlace[size_t(back)] == LLONG_MIN) ++back;
    if (back >= n || stoodThrough(back)) return false;
    const int fb = settledFrame(back);
    if (fb < 0 || !motion.explained(e.anchorFrame, fb) || cutBetween(e.anchorFrame, fb))
      return false;
    const long long turned = motion.downIn(e.anchorFrame, fb) - motion.upIn(e.anchorFrame, fb);
    return viewPlace[size_t(back)] == viewPlace[size_t(e.anchor)] + motion.rowsLo * turned;
  };
  for (int v = 0; v < n; ++v) {
    const RowLedger::View& view = views[size_t(v)];
    const int end = std::min(view.firstFrame + view.frames, int(framePlace.size()));
    if (viewPlace[size_t(v)] != LLONG_MIN) {
      lastInk = v;
      if (const int f = settledFrame(v); f >= 0) {
        anchor = v;
        anchorFrame = f;
      }
      for (int f = view.firstFrame; f < end; ++f) framePlace[size_t(f)] = viewPlace[size_t(v)];
      continue;
    }
    const RowLedger::View& inked = views[size_t(lastInk)];
    for (int f = view.firstFrame; f < end; ++f) {
      long long p = viewPlace[size_t(lastInk)];
      bool counted = false;
      if (motion.wheel && motion.exact() && anchorFrame >= 0 && motion.surelySettledAt(f) &&
          motion.explained(anchorFrame, f)) {
        p = viewPlace[size_t(anchor)] +
            motion.rowsLo * (motion.downIn(anchorFrame, f) - motion.upIn(anchorFrame, f));
        counted = true;
      } else {
        long long a = 0;
        long long b = 0;
        if (motion.wheel) motion.rowsBetween(inked.firstFrame, f, &a, &b);
        if (a > -kUnbounded && b < kUnbounded) p += (a + b) / 2;
        // A view after the last one with ink moved on over blank rows by as much as nothing
        // measured: how many the image should end with is a guess.
        if (v > lastInkView) guessedEnd = true;
      }
      framePlace[size_t(f)] = p;
      blankShown.push_back(p);
      // Past either end of the image, it showed blank rows there: as many as the notches
      // measure. Nothing else can: a blank view looks the same wherever it stands, and the
      // page's end stops the view short of the notches without a sign.
      if (p + m_rows > extendBottom) {
        extendBottom = p + m_rows;
        bottomRow = view.rows.front();
      }
      if (p < extendTop) {
        extendTop = p;
        topRow = view.rows.front();
      }
      if (p + m_rows > bottom || p < top) {
        if (!excursion || excursion->anchor != anchor) {
          if (excursion && !vouched(*excursion)) beyondUnvouched = true;
          excursion = Excursion{anchor, anchorFrame, v, p, p};
        }
        excursion->lastBlank = v;
        excursion->counted = excursion->counted && counted;
        excursion->lo = std::min(excursion->lo, p);
        excursion->hi = std::max(excursion->hi, p);
      }
    }
  }
  if (excursion && !vouched(*excursion)) beyondUnvouched = true;
  if (guessedEnd) {
    ++out.open;
    m_notes << QStringLiteral(
        "the blank rows after the last view with ink: no notch measures how many there were");
  } else if ((extendBottom > bottom || extendTop < top) && beyondUnvouched) {
    ++out.open;
    m_notes << QStringLiteral(
        "blank rows at the image's end rest on the wheel's notches alone: the page's end may "
        "have stopped the view short of them");
  }
  if (extendTop == LLONG_MAX || extendBottom - extendTop > (long long)(INT_MAX / 2)) return out;
  out.top = int(extendTop);
  const size_t height = size_t(extendBottom - extendTop);
  std::vector<int64_t> rows(height, LedgerReading::kGapMark);
  std::vector<uint64_t> rowIds(height, 0);
  // 0: nothing yet, 1: a stretch's row, 2: a gap's mark, 3: a blank view's row past the ends.
  std::vector<uint8_t> filled(height, 0);
  for (const auto& [a, b] : marks)
    for (long long r = a; r < b; ++r) filled[size_t(r - extendTop)] = 2;
  for (long long r = extendTop; r < top; ++r) {
    filled[size_t(r - extendTop)] = 3;
    rows[size_t(r - extendTop)] = topRow;
  }
  for (long long r = bottom; r < extendBottom; ++r) {
    filled[size_t(r - extendTop)] = 3;
    rows[size_t(r - extendTop)] = bottomRow;
  }
  for (size_t s = 0; s < stretches; ++s) {
    const Stretch& st = pass.stretches[s];
    for (int r = 0; r < int(st.ids.size()); ++r) {
      const size_t at = size_t(place[s] + st.top + r - extendTop);
      if (filled[at] == 0) {
        filled[at] = 1;
        rows[at] = st.kept[size_t(r)];
        rowIds[at] = st.ids[size_t(r)];
      } else if (filled[at] != 1 || rowIds[at] != st.ids[size_t(r)]) {
        ++contradictions;
        m_notes << QStringLiteral("two stretches disagree at image row %1").arg(at);
        break;
      }
    }
  }
  // Rows between stretches that views without ink showed: the blank row on either side. A hole
  // with unlike rows around it, or one no view without ink stood over, is rows nothing showed,
  // marked as a gap: the page may have carried ink there.
  std::vector<int> shownFrom(height + 1, 0);
  for (const long long p : blankShown) {
    const long long a = std::clamp<long long>(p - extendTop, 0, (long long)height);
    const long long b = std::clamp<long long>(p + m_rows - extendTop, 0, (long long)height);
    if (a < b) {
      ++shownFrom[size_t(a)];
      --shownFrom[size_t(b)];
    }
  }
  for (size_t i = 1; i <= height; ++i) shownFrom[i] += shownFrom[i - 1];
  for (size_t i = 0; i < height; ++i) {
    if (filled[i] != 0) continue;
    size_t j = i;
    while (j < height && filled[j] == 0) ++j;
    const bool shown = std::all_of(shownFrom.begin() + long(i), shownFrom.begin() + long(j),
                                   [](int c) { return c > 0; });
    if (i > 0 && j < height && filled[i - 1] == 1 && filled[j] == 1 &&
        rowIds[i - 1] == rowIds[j] && shown) {
      for (size_t k = i; k < j; ++k) rows[k] = rows[i - 1];
    } else {
      ++out.open;
      m_notes << QStringLiteral("image rows %1-%2: no view showed them; marked as a gap")
                     .arg(i)
                     .arg(j);
    }
    i = j;
  }
  out.rows = std::move(rows);
  out.incomplete = out.open > 0 || out.gaps > 0 || contradictions > 0;
  out.exact = contradictions == 0;

  out.frameOffsets.assign(size_t(m_ledger.frames()), 0);
  out.frameAfterGap.assign(size_t(m_ledger.frames()), false);
  for (size_t f = 0; f < framePlace.size(); ++f) out.frameOffsets[f] = int(framePlace[f]);
  for (int v = 0; v < n; ++v) {
    const int s = pass.stretchOf[size_t(v)];
    const int f = views[size_t(v)].firstFrame;
    if (s >= 0 && afterGapStretch[size_t(s)] && pass.stretches[size_t(s)].views.front() == v &&
        f < int(out.frameAfterGap.size()))
      out.frameAfterGap[size_t(f)] = true;
  }
  out.notes = m_notes;
  return out;
}

}  // namespace ledger

LedgerReading readLedger(const RowLedger& ledger, const LedgerOptions& options)
{
  ledger::Reader reader(ledger, options);
  return reader.read();
}

}  // namespace dravik
