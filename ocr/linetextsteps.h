#pragma once

// What the files that write a line's text share, each part under the step that owns it. Not for
// use outside them.

#include "ocr/linetext.h"

#include <QList>
#include <QString>

#include <utility>

namespace dravik::ocr::linesteps {

// Characters (linetext.cpp).

// The bracket that closes the one `c` opens ("(" gives ")"), or the one that opens the one it
// closes with `closing`; empty where `c` is no such bracket. Angle brackets count as brackets
// only with `angle`.
QString partnerBracket(const QString& c, bool closing, bool angle = true);

// The code point of a character, a surrogate pair's whole; 0 for an empty one.
char32_t codePoint(const QString& s);

// The ASCII form of a full-width character, or 0 when it has none.
char asciiForm(char32_t c);

// Whether a character is a space, an ASCII or an ideographic one.
bool isSpace(const QString& s);

// Ideographs, kana and hangul: letters of CJK text, as opposed to its punctuation.
bool isCjkLetter(char32_t c);

// Full-width punctuation carries its own space inside its glyph.
bool isWidePunctuation(char32_t c);

// The line's ink between places of it (linetextink.cpp).

// Whether the column at `position` holds ink.
bool inkAt(const LineInk& ink, double position);

// How many of the rows under the line's box the ink of the columns [first, last] runs on into
// from the box's last row, row after row as a stroke does: a box drawn to the baseline cuts off
// what reaches below it (a bar's end, a descender), and only the rows under it show how far.
int rowsOnUnderTheBox(const LineInk& ink, int first, int last);

// Whether a column between two places of a line holds ink.
bool inkBetween(const LineInk& ink, double from, double to);

// The columns [first, end) of the run of ink chars[k] was seen on (or next to: the recogniser
// may see a thin stroke a pixel or two off), when no other character was seen on it; an empty
// run otherwise.
std::pair<int, int> inkRunAlone(const QList<PlacedChar>& chars, int k, const LineInk& ink);

// How many pixels wide the ink of the vertical stems of a glyph of `stems` stems in the columns
// [first, end) between the rows top and bottom is drawn: the coverage summed across each row,
// from the stretch of ink about those columns out to the background, in the rows (its ends left
// out) where every stretch is one stroke as narrow as a stem and there are no more than `stems`,
// each a stem's weight; the weight most of them share. Anti-aliasing parts a stem between
// columns by where it stands on the pixel grid and keeps the sum; a face draws its capitals'
// stems heavier than its small letters'. NAN where no two rows show a stem.
double stemWeight(const LineInk& ink, int first, int end, int top, int bottom, int stems = 1);

// The width of inkRunAlone's run; 0 where it has none.
int inkWidthAlone(const QList<PlacedChar>& chars, int k, const LineInk& ink);

// The widest run of columns without ink between two places of a line, each column's ink taken
// at the line's share of the strongest contrast between them: glyphs drawn in a dimmer colour
// than the line's brightest (a prompt's user and host) lose their faint edges at the line's
// threshold and seem further apart than they stand. The line's own gap where its contrast is
// not known.
int ownInkGap(const LineInk& ink, double from, double to);

// Whether a column between two places of a line holds ink, fringes taken as ink.
bool fringedInkBetween(const LineInk& ink, double from, double to);

// The widest run of columns without ink between two places of a line, fringes taken as ink:
// two thin strokes side by side seem up to a pixel further apart each at the line's threshold
// than they are drawn.
int fringedInkGap(const LineInk& ink, double from, double to);

// Words and spaces (linetextspaces.cpp).

// The text of a line whose glyphs stand on no grid, from its characters without the recogniser's
// spaces (`spaceAfter` tells where one was read after a character): one space wherever two
// characters that are not both CJK stand further apart than the line's word-gap threshold, and
// its words as written.
QString proportionalLineText(QList<PlacedChar> marks, QList<bool> spaceAfter, const LineInk& ink);

// Low bars of a line whose glyphs stand on no grid (linetextlowbars.cpp).

// Writes the underscores a level stroke under the baseline holds, in columns without a letter's
// ink, where the recogniser read fewer or none: as many as the stroke is long against the line's
// ascender height. A stroke that runs on under the letters beside it (an underline) is left.
// `spaceAfter` follows `marks`. Returns the columns [first, end) of each such stroke, which are
// ink between words.
QList<std::pair<int, int>> underscoresFromLowBars(QList<PlacedChar>* marks,
                                                  QList<bool>* spaceAfter, const LineInk& ink);

// The line's ink without its underline: a level stroke under the baseline, in the box, that runs
// under letters for most of its length (a link's). It joins the letters of the words it runs
// under into one run of ink, and their gaps with them. The ink as it is where there is none.
LineInk withoutUnderline(const LineInk& ink);

// Look-alikes of a line whose glyphs stand on no grid (linetextheights.cpp).

// The characters of such a line as their ink shows them against the line's own heights: strokes
// side by side read as fewer letters of one kind are one letter each (the recogniser merges a
// repeat it saw without a pause), a stroke without the i's dot read as an i is an l or a capital
// I by where its top stands, a plain stem read as an l is a capital I where its top stands at the
// capitals' height, below the line's other l's, and where the tops stand on one row a plain stem
// read as an l or an I is the one whose stems its ink weighs as (the line's capitals' or its
// small letters'; stemWeight), and a round glyph is a small o, or an O or a
// zero (beside digits), by whether its top stands at the small letters' height or at the
// capitals' and digits'; a one read beside a letter, or an l beside a figure, is the other where
// its ink stands as the line's own ones among figures or l's among letters do; a full stop whose
// dot has a tail hanging under it is a comma. `spaceAfter` follows `marks` where letters are
// added.
void proportionalGlyphsByInk(QList<PlacedChar>* marks, QList<bool>* spaceAfter,
                             const LineInk& ink);

// Three strokes read as l or I opening a word before a small letter are "Ill": no English word
// opens with three l's.
void stemsOpeningWords(QString* text);

// The grid of a monospaced line (linetextgrid.cpp).

// Monospaced lines. A short run of glyphs can stand on a grid by chance (a proportional word of
// even letters), so a grid needs this many characters, or an installed monospaced font that
// draws them in its cells.
constexpr int kLeastMonospacedChars = 8;
// An empty cell has no ink across its middle; a narrow glyph ("." or "i") stands there.
constexpr double kCellCore = 0.3;

// Cells passed over on a monospaced line (linetextmarks.cpp).

// Two cells whose ink differs by no more than this share of it are drawn alike (the same glyph
// twice, or a bracket and its partner taken mirrored): glyphs that differ differ by half their
// ink or so.
constexpr double kMostUnlikeTwins = 0.1;

// The row most of a line's columns with ink end on: its baseline, under all but the few glyphs
// that reach below it. Only for a line with ink.
int commonBottom(const LineInk& ink);

// A bar between Latin words read as the ideograph of one stroke ("丨"), which stands in two cells
// of a monospaced line and would keep it off its grid, is a bar: a thin stroke from high in the
// line to its baseline or below, with no such stroke beside it (two bars read as one are written
// from their cells) and no CJK character beside it.
void barsReadAsIdeographs(QList<PlacedChar>* chars, const LineInk& ink);

// Whether the columns [first, last] hold two level bars over each other, with background
// between them, from and to about the same columns, clear of the baseline: an equals sign,
// where a dash is one bar. Its bars run together with its twin's at small sizes on a dark page,
// where the recogniser reads the two glyphs as one, as a dash and its twin, or as none.
bool equalsShaped(const LineInk& ink, int first, int last);

// Whether the columns [first, last] hold a star: a mark in the upper half of the line whose arms
// reach out wider than its top and than the waist under them, each row down to the waist one
// stroke across, where a caret widens from its top down and a ring's sides stand apart.
bool starShaped(const LineInk& ink, int first, int last);

// The mark the recogniser passed over in a cell with ink, from the shape of its ink; empty when
// the shape says nothing sure. `before` and `after` are the characters read beside the cell.
QString passedOverMark(const LineInk& ink, double from, double to, const QString& before,
                       const QString& after);

// The glyph a cell passed over on a monospaced line holds where its ink repeats or mirrors the
// cell of the character read beside it (`before` in the cell to its left, `after` in the cell
// to its right; empty where that cell holds none): the recogniser reads an ASCII glyph drawn
// twice side by side once ("==" as "=", "www" as "ww"), and one bracket of an empty pair alone
// ("()" as "("). Empty where the ink says neither.
QString markBesideItsTwin(const LineInk& ink, double centre, double pitch, const QString& before,
                          const QString& after);

// The empty pair of brackets the two neighbouring cells from the one centred at `centre` hold:
// the recogniser reads such a pair as one bracket, as another glyph ("O)", "→"), or not at all.
// The two mirror each other about the boundary between them and do not repeat (a glyph drawn
// twice, "==", mirrors itself too); across their middle row the ink keeps out of the inner
// third of each cell (a brace's stem stands in the middle of it, its point beyond), the outer
// edge of the opening one is at that row (a tip, a bow, a point or a stem), its top and bottom
// rows reach further in than that row (a bar's do not), and it is one stroke, with ink in every
// row from its top to its bottom (an exclamation mark is not). Glyphs short of most of the
// line's height are angle brackets; tall ones are told by the outer column of the opening one:
// a square bracket's stem runs their whole height, a round one's bow two rows or more of it, a
// brace's point one. Empty where the ink says none of them.
QString emptyBrackets(const LineInk& ink, double centre, double pitch);

// The bracket a cell passed over holds alone, opening or closing, drawn as emptyBrackets tells
// the opening one of a pair; only round and square ones and braces, which reach from the
// capitals' height to below the baseline. Empty where the ink says none of them.
QString loneBracket(const LineInk& ink, double centre, double pitch);

// How far a mark high in the line leans, in the columns [from, to]: how many pixels the middle
// of its ink moves to the right a row down. A backtick falls to the right, 0.4 pixels a row or
// more in the fonts of editors and terminals at 11-16 px; a quote stands upright (within a
// tenth of a pixel a row) and a caret's two legs part evenly. NAN where the columns hold no single
// stroke high in the line of two rows or more, or the line's contrast is not known.
double markLean(const LineInk& ink, double from, double to);
// The lean from which a mark is a backtick, and within which either way it stands upright, in
// pixels a row.
constexpr double kLeastBacktickLean = 0.3;
constexpr double kMostUprightLean = 0.15;

// Whether each row of ink of the columns [first, last] holds two strokes: two pixels of ink
// with a pixel standing out less between them. A single stroke's anti-aliasing falls off to
// either side of its middle; two strokes run together at the line's threshold (a double quote,
// light on a dark page, spreads its fringes into the column between) still dip between them.
bool twoStrokesInEveryRow(const LineInk& ink, double first, double last);

// Whether the columns [from, to] hold a bar drawn evenly across two columns of pixels, which
// stands out beyond the line's threshold in neither: its fringes, taken as ink, are one stroke
// no wider than a bar's from high in the line to below its baseline, as a bar's ink is.
bool faintBar(const LineInk& ink, double from, double to);

// Whether the columns [from, to] of a cell hold a stem: one stroke, no wider than a bar's in
// every row but its top and bottom two, from high in the line down to its baseline, as an l, a
// 1 or a capital I stands. A bar reaches below the baseline, a quote ends high in the line.
bool stemShaped(const LineInk& ink, double from, double to);

// How unlike the ink of the cells centred at `a` and `b` is, as a share of all their ink: 0
// where they are drawn pixel for pixel alike, 1 where no ink of one meets ink of the other. With
// `mirrored` the cell at `b` is taken reflected about the boundary between the two. Glyphs stand
// on whole pixels at a fractional pitch: the closest of three placings a pixel apart counts.
double cellsUnlike(const LineInk& ink, double a, double b, double pitch, bool mirrored);

// Whether the columns [from, to] of a cell hold a low bar and nothing else: a level stroke
// under the line's baseline across most of them, in the box's last rows or the rows under it,
// with a clear row under it (the top bar of a letter of the next line has its stem there): an
// underscore. Measured by the ink's contrast: a thin bar at a small size stands out less than
// the line's threshold.
bool lowBar(const LineInk& ink, double from, double to);

// Words (linetextwords.cpp).

// Whether a character is an ASCII digit.
bool isAsciiDigit(QChar c);

}  // namespace dravik::ocr::linesteps
