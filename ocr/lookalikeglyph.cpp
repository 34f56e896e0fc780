#include "ocr/lookalikeglyph.h"

#include "ocr/cellglyphsteps.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <memory>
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
// A glyph is drawn at a fraction of a pixel: its drawings at these fractions, each also a column
// either way, cover where the cell's grid may put it.
constexpr int kPhases = 4;
// How far a cell's width may be off a font's advance at a size for the font to be the line's,
// in pixels: a grid fitted over a line of thirty cells or more is within a tenth of a pixel.
constexpr double kPitchSlack = 0.3;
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

// A glyph drawn alone, as a share of its strongest pixel's contrast, with its cell's left edge
// at `left` and its baseline under row `baseline - 1`.
struct Drawing {
  int width = 0;
  int height = 0;
  double left = 0.0;
  int baseline = 0;
  std::vector<float> value;
  // The ink of the rows from each row on to the last: how much the drawing can add to a
  // comparison at most, from a row on.
  std::vector<double> inkFrom;
  // The rows [inkTop, inkBottom) hold all of its ink, and the ink of its columns left of each
  // column is inkLeftOf's: the ink of any of its columns at once.
  int inkTop = 0;
  int inkBottom = 0;
  std::vector<double> inkLeftOf;
  float at(int x, int y) const
  {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0.0f;
    return value[size_t(y) * size_t(width) + size_t(x)];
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
  const Drawing& of(const Face& face, bool bold, QChar c, int phase, bool lightOnDark)
  {
    // Looked up for every lie of every glyph tried: a key made without formatting text.
    const Key key{face.id, c.unicode(), phase, lightOnDark, bold};
    QMutexLocker lock(&m_mutex);
    auto it = m_drawings.find(key);
    if (it == m_drawings.end())
      it = m_drawings.insert(key,
                             std::make_shared<Drawing>(draw(face, bold, c, phase, lightOnDark)));
    return *it.value();
  }

  // A glyph's drawings in both weights at every phase, by weight and then phase: a cell's glyph
  // is laid over all of them, and they are looked up once for it.
  using Set = std::array<const Drawing*, std::size(kWeights) * kPhases>;
  const Set& all(const Face& face, QChar c, bool lightOnDark)
  {
    const Key key{face.id, c.unicode(), 0, lightOnDark, false};
    {
      QMutexLocker lock(&m_mutex);
      const auto it = m_sets.constFind(key);
      if (it != m_sets.cend()) return *it.value();
    }
    auto set = std::make_shared<Set>();
    for (size_t w = 0; w < std::size(kWeights); ++w) {
      for (int phase = 0; phase < kPhases; ++phase)
        (*set)[w * kPhases + size_t(phase)] = &of(face, kWeights[w], c, phase, lightOnDark);
    }
    QMutexLocker lock(&m_mutex);
    return **m_sets.insert(key, std::move(set));
  }

  // Whether two faces draw a glyph alike, pixel for pixel, in either weight and at every phase;
  // asked of the same faces line after line, it is told once a process.
  bool alike(const Face& a, const Face& b, QChar c, bool lightOnDark)
  {
    const PairKey key{a.id, b.id, c.unicode(), lightOnDark};
    {
      QMutexLocker lock(&m_mutex);
      const auto it = m_alike.constFind(key);
      if (it != m_alike.cend()) return it.value();
    }
    bool same = true;
    for (const bool bold : kWeights) {
      for (int phase = 0; phase < kPhases && same; ++phase) {
        const Drawing& x = of(a, bold, c, phase, lightOnDark);
        const Drawing& y = of(b, bold, c, phase, lightOnDark);
        same = x.width == y.width && x.height == y.height && x.left == y.left &&
               x.baseline == y.baseline && x.value == y.value;
      }
    }
    QMutexLocker lock(&m_mutex);
    m_alike.insert(key, same);
    return same;
  }

  // The installed monospaced faces whose advance is `pitch` at a whole pixel size. Every
  // face's advance is measured once a process, the first time a line asks.
  QList<Face> facesAt(double pitch)
  {
    QMutexLocker lock(&m_mutex);
    if (m_faces.isEmpty()) {
      for (const QString& family : QFontDatabase::families()) {
        if (!QFontDatabase::isFixedPitch(family) &&
            !family.contains(QLatin1String("Mono"), Qt::CaseInsensitive))
          continue;
        for (int px = 8; px <= 40; ++px)
          m_faces.append({family, px, advanceOf(family, px), int(m_faces.size())});
      }
    }
    QList<Face> faces;
    for (const Face& face : std::as_const(m_faces)) {
      if (std::abs(face.advance - pitch) <= kPitchSlack) faces.append(face);
    }
    return faces;
  }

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

  static double advanceOf(const QString& family, int px)
  {
    QFont font(family);
    font.setPixelSize(px);
    font.setStyleStrategy(QFont::NoFontMerging);
    return QFontMetricsF(font).horizontalAdvance(QLatin1Char('0'));
  }

  static Drawing draw(const Face& face, bool bold, QChar c, int phase, bool lightOnDark)
  {
    QFont font(face.family);
    font.setPixelSize(face.pixelSize);
    font.setBold(bold);
    font.setStyleStrategy(QFont::NoFontMerging);
    const QFontMetricsF fm(font);
    Drawing d;
    d.left = 3.0 + double(phase) / kPhases;
    d.baseline = 3 + int(std::ceil(fm.ascent()));
    d.width = int(std::ceil(face.advance)) + 7;
    d.height = d.baseline + int(std::ceil(fm.descent())) + 3;
    QImage image(d.width, d.height, QImage::Format_RGB32);
    const QColor page = lightOnDark ? QColor(0, 0, 0) : QColor(255, 255, 255);
    image.fill(page);
    {
      QPainter p(&image);
      p.setFont(font);
      p.setPen(lightOnDark ? QColor(255, 255, 255) : QColor(0, 0, 0));
      p.drawText(QPointF(d.left, d.baseline), QString(c));
    }
    d.value.assign(size_t(d.width) * size_t(d.height), 0.0f);
    float strongest = 0.0f;
    for (int y = 0; y < d.height; ++y) {
      const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      for (int x = 0; x < d.width; ++x) {
        const float v = float(std::abs(qGreen(row[x]) - page.green())) / 255.0f;
        d.value[size_t(y) * size_t(d.width) + size_t(x)] = v;
        strongest = std::max(strongest, v);
      }
    }
    if (strongest > 0.0f) {
      for (float& v : d.value) v /= strongest;
    }
    d.inkFrom.assign(size_t(d.height) + 1, 0.0);
    for (int y = d.height - 1; y >= 0; --y) {
      double row = 0.0;
      for (int x = 0; x < d.width; ++x) row += d.value[size_t(y) * size_t(d.width) + size_t(x)];
      d.inkFrom[size_t(y)] = d.inkFrom[size_t(y) + 1] + row;
    }
    for (int y = 0; y < d.height; ++y) {
      if (d.inkFrom[size_t(y)] == d.inkFrom[size_t(y) + 1]) continue;
      if (d.inkBottom == 0) d.inkTop = y;
      d.inkBottom = y + 1;
    }
    d.inkLeftOf.assign(size_t(d.width) + 1, 0.0);
    for (int x = 0; x < d.width; ++x) {
      double column = 0.0;
      for (int y = 0; y < d.height; ++y)
        column += d.value[size_t(y) * size_t(d.width) + size_t(x)];
      d.inkLeftOf[size_t(x) + 1] = d.inkLeftOf[size_t(x)] + column;
    }
    return d;
  }

  QMutex m_mutex;
  QList<Face> m_faces;
  QHash<Key, std::shared_ptr<Drawing>> m_drawings;
  QHash<PairKey, bool> m_alike;
  QHash<Key, std::shared_ptr<Set>> m_sets;
};

Drawings& drawings()
{
  static Drawings d;
  return d;
}

// A cell of the line: its columns [x0, x1) of the crop and its ink as a share of its own
// strongest pixel (a prompt draws its parts in colours of their own).
struct Cell {
  int x0 = 0;
  int x1 = 0;
  double left = 0.0;  // the cell's left edge, to a fraction of a pixel
  int height = 0;
  std::vector<float> value;
  // The ink of the rows from each row on to the last, to bound a comparison early.
  std::vector<double> inkFrom;
  bool inked = false;
};

Cell cellOf(const LineInk& ink, double left, double pitch)
{
  Cell c;
  const int w = int(ink.columns.size());
  c.height = w > 0 ? int(ink.contrast.size()) / w : 0;
  c.left = left;
  c.x0 = std::max(0, int(std::lround(left)));
  c.x1 = std::min(w, int(std::lround(left + pitch)));
  if (c.x1 <= c.x0 || c.height <= 0) return c;
  const int cw = c.x1 - c.x0;
  c.value.assign(size_t(cw) * size_t(c.height), 0.0f);
  int strongest = 0;
  for (int y = 0; y < c.height; ++y) {
    for (int x = c.x0; x < c.x1; ++x)
      strongest = std::max(strongest, int(ink.contrast[size_t(y) * size_t(w) + size_t(x)]));
  }
  if (strongest <= ink.threshold) return c;
  c.inked = true;
  for (int y = 0; y < c.height; ++y) {
    for (int x = c.x0; x < c.x1; ++x)
      c.value[size_t(y) * size_t(cw) + size_t(x - c.x0)] =
          float(ink.contrast[size_t(y) * size_t(w) + size_t(x)]) / float(strongest);
  }
  c.inkFrom.assign(size_t(c.height) + 1, 0.0);
  for (int y = c.height - 1; y >= 0; --y) {
    double row = 0.0;
    for (int x = 0; x < cw; ++x) row += c.value[size_t(y) * size_t(cw) + size_t(x)];
    c.inkFrom[size_t(y)] = c.inkFrom[size_t(y) + 1] + row;
  }
  return c;
}

// How unlike a cell is a drawing laid with its baseline at row `baseline` of the crop and its
// cell's left edge `shift` columns off the cell's: the ink either has where the other has none,
// as a share of the ink of both. Where the cell cannot come closer than `beyond` however the
// rest lies, more than `beyond` is returned without the rest. With `whole`, the drawing's ink
// above and below the cell's rows counts as ink the cell lacks: a glyph drawn taller than the
// line's is no glyph of it.
//
// Every value is a multiple of 2^-31 (a share of 255 levels or fewer) and a cell and a drawing
// hold few of them, so that every sum of them, and of their differences and sums as floats, is
// exact in a double whatever its order: the rows the drawing has no ink in add the cell's ink
// there, which its sums hold, and how far the two inks are apart bounds the comparison before
// a pixel is compared.
double unlike(const Cell& c, const Drawing& d, int baseline, int shift, double beyond, bool whole)
{
  // A cell without ink is as unlike every drawing as can be.
  if (c.inkFrom.size() != size_t(c.height) + 1) return 1.0;
  const int cw = c.x1 - c.x0;
  // Crop column x is the drawing's column x - origin, crop row y its row y - down.
  const int origin = int(std::floor(c.left)) - int(std::floor(d.left)) + shift;
  const int down = baseline - d.baseline;
  // The crop's columns the drawing covers, [from, to), and the cell's rows its ink reaches,
  // [top, bottom); outside them it adds nothing.
  const int from = std::clamp(origin, c.x0, c.x1);
  const int to = std::clamp(origin + d.width, from, c.x1);
  const int top = to > from ? std::clamp(down + d.inkTop, 0, c.height) : 0;
  const int bottom = to > from ? std::clamp(down + d.inkBottom, top, c.height) : 0;
  const double cellInk = c.inkFrom.front();
  // What is left to add to `both` is at most the ink of the rest of the cell's rows and of the
  // drawing's. A comparison is given up only well clear of the rounding of its sums.
  const bool bounded = std::isfinite(beyond);
  const double margin = 1e-9 * (1.0 + beyond);
  // The ink either has alone is at least what one has more than the other, told where the
  // cell's rows hold all of the drawing's; the pixels' sums and differences, rounded to floats,
  // are covered by the slack.
  if (bounded && cellInk > 0.0 && down + d.inkTop >= 0 && down + d.inkBottom <= c.height) {
    const double drawn =
        to > from ? d.inkLeftOf[size_t(to - origin)] - d.inkLeftOf[size_t(from - origin)] : 0.0;
    if (std::abs(cellInk - drawn) / (cellInk + drawn) * (1.0 - 1e-6) > beyond + margin)
      return beyond + 1.0;
  }
  double differ = cellInk - (c.inkFrom[size_t(top)] - c.inkFrom[size_t(bottom)]);
  double both = differ;
  auto outside = [&](int row) {
    const float* b = d.value.data() + size_t(row) * size_t(d.width);
    for (int x = from; x < to; ++x) {
      differ += b[x - origin];
      both += b[x - origin];
    }
  };
  if (whole && to > from) {
    for (int row = d.inkTop; row < std::min(d.inkBottom, -down); ++row) outside(row);
  }
  for (int y = top; y < bottom; ++y) {
    const float* a = c.value.data() + size_t(y) * size_t(cw);
    const int row = y - down;
    const float* b = d.value.data() + size_t(row) * size_t(d.width);
    for (int x = c.x0; x < from; ++x) {
      differ += a[x - c.x0];
      both += a[x - c.x0];
    }
    for (int x = from; x < to; ++x) {
      differ += std::abs(a[x - c.x0] - b[x - origin]);
      both += a[x - c.x0] + b[x - origin];
    }
    for (int x = to; x < c.x1; ++x) {
      differ += a[x - c.x0];
      both += a[x - c.x0];
    }
    if (bounded &&
        differ > (beyond + margin) * (both + c.inkFrom[size_t(y) + 1] - c.inkFrom[size_t(bottom)] +
                                      d.inkFrom[size_t(row) + 1]))
      return beyond + 1.0;
  }
  if (whole && to > from) {
    for (int row = std::max(d.inkTop, c.height - down); row < d.inkBottom; ++row) outside(row);
  }
  return both > 0.0 ? differ / both : 1.0;
}

// The drawing's phase nearest to the fraction of a pixel the cell starts at.
int phaseOf(const Cell& c)
{
  const double fraction = c.left - std::floor(c.left);
  return int(std::lround(fraction * kPhases)) % kPhases;
}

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
double towardFirst(const Cell& c, const Match& first, const Match& second)
{
  if (!first.drawing || !second.drawing) return 0.0;
  const int cw = c.x1 - c.x0;
  double toward = 0.0;
  double apart = 0.0;
  for (int y = 0; y < c.height; ++y) {
    for (int x = c.x0; x < c.x1; ++x) {
      const float v = c.value[size_t(y) * size_t(cw) + size_t(x - c.x0)];
      const float a = first.drawing->at(x - first.origin, y - first.down);
      const float b = second.drawing->at(x - second.origin, y - second.down);
      toward += std::abs(v - b) - std::abs(v - a);
      apart += std::abs(a - b);
    }
  }
  return apart > 0.0 ? toward / apart : 0.0;
}

// The closest lie of a glyph's drawings in either weight over a cell, at the phases and columns
// around the cell's own and the baselines `from` to `to`. Where the closest lies further off than
// `within`, the match found only tells that: its unlikeness is more than `within`.
Match closest(const Cell& c, const Face& face, QChar glyph, bool lightOnDark, int from, int to,
              bool whole = false, double within = std::numeric_limits<double>::infinity())
{
  Match best;
  const int own = phaseOf(c);
  // The lie at the cell's own phase and column, in the middle of the baselines, is near the
  // closest as a rule: no lie further off than it can be the closest, and the comparisons of
  // those are given up early. The lies are still weighed in their order, the first of equally
  // close ones found.
  const Drawings::Set& set = drawings().all(face, glyph, lightOnDark);
  const double near =
      std::min(within, unlike(c, *set[size_t(own)], (from + to) / 2, 0, within, whole));
  for (size_t w = 0; w < std::size(kWeights); ++w) {
    const bool bold = kWeights[w];
    for (int phase = 0; phase < kPhases; ++phase) {
      const Drawing& d = *set[w * kPhases + size_t(phase)];
      // Phases past the cell's own stand for a column to the right of it, and before it to the
      // left, so the shifts together run a column and a quarter either way.
      for (int shift = -1; shift <= 1; ++shift) {
        const int wrap = phase > own + kPhases / 2 ? -1 : phase < own - kPhases / 2 ? 1 : 0;
        for (int b = from; b <= to; ++b) {
          const double u = unlike(c, d, b, shift + wrap,
                                  best.drawing ? std::min(near, best.unlikeness) : near, whole);
          // A font without the glyph draws nothing; that drawing still tells how far the
          // cell is from it.
          if (u < best.unlikeness || !best.drawing)
            best = {u,
                    b,
                    &d,
                    int(std::floor(c.left)) - int(std::floor(d.left)) + shift + wrap,
                    b - d.baseline,
                    bold};
        }
      }
    }
  }
  return best;
}

// Whether two faces draw each of `glyphs` alike, pixel for pixel, in either weight and at every
// phase: a face drawn as one already weighed lies over the cells alike. One font is often
// installed under several names (the regional families of a CJK font draw one set of Latin
// letters), and weighing it once a line keeps the matching's time down.
bool drawnAlike(const Face& a, const Face& b, const QString& glyphs, bool lightOnDark)
{
  for (const QChar g : glyphs) {
    if (!drawings().alike(a, b, g, lightOnDark)) return false;
  }
  return true;
}

// A glyph's ink as the cell steps measure it, from `value(x, y)` (a share of the glyph's
// strongest pixel) over the columns [x0, x1) and rows [0, height): ink is what reaches half the
// strongest pixel, as for the line's own cells and the font's drawings alike.
template <typename Value>
cellsteps::CellInk inkOf(const Value& value, int x0, int x1, int height)
{
  cellsteps::CellInk c;
  c.width = std::max(1, x1 - x0);
  c.pixels.assign(size_t(c.width) * size_t(std::max(0, height)), 0);
  c.contrast.assign(c.pixels.size(), 0);
  c.threshold = 127;
  for (int y = 0; y < height; ++y) {
    int count = 0;
    for (int x = x0; x < x1; ++x) {
      const float v = std::clamp(value(x, y), 0.0f, 1.0f);
      const size_t at = size_t(y) * size_t(c.width) + size_t(x - x0);
      c.contrast[at] = uint8_t(std::lround(v * 255.0f));
      if (c.contrast[at] <= c.threshold) continue;
      c.pixels[at] = 1;
      ++count;
    }
    if (count == 0) continue;
    c.widest = std::max(c.widest, count);
    if (c.bottom >= 0 && c.bottom < y - 1) c.lastEmptyRow = y - 1;
    if (c.top < 0) {
      c.top = y;
      c.topWidth = count;
    }
    c.bottom = y;
    c.bottomWidth = count;
  }
  return c;
}

cellsteps::CellInk inkOf(const Cell& c)
{
  const int cw = c.x1 - c.x0;
  return inkOf([&](int x, int y) { return c.value[size_t(y) * size_t(cw) + size_t(x - c.x0)]; },
               c.x0, c.x1, c.height);
}

// A drawing's ink where it lies as `m` over the cell, seen through the cell's columns alone.
cellsteps::CellInk inkOf(const Cell& c, const Match& m)
{
  if (!m.drawing) return {};
  return inkOf([&](int x, int y) { return m.drawing->at(x - m.origin, y - m.down); }, c.x0, c.x1,
               c.height);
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
  // The font that draws the telling letters closest, and its baseline: the middle of theirs.
  double bestFont = 1.0;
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
      // drawings than the rest of the line lies off the regular ones.
      if (unlikeness.size() == kFirstLetters) {
        std::vector<double> first = unlikeness;
        std::sort(first.begin(), first.end());
        ruledOut = first.at((first.size() - 1) / 2) > kSameFont;
        if (ruledOut) break;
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
  for (const qsizetype i : std::as_const(doubtful)) {
    const Cell c = cellOf(ink, left.at(i), cells.pitch);
    if (!c.inked) continue;
    const char16_t* group = groupOf(text->at(i));
    double best = 1.0;
    double second = 1.0;
    QChar chosen;
    Match chosenMatch;
    Match secondMatch;
    Match readMatch;
    for (const char16_t* g = group; *g; ++g) {
      const QChar glyph(*g);
      // A glyph further off than the second closest so far is neither of the two closest: only
      // the one read is needed however far it lies.
      const Match m =
          closest(c, face, glyph, ink.lightOnDark, baseline, baseline, false,
                  glyph == text->at(i) ? std::numeric_limits<double>::infinity() : second);
      const double u = m.unlikeness;
      if (glyph == text->at(i)) readMatch = m;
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
