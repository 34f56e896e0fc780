#pragma once

// Where every view of a scrolling capture lay, read from its exact record (rowledger.h) by one
// rule over the evidence; see rowledgerrule.cpp.

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdint>
#include <vector>

namespace dravik {

class RowLedger;

struct LedgerOptions {
  // Rows of each view that show the page (the region less a bar that stays put at its foot).
  int rows = 0;
  // Side bands the matching found a scroll bar in, whose thumb moves against the page: left
  // out of the rows' identity whatever the record sees.
  bool leftBandMoves = false;
  bool rightBandMoves = false;
  // The column of the record's pixels the matching reads a scroll bar's thumb down, its colour
  // as the record keeps pixels, and its least length; column -1 where no thumb was found.
  int thumbColumn = -1;
  quint32 thumbColour = 0;
  int thumbMinRows = 0;
  // Height of the mark between stretches of the page that share no rows.
  int gapRows = 24;
};

struct LedgerReading {
  // An image row that is the mark of a gap rather than a kept row.
  static constexpr int64_t kGapMark = -1;

  // Every view with ink was placed where its rows and the rows before it agree exactly, or
  // shares no row with them at all: the record explains the capture.
  bool exact = false;
  // Some placement rests on a guess the evidence leaves open, or rows are missing.
  bool incomplete = false;
  // Stretches that share no rows with the ones before them, and placements left open.
  int gaps = 0;
  int open = 0;
  // For every frame (0: the one the capture started on): the image row of its top as placed
  // (for views without ink, where the motion puts them), and whether it begins a stretch below
  // a gap.
  std::vector<int> frameOffsets;
  std::vector<bool> frameAfterGap;
  // The image: image row 0 lies at canvas row top; each row a kept row of the ledger, or
  // kGapMark.
  int top = 0;
  std::vector<int64_t> rows;
  // Side bands whose content the record saw move against the page (a scroll bar's thumb).
  bool leftBandMoves = false;
  bool rightBandMoves = false;
  // The first frame of every stretch that shares no row with the ones before it.
  std::vector<int> gapFrames;
  // Why placements were left open or rows are missing, for the log.
  QStringList notes;
};

LedgerReading readLedger(const RowLedger& ledger, const LedgerOptions& options);

}  // namespace dravik
