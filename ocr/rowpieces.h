#pragma once

#include "ocr/ocrresult.h"

namespace dravik::ocr {

// Detection splits a row of a terminal or editor where it holds a run of spaces (columns of
// "ls -l", aligned values), and each piece would come out as a line of its own. Neighbouring
// pieces in reading order that stand on one row and on one monospaced grid (the same cell
// width, cells in step, at most kMaxJoinedSpaces empty cells apart) become one line, with one
// space for each empty cell between them; cells that two overlapping pieces both read alike are
// written once. Pieces of proportional text, of other grids or far apart (another window,
// another column of a page) stay lines of their own.
constexpr int kMaxJoinedSpaces = 16;
void joinMonospacedRowPieces(QList<OcrLine>* lines);

}  // namespace dravik::ocr
