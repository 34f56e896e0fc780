#include "ocr/lookalikeglyph.h"

#include "ocr/lookalikesteps.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QList>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <utility>
#include <vector>

namespace dravik::ocr {

namespace fontmatch {

// The look-alikes, in groups whose members one reads for another: stems (a small l read as a
// backslash at 11 px among them, "/usr/local/\ib64"), rounds, the s's kin
// (an s with a dollar sign's stroke or a five's flat top), the dots on the baseline, the marks
// that hang from the top (a quote, a backtick, a caret, typographic quotes, a prime) and the
// tilde a small one is read as ("`/src" for "~/src") and a dash, small at 11 px, that one is
// read as ("libLLVM'15"), brackets, which a small l or a bar is read
// as beside one ("QUr(>" for "QUrl>"), and a colon and a semicolon. A glyph is of the first group
// that holds it.
const char16_t* const kGroups[] = {
    u"lL1I|i!t\\", u"0Ooe", u"sS5$", u".,", u"'`^\u2018\u2019\u2032~-", u"()[]{}l|", u":;"};
// Letters whose capital is the small one drawn taller, by a row or less at 11-12 px where the
// ink's fringes decide which row a top falls in: which of the two a cell holds is read off the
// font's drawings. They still tell the font, their shapes being sure.
const char16_t* const kCaseGroups[] = {u"cC", u"uU", u"vV", u"wW", u"xX", u"zZ"};
// Letters and digits no reading doubts, which tell the line's font: no look-alike of another.
constexpr const char* kTelling = "abcdefghkmnpqruvwxyzABCDEFGHJKMNPQRTUVWXYZ2346789";
// A font draws the line's letters when their cells lie over its drawings this closely (the
// share of their ink either has where the other has none, the middle over the line's letters):
// the lines of a monospaced font at 11-16 px lie within 0.11 of its drawings, bold and coloured
// parts of a prompt included, where a proportional font's digits and capitals that stand on a
// grid by chance (an invoice number in DejaVu Sans) lie 0.18 or more off the closest
// monospaced font's.
constexpr double kSameFont = 0.15;
// A look-alike is one of its group when its cell lies over that one's drawing this closely, and
// clearly closer than over any other's: by kClearlyCloser, and by kCloserShare of its own
// unlikeness (a zero and an O differ in a few pixels of their sides). A small mark's ink is
// mostly edge, each edge pixel off by the fraction of a pixel the drawings' phases leave: a
// quote, a backtick or a full stop at 11-12 px lies 0.25-0.46 off its own drawing, where the
// letters lie within 0.15, and 0.6 or more off its look-alikes'.
constexpr double kSameGlyph = 0.5;
constexpr double kClearlyCloser = 0.04;
constexpr double kCloserShare = 0.5;
// Closeness over the whole cell counts the stem two glyphs share as much as the flag, foot or
// serif that tells them apart: the glyph found replaces the one read only where, over the pixels
// their drawings differ in, the cell's ink goes this far from the one read to it (1 all the way).
// A 1 read as an l, a 0 as an o, go 0.84 or more of the way; a DejaVu capital I, whose serifs
// lie over a 1's flag and foot, or a capital L at the start of a line, under 0.55.
constexpr double kWhereTheyDiffer = 0.7;
// How far apart, in pixels, where the feet of a one's and a small l's drawings begin must lie for
// the cell's foot to tell them: a DejaVu Sans Mono one's foot begins 1.5 pixels left of its stem
// at 11 px, its small l's tail half a pixel right of it.
constexpr double kFeetApart = 1.0;
// A zero drawn without a mark and an O differ in a fraction of a pixel's width and in the curve
// of their ring, no more than where a glyph falls in a pixel shifts a glyph's edges; at its
// closest lie over the phases and columns, though, a cell lies further from the other's drawing:
// over the tunable lines in every monospaced font at 11-16 px, a zero's cell lies 1.25 times as
// far from the O's drawing or more (in Noto Sans Mono CJK at 11 px a few lie as far from both),
// an O's 1.1 times as far from the zero's or more. The one read gives way where its drawing lies
// this much further than the other's.
constexpr double kRingFurther = 1.25;
// The letters measured to tell the font, at most, and how many of them rule a face out.
constexpr int kTellingCells = 12;
constexpr size_t kFirstLetters = 4;

bool inGroup(const char* set, QChar c)
{
  return c.unicode() > 0 && c.unicode() < 0x80 && std::strchr(set, char(c.unicode()));
}

const char16_t* groupIn(const char16_t* const* groups, size_t count, QChar c)
{
  for (size_t k = 0; k < count; ++k) {
    for (const char16_t* g = groups[k]; *g; ++g) {
      if (c.unicode() == *g) return groups[k];
    }
  }
  return nullptr;
}

// The group a glyph is a look-alike in; null where it is in none.
const char16_t* groupOf(QChar c)
{
  if (const char16_t* group = groupIn(kGroups, std::size(kGroups), c)) return group;
  return groupIn(kCaseGroups, std::size(kCaseGroups), c);
}

// Where most of the line's inked columns end: a row on the baseline's line, under which the
// glyphs' baseline lies.
int commonBottomRow(const LineInk& ink)
{
  std::vector<int> count(
      size_t(std::max(1, int(ink.contrast.size() / std::max<size_t>(1, ink.columns.size())))) + 1,
      0);
  for (size_t x = 0; x < ink.bottom.size(); ++x) {
    if (ink.bottom[x] >= 0 && size_t(ink.bottom[x]) < count.size()) ++count[size_t(ink.bottom[x])];
  }
  return int(std::max_element(count.begin(), count.end()) - count.begin());
}

}  // namespace fontmatch

double monospacedFontAdvance(const QString& text, const QList<double>& left, double pitch,
                             const LineInk& ink)
{
  using namespace fontmatch;
  if (pitch < 4.0 || ink.contrast.empty() || ink.columns.empty() || text.size() != left.size())
    return 0.0;
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return 0.0;
  double closestAdvance = 0.0;
  double closestUnlikeness = kSameFont;
  const int bottom = commonBottomRow(ink);
  QString glyphs;
  for (const QChar read : text) {
    const char16_t* group = groupOf(read);
    glyphs += group ? QString::fromUtf16(group) : QString(read);
  }
  // The cells are the same whichever face they are laid over.
  std::vector<std::pair<Cell, QChar>> inked;
  for (qsizetype i = 0; i < text.size(); ++i) {
    Cell c = cellOf(ink, left.at(i), pitch);
    if (c.inked) inked.emplace_back(std::move(c), text.at(i));
  }
  if (inked.size() < 2) return 0.0;
  // A face wins only where the middle of its cells lies within the closest face's so far: the
  // cells further off only count, and a face with more than half of them so is given up.
  const size_t mostFurther = inked.size() - 1 - inked.size() / 2;
  QList<Face> weighed;
  for (const Face& f : drawings().facesAt(pitch)) {
    if (std::any_of(weighed.cbegin(), weighed.cend(), [&](const Face& w) {
          return w.advance == f.advance && drawnAlike(w, f, glyphs, ink.lightOnDark);
        }))
      continue;
    weighed.append(f);
    std::vector<double> unlikeness;
    size_t further = 0;
    for (const auto& [c, read] : inked) {
      Match best;
      const char16_t* group = groupOf(read);
      const char16_t only[] = {read.unicode(), 0};
      for (const char16_t* g = group ? group : only; *g; ++g) {
        const Match m = closest(c, f, QChar(*g), ink.lightOnDark, bottom - 1, bottom + 3, true,
                                closestUnlikeness);
        if (!best.drawing || m.unlikeness < best.unlikeness) best = m;
      }
      unlikeness.push_back(best.unlikeness);
      if (best.unlikeness > closestUnlikeness && ++further > mostFurther) break;
    }
    if (further > mostFurther) continue;
    std::sort(unlikeness.begin(), unlikeness.end());
    const double middle = unlikeness.at(unlikeness.size() / 2);
    if (middle <= closestUnlikeness) {
      closestUnlikeness = middle;
      closestAdvance = f.advance;
    }
  }
  return closestAdvance;
}

void lookAlikesByTheirFonts(QString* text, const LineInk& ink, const LineCells& cells)
{
  using namespace fontmatch;
  if (cells.pitch < 4.0 || ink.contrast.empty() || ink.columns.empty() || text->isEmpty()) return;
  // Fonts are drawn only where the process shows them.
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
  // Each character's cell, as the written text stands on the grid (a CJK character fills two).
  QList<double> left;
  double cell = 0.0;
  for (qsizetype i = 0; i < text->size(); ++i) {
    const QChar c = text->at(i);
    const int width = c.isHighSurrogate() || c.isLowSurrogate() ? 0 : cellWidth(QString(c));
    left.append(cells.first + cell * cells.pitch - cells.pitch / 2.0);
    cell += width;
  }
  if (std::abs(cells.first + (cell - 1.0) * cells.pitch - cells.last) > 0.01 * cells.pitch) return;
  QList<qsizetype> doubtful;
  QList<qsizetype> telling;
  for (qsizetype i = 0; i < text->size(); ++i) {
    const QChar c = text->at(i);
    if (groupOf(c)) doubtful.append(i);
    if (inGroup(kTelling, c) && !groupIn(kGroups, std::size(kGroups), c)) telling.append(i);
  }
  if (doubtful.isEmpty()) return;
  const QList<Face> faces = drawings().facesAt(cells.pitch);
  if (faces.isEmpty()) return;
  const int bottom = commonBottomRow(ink);
  // A line of look-alikes with fewer sure letters than that ("solo-l1.io:5001") tells its font by
  // its look-alikes too: each is one glyph of its group, and lies over that glyph's drawing in
  // the line's font as closely as a sure letter lies over its own.
  const qsizetype sure = telling.size();
  if (sure < 3) {
    for (const qsizetype i : std::as_const(doubtful)) {
      if (telling.size() >= kTellingCells) break;
      if (!telling.contains(i)) telling.append(i);
    }
  }
  if (telling.size() < 3) return;
  // The telling letters spread over the line.
  if (telling.size() > kTellingCells) {
    QList<qsizetype> spread;
    for (int k = 0; k < kTellingCells; ++k)
      spread.append(telling.at(qsizetype(k) * telling.size() / kTellingCells));
    telling = spread;
  }
  // The closest lie over cell `c` of the glyph read at i, or with `anyOfGroup` of any glyph of
  // its group (a letter whose case is in doubt is sure of its shape).
  // The glyphs the cell of the glyph read at i is laid over: with `anyOfGroup` any of its group.
  // A letter whose capital is its small one drawn taller is sure of its shape, not its case.
  auto groupTried = [&](qsizetype i, bool anyOfGroup) {
    return anyOfGroup ? groupIn(kGroups, std::size(kGroups), text->at(i))
                      : groupIn(kCaseGroups, std::size(kCaseGroups), text->at(i));
  };
  auto closestOf = [&](const Cell& c, const Face& f, qsizetype i, bool anyOfGroup, double within) {
    const char16_t* group = groupTried(i, anyOfGroup);
    if (!group)
      return closest(c, f, text->at(i), ink.lightOnDark, bottom - 1, bottom + 3, false, within);
    Match best;
    for (const char16_t* g = group; *g; ++g) {
      const Match m =
          closest(c, f, QChar(*g), ink.lightOnDark, bottom - 1, bottom + 3, false, within);
      if (!best.drawing || m.unlikeness < best.unlikeness) best = m;
    }
    return best;
  };
  // The font that draws the telling letters closest, and its baseline: the middle of theirs. A
  // face whose middle lies further off than a font's letters lie over its drawings is none of
  // the line's fonts, however it compares with the others: the closest so far starts there, so
  // that the first faces weighed are given up as early as the later ones.
  double bestFont = std::nextafter(kSameFont, 1.0);
  // The most unlike its drawing any of the line's telling letters lies in that font: how
  // closely the line's own glyphs lie over the font's drawings where nothing is in doubt.
  double leastLike = 1.0;
  Face face;
  int baseline = 0;
  QString glyphs;
  for (const qsizetype i : std::as_const(telling)) {
    const char16_t* group = groupTried(i, sure < 3);
    glyphs += group ? QString::fromUtf16(group) : QString(text->at(i));
  }
  // The telling cells are the same whichever face they are laid over.
  std::vector<std::pair<Cell, qsizetype>> tellingCells;
  for (const qsizetype i : std::as_const(telling)) {
    Cell c = cellOf(ink, left.at(i), cells.pitch);
    if (c.inked) tellingCells.emplace_back(std::move(c), i);
  }
  if (tellingCells.size() < 3) return;
  // A face is the closest only where the middle of its letters lies closer than the closest
  // face's so far: one with more than half of them no closer is given up.
  const size_t mostNoCloser = tellingCells.size() - 1 - tellingCells.size() / 2;
  QList<Face> weighed;
  for (const Face& f : faces) {
    if (std::any_of(weighed.cbegin(), weighed.cend(),
                    [&](const Face& w) { return drawnAlike(w, f, glyphs, ink.lightOnDark); }))
      continue;
    weighed.append(f);
    // Whether a face is given up, and whether it is the closest so far, is told by which
    // letters lie closer than the closest face's middle and than a font's letters lie over its
    // drawings: a letter further off than both is only known to be so, and how far it lies, and
    // where its baseline is, are worked out once the face turns out the closest.
    const double within = std::max(bestFont, kSameFont);
    std::vector<Match> matches;
    std::vector<double> unlikeness;
    bool ruledOut = false;
    size_t noCloser = 0;
    size_t firstFurther = 0;
    for (const auto& [c, i] : tellingCells) {
      const Match m = closestOf(c, f, i, sure < 3, within);
      matches.push_back(m);
      unlikeness.push_back(m.unlikeness);
      if (m.unlikeness >= bestFont && ++noCloser > mostNoCloser) {
        ruledOut = true;
        break;
      }
      // A face that draws most of the first few letters unlike the line's is not its font. A
      // prompt's user and host, drawn bold, may be two of them, lying further off the bold
      // drawings than the rest of the line lies off the regular ones. The middle of the first
      // few lies further off as soon as more of them do than can lie under it.
      if (unlikeness.size() <= kFirstLetters && m.unlikeness > kSameFont &&
          ++firstFurther >= kFirstLetters - (kFirstLetters - 1) / 2) {
        ruledOut = true;
        break;
      }
    }
    if (ruledOut) continue;
    if (unlikeness.size() < 3) continue;
    std::sort(unlikeness.begin(), unlikeness.end());
    const double middle = unlikeness.at(unlikeness.size() / 2);
    if (middle < bestFont) {
      std::vector<int> baselines;
      for (size_t k = 0; k < matches.size(); ++k) {
        if (matches[k].unlikeness > within) {
          const auto& [c, i] = tellingCells[k];
          matches[k] = closestOf(c, f, i, sure < 3, std::numeric_limits<double>::infinity());
        }
        unlikeness[k] = matches[k].unlikeness;
        baselines.push_back(matches[k].baseline);
      }
      std::sort(unlikeness.begin(), unlikeness.end());
      std::sort(baselines.begin(), baselines.end());
      bestFont = middle;
      leastLike = unlikeness.back();
      face = f;
      baseline = baselines.at(baselines.size() / 2);
    }
  }
  if (bestFont > kSameFont) return;
  // A glyph further off than this is not written whichever it is (it lies further off than a
  // glyph found may, and than the line's letters lie off theirs), and as the second closest it
  // leaves the closest clearly closer whatever its own place: how far off it is is not needed.
  const double settled =
      std::max(leastLike, kSameGlyph + std::max(kClearlyCloser, kCloserShare * kSameGlyph)) + 1e-9;
  for (const qsizetype i : std::as_const(doubtful)) {
    const Cell c = cellOf(ink, left.at(i), cells.pitch);
    if (!c.inked) continue;
    const char16_t* group = groupOf(text->at(i));
    double best = 1.0;
    double second = 1.0;
    QChar chosen;
    Match chosenMatch;
    Match secondMatch;
    // The one read is needed however far it lies. Another further off than it is neither what
    // is written (the one read lies closer) nor, where another is, the second closest.
    const Match readMatch = closest(c, face, text->at(i), ink.lightOnDark, baseline, baseline);
    for (const char16_t* g = group; *g; ++g) {
      const QChar glyph(*g);
      // A glyph further off than the second closest so far is neither of the two closest.
      const Match m = glyph == text->at(i)
                          ? readMatch
                          : closest(c, face, glyph, ink.lightOnDark, baseline, baseline, false,
                                    std::min({second, settled, readMatch.unlikeness}));
      const double u = m.unlikeness;
      if (u < best) {
        secondMatch = chosenMatch;
        chosenMatch = m;
        second = best;
        best = u;
        chosen = glyph;
      } else if (u < second) {
        secondMatch = m;
        second = u;
      }
    }
    if (chosen == text->at(i)) continue;
    // Clearly closer over the whole cell, or over the pixels where the two closest differ (a
    // quote and a typographic one differ in a pixel's slant at these sizes).
    const bool clearly = second - best >= std::max(kClearlyCloser, kCloserShare * best) ||
                         towardFirst(c, chosenMatch, secondMatch) >= kWhereTheyDiffer;
    if (best <= kSameGlyph && clearly &&
        towardFirst(c, chosenMatch, readMatch) >= kWhereTheyDiffer) {
      (*text)[i] = chosen;
      continue;
    }
    // A one and a small l differ, in a font whose l ends in a tail to the right, in the foot
    // the one stands on to the left of its stem, and the stems they share, a column apart where
    // each lies closest, weigh as much as their ends, more than the line's cells lie off their
    // drawings (a one in a dim or bold part of a prompt at 11 px lies about as close to an I).
    // Where the font's drawings of the two differ in where that foot begins by a pixel or more,
    // the cell's foot, measured to a fraction of a pixel as the stroke's edge covers it, tells
    // which it is: the one whose drawing's foot begins nearer the cell's. Where they do not, the
    // ink cannot tell and the reading stands.
    auto stem = [](QChar g) { return g == QLatin1Char('1') || g == QLatin1Char('l'); };
    if (best <= kSameGlyph && stem(chosen) && stem(text->at(i))) {
      const double found = cellsteps::footOffStem(inkOf(c, chosenMatch));
      const double read = cellsteps::footOffStem(inkOf(c, readMatch));
      const double cell = cellsteps::footOffStem(inkOf(c));
      if (std::abs(found - read) >= kFeetApart && std::abs(cell - found) < std::abs(cell - read))
        (*text)[i] = chosen;
      continue;
    }
    // A zero and an O: the cell tells them apart only where its glyph lies over the font's
    // drawing as closely as the line's sure letters lie over theirs (the grid may put a glyph
    // partly out of its cell, the line's first at times, and the cell shows a part of its ring).
    auto ring = [](QChar g) { return g == QLatin1Char('0') || g == QLatin1Char('O'); };
    if (best <= leastLike && ring(chosen) && ring(text->at(i)) &&
        readMatch.unlikeness >= kRingFurther * best)
      (*text)[i] = chosen;
  }
}

}  // namespace dravik::ocr
