#pragma once

#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSize>

#include <cstdint>
#include <vector>

namespace dravik {

// Finds nested rectangles (panels, cards, buttons, picture frames) in a screenshot from its
// pixels alone, for snapping where window and element queries give nothing finer. The grid is
// built once per screenshot; each query grows boxes outwards from the point through edge
// density tests that are one subtraction each.
class RegionDetector {
 public:
  RegionDetector() = default;

  void setImage(const QImage& screenshot);
  // Logical rectangles around the point, strictly growing, at most six, the last one the whole
  // image; empty when the point lies in an area without enclosing lines.
  QList<QRectF> candidatesAt(const QPointF& point);

  int gridWidth() const { return m_gridWidth; }
  int gridHeight() const { return m_gridHeight; }
  qint64 buildMs() const { return m_buildMs; }
  int lastRawCount() const { return m_lastRawCount; }
  int cellSize() const { return m_cellSize; }

 private:
  struct Box {
    int left = 0, right = 0, top = 0, bottom = 0;
  };
  double columnDensity(int x, int y0, int y1) const;
  double rowDensity(int y, int x0, int x1) const;
  void grow(Box& box) const;
  int refineRow(int y, int x0, int x1) const;
  int refineColumn(int x, int y0, int y1) const;
  int lumaAt(int x, int y) const;

  QImage m_rgbImage;
  qint64 m_sourceCacheKey = 0;
  QSize m_sourceSize;
  double m_pixelRatio = 1.0;
  int m_cellSize = 1;
  int m_gridWidth = 0;
  int m_gridHeight = 0;
  std::vector<uint8_t> m_cellLuma;
  std::vector<uint32_t> m_rowEdgePrefix;
  std::vector<uint32_t> m_columnEdgePrefix;
  qint64 m_buildMs = 0;
  int m_lastRawCount = 0;
};

}  // namespace dravik
