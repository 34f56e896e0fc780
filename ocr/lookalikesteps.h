#pragma once

// What the files that tell a monospaced line's look-alikes by its font share: the fonts'
// drawings (lookalikedrawings.cpp) and how closely a cell of the line lies over them
// (lookalikecompare.cpp), for the decisions of lookalikeglyph.cpp. Not for use outside them.

#include "ocr/cellglyphsteps.h"
#include "ocr/linetext.h"

#include <QChar>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>

#include <array>
#include <iterator>
#include <limits>
#include <memory>
#include <vector>

namespace dravik::ocr::fontmatch {

// A glyph is drawn at a fraction of a pixel: its drawings at these fractions, each also a column
// either way, cover where the cell's grid may put it.
constexpr int kPhases = 4;

// A glyph drawn alone, as a share of its strongest pixel's contrast, with its cell's left edge
// at `left` and its baseline under row `baseline - 1`. Only the box that holds its ink is kept:
// a comparison touches no pixel that cannot differ from the cell's.
struct Drawing {
  int width = 0;
  int height = 0;
  double left = 0.0;
  int leftColumn = 0;  // the column `left` falls in
  int baseline = 0;
  // The rows [inkTop, inkBottom) and columns [inkLeft, inkRight) hold all of its ink; `ink` is
  // that box's values, row by row, and `columnInk` the ink of each of its columns.
  int inkTop = 0;
  int inkBottom = 0;
  int inkLeft = 0;
  int inkRight = 0;
  std::vector<float> ink;
  std::vector<double> columnInk;
  // The ink of the rows from each row on to the last: how much the drawing can add to a
  // comparison at most, from a row on. The ink of its columns left of each column is
  // inkLeftOf's: the ink of any of its columns at once.
  std::vector<double> inkFrom;
  std::vector<double> inkLeftOf;
  int inkWidth() const { return inkRight - inkLeft; }
  // Row y of the box, from its column inkLeft on.
  const float* inkRow(int y) const { return ink.data() + size_t(y - inkTop) * size_t(inkWidth()); }
  float at(int x, int y) const
  {
    if (x < inkLeft || y < inkTop || x >= inkRight || y >= inkBottom) return 0.0f;
    return inkRow(y)[x - inkLeft];
  }
};

struct Face {
  QString family;
  int pixelSize = 0;
  double advance = 0.0;
  // Its place among the installed faces at every size, which its drawings are looked up by.
  int id = -1;
};

// A terminal draws a prompt's user and path in the bold face on the regular face's grid: a
// glyph is measured against both weights' drawings.
constexpr bool kWeights[] = {false, true};

// Every drawing made, by face, glyph, phase and polarity; drawn once a process.
class Drawings {
 public:
  const Drawing& of(const Face& face, bool bold, QChar c, int phase, bool lightOnDark);

  // A glyph's drawings in both weights at every phase, by weight and then phase: a cell's glyph
  // is laid over all of them, and they are looked up once for it.
  using Set = std::array<const Drawing*, std::size(kWeights) * kPhases>;
  const Set& all(const Face& face, QChar c, bool lightOnDark);

  // Whether two faces draw a glyph alike, pixel for pixel, in either weight and at every phase;
  // asked of the same faces line after line, it is told once a process.
  bool alike(const Face& a, const Face& b, QChar c, bool lightOnDark);

  // The installed monospaced faces whose advance is `pitch` at a whole pixel size. Every
  // face's advance is measured once a process, the first time a line asks.
  QList<Face> facesAt(double pitch);

 private:
  struct Key {
    int face;
    char16_t glyph;
    int phase;
    bool lightOnDark;
    bool bold;
    bool operator==(const Key& o) const
    {
      return face == o.face && glyph == o.glyph && phase == o.phase &&
             lightOnDark == o.lightOnDark && bold == o.bold;
    }
    friend size_t qHash(const Key& k, size_t seed = 0)
    {
      return qHashMulti(seed, k.face, k.glyph, k.phase, k.lightOnDark, k.bold);
    }
  };

  struct PairKey {
    int face;
    int otherFace;
    char16_t glyph;
    bool lightOnDark;
    bool operator==(const PairKey& o) const
    {
      return face == o.face && otherFace == o.otherFace && glyph == o.glyph &&
             lightOnDark == o.lightOnDark;
    }
    friend size_t qHash(const PairKey& k, size_t seed = 0)
    {
      return qHashMulti(seed, k.face, k.otherFace, k.glyph, k.lightOnDark);
    }
  };

  static double advanceOf(const QString& family, int px);
  static Drawing draw(const Face& face, bool bold, QChar c, int phase, bool lightOnDark);

  QMutex m_mutex;
  QList<Face> m_faces;
  QHash<Key, std::shared_ptr<Drawing>> m_drawings;
  QHash<PairKey, bool> m_alike;
  QHash<Key, std::shared_ptr<Set>> m_sets;
};
Drawings& drawings();

// A cell of the line: its columns [x0, x1) of the crop and its ink as a share of its own
// strongest pixel (a prompt draws its parts in colours of their own).
struct Cell {
  int x0 = 0;
  int x1 = 0;
  double left = 0.0;   // the cell's left edge, to a fraction of a pixel
  int leftColumn = 0;  // the column `left` falls in
  int height = 0;
  std::vector<float> value;
  // The ink of the rows from each row on to the last, to bound a comparison early; left of
  // each of its columns, to bound it before a pixel is compared; and of each row left of each
  // of its columns ((x1 - x0 + 1) a row), which the columns a drawing has no ink in add at once.
  std::vector<double> inkFrom;
  std::vector<double> columnInkLeftOf;
  std::vector<double> rowInkLeftOf;
  bool inked = false;
};

Cell cellOf(const LineInk& ink, double left, double pitch);

struct Match {
  double unlikeness = 1.0;
  int baseline = 0;
  // The drawing that lies so, and where: crop column x, row y is its column x - origin, row
  // y - down.
  const Drawing* drawing = nullptr;
  int origin = 0;
  int down = 0;
  bool bold = false;
};

// Where two glyphs' drawings, each at its closest lie, differ, how far the cell's ink goes the
// first's way: 1 where the cell is the first there, -1 where it is the second, 0 where no pixel
// tells them apart.
double towardFirst(const Cell& c, const Match& first, const Match& second);

// The closest lie of a glyph's drawings in either weight over a cell, at the phases and columns
// around the cell's own and the baselines `from` to `to`. Where the closest lies further off than
// `within`, the match found only tells that: its unlikeness is more than `within`.
Match closest(const Cell& c, const Face& face, QChar glyph, bool lightOnDark, int from, int to,
              bool whole = false, double within = std::numeric_limits<double>::infinity());

// Whether two faces draw each of `glyphs` alike, pixel for pixel, in either weight and at every
// phase: a face drawn as one already weighed lies over the cells alike. One font is often
// installed under several names (the regional families of a CJK font draw one set of Latin
// letters), and weighing it once a line keeps the matching's time down.
bool drawnAlike(const Face& a, const Face& b, const QString& glyphs, bool lightOnDark);

// A cell's ink as the cell steps measure it, and a drawing's where it lies as `m` over the cell,
// seen through the cell's columns alone: ink is what reaches half the strongest pixel, as for
// the line's own cells and the font's drawings alike.
cellsteps::CellInk inkOf(const Cell& c);
cellsteps::CellInk inkOf(const Cell& c, const Match& m);

}  // namespace dravik::ocr::fontmatch
