/*
 * Turns a screenshot into a coarse brightness grid and looks in it for the nested boxes around a
 * point. setImage marks cells where brightness jumps and stores running counts of them per row and
 * per column. candidatesAt starts at the cell under the point and grows a box until dense edges
 * stop each side. It then steps over those lines and grows again, and finally thins the boxes out
 * by area and by contact with the image border. setImage has to come first, since without a grid
 * candidatesAt returns an empty list.
 */
#include "capture/overlay/regiondetector.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace dravik {

namespace {

constexpr double kLineDensity = 0.55;
constexpr int kEdgeThreshold = 14;

int lumaOf(QRgb p)
{
  // The weights add up to 1000, so the result stays within 0 to 255 and fits the uint8_t cells of
  // the grid.
  return (299 * qRed(p) + 587 * qGreen(p) + 114 * qBlue(p)) / 1000;
}

// Counts, from 0 to 4, the image sides that the rectangle reaches within 2 logical units.
int borderTouches(const QRectF& r, double w, double h)
{
  return int(r.left() <= 2) + int(r.top() <= 2) + int(r.right() >= w - 2) +
         int(r.bottom() >= h - 2);
}

double area(const QRectF& r)
{
  return r.width() * r.height();
}

}  // namespace

void RegionDetector::setImage(const QImage& screenshot)
{
  // A null screenshot leaves the previous image and grid in place.
  if (screenshot.isNull()) return;
  if (screenshot.cacheKey() == m_sourceCacheKey && screenshot.size() == m_sourceSize) return;
  QElapsedTimer clock;
  clock.start();
  m_rgbImage = screenshot.convertToFormat(QImage::Format_RGB32);
  m_pixelRatio = screenshot.devicePixelRatio() > 0 ? screenshot.devicePixelRatio() : 1.0;
  const int w = m_rgbImage.width();
  const int h = m_rgbImage.height();
  // Keeps the longer side at 900 cells or fewer: 2560 pixels give ceil(2.84) = 3 pixels per cell
  // and 853 cells. Small images still use cells of 2 pixels.
  m_cellSize = std::max(2, int(std::ceil(std::max(w, h) / 900.0)));
  m_gridWidth = std::max(1, w / m_cellSize);
  m_gridHeight = std::max(1, h / m_cellSize);
  QImage small = m_rgbImage.scaled(m_gridWidth, m_gridHeight, Qt::IgnoreAspectRatio,
                                   Qt::SmoothTransformation);
  small.setDevicePixelRatio(1.0);
  const int gw = m_gridWidth;
  const int gh = m_gridHeight;
  m_cellLuma.assign(size_t(gw) * gh, 0);
  for (int y = 0; y < gh; ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(small.constScanLine(y));
    for (int x = 0; x < gw; ++x) m_cellLuma[size_t(y) * gw + x] = uint8_t(lumaOf(line[x]));
  }
  auto L = [&](int x, int y) { return int(m_cellLuma[size_t(y) * gw + x]); };
  // Each line has one extra leading zero, so the edges in cells a to b are prefix[b + 1] -
  // prefix[a]. The column table is stored column by column, which keeps a vertical run contiguous.
  m_rowEdgePrefix.assign(size_t(gh) * (gw + 1), 0);
  m_columnEdgePrefix.assign(size_t(gw) * (gh + 1), 0);
  for (int y = 0; y < gh; ++y) {
    uint32_t* row = &m_rowEdgePrefix[size_t(y) * (gw + 1)];
    for (int x = 0; x < gw; ++x) {
      bool edge = false;
      if (y >= 1) {
        const int d1 = std::abs(L(x, y) - L(x, y - 1));
        // Looking two cells back catches an edge that scaling has smeared: with 100, 108, 116 each
        // step of 8 stays under the threshold, but the difference of 16 passes it.
        const int d2 = y >= 2 ? std::abs(L(x, y) - L(x, y - 2)) : d1;
        edge = std::max(d1, d2) > kEdgeThreshold;
      }
      row[x + 1] = row[x] + (edge ? 1 : 0);
    }
  }
  for (int x = 0; x < gw; ++x) {
    uint32_t* col = &m_columnEdgePrefix[size_t(x) * (gh + 1)];
    for (int y = 0; y < gh; ++y) {
      bool edge = false;
      if (x >= 1) {
        const int d1 = std::abs(L(x, y) - L(x - 1, y));
        const int d2 = x >= 2 ? std::abs(L(x, y) - L(x - 2, y)) : d1;
        edge = std::max(d1, d2) > kEdgeThreshold;
      }
      col[y + 1] = col[y] + (edge ? 1 : 0);
    }
  }
  m_sourceCacheKey = screenshot.cacheKey();
  m_sourceSize = screenshot.size();
  m_buildMs = clock.elapsed();
}

double RegionDetector::columnDensity(int x, int y0, int y1) const
{
  // Column 0 and empty spans count as a solid line, so growth stops there.
  if (x <= 0 || y1 < y0) return 1.0;
  const uint32_t* col = &m_columnEdgePrefix[size_t(x) * (m_gridHeight + 1)];
  return double(col[y1 + 1] - col[y0]) / double(y1 - y0 + 1);
}

double RegionDetector::rowDensity(int y, int x0, int x1) const
{
  if (y <= 0 || x1 < x0) return 1.0;
  const uint32_t* row = &m_rowEdgePrefix[size_t(y) * (m_gridWidth + 1)];
  return double(row[x1 + 1] - row[x0]) / double(x1 - x0 + 1);
}

// Moves each side outwards until the boundary ahead is a line, meaning more than 55 percent of its
// cells are edges: 6 of 10 stop it, 5 of 10 do not.
void RegionDetector::grow(Box& b) const
{
  b.left = std::clamp(b.left, 0, m_gridWidth - 1);
  b.right = std::clamp(b.right, 0, m_gridWidth - 1);
  b.top = std::clamp(b.top, 0, m_gridHeight - 1);
  b.bottom = std::clamp(b.bottom, 0, m_gridHeight - 1);
  // Moving one side changes the span over which the others are measured, so the passes repeat
  // until nothing moves, ten at the most.
  for (int pass = 0; pass < 10; ++pass) {
    const Box before = b;
    while (b.left >= 1 && columnDensity(b.left, b.top, b.bottom) <= kLineDensity) --b.left;
    // An edge stored at x lies between x - 1 and x. The right side therefore tests the column
    // after it, while the left side tests its own; bottom and top follow the same pattern.
    while (b.right < m_gridWidth - 1 &&
           columnDensity(b.right + 1, b.top, b.bottom) <= kLineDensity)
      ++b.right;
    while (b.top >= 1 && rowDensity(b.top, b.left, b.right) <= kLineDensity) --b.top;
    while (b.bottom < m_gridHeight - 1 &&
           rowDensity(b.bottom + 1, b.left, b.right) <= kLineDensity)
      ++b.bottom;
    if (b.left == before.left && b.right == before.right && b.top == before.top &&
        b.bottom == before.bottom)
      break;
  }
}

// Reads the pixel as a QRgb, which relies on setImage having converted to RGB32. Coordinates are
// not checked here; the refine methods keep them in range.
int RegionDetector::lumaAt(int x, int y) const
{
  return lumaOf(reinterpret_cast<const QRgb*>(m_rgbImage.constScanLine(y))[x]);
}

// Finds the full-resolution row near y that differs most from the row above it, summed over the
// span. With y = 30 and cells of 3 it compares rows 27 to 32. Ties keep the upper row, so a flat
// area yields the first row compared, not -1.
int RegionDetector::refineRow(int y, int x0, int x1) const
{
  if (m_rgbImage.isNull()) return -1;
  const int w = m_rgbImage.width();
  const int h = m_rgbImage.height();
  const int n = std::max(1, x1 - x0);
  const int s = std::max(0, y - m_cellSize - 1);
  const int e = std::min(y + m_cellSize, h);
  if (e - s < 2) return -1;
  qint64 best = -1;
  int bestRow = -1;
  for (int i = 1; i < e - s; ++i) {
    qint64 score = 0;
    for (int k = 0; k < n; ++k) {
      const int x = std::clamp(x0 + k, 0, w - 1);
      score += std::abs(lumaAt(x, s + i) - lumaAt(x, s + i - 1));
    }
    if (score > best) {
      best = score;
      bestRow = s + i;
    }
  }
  return bestRow;
}

int RegionDetector::refineColumn(int x, int y0, int y1) const
{
  if (m_rgbImage.isNull()) return -1;
  const int w = m_rgbImage.width();
  const int h = m_rgbImage.height();
  const int m = std::max(1, y1 - y0);
  const int s = std::max(0, x - m_cellSize - 1);
  const int e = std::min(x + m_cellSize, w);
  if (e - s < 2) return -1;
  qint64 best = -1;
  int bestColumn = -1;
  for (int j = 1; j < e - s; ++j) {
    qint64 score = 0;
    for (int k = 0; k < m; ++k) {
      const int yy = std::clamp(y0 + k, 0, h - 1);
      score += std::abs(lumaAt(s + j, yy) - lumaAt(s + j - 1, yy));
    }
    if (score > best) {
      best = score;
      bestColumn = s + j;
    }
  }
  return bestColumn;
}

QList<QRectF> RegionDetector::candidatesAt(const QPointF& point)
{
  m_lastRawCount = 0;
  if (m_gridWidth < 1 || m_rgbImage.isNull()) return {};
  const int w = m_rgbImage.width();
  const int h = m_rgbImage.height();
  Box box;
  // Logical coordinates become cells: x = 100 at ratio 2 with cells of 3 is cell 66. Points
  // outside the image use the nearest cell.
  box.left = box.right =
      std::clamp(int(std::floor(point.x() * m_pixelRatio / m_cellSize)), 0, m_gridWidth - 1);
  box.top = box.bottom =
      std::clamp(int(std::floor(point.y() * m_pixelRatio / m_cellSize)), 0, m_gridHeight - 1);
  const int minSide = std::max(16, 2 * m_cellSize);
  QList<QRectF> raw;
  for (int round = 0; round < 40; ++round) {
    grow(box);
    const bool coversGrid = box.left == 0 && box.top == 0 && box.right >= m_gridWidth - 1 &&
                            box.bottom >= m_gridHeight - 1;
    // Filling the grid in the first round means that no line encloses the point.
    if (round == 0 && coversGrid) return {};
    int x0 = box.left * m_cellSize;
    int x1 = std::min((box.right + 1) * m_cellSize, w);
    int y0 = box.top * m_cellSize;
    int y1 = std::min((box.bottom + 1) * m_cellSize, h);
    if (x1 - x0 < minSide || y1 - y0 < minSide) break;
    if (round == 0) {
      const int t = refineRow(y0, x0, x1);
      const int b = refineRow(y1, x0, x1);
      const int l = refineColumn(x0, y0, y1);
      const int r = refineColumn(x1, y0, y1);
      // A refined side is taken only if the box keeps a positive size; a result of -1 or a crossed
      // pair leaves the cell boundary in place. Bottom and right are exclusive, so they may equal
      // h and w.
      if (0 <= t && t < b) y0 = t;
      if (y0 < b && b <= h) y1 = b;
      if (0 <= l && l < r) x0 = l;
      if (x0 < r && r <= w) x1 = r;
    }
    raw.append(QRectF(x0 / m_pixelRatio, y0 / m_pixelRatio, (x1 - x0) / m_pixelRatio,
                      (y1 - y0) / m_pixelRatio));
    if (coversGrid) break;
    // Restarts one cell further out on each side, beyond the line that stopped this round;
    // otherwise the next grow would stop at the same box.
    box.left = std::max(0, x0 / m_cellSize - 1);
    box.right = std::min(m_gridWidth - 1, (x1 - 1) / m_cellSize + 1);
    box.top = std::max(0, y0 / m_cellSize - 1);
    box.bottom = std::min(m_gridHeight - 1, (y1 - 1) / m_cellSize + 1);
  }
  m_lastRawCount = raw.size();
  if (raw.isEmpty()) return {};
  const double W = w / m_pixelRatio;
  const double H = h / m_pixelRatio;
  QList<QRectF> out{raw.first()};
  for (int i = 1; i < raw.size() && out.size() < 5; ++i) {
    const QRectF& last = out.last();
    const QRectF& c = raw[i];
    if (area(c) <= area(last)) continue;
    // After a box of 100 x 100, one of 120 x 120 is kept for its size alone. One of 110 x 110
    // needs the next box to touch more borders, or must itself touch two or more and exceed the
    // last kept box in that.
    const bool muchLarger = area(c) >= 1.4 * area(last);
    const bool beforeBorder = i + 1 < raw.size() &&
                              borderTouches(raw[i + 1], W, H) > borderTouches(c, W, H) &&
                              area(c) >= 1.15 * area(last);
    const bool reachesBorders =
        borderTouches(c, W, H) >= 2 && borderTouches(c, W, H) > borderTouches(last, W, H);
    if (muchLarger || beforeBorder || reachesBorders) out.append(c);
  }
  const QRectF& last = out.last();
  if (!(last.left() <= 0.5 && last.top() <= 0.5 && last.width() >= W - 0.5 &&
        last.height() >= H - 0.5))
    out.append(QRectF(0, 0, W, H));
  return out;
}

}  // namespace dravik
