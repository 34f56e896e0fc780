// Look-alike characters of a monospaced line decided by the ink of their cells, measured against
// the heights the line's letters show: which of l, 1, I, L, | and !, of 0, O and o, of S, s and
// $, and of the marks the recogniser took for another each cell holds.
#include "ocr/cellglyphs.h"

#include "ocr/cellglyphsteps.h"
#include "ocr/linetextsteps.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace dravik::ocr {

using namespace cellsteps;

namespace {

// The middle of the measured values; NAN without any.
double middleOf(QList<int> values)
{
  if (values.isEmpty()) return NAN;
  std::sort(values.begin(), values.end());
  const qsizetype n = values.size();
  return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2.0;
}

bool among(const char* set, QChar c)
{
  return c.unicode() > 0 && c.unicode() < 0x80 && std::strchr(set, char(c.unicode()));
}

// Letters and digits whose height no reading doubts: capitals and digits without a small or
// letter look-alike, small letters without ascenders whose capitals differ, and small letters
// with ascenders.
constexpr const char* kCapitalHeight = "ABDEFGHKLMNPRTY23456789";
constexpr const char* kSmallHeight = "aemnr";
constexpr const char* kAscenderHeight = "bdfhk";
constexpr const char* kDotted = "ij";
// Letters that stand on the baseline, some of whose round bottoms reach a row below it.
constexpr const char* kOnBaseline = "bcdhikosuvwxz";
// Small letters whose capital is the same shape drawn larger.
constexpr const char* kSameShape = "cosuvwxzCOSUVWXZ";
// Letters that are no digit's look-alike.
constexpr const char* kPlainLetters = "abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRTUVWXYZ";
// A capital L's foot begins where its stem does, to the anti-aliasing's rounding; a tail that
// curves out of its stem begins this many pixels or more to the right of it.
constexpr double kOpenCorner = 0.5;
// Under its top a flag reaches out of its stem's edge by this many pixels or more; a serif's
// second row lies within the stem's anti-aliased edge.
constexpr double kFlagReach = 0.45;
// The same ring measures up to this many pixels wider or narrower as it falls at another
// fraction of a pixel (about a third of a pixel in Noto Mono and Noto Sans Mono CJK SC at 12-15
// px); the zero Noto Mono draws without a mark is narrower than its O by more.
constexpr double kRingPlacement = 0.5;
// The small letters of the fonts of editors at 11-16 px stand 0.75-0.80 of their capitals' and
// digits' height, two rows or more lower (Liberation Mono's at 11 px, 6 rows of 7, tell
// nothing); a capital or a zero whose top row the threshold loses still stands 0.87 of it.
constexpr double kSmallShare = 0.84;

// The top of the line's small letters: the middle of `measured`, the tops of the letters whose
// height is sure. A line without any ("solo.io:5001", "toolbox.so.10") still shows two heights
// among its glyphs of one shape in both cases and its zeros: those standing on the baseline two
// rows or more under the tall glyphs' top (`tallTop`), and no taller than kSmallShare of them,
// are small letters. NAN where the line shows neither.
double smallLettersTop(const QString& text, const QList<int>& cells, const QList<CellInk>& inks,
                       const QList<int>& measured, double tallTop, double baseline)
{
  if (!measured.isEmpty() || std::isnan(tallTop) || std::isnan(baseline))
    return middleOf(measured);
  QList<int> tops;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const CellInk& r = inks.at(i);
    if (cells.at(i) < 0 || r.top < 0 ||
        !(among(kSameShape, text.at(i)) || text.at(i) == QLatin1Char('0')))
      continue;
    if (std::abs(r.bottom - baseline) > 1 || r.top < tallTop + 2) continue;
    if (baseline - r.top + 1 > kSmallShare * (baseline - tallTop + 1)) continue;
    tops.append(r.top);
  }
  return middleOf(tops);
}

}  // namespace

bool zeroInCell(const LineInk& ink, double origin, double pitch, int cell)
{
  if (ink.pixels.empty() || ink.columns.empty()) return false;
  const CellInk c = cellInk(ink, origin, pitch, cell);
  return markedRing(c) && markedInside(c) && !goesOnUnderTheBox(ink, origin, pitch, cell, c);
}

void glyphsAsWritten(QString* text, const QList<int>& cells, double origin, double pitch,
                     const LineInk& ink)
{
  if (ink.pixels.empty() || ink.columns.empty() || cells.size() != text->size()) return;
  const qsizetype n = text->size();
  QList<CellInk> inks(n);
  const bool inked =
      std::any_of(ink.columns.begin(), ink.columns.end(), [](uint8_t c) { return c; });
  const int lineBottom = inked ? linesteps::commonBottom(ink) : -1;
  QList<int> capitalTops, smallTops, ascenderTops, baselines, otherBaselines, digitTops,
      roundAndStemTops;
  for (qsizetype i = 0; i < n; ++i) {
    if (cells.at(i) < 0) continue;
    inks[i] = cellInk(ink, origin, pitch, cells.at(i));
    if (inks.at(i).top < 0) continue;
    // A stem with a dot over it, standing on the line's baseline, is an i, however the
    // recogniser read it ("so1o.10" for "solo.io"), and measures the small letters' height; a
    // semicolon's tail reaches below the baseline.
    if (among("1lI|", text->at(i)) && dotOverStem(inks.at(i)) && inks.at(i).bottom <= lineBottom)
      (*text)[i] = QLatin1Char('i');
    const QChar c = text->at(i);
    if (among(kCapitalHeight, c)) capitalTops.append(inks.at(i).top);
    if (among("23456789", c)) digitTops.append(inks.at(i).top);
    if (among("01", c)) roundAndStemTops.append(inks.at(i).top);
    if (among(kSmallHeight, c)) smallTops.append(inks.at(i).top);
    // An i's or j's stem starts at the small letters' height, under its dot: on a line whose
    // other letters all have capitals of their shape ("solo.io") it is the one sure measure.
    if (among(kDotted, c) && inks.at(i).lastEmptyRow >= 0)
      smallTops.append(inks.at(i).lastEmptyRow + 1);
    if (among(kAscenderHeight, c)) ascenderTops.append(inks.at(i).top);
    if (among(kCapitalHeight, c) || among(kSmallHeight, c)) baselines.append(inks.at(i).bottom);
    if (among(kOnBaseline, c)) otherBaselines.append(inks.at(i).bottom);
  }
  const double capitalTop = middleOf(capitalTops);
  const double ascenderTop = middleOf(ascenderTops);
  // A line without those letters ("if (ch == 'l')") finds its baseline under the others that
  // stand on it.
  const double baseline = middleOf(baselines.isEmpty() ? otherBaselines : baselines);
  const double digitTop = middleOf(digitTops);
  auto at = [&](qsizetype i) { return i >= 0 && i < n ? text->at(i) : QChar(); };

  // A line without capitals or digits measures tall letters by its ascenders, which reach as
  // high or a little higher, and one without those by the glyphs read as zeros and ones: each is
  // a digit or the letter it looks like (an O, an l, a capital I), all of them as tall, but for
  // a small o read amiss.
  const double tallTop = !std::isnan(capitalTop)    ? capitalTop
                         : !std::isnan(ascenderTop) ? ascenderTop
                                                    : middleOf(roundAndStemTops);
  const double smallTop = smallLettersTop(*text, cells, inks, smallTops, tallTop, baseline);
  // A quote hangs from the capitals' height two rows or more; a backtick ends by it, above. A
  // star is as wide as a letter: one no wider than a stroke is a quote, unless its legs part
  // under its stem, as a star drawn small shows at the threshold.
  if (!std::isnan(tallTop)) {
    for (qsizetype i = 0; i < n; ++i) {
      if (at(i) == QLatin1Char('*') && inks.at(i).top >= 0 && inks.at(i).widest <= 2 &&
          inks.at(i).top <= tallTop + 1 && oneStroke(inks.at(i)))
        (*text)[i] = QLatin1Char('\'');
      if (at(i) == QLatin1Char('\'') && inks.at(i).top >= 0 && inks.at(i).bottom <= tallTop + 1)
        (*text)[i] = QLatin1Char('`');
    }
  }
  // A zero drawn with a dot or a slash shows it, however the recogniser read it ("x >= O",
  // "OxlF0"); on a line whose zeros are drawn so, a round glyph without one is a letter ("0ct").
  // Settled first: a stem beside such a zero stands in no word of letters ("naslo" for "nas10").
  bool zerosMarked = false;
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = at(i);
    // A ring with a mark inside is read as a circled one at times, and as a small o at a
    // name's end ("colo" for "col0"); a small o's own arc fills the middle of a glyph that short,
    // so only one standing two rows above the small letters counts.
    const bool tallO = c == QLatin1Char('o') && cells.at(i) >= 0 && !std::isnan(smallTop) &&
                       inks.at(i).top >= 0 && inks.at(i).top <= smallTop - 2;
    // That holds for a small o the words took for a zero ("0o755") too.
    const bool small = !std::isnan(smallTop) && inks.at(i).top > smallTop - 2;
    const bool round = ((c == QLatin1Char('0') || c == QLatin1Char('O')) && !small) ||
                       c == QChar(0x2460) || tallO;
    // An at sign's tail curls down below the baseline, where a zero stands on it: a closed
    // ring with a mark inside read as one, that goes no lower, is a zero ("== @").
    const bool atSign = c == QLatin1Char('@') && cells.at(i) >= 0 && !std::isnan(baseline) &&
                        inks.at(i).bottom <= baseline && markedRing(inks.at(i)) &&
                        !goesOnUnderTheBox(ink, origin, pitch, cells.at(i), inks.at(i));
    // A six, a nine and an e are open on a side or joined across by a waist or a bar; one read
    // where the cell holds a closed ring with a mark inside is a zero ("libtoll.so.9.5.12" at
    // 11 px on a dark page).
    const bool openRead = among("69e", c) && cells.at(i) >= 0 && markedRing(inks.at(i)) &&
                          !goesOnUnderTheBox(ink, origin, pitch, cells.at(i), inks.at(i));
    if (!(round || atSign || openRead) || cells.at(i) < 0 || !markedInside(inks.at(i))) continue;
    (*text)[i] = QLatin1Char('0');
    zerosMarked = true;
  }
  // A stem read as t that no bar crosses at the small letters' height is a small l: where a
  // font's l ends in a tail to the right, as its t does, the recogniser takes one for the other
  // ("nutl", "alt_ids", "findAlt"). Such a stem stands above the small letters and on the
  // baseline, unbroken. Settled before the l's are weighed against the ones.
  for (qsizetype i = 0; i < n; ++i) {
    const CellInk& r = inks.at(i);
    if (at(i) != QLatin1Char('t') || cells.at(i) < 0 || r.top < 0 || std::isnan(smallTop) ||
        std::isnan(baseline) || r.top > smallTop - 2 || std::abs(r.bottom - baseline) > 1 ||
        r.lastEmptyRow >= 0 || crossedByBar(r, smallTop))
      continue;
    (*text)[i] = QLatin1Char('l');
  }
  // A stem read as l that stands on a foot running out to its right alone, its corner closed, and
  // no taller than the line's capitals is a capital L: the recogniser takes a camelCase name's
  // L for an l after a capital ("IdList" read as "Idlist").
  for (qsizetype i = 0; i < n; ++i) {
    const CellInk& r = inks.at(i);
    if (at(i) != QLatin1Char('l') || cells.at(i) < 0 || !footToTheRightOnly(r) ||
        !(footOffStem(r) < kOpenCorner) || (!std::isnan(capitalTop) && r.top < capitalTop - 0.5))
      continue;
    (*text)[i] = QLatin1Char('L');
  }
  // "l" and "1" the line's words leave in no doubt: an "l" between letters, one of them no
  // digit's look-alike, and a "1" beside a digit no letter looks like.
  QList<qsizetype> smallL, one;
  for (qsizetype i = 0; i < n; ++i) {
    if (cells.at(i) < 0 || inks.at(i).top < 0) continue;
    const QChar before = at(i - 1);
    const QChar after = at(i + 1);
    if (at(i) == QLatin1Char('l') && before.isLetter() && after.isLetter() &&
        (among(kPlainLetters, before) || among(kPlainLetters, after)))
      smallL.append(i);
    if (at(i) == QLatin1Char('1') && (among("23456789", before) || among("23456789", after)))
      one.append(i);
  }
  // Where the line's "l"s end without a foot to the left, a stem standing on one is a "1"
  // however short its flag. Every "1" stands on a foot, so a glyph read as "l" that ends
  // without one is an "l" whether or not its word leaves it in doubt; one read as "l" on a foot
  // may be either, and then the foot tells nothing.
  QList<qsizetype> readL;
  for (qsizetype i = 0; i < n; ++i) {
    if (at(i) == QLatin1Char('l') && cells.at(i) >= 0 && inks.at(i).top >= 0) readL.append(i);
  }
  const bool smallLFootless =
      !readL.isEmpty() && std::none_of(readL.begin(), readL.end(),
                                       [&](qsizetype k) { return footToTheLeft(inks.at(k)); });
  // And where most of the glyphs read as "l" end without such a foot, the font's "l" has none,
  // and one read as "l" that stands on a foot is a "1" ("io1" read as "iol").
  const qsizetype footed = std::count_if(readL.begin(), readL.end(),
                                         [&](qsizetype k) { return footToTheLeft(inks.at(k)); });
  // So too where the "l"s the words leave in no doubt all end without it ("outline l.12").
  const bool wordsLFootless =
      !smallL.isEmpty() && std::none_of(smallL.begin(), smallL.end(),
                                        [&](qsizetype k) { return footToTheLeft(inks.at(k)); });
  const bool oneOnAFoot = footed > 0 && (readL.size() - footed > footed || wordsLFootless);

  // Fonts whose small letters reach above the digits tell "l" from "1" by height alone.
  const bool tallAscenders = !std::isnan(ascenderTop) && ascenderTop <= capitalTop - 1;
  const bool casesApart = !std::isnan(smallTop) && !std::isnan(tallTop) && smallTop - tallTop >= 2;
  auto plainRound = [&](qsizetype k) { return zerosMarked && !markedInside(inks.at(k)); };
  if (zerosMarked) {
    for (qsizetype i = 0; i < n; ++i) {
      if (at(i) != QLatin1Char('0') || cells.at(i) < 0 || inks.at(i).top < 0 ||
          markedInside(inks.at(i)))
        continue;
      const bool small = casesApart && inks.at(i).top >= (tallTop + smallTop) / 2;
      (*text)[i] = small ? QLatin1Char('o') : QLatin1Char('O');
    }
  }
  auto upperBeside = [&](qsizetype i) { return at(i - 1).isUpper() || at(i + 1).isUpper(); };
  // Whether the character at i stands in a number: a word written with "0x", or one whose
  // other characters are all digits ("10", "2024"), a separator between two digits taken in
  // ("1,024", "2.5"). Its "1" stays a digit whatever its height.
  auto separatorAt = [&](qsizetype k) {
    return (at(k) == QLatin1Char(',') || at(k) == QLatin1Char('.')) && at(k - 1).isDigit() &&
           at(k + 1).isDigit();
  };
  auto inNumber = [&](qsizetype i) {
    qsizetype from = i;
    while (from > 0 && (at(from - 1).isLetterOrNumber() || separatorAt(from - 1))) --from;
    qsizetype to = i + 1;
    while (to < n && (at(to).isLetterOrNumber() || separatorAt(to))) ++to;
    if (to - from >= 2 && at(from) == QLatin1Char('0') &&
        at(from + 1).toLower() == QLatin1Char('x'))
      return true;
    bool digits = to - from >= 2;
    for (qsizetype k = from; k < to; ++k)
      digits = digits && (k == i || at(k).isDigit() || separatorAt(k));
    return digits;
  };
  // A bar reaches below the baseline, where the stem of an "l", a "1" or an "I" ends on it:
  // between spaces ("syslog | grep" read as "syslog l grep", "||" as "11"), and beside a
  // bracket or at a word's edge ("|o|" read as "lol"). Between two letters a stem is a letter's.
  auto barPlace = [&](qsizetype i) { return !(at(i - 1).isLetter() && at(i + 1).isLetter()); };
  // The line's column a cell starts at.
  auto cellLeft = [&](qsizetype i) {
    return int(std::lround(origin + pitch * cells.at(i) - 0.5 * pitch));
  };
  // Whether a cell's ink, at the line's threshold, is an equals sign's two bars.
  auto equalsInCell = [&](qsizetype i) {
    const int from = cellLeft(i);
    return linesteps::equalsShaped(ink, from, from + int(std::lround(pitch)) - 1);
  };
  // The last row a cell's glyph reaches down to, under the line's box too where its bottom row's
  // ink goes on there: a box drawn a row past the baseline cuts a bar's end off.
  auto reachesDownTo = [&](qsizetype i) {
    const CellInk& r = inks.at(i);
    if (r.bottom != int(ink.pixels.size() / ink.columns.size()) - 1) return r.bottom;
    int left = 0;
    int right = -1;
    rowExtent(r, r.bottom, &left, &right);
    const int from = cellLeft(i);
    return r.bottom + linesteps::rowsOnUnderTheBox(ink, from + left, from + right);
  };
  // A dollar sign's stroke stands out of its S above or below: a row of a pixel or two where
  // an S's arc fills three or more, beyond the letters' height or under the baseline. A thin
  // end within them is the arc itself, drawn faint where it turns (this font's S at 12-15 px).
  // An S that is none is a capital or a small s by its height.
  auto dollar = [&](const CellInk& r) {
    const bool above = !std::isnan(tallTop) && r.top <= tallTop - 1;
    const bool below = !std::isnan(baseline) && r.bottom >= baseline + 1;
    const bool stroke = (r.topWidth <= 2 && above) || (r.bottomWidth <= 2 && below);
    return stroke || (above && below);
  };
  // Whether a glyph's top stands two rows or more below the digits' (the capitals' on a line
  // without sure digits), and nearer the small letters' than theirs.
  auto shorterThanDigits = [&](const CellInk& r) {
    const double digits = std::isnan(digitTop) ? tallTop : digitTop;
    return !std::isnan(digits) && r.top >= digits + 2 && r.top >= (digits + smallTop) / 2;
  };
  // Whether the line shows an i's dot apart from its stem, as the fonts draw it at these sizes.
  bool dotApart = false;
  for (qsizetype k = 0; k < n; ++k) {
    dotApart = dotApart || (at(k) == QLatin1Char('i') && cells.at(k) >= 0 && inks.at(k).top >= 0 &&
                            inks.at(k).lastEmptyRow >= 0);
  }
  for (qsizetype i = 0; i < n; ++i) {
    const CellInk& r = inks.at(i);
    if (cells.at(i) < 0 || r.top < 0) continue;
    const QChar c = text->at(i);
    if (among("lI1i!|", c) && !std::isnan(tallTop) && !std::isnan(baseline) &&
        r.top <= tallTop + 1 && r.bottom <= (tallTop + baseline) / 2) {
      // A stem hangs from the top of the line down to the baseline or below it; a stroke that
      // ends above the middle of the line is a quote ("rm -f l*.tmp'" for "'*.tmp'"), two
      // strokes side by side a double quote. Which way it leans is weighed after the words.
      (*text)[i] = oneStroke(r) ? QLatin1Char('\'') : QLatin1Char('"');
    } else if (c == QLatin1Char('i') && dotApart && r.lastEmptyRow < 0 && !brokenByFaintRow(r) &&
               footToTheLeft(r) && smallLFootless) {
      // A stem running up unbroken to its top, where the line's i's stand apart from their
      // dots, is no i; standing on a foot to the left, where the line's l's end without one, it
      // is a one ("poll(i0)" for "poll(10)").
      (*text)[i] = QLatin1Char('1');
    } else if (c == QLatin1Char('L') && (serifToTheLeftOnly(r) || footOffStem(r) >= kOpenCorner)) {
      // A font whose l ends in a tail to the right is read as an L at times, most at a word's
      // start: an L whose top holds a serif to the left of its stem alone is an l, and so is
      // one whose foot leaves the corner under its stem open, a tail curving out of the stem.
      // Where the ink leaves it open, the installed fonts' drawings decide after the line is
      // written (lookalikeglyph.h).
      (*text)[i] = QLatin1Char('l');
    } else if (c == QLatin1Char('A') && !std::isnan(tallTop) && !std::isnan(baseline) &&
               r.top <= tallTop + 1 && r.bottom <= baseline - 2) {
      // An A stands on the baseline; a caret hangs from the top, its legs ending rows above it
      // ("acc A= mask").
      (*text)[i] = QLatin1Char('^');
    } else if ((c == QLatin1Char('v') || c == QLatin1Char('-')) && wave(r, smallTop, baseline)) {
      (*text)[i] = QLatin1Char('~');
    } else if (c == QLatin1Char('-') && equalsInCell(i)) {
      // A dash is one bar; two over each other are an equals sign ("==" read as "--").
      (*text)[i] = QLatin1Char('=');
    } else if (c == QChar(0xD7) && !std::isnan(baseline) && r.bottom >= baseline &&
               r.bottom <= baseline + 1 && (std::isnan(smallTop) || r.top <= smallTop + 1)) {
      // A multiplication sign stands clear of the baseline, a row or more over it; a cross that
      // stands on the baseline is a letter ("× = [1, 2]").
      (*text)[i] =
          casesApart && r.top < (tallTop + smallTop) / 2 ? QLatin1Char('X') : QLatin1Char('x');
    } else if (c == QLatin1Char('-') && !std::isnan(baseline) && r.top >= baseline - 1) {
      // A dash stands at the small letters' middle; ink on the baseline is a full stop.
      (*text)[i] = QLatin1Char('.');
    } else if (c == QLatin1Char(',') && !std::isnan(baseline) && !std::isnan(smallTop) &&
               r.bottom <= baseline && r.top > (smallTop + baseline) / 2) {
      // A comma's tail hangs below the baseline; a dot that ends on it is a full stop
      // ("libtoll,so" at 11 px on a dark page).
      (*text)[i] = QLatin1Char('.');
    } else if ((c == QLatin1Char('1') || c == QLatin1Char('I') || c == QLatin1Char('l') ||
                ((c == QLatin1Char('[') || c == QLatin1Char(']') ||
                  (c.unicode() >= 0x80 && !c.isSurrogate())) &&
                 stemAlone(r))) &&
               barPlace(i) && !std::isnan(baseline) && reachesDownTo(i) >= baseline + 2) {
      // A square bracket's arms and an arrow's head stand out of its stem; a bar read as one
      // has none.
      (*text)[i] = QLatin1Char('|');
    } else if ((c == QLatin1Char('1') || c == QLatin1Char('I') || c == QLatin1Char('l')) &&
               (r.lastEmptyRow > (r.top + r.bottom) / 2 || brokenByFaintRow(r))) {
      // A stem broken low, its dot on the baseline, is an exclamation mark.
      (*text)[i] = QLatin1Char('!');
    } else if (c == QLatin1Char(':') && !std::isnan(baseline) &&
               (r.bottom >= baseline + 2 ||
                (r.bottom >= baseline + 1 &&
                 goesOnUnderTheBox(ink, origin, pitch, cells.at(i), r)))) {
      // A colon's lower dot sits on the baseline; a semicolon's tail hangs below it, at times
      // under the line's box.
      (*text)[i] = QLatin1Char(';');
    } else if (c == QLatin1Char('p') && !std::isnan(baseline) && r.bottom <= baseline &&
               !std::isnan(tallTop) && !std::isnan(smallTop) && smallTop - tallTop >= 2 &&
               r.top <= tallTop + 0.5) {
      // A small p's stem reaches below the baseline; a glyph of its shape standing on the
      // baseline as tall as the capitals is a capital ("pOST").
      (*text)[i] = QLatin1Char('P');
    } else if (c == QLatin1Char('T') && r.bottomWidth >= 3 && r.bottomWidth + 1 >= r.topWidth &&
               !std::isnan(baseline) && std::abs(r.bottom - baseline) <= 1) {
      // A T stands on its stem alone; a glyph standing on a bar as wide as its top is a capital
      // I drawn with serifs ("LIMTT" for "LIMIT").
      (*text)[i] = QLatin1Char('I');
    } else if (c == QLatin1Char('j') && !std::isnan(baseline) && reachesDownTo(i) <= baseline) {
      // A j's tail hangs below the baseline; a dotted stem that ends on it is an i
      // ("lille11.jo" for "lille11.io").
      (*text)[i] = QLatin1Char('i');
    } else if (c == QLatin1Char('g') && !std::isnan(baseline) && !std::isnan(smallTop) &&
               reachesDownTo(i) <= baseline + 1 && r.top <= smallTop - 1 && counters(r) == 2) {
      // A g hangs below the baseline from the small letters' height; a glyph closing two
      // counters that stands on the baseline, taller than the small letters, is an 8.
      (*text)[i] = QLatin1Char('8');
    } else if (c == QLatin1Char('H') && strokesDownBetweenStems(r)) {
      // An H's bar crosses between its stems once; an M's strokes run down between them.
      (*text)[i] = QLatin1Char('M');
    } else if (c == QLatin1Char('E') && r.bottomWidth <= 2) {
      // An E stands on a bar; an F on its stem alone.
      (*text)[i] = QLatin1Char('F');
    } else if (c == QLatin1Char('O') && openAtTop(r)) {
      // An O is closed at the top; a U stands open on two stems.
      (*text)[i] = QLatin1Char('U');
    } else if ((c == QLatin1Char('S') && dollar(r)) ||
               ((c == QLatin1Char('S') || c == QLatin1Char('s')) &&
                (strokeBeyond(r) || strokeThrough(r)))) {
      (*text)[i] = QLatin1Char('$');
    } else if ((c == QLatin1Char('k') || c == QLatin1Char('K')) && !std::isnan(smallTop) &&
               r.top <= smallTop - 1) {
      // A K's upper arm reaches up as high as its stem, where a k's ends at the small letters'
      // height: two rows above it or more, or at the glyph's top row where the glyph stands a
      // row above the small letters alone, as capitals do at 11 px.
      const int small = int(std::lround(smallTop));
      (*text)[i] = armAbove(r, std::max(r.top, small - 2)) ? QLatin1Char('K') : QLatin1Char('k');
    } else if (c == QLatin1Char('0') && casesApart && (!markedInside(r) || r.top > smallTop - 2) &&
               shorterThanDigits(r) &&
               (std::isnan(baseline) || std::abs(r.bottom - baseline) <= 1)) {
      // A zero stands as tall as the other digits; a round glyph on the baseline that reaches
      // only the small letters' height is a small o ("app.o", "0o755"), whose own arc fills
      // the middle of a glyph that short.
      (*text)[i] = QLatin1Char('o');
    } else if (c == QLatin1Char('o') && !casesApart && !std::isnan(smallTop) &&
               r.top <= smallTop - 2 && !plainRound(i) &&
               (at(i - 1).isDigit() || at(i + 1).isDigit() ||
                (at(i - 1).isLower() && !at(i + 1).isLetterOrNumber()))) {
      // A line with nothing taller to measure against still shows that a round glyph two rows
      // above its small letters is none of them: at a name's end or beside a digit it is a
      // zero ("col0 = row1").
      (*text)[i] = QLatin1Char('0');
    } else if (c == QLatin1Char('o') && !casesApart && !std::isnan(smallTop) &&
               r.top <= smallTop - 2 && at(i - 1).isUpper() && !at(i + 1).isLetterOrNumber()) {
      // Beside a capital at a name's end it is that capital's kind: the last letter of an
      // acronym ("ImageIo" for "ImageIO"), on a line whose capitals and ascenders show no height.
      (*text)[i] = QLatin1Char('O');
    } else if (casesApart && among(kSameShape, c)) {
      const bool tall = r.top < (tallTop + smallTop) / 2;
      // A small "o" as tall as the digits beside it is a zero ("l1on" for "l10n"), and so is one
      // of a run of such rounds that a digit ends ("iloo1" for "il001").
      auto tallRound = [&](qsizetype k) {
        return among("oO", at(k)) && cells.at(k) >= 0 && inks.at(k).top >= 0 &&
               inks.at(k).top < (tallTop + smallTop) / 2;
      };
      auto digitAlong = [&](qsizetype k, int step) {
        while (tallRound(k)) k += step;
        return at(k).isDigit();
      };
      const bool digitBeside = digitAlong(i - 1, -1) || digitAlong(i + 1, 1);
      if (tall && c == QLatin1Char('o') && digitBeside && !plainRound(i))
        (*text)[i] = QLatin1Char('0');
      else
        (*text)[i] = tall ? c.toUpper() : c.toLower();
    } else if ((c == QLatin1Char('1') || c == QLatin1Char('l')) && !smallL.contains(i) &&
               !one.contains(i)) {
      QChar chosen;
      // A top that reaches out to the left alone is a small l's serif or a 1's flag (a capital
      // I's bar reaches out on both sides): a flag runs on down under the top, a serif ends
      // within its stroke ("1s -1" for "ls -l", where no other letter's height tells them
      // apart). A row is as thin as a stroke gets: a glyph that does not reach out under its top
      // row is no 1; one that reaches out under a stroke as thick as its stem has a flag.
      if (c == QLatin1Char('1') && !inNumber(i) && serifToTheLeftOnly(r) &&
          reachUnderTop(r, false) < kFlagReach)
        chosen = QLatin1Char('l');
      else if (c == QLatin1Char('l') && serifToTheLeftOnly(r) &&
               reachUnderTop(r, true) >= kFlagReach)
        chosen = QLatin1Char('1');
      else if (c == QLatin1Char('1') && !inNumber(i) && !std::isnan(capitalTop) &&
               r.top <= capitalTop - 1 && (std::isnan(baseline) || r.bottom <= baseline))
        chosen = QLatin1Char('l');
      else if (c == QLatin1Char('l') && tallAscenders && r.top >= capitalTop - 0.5 &&
               !upperBeside(i))
        chosen = QLatin1Char('1');
      // An "l" reaches as high as the other small letters with ascenders, and a "1" as high
      // only where the font's digits do; there it has a flag, which an "l" has not.
      else if (c == QLatin1Char('l') && !upperBeside(i) &&
               ((!std::isnan(ascenderTop) && r.top >= ascenderTop + 1) || flagged(r) ||
                (oneOnAFoot && footToTheLeft(r))))
        chosen = QLatin1Char('1');
      else if (c == QLatin1Char('1') && !inNumber(i) && !std::isnan(ascenderTop) &&
               r.top <= ascenderTop + 0.5 && !flagged(r) && !(footToTheLeft(r) && smallLFootless))
        chosen = QLatin1Char('l');
      if (chosen.isNull() || chosen == c) continue;
      (*text)[i] = chosen;
      if (chosen == QLatin1Char('1')) {
        // A round letter beside a digit it was taken for a letter with is a zero ("l10n"),
        // unless it is no taller than the small letters, where the one stands taller ("io1").
        for (const qsizetype k : {i - 1, i + 1}) {
          const bool small = !std::isnan(smallTop) && smallTop - r.top >= 2 && k >= 0 && k < n &&
                             inks.at(k).top >= (r.top + smallTop) / 2;
          if ((at(k) == QLatin1Char('o') || at(k) == QLatin1Char('O')) && !plainRound(k) && !small)
            (*text)[k] = QLatin1Char('0');
        }
      }
    }
  }
  // Where a font draws its zero without a mark, its width alone tells it from the O: a ring as
  // tall as the capitals read as a letter at a name's end ("find(idO)", "l1 == lO") whose sides
  // stand closer together than those of an O inside the line's words, by more than the same
  // glyph's own measure moves with where it falls in a pixel, is a zero. A line without such an
  // O leaves the reading as it is.
  if (!zerosMarked && !std::isnan(smallTop)) {
    auto tallRing = [&](qsizetype k) {
      return cells.at(k) >= 0 && inks.at(k).top >= 0 && inks.at(k).top <= smallTop - 2;
    };
    std::vector<double> letterO;
    for (qsizetype i = 0; i < n; ++i) {
      if (at(i) != QLatin1Char('O') || !tallRing(i) || !among(kPlainLetters, at(i + 1))) continue;
      const double width = ringWidth(inks.at(i));
      if (!std::isnan(width)) letterO.push_back(width);
    }
    if (!letterO.empty()) {
      std::sort(letterO.begin(), letterO.end());
      const double wide = letterO.at(letterO.size() / 2);
      for (qsizetype i = 0; i < n; ++i) {
        const QChar c = at(i);
        if ((c != QLatin1Char('O') && c != QLatin1Char('o')) || !tallRing(i) ||
            !(at(i - 1).isLower() || at(i - 1).isDigit()) || at(i + 1).isLetterOrNumber() ||
            markedInside(inks.at(i)))
          continue;
        if (wide - ringWidth(inks.at(i)) >= kRingPlacement) (*text)[i] = QLatin1Char('0');
      }
    }
  }
}

}  // namespace dravik::ocr
