#pragma once

#include <QList>
#include <QRect>
#include <QString>

#include <cstdint>
#include <vector>

namespace dravik::ocr {

// One character the recogniser read, and where: the centre of the time step that emitted it, in
// source pixels from the left edge of the line's box.
struct PlacedChar {
  QString text;
  float x = 0.0f;
};

// Where a line crop holds ink, column by column: a column has ink when one of its pixels stands
// out from the background (the commonest grey on the crop's edge) by a good part of the crop's
// strongest contrast. `height` is the number of rows from the first to the last row with ink; 0
// when the crop holds no ink at all. `top` and `bottom` give each column's first and last row
// with ink (-1 without ink), and `firstRow` the first row with ink of the whole crop. `pixels`
// holds whether each pixel is ink, row by row (as many rows as the crop, as wide as `columns`);
// it is empty where only the columns are known.
struct LineInk {
  std::vector<uint8_t> columns;
  int height = 0;
  std::vector<int16_t> top;
  std::vector<int16_t> bottom;
  int firstRow = 0;
  std::vector<uint8_t> pixels;
  // How far each pixel stands out from the background (as `pixels`, capped at 255), the crop's
  // strongest contrast, and the contrast beyond which a pixel is ink. A glyph drawn in a dimmer
  // colour than the line's brightest (a prompt's path, a keyword) keeps its strokes whole only
  // when measured against its own strongest contrast, at the same share.
  std::vector<uint8_t> contrast;
  int strongest = 0;
  int threshold = 0;
  // Whether the ink is lighter than its background (most of its pixels), as on a dark page.
  bool lightOnDark = false;
  // How much of each pixel the ink covers (as `pixels`): 0 at the background's own grey, the
  // commonest single grey of the crop's edge, to 255 at the line's strongest ink. `contrast` is
  // measured from a grey of a window of the commonest greys, up to a few levels off the
  // background's, which summed over the columns of a stroke would weigh it by how many columns
  // anti-aliasing parts it between.
  std::vector<uint8_t> coverage;
  // The `underRows` rows under the box, row by row, one byte a column (1 where there is ink),
  // and how far each of their pixels stands out (as `contrast`): a low stroke the box stopped
  // short of (an underscore) shows there.
  int underRows = 0;
  std::vector<uint8_t> under;
  std::vector<uint8_t> underContrast;
};
LineInk lineInk(const uint32_t* pixels, int stride, const QRect& box, int underRows = 0);

// The chosen form of the characters of one line: full-width punctuation, letters and digits
// whose nearest neighbours are Latin letters, digits or ASCII symbols (and no CJK character)
// become their ASCII forms; inside Chinese text they stay as read. A line of code whose only
// CJK text is inside string literals takes ASCII forms outside them, its quotes included, and
// keeps the literals as read.
void punctuationAsWritten(QList<PlacedChar>* chars);

// The widest run of empty columns between each two neighbouring characters: entry k is the gap
// between chars[k] and chars[k + 1] (0 when they touch). A run belongs to the two characters
// on either side of its middle, so a character seen a little off its ink does not take its
// neighbour's gap.
QList<int> inkGaps(const QList<PlacedChar>& chars, const LineInk& ink);

// Whether a line has a place where Latin text meets CJK text.
enum class ScriptChange { Absent, Present };

// The width from which an empty run between two characters is a word space, from the line's
// own ink height and the spread of its gaps. `narrowOtherSide`, when given, tells for each gap
// beside a narrow glyph ("." or "i"), whose room in a monospaced cell may be as wide as a word
// gap, the gap on that glyph's other side: infinite where the glyph on this gap's other side is
// narrow too or the line ends there, negative where no narrow glyph stands beside the gap.
double wordGapThreshold(const QList<double>& gaps, int inkHeight,
                        ScriptChange beside = ScriptChange::Absent,
                        const QList<double>& narrowOtherSide = {});

// The cells of a monospaced line: every glyph stands in a cell of one width (`pitch`), cell k's
// centre at `origin + k * pitch` from the box's left edge, and `cells` gives each character's
// first cell (a CJK character fills two, see cellWidth). Empty when the line's characters do
// not stand on such a grid (proportional text, too few characters to tell, or CJK characters
// drawn in a font of their own, whose glyphs are not two cells wide).
struct CellGrid {
  double origin = 0.0;
  double pitch = 0.0;
  QList<int> cells;
};
CellGrid monospacedGrid(const QList<PlacedChar>& chars, const LineInk& ink);

// How many cells of a monospaced line a character fills: a CJK character two (the width of
// two Latin letters in the fonts that draw both on one grid), any other one.
int cellWidth(const QString& ch);

// Letters and digits of the same shape ("O" and "0", "l" and "1", "I" and "1") as the word they
// stand in calls for: a digit of one kind between letters of a Latin word (as "ERR0R", "fi1e")
// becomes the letter, and so does a "0" at the end of a word of capitals ("0K", "INF0") and one
// opening a member's name after a dot ("File.0penRead"); a letter in a number becomes the digit
// ("4l.27"). A word with another digit in it, or with different
// digits in a row ("l10n"), a number written with "0x", a word that may be a hexadecimal
// number ("0A", "c0de"), and a digit at the end of a word of small letters ("v1", "sha1") stay
// as read. On a monospaced line, where small and capital
// letters of one shape differ only in size, such a letter in a word of capitals becomes a
// capital ("TIMEoUT").
void wordsAsWritten(QString* text, bool monospaced);

// Curly quotes in a line with an odd number of straight quotes of their kind become straight:
// one of a straight pair (a string literal, a shell argument) was misread.
void quotesAsWritten(QString* text);

// Forms only a monospaced line calls for: a slashed or dotted zero read as a Greek theta or
// an O with a stroke is a zero, and a middle dot between Latin letters a full stop.
void monospacedFormsAsWritten(QString* text);

// The line's text as written: the characters in their chosen form, with one space wherever two
// characters that are not both CJK stand further apart than the line's word-gap threshold. A
// space the recogniser read itself is kept; nothing is added next to one, at the ends, or next
// to full-width punctuation (its width is part of the glyph). On a monospaced line a space is
// an empty cell instead, however far apart the glyphs' ink stands in their cells; a cell with
// ink but no character read holds a mark the recogniser passed over, written from its shape: a
// small mark high in the line is a backtick when it leans like one, else a quote (two strokes
// a double quote), a dot beside a dot is one more dot, a thin stroke from high in the line to
// below its baseline a bar, and a short wave across the middle of the line a tilde. A double
// quote read where the cell holds one stroke is a quote.
// `cells`, when given, is told where the written text stands on a monospaced line's grid.
struct LineCells {
  double pitch = 0.0;  // 0 when the line is not monospaced
  double first = 0.0;  // centres of the first and last written cells, from the box's left edge
  double last = 0.0;
};
QString composeLineText(QList<PlacedChar> chars, const LineInk& ink, LineCells* cells = nullptr);

// Whether a character is written in CJK text: ideographs, kana, hangul, CJK punctuation and
// full-width forms.
bool isCjk(const QString& ch);

}  // namespace dravik::ocr
