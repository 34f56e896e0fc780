#pragma once

// The reader of a scrolling capture's record: the rule that places every view
// (rowledgerrule.cpp) and the evidence it weighs for one view, its rows and the motion
// (rowledgerevidence.cpp).

#include "capture/stitch/rowledgerparts.h"
#include "capture/stitch/rowledgerrule.h"

#include <QStringList>

#include <cstdint>
#include <set>
#include <vector>

namespace dravik {

class RowLedger;

namespace ledger {

inline uint64_t mixPrint(uint64_t h, uint64_t part)
{
  h ^= part + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  return h * 0xbf58476d1ce4e5b9ull;
}

struct Tie {
  int from = 0;  // the stretch tied to
  int to = 0;    // the stretch that begins with the open view
  Candidates candidates;
  int guess = 0;
  bool gap = false;
};

class Reader {
 public:
  Reader(const RowLedger& ledger, const LedgerOptions& options)
      : m_ledger(ledger), m_options(options)
  {
  }

  LedgerReading read();

 private:
  struct Pass {
    std::vector<Stretch> stretches;
    std::vector<Tie> ties;
    // Per view: its stretch (-1: a view without ink, or none), and whether the notches alone
    // placed it (its rows fit along blank rows only).
    std::vector<int> stretchOf;
    std::vector<bool> byNotches;
  };

  void buildIdentities(bool left, bool right);
  void findMovingBands(bool* left, bool* right);
  // The columns a caret or a cursor blinks in while the view stands, into m_redrawnFrom and
  // m_redrawnTo (none: equal).
  void findRedrawnColumns();
  Candidates candidatesFor(int view, Stretch& s, const std::set<uint64_t>& flatSeen)
  {
    return ledger::candidatesFor(m_views[size_t(view)], m_prefix[size_t(view)], s, flatSeen,
                                 m_pow);
  }
  void placeViews(Pass& pass, const Motion* motion);
  Motion learnMotion(const Pass& pass) const
  {
    return ledger::learnMotion(m_ledger, pass.stretches, pass.stretchOf);
  }
  bool hasInk(int view) const { return m_prefix[size_t(view)].changesWithin(0, m_rows) > 0; }
  // Whether the rows the view shares with the stretch, placed at d, stand elsewhere on it too
  // (or in the view); with oneByOne, also where each of them does, in whatever order.
  bool sharedRowsRecur(int view, Stretch& st, int d, bool oneByOne = false);
  bool ownRowsRefuteNotches(int view, int first, int last, const Motion& motion) const;
  // Whether the view placed at place on the stretch, shown shift rows on, would cover a row of
  // the stretch unlike its own.
  bool shiftRefuted(const Stretch& st, int view, int place, long long shift) const;
  // Whether the view placed at place on the stretch, seen the same from frame first until the
  // notches turned by frame settled had shown, did not move for them: its rows refute every
  // place their notches could have taken it to.
  bool stoodStill(const Stretch& st, int view, int place, int first, int settled,
                  const Motion& motion) const;
  // Whether the view placed at place, seen the same from frame first to frame last, showed no
  // part of the notches turned a frame or more before last: its rows refute every part.
  bool showedNoneOf(const Stretch& st, int view, int place, int first, int last,
                    const Motion& motion) const;
  // Whether a view of blank rows only, one row repeated, may stand anywhere in lo..hi on the
  // stretch without covering a row of it that is unlike.
  bool blankRowsAllow(const Stretch& st, uint64_t blank, long long lo, long long hi) const;
  // Where each view shows the scroll bar's thumb, down the column the matching read it in, or
  // else one the record finds in a side band it saw move.
  void findThumbs(bool left, bool right);
  void ownThumb(bool left, bool right, int* column, quint32* colour) const;
  // Whether the view's thumb refutes the place: with the view there, the views of the stretch and
  // their thumbs' places keep to no one proportion. False where the stretch's thumbs witness
  // nothing (fewer than two places, or no line).
  bool thumbRefutes(const Stretch& st, int view, int place) const;
  bool thumbLine(const Stretch& st, int view, std::vector<std::pair<int, int>>* points,
                 double* least, double* most) const;
  // The one fit in lo..hi of those given that the view's thumb does not refute, where it refutes
  // every other. INT_MIN where it leaves none or several.
  int thumbSingles(const Stretch& st, int view, const std::vector<int>& fits, long long lo,
                   long long hi) const;
  // The one fit in lo..hi of those given (the view's rows on stretch s) that the view after
  // bears out: the only one from which the notches between the two lead to a fit of the view
  // after (on ink or along blank rows) that the motion from the stretch's last view allows too.
  // INT_MIN where it leaves none or several.
  int nextSingles(Pass& pass, const Motion& motion, int view, int s, const std::vector<int>& fits,
                  int lo, int hi, const std::set<uint64_t>& flatSeen);
  // The interval the motion allows for the view on stretch s, and its best guess.
  void motionAllows(const Pass& pass, const Motion* motion, int view, int s, int* lo, int* hi,
                    int* guess) const;

  const RowLedger& m_ledger;
  const LedgerOptions& m_options;
  int m_rows = 0;
  std::vector<uint64_t> m_identity;  // per kept row
  std::vector<Ids> m_views;          // per view: its rows' identities
  std::vector<Prefix> m_prefix;
  std::vector<uint64_t> m_pow;
  struct Thumb {
    bool found = false;
    int top = 0;
    int end = 0;
  };
  std::vector<Thumb> m_thumbs;  // per view: its thumb, where the region shows it whole
  // Columns [from, to) of the region left out of every row's identity: the window draws there
  // on its own.
  int m_redrawnFrom = 0;
  int m_redrawnTo = 0;
  QStringList m_notes;
};

}  // namespace ledger
}  // namespace dravik
