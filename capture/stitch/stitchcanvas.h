#pragma once

#include <QtGlobal>

#include <cstdint>
#include <vector>

namespace dravik {

// A print of n grey cells: rows with equal cells have equal prints, and rows that differ have
// equal ones about once in 2^64. Never 0.
uint64_t cellsPrint(const uint8_t* cells, int n);

// Sparse grey canvas of every row stitched so far. Canvas row numbers may become negative
// (content found above the first frame) and the canvas grows both ways in steps of at least
// 2048 rows; a row keeps its buffer position for its whole life, so growing never renumbers.
struct StitchCanvas {
  int stride = 0;
  int origin = 0;
  int capacity = 0;
  int top = 0;
  int rows = 0;
  std::vector<uint8_t> cells;
  // Non-zero for rows that hold content; the value tells how far from the canvas's row grid
  // the frame that gave the row was read (see gridFlag).
  std::vector<uint8_t> known;
  // Rebuilt lazily by the const range test, hence mutable.
  mutable std::vector<uint32_t> knownPrefix;
  mutable bool prefixDirty = true;
  // The cellsPrint of each row, taken when first asked for and kept until the row is written
  // again (0 until then): the rows a frame is compared with are mostly the ones the frames
  // before it were compared with.
  mutable std::vector<uint64_t> prints;
  // The flag each row's cells were written with, which markRows leaves: a row taken again for
  // the image from a frame read nearer the grid keeps the grey cells it was first read with.
  // Rows set aside keep theirs past the canvas's end until put back.
  std::vector<uint8_t> cellFlags;

  void reset();
  void assign(const uchar* luma, int stride, int rows);
  bool ensureRange(int lo, int hi);
  // Sets aside room (address space, not memory) for this many rows below the canvas, so that
  // growing downwards never moves the rows: moving a long canvas stalls a frame for tens of
  // milliseconds. Without the room, the canvas grows as before.
  void reserveBelow(int rowsBelow);
  bool isKnown(int row) const;
  bool allKnown(int lo, int hi) const;
  void truncate(int end);
  // Sets the rows from row on aside: the canvas ends there until they are put back, with the
  // cells and flags they had. Nothing may be written in between.
  std::vector<uint8_t> setAside(int row);
  void putBack(const std::vector<uint8_t>& flags);
  void writeRows(const uchar* src, int srcLo, int srcHi, int destRow, uint8_t flag = 1);
  // The known flag of rows read shift rows off their frame's whole rows: 1 at the row grid,
  // 1 + hundredths of a row away from it up to 51 (half a row).
  static uint8_t gridFlag(double shift);
  // Sets the flag of the known rows lo ... hi - 1, their cells unchanged.
  void markRows(int lo, int hi, uint8_t flag);
  // The cellsPrint of a row inside the canvas.
  uint64_t rowPrint(int row) const
  {
    uint64_t& print = prints[size_t(row - top)];
    if (print == 0) print = cellsPrint(rowCells(row), stride);
    return print;
  }
  // The flag of a known row, 0 for an unknown one.
  uint8_t rowFlag(int row) const { return isKnown(row) ? known[size_t(row - top)] : 0; }
  // The flag a known row's cells were written with (1: read at whole rows), 0 for an unknown one.
  uint8_t cellsFlag(int row) const { return isKnown(row) ? cellFlags[size_t(row - top)] : 0; }

  const uint8_t* rowCells(int row) const
  {
    return cells.data() + size_t(row - origin) * size_t(stride);
  }
  int end() const { return top + rows; }
  // The layout invariants (rows inside the buffer, one flag per row); for tests and debug
  // checks after each operation.
  bool isConsistent() const;

 private:
  void rebuildPrefix() const;
};

}  // namespace dravik
