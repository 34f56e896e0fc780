// Where detection looks besides the whole image at once: a tall or wide image in overlapping
// strips, each detected by itself, whose boxes then come together without the copies two strips
// both saw; and a closer look at twice the scale at the traces of small text the first look
// could not keep, whose boxes join the first look's.
#include "ocr/textdetection.h"

#include "ocr/textdetectionsteps.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>
#include <vector>

namespace dravik::ocr {

using namespace detectionsteps;

namespace {

// Strips of a tall image are as high as the image is wide: detection then sees 16-pixel text
// of a 1200-pixel-wide image at 13 pixels, where strips twice as high leave it at 6 and lose
// most of it.
constexpr double kStripAspect = 1.0;
// Bands of a wide image are shaped like one 16:9 screen, which detection reads well.
constexpr double kBandAspect = 16.0 / 9.0;
// A box from one strip that lies this much inside a box from another is the same text.
constexpr double kCoveredShare = 0.6;

// Overlapping intervals of `length` spread evenly over `total`, each overlap at least a tenth of
// a band, the last ending at the end.
QList<std::pair<int, int>> bands(int total, int length)
{
  const int overlap = std::max(1, length / 10);
  const int step = length - overlap;
  const int count = std::max(2, int(std::ceil(double(total - overlap) / step)));
  QList<std::pair<int, int>> out;
  const double spacing = double(total - length) / (count - 1);
  for (int i = 0; i < count; ++i) out.append({int(std::lround(i * spacing)), length});
  return out;
}

}  // namespace

QList<DetectionStrip> detectionStrips(int width, int height, int side)
{
  QList<DetectionStrip> strips;
  if (width < 1 || height < 1) return {DetectionStrip{0, height, 0, width}};
  const int stripHeight = std::max(side, int(std::lround(kStripAspect * width)));
  const int bandWidth = std::max(side, int(std::lround(kBandAspect * height)));
  if (height > 1.25 * stripHeight) {
    for (const auto& [top, length] : bands(height, stripHeight))
      strips.append({top, length, 0, width});
  } else if (width > 1.25 * bandWidth) {
    for (const auto& [left, length] : bands(width, bandWidth))
      strips.append({0, height, left, length});
  } else {
    strips.append({0, height, 0, width});
  }
  return strips;
}

QList<TextBox> mergeStripBoxes(const QList<QList<TextBox>>& strips, bool sideBySide)
{
  if (sideBySide) {
    // Copies of a line that two bands both saw overlap, and so do the pieces of a line a band's
    // edge cut: joining pieces of one line joins them too.
    QList<TextBox> all;
    for (const QList<TextBox>& strip : strips) all.append(strip);
    return readingOrder(mergeLinePieces(std::move(all)));
  }
  struct Candidate {
    TextBox box;
    int strip;
    qint64 area;
  };
  std::vector<Candidate> all;
  for (int s = 0; s < strips.size(); ++s) {
    for (const TextBox& b : strips.at(s))
      all.push_back({b, s, qint64(b.right - b.left) * qint64(b.bottom - b.top)});
  }
  // Larger boxes first: a line cut by a strip's edge is covered by its whole copy from the
  // neighbouring strip and goes, whichever strip saw it first.
  std::stable_sort(all.begin(), all.end(),
                   [](const Candidate& a, const Candidate& b) { return a.area > b.area; });
  std::vector<const Candidate*> kept;
  for (const Candidate& c : all) {
    bool covered = false;
    for (const Candidate* k : kept) {
      if (k->strip == c.strip) continue;
      const int w = std::min(c.box.right, k->box.right) - std::max(c.box.left, k->box.left);
      const int h = std::min(c.box.bottom, k->box.bottom) - std::max(c.box.top, k->box.top);
      if (w > 0 && h > 0 && qint64(w) * h >= kCoveredShare * double(c.area)) {
        covered = true;
        break;
      }
    }
    if (!covered) kept.push_back(&c);
  }
  QList<TextBox> boxes;
  for (const Candidate* k : kept) boxes.append(k->box);
  return readingOrder(boxes);
}

namespace {

// A closer look pays when detection saw the image at under this share of its size.
constexpr double kCloserLookBelow = 0.75;
// Map values above this are a trace of text: on flat backgrounds and icons the map stays far
// below it, and a 14-pixel word the first look could not keep still reaches it.
constexpr float kTraceThreshold = 0.03f;
// Traces higher than this (in image pixels) are not small text, which is what the first look
// misses.
constexpr int kMaxTraceHeight = 32;

struct Trace {
  QRect window;
  float peak;
};

int roundUp32(int v)
{
  return (v + 31) / 32 * 32;
}

}  // namespace

CloserLook planCloserLook(const float* map, int mapStride, QSize inputSize, QSize imageSize,
                          const QList<TextBox>& found)
{
  CloserLook look;
  if (inputSize.isEmpty() || imageSize.isEmpty()) return look;
  const double seen = std::min(double(inputSize.width()) / imageSize.width(),
                               double(inputSize.height()) / imageSize.height());
  if (seen >= kCloserLookBelow) return look;
  look.scale = std::min(1.0, 2.0 * seen);
  const double rx = double(imageSize.width()) / inputSize.width();
  const double ry = double(imageSize.height()) / inputSize.height();
  const QRect image(QPoint(0, 0), imageSize);

  std::vector<Trace> traces;
  for (const Region& g : mapRegions(map, mapStride, inputSize, kTraceThreshold)) {
    const QRect trace(QPoint(int(std::floor(g.left * rx)), int(std::floor(g.top * ry))),
                      QPoint(int(std::ceil(g.right * rx)) - 1, int(std::ceil(g.bottom * ry)) - 1));
    if (trace.height() > kMaxTraceHeight) continue;
    const bool covered = std::any_of(found.begin(), found.end(), [&](const TextBox& b) {
      return !b.faint &&
             trace.intersects(QRect(QPoint(b.left, b.top), QPoint(b.right - 1, b.bottom - 1)));
    });
    if (covered) continue;
    // A trace can cover only a word's middle letters and part of its height.
    const int dy = std::max(10, trace.height());
    const int dx = std::max(24, 2 * trace.height());
    traces.push_back({trace.adjusted(-dx, -dy, dx, dy) & image, g.peak});
  }
  std::stable_sort(traces.begin(), traces.end(),
                   [](const Trace& a, const Trace& b) { return a.peak > b.peak; });

  // Windows that overlap become one, so that no text is read twice.
  QList<QRect> windows;
  const double budget = 0.25 * inputSize.width() * inputSize.height();
  double used = 0;
  for (const Trace& t : traces) {
    QRect w = t.window;
    for (bool joined = true; joined;) {
      joined = false;
      for (int i = 0; i < windows.size(); ++i) {
        if (windows.at(i).intersects(w)) {
          w |= windows.takeAt(i);
          joined = true;
          break;
        }
      }
    }
    windows.append(w);
    double area = 0;
    for (const QRect& r : std::as_const(windows))
      area += (r.width() * look.scale + 2 * kCloserLookPadding) *
              (r.height() * look.scale + 2 * kCloserLookPadding);
    if (area > budget) {
      windows.removeLast();
      break;
    }
    used = area;
  }
  if (windows.isEmpty()) return look;

  // Shelves of tiles, the highest first, with their padding between them.
  QList<QSize> sizes;
  int widest = 0;
  for (const QRect& w : std::as_const(windows)) {
    const QSize s(std::max(1, int(std::lround(w.width() * look.scale))),
                  std::max(1, int(std::lround(w.height() * look.scale))));
    sizes.append(s);
    widest = std::max(widest, s.width() + 2 * kCloserLookPadding);
  }
  QList<int> order(windows.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return sizes.at(a).height() > sizes.at(b).height(); });
  const int width = roundUp32(std::max(widest, int(std::sqrt(used)) + 1));
  int x = 0;
  int y = 0;
  int shelf = 0;
  for (int i : std::as_const(order)) {
    const QSize s = sizes.at(i) + QSize(2 * kCloserLookPadding, 2 * kCloserLookPadding);
    if (x > 0 && x + s.width() > width) {
      x = 0;
      y += shelf;
      shelf = 0;
    }
    look.tiles.append({windows.at(i), QRect(QPoint(x + kCloserLookPadding, y + kCloserLookPadding),
                                            sizes.at(i))});
    x += s.width();
    shelf = std::max(shelf, s.height());
  }
  look.inputSize = QSize(width, roundUp32(y + shelf));
  return look;
}

void extendTileEdges(float* planes, int planeStride, QSize size, const QRect& rect)
{
  const QRect inside = rect & QRect(QPoint(0, 0), size);
  if (inside.isEmpty()) return;
  const int left = std::max(0, inside.left() - kCloserLookPadding);
  const int right = std::min(size.width() - 1, inside.right() + kCloserLookPadding);
  const int top = std::max(0, inside.top() - kCloserLookPadding);
  const int bottom = std::min(size.height() - 1, inside.bottom() + kCloserLookPadding);
  for (int c = 0; c < 3; ++c) {
    float* plane = planes + size_t(c) * size_t(planeStride);
    auto row = [&](int y) { return plane + size_t(y) * size_t(size.width()); };
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
      float* r = row(y);
      std::fill(r + left, r + inside.left(), r[inside.left()]);
      std::fill(r + inside.right() + 1, r + right + 1, r[inside.right()]);
    }
    for (int y = top; y < inside.top(); ++y)
      std::copy(row(inside.top()) + left, row(inside.top()) + right + 1, row(y) + left);
    for (int y = inside.bottom() + 1; y <= bottom; ++y)
      std::copy(row(inside.bottom()) + left, row(inside.bottom()) + right + 1, row(y) + left);
  }
}

QList<TextBox> closerLookBoxes(const CloserLook& look, const float* map, int mapStride,
                               const DetectionSettings& settings)
{
  QList<TextBox> boxes;
  for (const CloserLookTile& t : look.tiles) {
    const float* origin = map + size_t(t.input.top()) * size_t(mapStride) + size_t(t.input.left());
    for (TextBox b : boxesFromProbabilityMap(origin, mapStride, t.input.size(), t.source.size(),
                                             nullptr, settings)) {
      b.left += t.source.left();
      b.right += t.source.left();
      b.top += t.source.top();
      b.bottom += t.source.top();
      boxes.append(b);
    }
  }
  return boxes;
}

QList<TextBox> joinCloserLook(QList<TextBox> found, const QList<TextBox>& closer)
{
  auto rect = [](const TextBox& b) {
    return QRect(QPoint(b.left, b.top), QPoint(b.right - 1, b.bottom - 1));
  };
  QList<TextBox> added;
  for (const TextBox& c : closer) {
    const QRect r = rect(c);
    qint64 inSure = 0;
    for (const TextBox& f : std::as_const(found)) {
      if (f.faint) continue;
      const QRect both = r & rect(f);
      inSure += qint64(both.width()) * both.height();
    }
    if (inSure < kCoveredShare * double(qint64(r.width()) * r.height())) added.append(c);
  }
  found.erase(std::remove_if(found.begin(), found.end(),
                             [&](const TextBox& f) {
                               return f.faint && std::any_of(added.begin(), added.end(),
                                                             [&](const TextBox& c) {
                                                               return rect(c).intersects(rect(f));
                                                             });
                             }),
              found.end());
  found.append(added);
  return readingOrder(mergeLinePieces(std::move(found)));
}

}  // namespace dravik::ocr
