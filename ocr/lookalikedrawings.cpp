#include "ocr/lookalikesteps.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace dravik::ocr::fontmatch {

// How far a cell's width may be off a font's advance at a size for the font to be the line's,
// in pixels: a grid fitted over a line of thirty cells or more is within a tenth of a pixel.
constexpr double kPitchSlack = 0.3;

const Drawing& Drawings::of(const Face& face, bool bold, QChar c, int phase, bool lightOnDark)
{
  // Looked up for every lie of every glyph tried: a key made without formatting text.
  const Key key{face.id, c.unicode(), phase, lightOnDark, bold};
  QMutexLocker lock(&m_mutex);
  auto it = m_drawings.find(key);
  if (it == m_drawings.end())
    it =
        m_drawings.insert(key, std::make_shared<Drawing>(draw(face, bold, c, phase, lightOnDark)));
  return *it.value();
}

const Drawings::Set& Drawings::all(const Face& face, QChar c, bool lightOnDark)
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

bool Drawings::alike(const Face& a, const Face& b, QChar c, bool lightOnDark)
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
             x.baseline == y.baseline && x.inkTop == y.inkTop && x.inkBottom == y.inkBottom &&
             x.inkLeft == y.inkLeft && x.inkRight == y.inkRight && x.ink == y.ink;
    }
  }
  QMutexLocker lock(&m_mutex);
  m_alike.insert(key, same);
  return same;
}

QList<Face> Drawings::facesAt(double pitch)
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

double Drawings::advanceOf(const QString& family, int px)
{
  QFont font(family);
  font.setPixelSize(px);
  font.setStyleStrategy(QFont::NoFontMerging);
  return QFontMetricsF(font).horizontalAdvance(QLatin1Char('0'));
}

Drawing Drawings::draw(const Face& face, bool bold, QChar c, int phase, bool lightOnDark)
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
  std::vector<float> value(size_t(d.width) * size_t(d.height), 0.0f);
  float strongest = 0.0f;
  for (int y = 0; y < d.height; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < d.width; ++x) {
      const float v = float(std::abs(qGreen(row[x]) - page.green())) / 255.0f;
      value[size_t(y) * size_t(d.width) + size_t(x)] = v;
      strongest = std::max(strongest, v);
    }
  }
  if (strongest > 0.0f) {
    for (float& v : value) v /= strongest;
  }
  d.leftColumn = int(std::floor(d.left));
  d.inkFrom.assign(size_t(d.height) + 1, 0.0);
  for (int y = d.height - 1; y >= 0; --y) {
    double row = 0.0;
    for (int x = 0; x < d.width; ++x) row += value[size_t(y) * size_t(d.width) + size_t(x)];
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
    for (int y = 0; y < d.height; ++y) column += value[size_t(y) * size_t(d.width) + size_t(x)];
    d.inkLeftOf[size_t(x) + 1] = d.inkLeftOf[size_t(x)] + column;
    if (column == 0.0) continue;
    if (d.inkRight == 0) d.inkLeft = x;
    d.inkRight = x + 1;
  }
  d.ink.reserve(size_t(d.inkWidth()) * size_t(d.inkBottom - d.inkTop));
  for (int y = d.inkTop; y < d.inkBottom; ++y) {
    const float* row = value.data() + size_t(y) * size_t(d.width);
    d.ink.insert(d.ink.end(), row + d.inkLeft, row + d.inkRight);
  }
  for (int x = d.inkLeft; x < d.inkRight; ++x)
    d.columnInk.push_back(d.inkLeftOf[size_t(x) + 1] - d.inkLeftOf[size_t(x)]);
  return d;
}
Drawings& drawings()
{
  static Drawings d;
  return d;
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

}  // namespace dravik::ocr::fontmatch
