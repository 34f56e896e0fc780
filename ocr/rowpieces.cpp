#include "ocr/rowpieces.h"

#include "ocr/linetext.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace dravik::ocr {

namespace {

// How far a short piece's own cell width, fitted over a few cells, may differ from the grid a
// longer line lends it for the two to be one grid.
constexpr double kShortPitchTolerance = 0.1;
// How far the cell width may differ between two pieces of one grid (rounding of the fitted
// pitch), and how far the second piece's cells may sit off the first's, in cells: each piece's
// fitted grid drifts a little over its length (about a sixth of a cell at its ends on 15 px
// terminal text), so the two ends that meet across the gap may together be a third of a cell
// off.
constexpr double kPitchTolerance = 0.04;
constexpr double kPhaseTolerance = 0.4;
// A line of this many glyphs shows whether they stand on a grid (as monospacedGrid asks).
constexpr qsizetype kLeastGridGlyphs = 8;

// The cells a monospaced line's text fills.
int cellsOf(const QString& text)
{
  int cells = 0;
  for (const QChar c : text) cells += cellWidth(QString(c));
  return cells;
}

// How many cells b's first written cell stands after a's first, when b stands on a's row and
// grid; nullopt otherwise.
std::optional<int> cellsAfterStart(const OcrLine& a, const OcrLine& b)
{
  if (a.cellPitch <= 0.0 || b.cellPitch <= 0.0) return std::nullopt;
  if (std::abs(a.cellPitch - b.cellPitch) > kPitchTolerance * a.cellPitch) return std::nullopt;
  const int overlap =
      std::min(a.box.bottom(), b.box.bottom()) - std::max(a.box.top(), b.box.top());
  if (overlap < 0.5 * std::min(a.box.height(), b.box.height())) return std::nullopt;
  // The grid fitted over more cells is the surer one; the cells are counted from a's last, the
  // nearest to b's first (behind it where the boxes overlap).
  const double pitch =
      a.lastCellX - a.firstCellX >= b.lastCellX - b.firstCellX ? a.cellPitch : b.cellPitch;
  const double steps = (b.firstCellX - a.lastCellX) / pitch;
  const double whole = std::round(steps);
  if (std::abs(steps - whole) > kPhaseTolerance) return std::nullopt;
  return cellsOf(a.text) - 1 + int(whole);
}

// a's and b's texts as one line of a's row, or nothing when b does not continue that row: the
// empty cells between them become spaces; where detection gave the same cells to both (boxes
// that overlap), they are written once, and only when both read them alike.
std::optional<QString> joinedText(const OcrLine& a, const OcrLine& b)
{
  const std::optional<int> start = cellsAfterStart(a, b);
  if (!start || *start < 0) return std::nullopt;
  const int aCells = cellsOf(a.text);
  if (*start >= aCells) {
    const int empty = *start - aCells;
    if (empty > kMaxJoinedSpaces) return std::nullopt;
    return a.text + QString(empty, QLatin1Char(' ')) + b.text;
  }
  // Cells read twice are compared character by character, each in a cell of its own.
  if (aCells != int(a.text.size()) || cellsOf(b.text) != int(b.text.size())) return std::nullopt;
  const int shared = std::min(aCells - *start, int(b.text.size()));
  if (QStringView(a.text)
          .mid(*start, shared)
          .compare(QStringView(b.text).left(shared), Qt::CaseInsensitive) != 0)
    return std::nullopt;
  return a.text.left(*start) + b.text + a.text.mid(*start + b.text.size());
}

// Whether a text is a number alone: digits with the marks that go with them (separators, a
// sign, a currency, a percent sign).
bool numberAlone(const QString& text)
{
  bool digit = false;
  for (const QChar c : text) {
    if (c.isDigit()) {
      digit = true;
      continue;
    }
    if (!QStringLiteral(".,:-+%$€£¥ ").contains(c)) return false;
  }
  return digit;
}

// A word or two alone ("NAME", "5d") has too few characters to show a grid of its own. Such a
// piece takes the cell width of the line of its size whose grid is surest (the one spanning the
// most cells), when its box spans just as many cells as it has characters; its cells are then
// centred in its box.
void lendGrids(QList<OcrLine>* lines)
{
  // Only grids a line showed itself are lent. Proportional fonts draw their digits at one
  // width too, so a number alone (an invoice's amount) on a grid says nothing of the font's
  // letters, and lends its grid to none.
  QList<OcrLine> own;
  for (const OcrLine& line : std::as_const(*lines)) {
    if (!numberAlone(line.text)) own.append(line);
  }
  for (OcrLine& line : *lines) {
    if (line.text.isEmpty()) continue;
    // A piece long enough to show a grid that showed none is proportional text.
    const qsizetype glyphs = line.text.size() - line.text.count(QLatin1Char(' '));
    if (glyphs >= kLeastGridGlyphs) continue;
    // A short piece whose glyphs showed a grid of their own fits its cell width over a few
    // cells only: a longer line's, where the two agree, is the surer width, the piece's cells
    // staying where its own grid put them.
    const bool ownGrid = line.cellPitch > 0.0;
    const bool latin = std::all_of(line.text.cbegin(), line.text.cend(),
                                   [](QChar c) { return c.unicode() < 0x2E80; });
    if (!latin) continue;
    double pitch = 0.0;
    double span = 0.0;
    for (const OcrLine& other : own) {
      if (other.cellPitch <= 0.0 ||
          (ownGrid && other.text.size() - other.text.count(QLatin1Char(' ')) < kLeastGridGlyphs))
        continue;
      const double sizes = double(other.box.height()) / std::max(1, line.box.height());
      if (sizes < 0.8 || sizes > 1.25 || other.lastCellX - other.firstCellX <= span) continue;
      pitch = other.cellPitch;
      span = other.lastCellX - other.firstCellX;
    }
    if (pitch <= 0.0) continue;
    if (ownGrid) {
      if (std::abs(pitch - line.cellPitch) > kShortPitchTolerance * pitch) continue;
      const double cells = std::round((line.lastCellX - line.firstCellX) / line.cellPitch);
      line.cellPitch = pitch;
      line.lastCellX = line.firstCellX + pitch * cells;
      continue;
    }
    // The ink of the first and last glyphs covers a part of their cells, and the box reaches a
    // pixel or two past the ink.
    const double ends = line.box.width() / pitch - double(line.text.size() - 1);
    if (ends < 0.3 || ends > 1.6) continue;
    const double middle = line.box.left() + 0.5 * line.box.width();
    line.cellPitch = pitch;
    line.firstCellX = middle - 0.5 * pitch * double(line.text.size() - 1);
    line.lastCellX = middle + 0.5 * pitch * double(line.text.size() - 1);
  }
}

}  // namespace

void joinMonospacedRowPieces(QList<OcrLine>* lines)
{
  lendGrids(lines);
  QList<OcrLine> joined;
  joined.reserve(lines->size());
  for (OcrLine& line : *lines) {
    if (!joined.isEmpty()) {
      OcrLine& row = joined.back();
      if (const std::optional<QString> text = joinedText(row, line)) {
        const double weightRow = double(row.text.size());
        const double weightLine = double(line.text.size());
        row.score = float((row.score * weightRow + line.score * weightLine) /
                          std::max(1.0, weightRow + weightLine));
        row.text = *text;
        row.box = row.box.united(line.box);
        row.lastCellX = std::max(row.lastCellX, line.lastCellX);
        continue;
      }
    }
    joined.append(std::move(line));
  }
  *lines = std::move(joined);
}

}  // namespace dravik::ocr
