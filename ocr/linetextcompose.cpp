// A line's text composed from what the recogniser read and where: on a monospaced line cell by
// cell, one space for each empty cell, the marks the recogniser passed over written from their
// cells' ink, pairs and wide marks read amiss written as drawn, and the look-alikes settled by the
// ink and the words; on any other line, spaces from the gaps between the glyphs' ink.
#include "ocr/linetext.h"

#include "ocr/cellglyphs.h"
#include "ocr/linetextsteps.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace dravik::ocr {

using namespace linesteps;

namespace {

// Two places of one stem read twice stand a third of a cell apart or so; two glyphs of a
// monospaced line a cell apart.
constexpr double kMostTwiceApart = 0.5;

// Whether marks[k] and marks[k + 1] are stems of one kind read on one run of ink that no other
// character was seen on ("1l", "l1", "Il").
bool stemReadTwice(const QList<PlacedChar>& marks, int k, const LineInk& ink)
{
  auto stem = [](const QString& c) {
    return c.size() == 1 && QStringView(u"1lI|").contains(c.at(0));
  };
  if (!stem(marks.at(k).text) || !stem(marks.at(k + 1).text)) return false;
  const int w = int(ink.columns.size());
  const int seen = int(std::floor(marks.at(k).x));
  int x = -1;
  for (int d = 0; d <= 1 && x < 0; ++d) {
    for (const int c : {seen - d, seen + d}) {
      if (c >= 0 && c < w && ink.columns[size_t(c)]) {
        x = c;
        break;
      }
    }
  }
  if (x < 0) return false;
  int start = x;
  while (start > 0 && ink.columns[size_t(start - 1)]) --start;
  int end = x + 1;
  while (end < w && ink.columns[size_t(end)]) ++end;
  const bool nextOnIt = marks.at(k + 1).x >= start && marks.at(k + 1).x < end;
  const bool othersOff =
      (k == 0 || marks.at(k - 1).x < start) && (k + 2 >= marks.size() || marks.at(k + 2).x >= end);
  return nextOnIt && othersOff;
}

}  // namespace

QString composeLineText(QList<PlacedChar> chars, const LineInk& ink, LineCells* cells)
{
  barsReadAsIdeographs(&chars, ink);
  punctuationAsWritten(&chars);
  // The recogniser's own spaces are set apart: gaps are measured between the characters.
  QList<PlacedChar> marks;
  QList<bool> spaceAfter;
  for (const PlacedChar& c : std::as_const(chars)) {
    if (isSpace(c.text)) {
      if (!marks.isEmpty()) spaceAfter.back() = true;
      continue;
    }
    marks.append(c);
    spaceAfter.append(false);
  }
  if (marks.isEmpty()) return {};
  CellGrid grid = monospacedGrid(marks, ink);
  if (grid.cells.isEmpty()) {
    // The recogniser reads a stem twice at times ("1lines" for "lines"), both seen on its one
    // run of ink, closer together than any two glyphs of a monospaced line stand: the pair hides
    // the line's grid. Where the line stands on a grid without the first of such a pair, the
    // stem is one glyph, and its cell's ink says which.
    QList<PlacedChar> once;
    QList<bool> onceSpaceAfter;
    double widest = 0.0;  // the farthest apart the places of such a pair stand
    for (int k = 0; k < marks.size(); ++k) {
      if (k + 1 < marks.size() && !spaceAfter.at(k) && stemReadTwice(marks, k, ink)) {
        widest = std::max(widest, double(marks.at(k + 1).x - marks.at(k).x));
        continue;
      }
      once.append(marks.at(k));
      onceSpaceAfter.append(spaceAfter.at(k));
    }
    if (once.size() < marks.size()) {
      CellGrid onceGrid = monospacedGrid(once, ink);
      if (!onceGrid.cells.isEmpty() && widest < kMostTwiceApart * onceGrid.pitch) {
        marks = std::move(once);
        spaceAfter = std::move(onceSpaceAfter);
        grid = std::move(onceGrid);
      }
    }
  }
  if (!grid.cells.isEmpty()) {
    // One space for each empty cell between two glyphs; the recogniser's own spaces and the
    // width of the gaps between the glyphs' ink say nothing here.
    const double p = grid.pitch;
    QString text;
    // Each character's cell (-1 for a space, and for CJK characters, whose ink is no Latin
    // glyph's), for reading its ink again.
    QList<int> cellOf;
    auto lastCellOf = [&](int k) { return grid.cells.at(k) + cellWidth(marks.at(k).text) - 1; };
    // Where the text holds quotes written from the shape of their ink.
    QList<qsizetype> quotesWritten;
    int firstWritten = grid.cells.front();
    int lastWritten = lastCellOf(int(marks.size()) - 1);
    // Set where the cells before a character and its own held an empty pair of brackets,
    // written in its stead.
    bool pairTookNext = false;
    // The first and last columns of the cell centred at `centre` that stand in it more than in
    // its neighbours, as the cells' glyphs are measured: a stroke in a column the cell's edge
    // cuts near its far side is the cell's own (the second stroke of a double quote).
    auto ownFirst = [&](double centre) { return double(std::lround(centre - 0.5 * p)); };
    auto ownLast = [&](double centre) { return double(std::lround(centre + 0.5 * p) - 1); };
    // The bracket whose partner, read elsewhere on the line, the cell centred at `centre` holds
    // mirrored: one of a pair passed over far from the other ("if  -z" for "if [ -z ... ]").
    // Empty where no bracket read on the line mirrors its ink.
    auto partnerMirrored = [&](double centre) -> QString {
      for (int k = 0; k < marks.size(); ++k) {
        QString partner = partnerBracket(marks.at(k).text, false, false);
        if (partner.isEmpty()) partner = partnerBracket(marks.at(k).text, true, false);
        if (partner.isEmpty()) continue;
        const double other = grid.origin + p * grid.cells.at(k);
        if (cellsUnlike(ink, centre, other, p, true) <= kMostUnlikeTwins) return partner;
      }
      return {};
    };
    // Writes the marks in the cells between two characters, and returns the spaces after the
    // last of them, which are written only before a character.
    auto cellsBetween = [&](int from, int to, const QString& before, const QString& after) {
      QString pending;
      for (int cell = from; cell < to; ++cell) {
        const double centre = grid.origin + p * cell;
        // A low bar is an underscore, in the box or under it, however faint; a bar drawn evenly
        // across two columns of pixels may stand out in neither.
        const bool empty = !inkBetween(ink, centre - kCellCore * p, centre + kCellCore * p);
        const bool underscore = lowBar(ink, centre - 0.45 * p, centre + 0.45 * p);
        if (underscore || (empty && faintBar(ink, centre - 0.5 * p, centre + 0.5 * p - 1))) {
          text += pending;
          cellOf.resize(text.size(), -1);
          text += underscore ? QLatin1Char('_') : QLatin1Char('|');
          cellOf.resize(text.size(), cell);
          pending.clear();
          firstWritten = std::min(firstWritten, cell);
          lastWritten = std::max(lastWritten, cell);
          continue;
        }
        if (empty) {
          pending += QLatin1Char(' ');
          continue;
        }
        // The pair's second glyph may have been read as a glyph of no ASCII form ("→" for
        // "<>"); an ASCII one read there is as drawn, or mirrors this cell's bracket and is
        // written so below.
        const bool pairMayTakeNext =
            cell + 1 == to && cellWidth(after) == 1 && codePoint(after) >= 0x80;
        if (cell + 1 < to || pairMayTakeNext) {
          const QString pair = emptyBrackets(ink, centre, p);
          if (!pair.isEmpty()) {
            pairTookNext = cell + 1 == to;
            text += pending;
            cellOf.resize(text.size(), -1);
            text += pair;
            cellOf.resize(text.size() - 1, cell);
            cellOf.resize(text.size(), cell + 1);
            pending.clear();
            firstWritten = std::min(firstWritten, cell);
            lastWritten = std::max(lastWritten, cell + 1);
            ++cell;
            continue;
          }
        }
        QString mark = markBesideItsTwin(ink, centre, p, cell == from ? before : QString(),
                                         cell + 1 == to ? after : QString());
        if (mark.isEmpty())
          mark = passedOverMark(ink, centre - 0.5 * p, centre + 0.5 * p - 1,
                                cell == from ? before : QString(),
                                cell + 1 == to ? after : QString());
        // A zero drawn with a mark, passed over between two quotes ("''" for "'0'"), shows it.
        if (mark.isEmpty() && zeroInCell(ink, grid.origin, p, cell)) mark = QStringLiteral("0");
        if (mark.isEmpty()) mark = partnerMirrored(centre);
        if (mark.isEmpty()) mark = loneBracket(ink, centre, p);
        // A stem passed over (a line's first l at 11-12 px, "iblevel" for "liblevel") is one of
        // the stems: which one its ink and the line's heights tell with the other look-alikes.
        if (mark.isEmpty() && stemShaped(ink, centre - 0.5 * p, centre + 0.5 * p - 1))
          mark = QStringLiteral("l");
        if (mark.isEmpty()) continue;
        if (mark == QLatin1String("'") &&
            twoStrokesInEveryRow(ink, ownFirst(centre), ownLast(centre)))
          mark = QStringLiteral("\"");
        text += pending;
        cellOf.resize(text.size(), -1);
        if (mark == QLatin1String("'")) quotesWritten.append(text.size());
        text += mark;
        cellOf.resize(text.size(), cell);
        pending.clear();
        firstWritten = std::min(firstWritten, cell);
        lastWritten = std::max(lastWritten, cell);
      }
      return pending;
    };
    // The cells from the line's first ink to its last: a glyph the recogniser passed over may
    // stand a space away from the text read (a brace closing a block before "else").
    auto cellInked = [&](int cell) {
      const double centre = grid.origin + p * cell;
      return inkBetween(ink, centre - kCellCore * p, centre + kCellCore * p);
    };
    int firstCell = grid.cells.front();
    for (int cell = firstCell - 1; grid.origin + p * cell + kCellCore * p >= 0; --cell)
      if (cellInked(cell)) firstCell = cell;
    int lastCell = lastWritten;
    const double inkEnd = double(ink.columns.size());
    for (int cell = lastCell + 1; grid.origin + p * cell - kCellCore * p < inkEnd; ++cell)
      if (cellInked(cell)) lastCell = cell;
    // Whether the ink in the cell centred at `centre` spans more columns than a quote's single
    // stroke: a double quote whose two strokes run together (small sizes, light on dark).
    auto wideStroke = [&](double centre) {
      int inked = 0;
      const int first = std::max(0, int(std::ceil(centre - 0.5 * p)));
      const int last =
          std::min(int(ink.columns.size()) - 1, int(std::floor(centre + 0.5 * p - 1)));
      for (int x = first; x <= last; ++x) inked += ink.columns[size_t(x)] ? 1 : 0;
      return inked > std::max(2.0, 0.25 * p);
    };
    // Whether marks[k], a glyph two cells wide of no ASCII form, stands where each of its cells
    // holds a bar of its own: two bars side by side read as one ideograph ("丨" for "||"), whose
    // single stroke would stand between the two cells.
    auto barsReadAsOne = [&](int k) {
      if (cellWidth(marks.at(k).text) != 2 || asciiForm(codePoint(marks.at(k).text)) != 0)
        return false;
      for (const int cell : {grid.cells.at(k), grid.cells.at(k) + 1}) {
        const double centre = grid.origin + p * cell;
        const double from = centre - 0.5 * p;
        const double to = centre + 0.5 * p - 1;
        if (passedOverMark(ink, from, to, {}, {}) != QLatin1String("|") &&
            !faintBar(ink, from, to))
          return false;
      }
      return true;
    };
    // The mark a full-width mark read over two cells of ASCII marks passed over in the cell its
    // ink does not stand in, and whether its ink stands in the first cell; no mark where that
    // cell is empty (full-width punctuation leaves half its glyph empty) or the mark has no
    // ASCII form. A quote's single stroke spread wider than a stroke is a double quote's two
    // strokes run together.
    auto splitWideMark = [&](int k, char ascii) -> std::pair<QString, bool> {
      if (ascii == 0 || cellWidth(marks.at(k).text) != 2) return {};
      const double firstCentre = grid.origin + p * grid.cells.at(k);
      const bool first = marks.at(k).x < firstCentre + 0.5 * p;
      const double otherCentre = first ? firstCentre + p : firstCentre;
      if (!inkBetween(ink, otherCentre - kCellCore * p, otherCentre + kCellCore * p)) return {};
      const QString mark =
          passedOverMark(ink, otherCentre - 0.5 * p, otherCentre + 0.5 * p - 1, {}, {});
      if (mark == QLatin1String("'") && wideStroke(otherCentre))
        return {QStringLiteral("\""), first};
      return {mark, first};
    };
    // The first row with ink in the middle of a cell, -1 without ink there.
    auto topOfCell = [&](double centre) {
      int top = -1;
      const int first = std::max(0, int(std::ceil(centre - kCellCore * p)));
      const int last = std::min(int(ink.top.size()) - 1, int(std::floor(centre + kCellCore * p)));
      for (int x = first; x <= last; ++x) {
        const int t = ink.top[size_t(x)];
        if (t >= 0 && (top < 0 || t < top)) top = t;
      }
      return top;
    };
    // The top of the line's small letters without ascenders.
    QList<int> smallTops;
    for (int k = 0; k < marks.size(); ++k) {
      const QString& c = marks.at(k).text;
      if (c.size() == 1 && QStringLiteral("acemnrsuvwxz").contains(c.at(0))) {
        const int top = topOfCell(grid.origin + p * grid.cells.at(k));
        if (top >= 0) smallTops.append(top);
      }
    }
    std::sort(smallTops.begin(), smallTops.end());
    const int smallTop = smallTops.size() < 3 ? -1 : smallTops.at(smallTops.size() / 2);
    // A full-width colon stands in the first of its two cells as an ASCII colon with a space
    // after it does, but centred on the CJK glyphs' height: its upper dot starts above the
    // small letters, where an ASCII colon's starts level with them.
    auto asciiColon = [&](int k) {
      if (smallTop < 0 || codePoint(marks.at(k).text) != 0xFF1A) return false;
      const double firstCentre = grid.origin + p * grid.cells.at(k);
      if (inkBetween(ink, firstCentre + p - kCellCore * p, firstCentre + p + kCellCore * p))
        return false;
      const int top = topOfCell(firstCentre);
      return top >= smallTop;
    };
    // The empty pair of brackets the cell of marks[k] and the next hold where the recogniser
    // read them as one glyph ("→" for "<>"), or as another glyph and one of the pair ("O)");
    // empty where it read them as drawn or the cells hold no such pair.
    auto bracketsReadAmiss = [&](int k) -> QString {
      if (cellWidth(marks.at(k).text) != 1) return {};
      const int cell = grid.cells.at(k);
      const bool nextRead = k + 1 < marks.size() && grid.cells.at(k + 1) == cell + 1;
      if (nextRead && cellWidth(marks.at(k + 1).text) != 1) return {};
      QString pair = emptyBrackets(ink, grid.origin + p * cell, p);
      if (pair.isEmpty()) return {};
      // A bracket read of the pair says its kind better than the shape of the other.
      const QString& first = marks.at(k).text;
      const QString second = nextRead ? marks.at(k + 1).text : QString();
      auto ascii = [](const QString& c) { return !c.isEmpty() && codePoint(c) < 0x80; };
      const QString closer = partnerBracket(first, false);
      const QString opener = partnerBracket(second, true);
      if (!closer.isEmpty())
        pair = first + closer;
      else if (!opener.isEmpty())
        pair = opener + second;
      // Without a bracket read, ASCII glyphs read there are as drawn ("XX", "!!"), where one of
      // no ASCII form is not.
      else if (ascii(first) || ascii(second))
        return {};
      return pair == first + second ? QString() : pair;
    };
    // A ring read where its cell holds a bracket alone ("slowCount0)" for "slowCount())"): a
    // ring's sides stand on both sides of its middle row.
    auto bracketReadAsRound = [&](int k) -> QString {
      const QString& c = marks.at(k).text;
      if (c.size() != 1 || !QStringView(u"0Oo").contains(c.at(0))) return {};
      return loneBracket(ink, grid.origin + p * grid.cells.at(k), p);
    };
    const QString leadSpaces =
        cellsBetween(firstCell, grid.cells.front(), QString(), marks.front().text);
    if (!text.isEmpty()) text += leadSpaces;
    cellOf.resize(text.size(), -1);
    for (int k = 0; k < marks.size(); ++k) {
      // A double quote has two strokes; one read where the cell holds a single stroke high in
      // the line is a quote.
      const double centre = grid.origin + p * grid.cells.at(k);
      const char ascii = asciiForm(codePoint(marks.at(k).text));
      if (pairTookNext) {
        pairTookNext = false;
      } else if (marks.at(k).text == QLatin1String("\"") && !wideStroke(centre) &&
                 passedOverMark(ink, ownFirst(centre), ownLast(centre), {}, {}) ==
                     QLatin1String("'")) {
        text += QLatin1Char('\'');
        cellOf.resize(text.size(), grid.cells.at(k));
      } else if (barsReadAsOne(k)) {
        for (const int cell : {grid.cells.at(k), grid.cells.at(k) + 1}) {
          text += QLatin1Char('|');
          cellOf.resize(text.size(), cell);
        }
      } else if (const auto [mark, first] = splitWideMark(k, ascii); !mark.isEmpty()) {
        // An ASCII mark and the mark in the cell beside it read as one full-width mark ("(`"
        // as "（"): both as drawn, each in its cell.
        const int own = first ? grid.cells.at(k) : grid.cells.at(k) + 1;
        for (const int cell : {grid.cells.at(k), grid.cells.at(k) + 1}) {
          if (cell != own && mark == QLatin1String("'")) quotesWritten.append(text.size());
          text += cell == own ? QString(QLatin1Char(ascii)) : mark;
          cellOf.resize(text.size(), cell);
        }
      } else if (const QString pair = bracketsReadAmiss(k); !pair.isEmpty()) {
        // An empty pair of brackets read as one glyph, or as another glyph and a bracket.
        const int cell = grid.cells.at(k);
        text += pair.at(0);
        cellOf.resize(text.size(), cell);
        text += pair.at(1);
        cellOf.resize(text.size(), cell + 1);
        lastWritten = std::max(lastWritten, cell + 1);
        if (k + 1 < marks.size() && grid.cells.at(k + 1) == cell + 1) ++k;
        if (k + 1 == marks.size()) break;
        text += cellsBetween(cell + 2, grid.cells.at(k + 1), QString(pair.at(1)),
                             marks.at(k + 1).text);
        cellOf.resize(text.size(), -1);
        continue;
      } else if (marks.at(k).text.size() == 1 &&
                 QStringView(u"#+\u00B1\u00D7Xx").contains(marks.at(k).text.at(0)) &&
                 starShaped(ink, int(ownFirst(centre)), int(ownLast(centre)))) {
        // A mark or a letter that reaches down to the middle of the line or the baseline read
        // where the cell holds a star high in it ("*#*", "*X*" for "***").
        text += QLatin1Char('*');
        cellOf.resize(text.size(), grid.cells.at(k));
      } else if (const QString bracket = bracketReadAsRound(k); !bracket.isEmpty()) {
        text += bracket;
        cellOf.resize(text.size(), grid.cells.at(k));
      } else if (asciiColon(k)) {
        text += QLatin1Char(':');
        cellOf.resize(text.size(), grid.cells.at(k));
        text += QLatin1Char(' ');
        cellOf.resize(text.size(), -1);
      } else {
        text += marks.at(k).text;
        cellOf.resize(text.size(), isCjk(marks.at(k).text) ? -1 : grid.cells.at(k));
      }
      if (k + 1 == marks.size()) break;
      text += cellsBetween(lastCellOf(k) + 1, grid.cells.at(k + 1), marks.at(k).text,
                           marks.at(k + 1).text);
      cellOf.resize(text.size(), -1);
    }
    cellsBetween(lastWritten + 1, lastCell + 1, marks.back().text, QString());
    // A string literal opens and closes with the same mark: where the line holds a backtick
    // without its partner and a quote without its own, and the quote's shape was all that told
    // it from a backtick (one leaning too little at small sizes), it is the backtick's partner.
    if (quotesWritten.size() == 1 && text.count(QLatin1Char('`')) % 2 == 1 &&
        text.count(QLatin1Char('\'')) % 2 == 1)
      text[quotesWritten.front()] = QLatin1Char('`');
    // The marks written from the cells (a string literal's backticks, quotes) tell again which
    // punctuation is the code's own.
    {
      QList<PlacedChar> written;
      for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        written.append({text.mid(i, length), 0.0f});
        i += length - 1;
      }
      punctuationAsWritten(&written);
      // Only single characters change (to their ASCII forms), so the text keeps its length.
      QString again;
      for (const PlacedChar& c : std::as_const(written)) again += c.text;
      if (again.size() == text.size()) text = again;
    }
    if (cells) *cells = {p, grid.origin + p * firstWritten, grid.origin + p * lastWritten};
    monospacedFormsAsWritten(&text);
    // The ink decides first where it can, so that a word takes its kind from its letters as
    // drawn; the word then settles what the ink left open, and the ink has the last word on
    // what the word turned.
    glyphsAsWritten(&text, cellOf, grid.origin, grid.pitch, ink);
    wordsAsWritten(&text, true);
    glyphsAsWritten(&text, cellOf, grid.origin, grid.pitch, ink);
    // A mark high in its cell read as a quote, a backtick or a caret is the one its stroke's
    // slant shows: a backtick where it falls to the right, a quote where a stroke read as a
    // backtick, a curly quote or a prime stands upright. A caret's legs part evenly: one read so
    // keeps its reading unless its ink falls to the right.
    for (qsizetype i = 0; i < text.size() && cellOf.size() == text.size(); ++i) {
      const QChar c = text.at(i);
      const bool quoteLike =
          c == QLatin1Char('`') || c == QChar(0x2018) || c == QChar(0x2019) || c == QChar(0x2032);
      if (cellOf.at(i) < 0 || (!quoteLike && c != QLatin1Char('\'') && c != QLatin1Char('^')))
        continue;
      const double centre = grid.origin + p * cellOf.at(i);
      const double lean = markLean(ink, ownFirst(centre), ownLast(centre));
      if (lean >= kLeastBacktickLean)
        text[i] = QLatin1Char('`');
      else if (quoteLike && std::abs(lean) <= kMostUprightLean)
        text[i] = QLatin1Char('\'');
    }
    quotesAsWritten(&text);
    return text;
  }
  return proportionalLineText(std::move(marks), spaceAfter, ink);
}

}  // namespace dravik::ocr
