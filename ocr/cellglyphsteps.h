#pragma once

// What the files that read the glyphs of a monospaced line's cells share, each part under the
// step that owns it; the look-alikes told by their fonts (lookalikeglyph.cpp) measure the
// fonts' drawings with the same measures. Not for use outside them.

#include "ocr/linetext.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace dravik::ocr::cellsteps {

// A cell's ink, and how alike two cells' ink is (cellglyphink.cpp).

// Below this contrast a pixel is background however dim its glyph: the faint fringe a glyph's
// anti-aliasing leaves in its neighbours' cells.
constexpr int kLeastInk = 20;

// The ink of one cell: its pixels (as LineInk's, `width` columns of the crop's rows), and its
// first and last rows with ink and how many pixels of those two rows are ink; top is -1 without
// ink.
struct CellInk {
  int width = 0;
  std::vector<uint8_t> pixels;
  int top = -1;
  int bottom = -1;
  int topWidth = 0;
  int bottomWidth = 0;
  int lastEmptyRow = -1;  // the last row without ink between top and bottom, or -1
  int widest = 0;         // the most pixels of ink in one row
  // How far each pixel stands out from the background (as `pixels`; empty where the line's
  // contrast is not known), and the contrast beyond which a pixel is the glyph's ink.
  std::vector<uint8_t> contrast;
  int threshold = 0;
  // Takes row y, with count pixels of ink, into the extents; rows come top to bottom.
  void addRow(int y, int count)
  {
    if (count == 0) return;
    widest = std::max(widest, count);
    if (bottom >= 0 && bottom < y - 1) lastEmptyRow = y - 1;
    if (top < 0) {
      top = y;
      topWidth = count;
    }
    bottom = y;
    bottomWidth = count;
  }
};

// The ink of cell `cell` of the grid `origin` + k * `pitch`, at its glyph's own contrast.
CellInk cellInk(const LineInk& ink, double origin, double pitch, int cell);

// The first and last inked columns of row `y` (`c.width` and -1 where the row has no ink).
void rowExtent(const CellInk& c, int y, int* left, int* right);

// Whether a cell's glyph goes on under the line's box: it reaches the box's last row, and the
// row under the box holds ink in the cell's columns. A box drawn a row or two short cuts a tail
// (a semicolon's, an at sign's) there.
bool goesOnUnderTheBox(const LineInk& ink, double origin, double pitch, int cell,
                       const CellInk& c);

// Stems told apart: l, 1, I, L, t and ! (cellglyphstems.cpp).

// Whether a stem's glyph has a flag: the ink that reaches out to the left of its stem under
// its top, where the flag of a "1" runs down to the left of where it starts or stands thicker
// than a serif. The serif of an "l" lies in its top row or two and reaches no further left
// below them; a bold face's serif is as thick as a small flag, but its ink is fullest in its
// top row, where a flag's grows as it runs down to the left.
bool flagged(const CellInk& c);

// Whether a stem's glyph stands on a foot that reaches out to the left of its stem, as a "1"'s
// foot does in every monospaced font; an "l" ends in a tail to the right in some fonts and on a
// foot like that in others, so only an "l" of the same line tells which.
bool footToTheLeft(const CellInk& c);

// Whether the ink is a stem alone, without arms: no row reaches out beyond the columns of its
// middle row. A square bracket's arms reach out of its stem at both ends.
bool stemAlone(const CellInk& c);

// Whether a stem's top row reaches out to the left of the stem and not to the right of it: the
// serif of a small l, where a capital L's stem stands alone at its top (and a serif face's L
// has its serif on both sides).
bool serifToTheLeftOnly(const CellInk& c);

// How far right of its stem's left edge a stem's glyph's bottom row begins: a small l whose tail
// curves out to the right leaves the corner under its stem open, where a capital L's foot runs
// out of its stem from its left edge. The bottom row, which the foot may cover only in part of
// its height, is measured against its own strongest pixel. NAN where the contrast is not known.
double footOffStem(const CellInk& c);

// Whether a stem's glyph is drawn as a capital L: a plain stem from its top row down, standing on
// a foot that runs out to the right of the stem alone, two columns or more. A small l's top
// holds a serif to the left of its stem, and its foot reaches out on both sides of the stem or
// curves out of it to the right; whether the corner under the stem is closed, as an L's is,
// footOffStem tells.
bool footToTheRightOnly(const CellInk& c);

// Whether a stem's glyph is broken low where the threshold keeps it whole: a row under its
// middle that no pixel covers by half, between the stroke above and a dot on the baseline that
// each cover a pixel by more than half. An exclamation mark's gap, a row high at the sizes of
// editors, is blurred by the anti-aliasing of the stroke's tapered end and of the dot; a stem
// drawn whole covers every row.
bool brokenByFaintRow(const CellInk& c);

// Whether a stem's glyph is an i: a dot over its stem, apart from it by a row without ink, the
// dot no more than a quarter of the glyph's height and the stem twice the dot's or more. A 1, an
// l, a capital I and a bar are drawn whole; an exclamation mark breaks low, over its dot.
bool dotOverStem(const CellInk& c);

// How far left of its stem's edge a stem's glyph begins in the row under its top, or with
// `underStroke` under its top stroke, as thick as the stem is wide (two rows in a bold face or at
// large sizes). A small l's serif is a bar at its top as thick as that, and the row under it
// begins where the stem does; a 1's flag runs down to the left from its top, so the row under
// the top still reaches out of the stem, at least in the faint ink its slant leaves (a fraction
// of a pixel at the sizes of editors, where the glyph's threshold keeps only its top row). NAN
// where the contrast is not known.
double reachUnderTop(const CellInk& c, bool underStroke);

// Whether a stem's glyph is crossed by a bar about the small letters' height (`smallTop`), a row
// up or down: a t's crossbar, which reaches out of its stem on either side, where a small l is a
// plain stem from its top serif to its tail. The bar's run of ink, through the stem, is two
// columns or more wider than the stem in the glyph's lower rows, so that a neighbour's fringe
// touching the stem does not make one. Without a stem running down from the glyph's top there
// is nothing to tell, and the glyph counts as crossed.
bool crossedByBar(const CellInk& c, double smallTop);

// Marks, rings and other shapes (cellglyphshapes.cpp).

// Whether a thin stroke stands out of the glyph both above its top and below its bottom, as the
// bar of a dollar sign does out of its S. Such a stroke is a pixel wide or falls between two
// columns, each then fainter than ink, but the two together as dark as a stroke; the fringe an
// S's arc leaves is wider.
bool strokeBeyond(const CellInk& c);

// Whether a stroke runs down through a glyph from its top row to its bottom one, as a dollar
// sign's bar runs through its S: drawn a pixel wide or falling between two columns, each then
// fainter than ink, the two together as dark as a stroke in every row, and standing apart inside
// a counter, background on either side of it, in some row. A plain S's spine may cross every row
// of a small glyph, but runs into its arcs without a gap.
bool strokeThrough(const CellInk& c);

// Whether a glyph holds ink in its right half on the rows down to `lastRow`: a capital K's upper
// arm reaches up to the capitals' height there, where a small k's stem stands alone above the
// small letters' height.
bool armAbove(const CellInk& c, int lastRow);

// Whether a glyph is a tilde: a short wave inside the small letters' height, clear of the
// baseline a "v" stands on, whose columns' tops and bottoms both rise and fall, where a dash's
// lie level. Only the widest run of inked columns is the glyph: a neighbour's stroke at the
// cell's edge stands apart from it.
bool wave(const CellInk& c, double smallTop, double baseline);

// Whether a mark is one stroke, as a quote is: no row of its ink parts in two, as a star's legs
// do under its stem.
bool oneStroke(const CellInk& c);

// Whether a glyph stands open at its top on two stems, as a U does: its top row holds two runs
// of ink that go on down into the next row, with background between them. The top of an O whose
// arc the crop cuts, or whose flat top falls between two rows, also breaks into two runs at the
// glyph's threshold, but what lies between them is still the arc's faint ink.
bool openAtTop(const CellInk& c);

// Whether a round glyph holds ink in its middle rows under the middle of its top arc: the dot
// or slash of a zero, which an O has not. A glyph open at the top (a U's stems) has no arc.
bool markedInside(const CellInk& c);

// Whether a glyph standing on two stems holds ink between them from its top third on, in more
// rows than a bar across is thick (a stem's width and a row): an M's strokes run down between
// its stems from their tops, where an H's bar crosses them once, in the middle.
bool strokesDownBetweenStems(const CellInk& c);

// How many counters a glyph's ink closes in: pieces of background that no path between its
// pixels leads out of the cell from. An 8 has two, a 9's and a g's lower bow is open.
int counters(const CellInk& c);

// Whether a glyph is a closed ring with a mark inside, whatever it was read as: its top and
// bottom rows are one run of ink each, every row between them shows the ring's two sides apart,
// and a row holds ink between them, a zero's dot or slash. A waist or a bar across (an 8's, a
// B's, an e's) joins the sides in a row, and an open side (a 6's, a 9's, an a's) or an at
// sign's tail leaves one alone.
bool markedRing(const CellInk& c);

// How far apart the two sides of a round glyph stand, in pixels: the distance between the
// centres of its left and right strokes (each weighed by how far its pixels stand out), over
// the rows of its middle half, where the sides run straight up. Where a font draws its zero
// without a mark, the zero is the narrower ring: in Noto Mono its sides stand about 0.6 of a
// cell apart and the O's 0.7. NAN where the glyph's contrast is not known or it shows no two
// sides.
double ringWidth(const CellInk& c);

}  // namespace dravik::ocr::cellsteps
