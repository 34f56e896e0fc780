/*
 * Turns a box of the picture into a pixel mask by labelling coarse cells and scaling the labels
 * back up. buildSubjectMask averages the box into cells, samples the ring around it and fits a
 * colour model to each side. It then alternates a minimum cut with a refit of the subject model
 * until few labels change. The labels and both models next decide a weight per cell, which is
 * interpolated to pixels, thresholded and cleaned by removeSmallComponents. Where the box is too
 * small, the ring too sparse or the outcome implausible, the whole box is selected instead.
 */
#include "imaging/subjectmask.h"

#include "imaging/flowgraph.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace dravik::erase {

namespace {

float squaredDistance(const Colour& a, const Colour& b)
{
  const float dr = a[0] - b[0];
  const float dg = a[1] - b[1];
  const float db = a[2] - b[2];
  return dr * dr + dg * dg + db * db;
}

Colour colourAt(const PixelBuffer& buffer, int x, int y)
{
  const std::uint8_t* p = buffer.pixel(x, y);
  return {float(p[0]), float(p[1]), float(p[2])};
}

// Neighbour directions shared by the contrast estimate and the smoothness links.
constexpr int kDirections[4][2] = {{1, 0}, {0, 1}, {1, 1}, {-1, 1}};

// Flood-fills the 4-connected component of `value` from the start; returns its pixel indices.
void collectComponent(const std::vector<std::uint8_t>& pixels, int width, int height, int start,
                      std::uint8_t value, std::vector<std::uint8_t>& visited,
                      std::vector<int>& component)
{
  // The result vector doubles as the work queue: read walks over it while new pixels are appended
  // behind, so large components need no recursion.
  component.clear();
  component.push_back(start);
  visited[std::size_t(start)] = 1;
  for (std::size_t read = 0; read < component.size(); ++read) {
    const int index = component[read];
    const int x = index % width;
    const int y = index / width;
    const int neighbours[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
    for (const auto& n : neighbours) {
      if (n[0] < 0 || n[1] < 0 || n[0] >= width || n[1] >= height) continue;
      const int ni = n[1] * width + n[0];
      // Pixels are marked when queued, not when read, so a pixel reached from two sides enters the
      // component once. The marks outlive the call and let the caller skip finished components.
      if (visited[std::size_t(ni)] || pixels[std::size_t(ni)] != value) continue;
      visited[std::size_t(ni)] = 1;
      component.push_back(ni);
    }
  }
}

}  // namespace

// Six rounds of assignment and averaging settle the clusters; the weights, means and variances are
// then measured from the last assignment.
void fitColorModel(ColorModel& model, const std::vector<Colour>& samples)
{
  model = ColorModel();
  const int n = int(samples.size());
  if (n == 0) {
    // Without samples a single broad mid-grey component stands in, so that colorCost still has a
    // usable mean and a variance it can divide by.
    model.count = 1;
    model.logWeight[0] = 0.0f;
    model.mean[0] = {128.0f, 128.0f, 128.0f};
    model.variance[0] = {4000.0f, 4000.0f, 4000.0f};
    return;
  }
  // One component per 24 samples, within 1 to 5: 20 samples give 1, 60 give 2, and 120 or more
  // give 5.
  const int k = std::clamp(n / 24, 1, 5);
  model.count = k;

  std::vector<int> order(static_cast<std::size_t>(n));
  std::iota(order.begin(), order.end(), 0);
  auto luminance = [&](int i) {
    const Colour& c = samples[std::size_t(i)];
    return 0.299f * c[0] + 0.587f * c[1] + 0.114f * c[2];
  };
  // A stable sort keeps samples of equal luminance in input order, so the seeds depend on the
  // input alone.
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return luminance(a) < luminance(b); });
  std::array<Colour, 5> means{};
  for (int c = 0; c < k; ++c) {
    // Each seed is the middle sample of one of k equal slices of the luminance order: 48 samples
    // and k = 2 pick positions 12 and 36.
    const int position = std::min(n - 1, int(std::floor((c + 0.5) * n / k)));
    means[std::size_t(c)] = samples[std::size_t(order[std::size_t(position)])];
  }

  std::vector<int> assignment(std::size_t(n), 0);
  for (int iteration = 0; iteration < 6; ++iteration) {
    for (int i = 0; i < n; ++i) {
      int best = 0;
      float bestDistance = squaredDistance(samples[std::size_t(i)], means[0]);
      for (int c = 1; c < k; ++c) {
        const float d = squaredDistance(samples[std::size_t(i)], means[std::size_t(c)]);
        // Ties stay with the lower index, so when two seeds have the same colour the later
        // component can end up empty.
        if (d < bestDistance) {
          bestDistance = d;
          best = c;
        }
      }
      assignment[std::size_t(i)] = best;
    }
    std::array<std::array<double, 3>, 5> sums{};
    std::array<int, 5> counts{};
    for (int i = 0; i < n; ++i) {
      const int c = assignment[std::size_t(i)];
      for (int ch = 0; ch < 3; ++ch)
        sums[std::size_t(c)][std::size_t(ch)] += samples[std::size_t(i)][std::size_t(ch)];
      ++counts[std::size_t(c)];
    }
    // A component that received no samples keeps its previous mean; averaging it would divide by
    // zero.
    for (int c = 0; c < k; ++c)
      if (counts[std::size_t(c)] > 0)
        for (int ch = 0; ch < 3; ++ch)
          means[std::size_t(c)][std::size_t(ch)] =
              float(sums[std::size_t(c)][std::size_t(ch)] / counts[std::size_t(c)]);
  }

  std::array<std::array<double, 3>, 5> sums{};
  std::array<std::array<double, 3>, 5> squares{};
  std::array<int, 5> counts{};
  for (int i = 0; i < n; ++i) {
    const int c = assignment[std::size_t(i)];
    for (int ch = 0; ch < 3; ++ch) {
      const double v = samples[std::size_t(i)][std::size_t(ch)];
      sums[std::size_t(c)][std::size_t(ch)] += v;
      squares[std::size_t(c)][std::size_t(ch)] += v * v;
    }
    ++counts[std::size_t(c)];
  }
  for (int c = 0; c < k; ++c) {
    const std::size_t ci = std::size_t(c);
    // Fewer than three samples say too little about spread. Such a component, even an empty one,
    // gets a small weight and a broad variance instead, which also avoids the logarithm of zero.
    if (counts[ci] >= 3) {
      model.logWeight[ci] = float(std::log(double(counts[ci]) / n));
      for (int ch = 0; ch < 3; ++ch) {
        const std::size_t chi = std::size_t(ch);
        const double mean = sums[ci][chi] / counts[ci];
        model.mean[ci][chi] = float(mean);
        // The floor of 9, a deviation of three levels, keeps a flat colour from giving zero
        // variance, which colorCost would divide by and take the logarithm of.
        model.variance[ci][chi] =
            float(std::max(9.0, squares[ci][chi] / counts[ci] - mean * mean));
      }
    } else {
      model.logWeight[ci] = float(std::log(1.0 / (n + 1)));
      model.mean[ci] = means[ci];
      model.variance[ci] = {4000.0f, 4000.0f, 4000.0f};
    }
  }
}

// Sums the component densities in the log domain: the largest exponent m is factored out and added
// back after the logarithm.
float colorCost(const ColorModel& model, const Colour& colour)
{
  constexpr float kTwoPi = 6.2831855f;
  const int k = std::clamp(model.count, 0, 5);
  if (k == 0) return 0.0f;
  std::array<float, 5> l{};
  float m = -std::numeric_limits<float>::infinity();
  for (int c = 0; c < k; ++c) {
    const std::size_t ci = std::size_t(c);
    float sum = 0.0f;
    for (int ch = 0; ch < 3; ++ch) {
      const std::size_t chi = std::size_t(ch);
      const float variance = model.variance[ci][chi];
      const float d = colour[chi] - model.mean[ci][chi];
      sum += std::log(kTwoPi * variance) + d * d / variance;
    }
    l[ci] = model.logWeight[ci] - 0.5f * sum;
    m = std::max(m, l[ci]);
  }
  // With m subtracted the largest term is exp(0) = 1, so the sum cannot underflow to zero for a
  // colour that is far from all the means.
  float s = 0.0f;
  for (int c = 0; c < k; ++c) s += std::exp(l[std::size_t(c)] - m);
  return -(m + std::log(std::max(s, 1e-30f)));
}

// Fragments go first, so a speck dropped inside a hole already counts as part of that hole when
// the hole is measured.
void removeSmallComponents(std::vector<std::uint8_t>& pixels, int width, int height,
                           int minSubject, int minHole)
{
  if (width <= 0 || height <= 0 || pixels.size() < std::size_t(width) * std::size_t(height))
    return;
  const int total = width * height;
  std::vector<int> component;
  {
    std::vector<std::uint8_t> visited(std::size_t(total), 0);
    for (int i = 0; i < total; ++i) {
      if (visited[std::size_t(i)] || pixels[std::size_t(i)] != 255) continue;
      collectComponent(pixels, width, height, i, 255, visited, component);
      if (int(component.size()) < minSubject)
        for (int p : component) pixels[std::size_t(p)] = 0;
    }
  }
  // This pass needs fresh marks: pixels cleared above are still marked in the first plane and
  // would be left out of their holes.
  std::vector<std::uint8_t> visited(std::size_t(total), 0);
  for (int i = 0; i < total; ++i) {
    if (visited[std::size_t(i)] || pixels[std::size_t(i)] != 0) continue;
    collectComponent(pixels, width, height, i, 0, visited, component);
    if (int(component.size()) >= minHole) continue;
    // Background that reaches the border is not enclosed by the subject and stays, however small.
    // Connectivity is by sides only, so a hole that meets the outside just at a corner counts as
    // enclosed.
    const bool touchesBorder = std::any_of(component.begin(), component.end(), [&](int p) {
      const int x = p % width;
      const int y = p / width;
      return x == 0 || y == 0 || x == width - 1 || y == height - 1;
    });
    if (!touchesBorder)
      for (int p : component) pixels[std::size_t(p)] = 255;
  }
}

Mask buildSubjectMask(const PixelBuffer& buffer, const QRect& rect, SubjectMaskStats* stats)
{
  Mask mask(buffer.width, buffer.height);
  // The stats are reset first and filled in only after the segmentation, so the early returns
  // below leave them at their defaults.
  if (stats) *stats = SubjectMaskStats();
  const QRect r = rect & QRect(0, 0, buffer.width, buffer.height);
  if (buffer.isEmpty() || r.width() < 8 || r.height() < 8) {
    mask.fillRect(r);
    return mask;
  }
  const int w = r.width();
  const int h = r.height();

  // Rounding up keeps the longer side at 112 cells or fewer: 100 pixels give cell size 1, 113 give
  // 2, and 1000 give 9 and thus 112 cells.
  const int cell = std::max(1, (std::max(w, h) + 111) / 112);
  const int gw = (w + cell - 1) / cell;
  const int gh = (h + cell - 1) / cell;
  const int n = gw * gh;
  std::vector<Colour> cellColour(static_cast<std::size_t>(n));
  for (int gy = 0; gy < gh; ++gy) {
    for (int gx = 0; gx < gw; ++gx) {
      int sum[3] = {0, 0, 0};
      int count = 0;
      const int x0 = r.left() + gx * cell;
      const int y0 = r.top() + gy * cell;
      // The last column and row of cells may be cut off by the box edge, hence the division by the
      // pixels really counted, which is at least one per cell.
      for (int y = y0; y < std::min(y0 + cell, r.bottom() + 1); ++y)
        for (int x = x0; x < std::min(x0 + cell, r.right() + 1); ++x) {
          const std::uint8_t* p = buffer.pixel(x, y);
          for (int c = 0; c < 3; ++c) sum[c] += p[c];
          ++count;
        }
      Colour& out = cellColour[std::size_t(gy * gw + gx)];
      for (int c = 0; c < 3; ++c) out[std::size_t(c)] = float(sum[c]) / float(count);
    }
  }

  // The ring is three cells wide within 4 to 24 pixels: cell size 1 gives 4, 5 gives 15 and 9
  // gives 24. It is sampled at one point per cell step.
  const int ring = std::clamp(3 * cell, 4, 24);
  std::vector<Colour> ringSamples;
  for (int y = r.top() - ring; y <= r.bottom() + ring; y += cell)
    for (int x = r.left() - ring; x <= r.right() + ring; x += cell) {
      // Points beyond the picture are dropped, so a box that covers the whole buffer collects no
      // samples and takes the fallback below.
      if (r.contains(x, y) || x < 0 || y < 0 || x >= buffer.width || y >= buffer.height) continue;
      ringSamples.push_back(colourAt(buffer, x, y));
    }
  if (ringSamples.size() < 8) {
    mask.fillRect(r);
    return mask;
  }

  auto insideGrid = [&](int gx, int gy) { return gx >= 0 && gy >= 0 && gx < gw && gy < gh; };

  double contrastSum = 0.0;
  int contrastCount = 0;
  for (int gy = 0; gy < gh; ++gy)
    for (int gx = 0; gx < gw; ++gx)
      for (const auto& d : kDirections) {
        if (!insideGrid(gx + d[0], gy + d[1])) continue;
        contrastSum += squaredDistance(cellColour[std::size_t(gy * gw + gx)],
                                       cellColour[std::size_t((gy + d[1]) * gw + gx + d[0])]);
        ++contrastCount;
      }
  // Beta scales contrast to this box: two cells whose squared difference equals the mean get
  // exp(-0.5), about 0.61, of the full link weight. In a flat box beta is 0 and every link keeps
  // its full weight.
  const float beta = (contrastCount > 0 && contrastSum > 0.001)
                         ? float(1.0 / (2.0 * contrastSum / contrastCount))
                         : 0.0f;

  struct BorderLink {
    int cell;
    float weight;
  };
  // These links lead to the background terminal. A border cell that resembles the pixel just
  // outside is held to the background, while a strong colour step there makes the link nearly free
  // to cut.
  std::vector<BorderLink> borderLinks;
  for (int gy = 0; gy < gh; ++gy)
    for (int gx = 0; gx < gw; ++gx) {
      const int i = gy * gw + gx;
      const int cx = r.left() + gx * cell + cell / 2;
      const int cy = r.top() + gy * cell + cell / 2;
      auto link = [&](int x, int y) {
        // A side lying on the picture's edge has no pixel outside it and adds no link.
        if (x < 0 || y < 0 || x >= buffer.width || y >= buffer.height) return;
        const float d = squaredDistance(cellColour[std::size_t(i)], colourAt(buffer, x, y));
        borderLinks.push_back({i, 50.0f * std::exp(-beta * d)});
      };
      if (gx == 0) link(r.left() - 1, cy);
      if (gx == gw - 1) link(r.right() + 1, cy);
      if (gy == 0) link(cx, r.top() - 1);
      if (gy == gh - 1) link(cx, r.bottom() + 1);
    }

  std::vector<float> prior(static_cast<std::size_t>(n));
  for (int gy = 0; gy < gh; ++gy)
    for (int gx = 0; gx < gw; ++gx) {
      // Position is measured in fractions of the box from its centre, so the prior follows the
      // box's shape. It is about 1 in the centre, 0.2 near the middle of a side and 0.04 near a
      // corner.
      const float u = (float(gx) + 0.5f) / float(gw) - 0.5f;
      const float v = (float(gy) + 0.5f) / float(gh) - 0.5f;
      prior[std::size_t(gy * gw + gx)] = std::exp(-(u * u + v * v) / 0.1568f);
    }

  std::vector<Colour> subjectSamples;
  for (int gy = 0; gy < gh; ++gy)
    for (int gx = 0; gx < gw; ++gx)
      if (gx >= 0.2 * gw && gx < 0.8 * gw && gy >= 0.2 * gh && gy < 0.8 * gh)
        subjectSamples.push_back(cellColour[std::size_t(gy * gw + gx)]);
  // The central part can be too small or empty. A box of 1000 by 8 pixels has a single row of
  // cells, and row 0 fails the 0.2 test, so the whole grid is used.
  if (subjectSamples.size() < 12) subjectSamples = cellColour;

  ColorModel subjectModel;
  ColorModel backgroundModel;
  fitColorModel(subjectModel, subjectSamples);
  // The background model is fitted once, from the ring; only the subject model changes between
  // passes.
  fitColorModel(backgroundModel, ringSamples);

  std::vector<std::uint8_t> labels(std::size_t(n), 0);
  int iterations = 0;
  const int source = n;
  const int sink = n + 1;
  for (int pass = 0; pass < 5; ++pass) {
    // The terminal capacities depend on the refitted subject model, so each pass builds its graph
    // anew.
    FlowGraph graph(n + 2);
    for (int i = 0; i < n; ++i) {
      const Colour& c = cellColour[std::size_t(i)];
      const float p = prior[std::size_t(i)];
      // A cell left on the source side is subject and pays its cost under the subject model
      // through the cut sink edge; a background cell pays the background cost instead. The prior
      // adds up to 3 against the less likely label for the cell's position.
      graph.addEdge(source, i, std::max(0.0f, colorCost(backgroundModel, c)) + 3.0f * p, 0.0f);
      graph.addEdge(i, sink, std::max(0.0f, colorCost(subjectModel, c)) + 3.0f * (1.0f - p), 0.0f);
    }
    for (const BorderLink& link : borderLinks) graph.addEdge(link.cell, sink, link.weight, 0.0f);
    for (int gy = 0; gy < gh; ++gy)
      for (int gx = 0; gx < gw; ++gx)
        for (int d = 0; d < 4; ++d) {
          const int nx = gx + kDirections[d][0];
          const int ny = gy + kDirections[d][1];
          if (!insideGrid(nx, ny)) continue;
          const int i = gy * gw + gx;
          const int j = ny * gw + nx;
          // Diagonal neighbours are farther apart, so their full weight drops from 50 to about 35.
          // Equal capacity both ways makes a boundary cost the same whichever cell is the subject.
          const float f = d >= 2 ? 1.4142135f : 1.0f;
          const float weight = 50.0f / f *
                               std::exp(-beta * squaredDistance(cellColour[std::size_t(i)],
                                                                cellColour[std::size_t(j)]));
          graph.addEdge(i, j, weight, weight);
        }
    graph.maxFlow(source, sink);
    const std::vector<std::uint8_t> side = graph.sourceSide(source);
    int changes = 0;
    for (int i = 0; i < n; ++i) {
      if (side[std::size_t(i)] != labels[std::size_t(i)]) ++changes;
      labels[std::size_t(i)] = side[std::size_t(i)];
    }
    ++iterations;
    // Stops once under half a percent of the cells changed: at most 9 of 2000. The first pass is
    // compared with all-zero labels, so its count says nothing about convergence.
    if (pass > 0 && changes * 200 < n) break;
    subjectSamples.clear();
    for (int i = 0; i < n; ++i)
      if (labels[std::size_t(i)]) subjectSamples.push_back(cellColour[std::size_t(i)]);
    // Too few subject cells for a refit: leaving here keeps the model that produced the current
    // labels.
    if (subjectSamples.size() < 12) break;
    fitColorModel(subjectModel, subjectSamples);
  }

  std::vector<float> ringCosts;
  ringCosts.reserve(ringSamples.size());
  for (const Colour& c : ringSamples) ringCosts.push_back(colorCost(backgroundModel, c));
  std::sort(ringCosts.begin(), ringCosts.end());
  const int count = int(ringCosts.size());
  // The limit is the highest background cost still typical of the ring, plus a margin. Up to about
  // 0.5 percent of outliers are passed over: 1100 sorted samples use index 1094, while 100 use the
  // last.
  const float limit =
      ringCosts[std::size_t(std::min(count - 1, int(std::floor(0.995 * count))))] + 1.5f;

  std::vector<float> weight(std::size_t(n), 1.0f);
  for (int i = 0; i < n; ++i) {
    if (labels[std::size_t(i)]) continue;
    const float background = colorCost(backgroundModel, cellColour[std::size_t(i)]);
    const float subject = colorCost(subjectModel, cellColour[std::size_t(i)]);
    // A cell loses its weight only if the cut called it background, the subject model explains it
    // clearly worse, and its colour is as typical as the ring's own. A cell that fits neither
    // model stays selected.
    if (subject - background > 2.5f && background <= limit) weight[std::size_t(i)] = 0.0f;
  }

  std::vector<std::uint8_t> plane(std::size_t(w) * std::size_t(h), 0);
  for (int py = 0; py < h; ++py) {
    // Maps the pixel's centre to cell-centre units. With cells of 4 pixels, pixel 2 maps to 0.125
    // and takes an eighth of cell 1; pixel 0 maps to -0.375 and is clamped to cell 0.
    const float fy = (float(py) + 0.5f) / float(cell) - 0.5f;
    const int y0 = std::clamp(int(std::floor(fy)), 0, gh - 1);
    const int y1 = std::min(y0 + 1, gh - 1);
    const float ty = std::clamp(fy - float(y0), 0.0f, 1.0f);
    for (int px = 0; px < w; ++px) {
      const float fx = (float(px) + 0.5f) / float(cell) - 0.5f;
      const int x0 = std::clamp(int(std::floor(fx)), 0, gw - 1);
      const int x1 = std::min(x0 + 1, gw - 1);
      const float tx = std::clamp(fx - float(x0), 0.0f, 1.0f);
      const float value = (1 - ty) * ((1 - tx) * weight[std::size_t(y0 * gw + x0)] +
                                      tx * weight[std::size_t(y0 * gw + x1)]) +
                          ty * ((1 - tx) * weight[std::size_t(y1 * gw + x0)] +
                                tx * weight[std::size_t(y1 * gw + x1)]);
      plane[std::size_t(py) * w + px] = value > 0.5f ? 255 : 0;
    }
  }
  // The limits grow with the box: at 400 by 300 pixels, fragments below 300 pixels and holes below
  // 400 go. Small boxes use 16 for both.
  removeSmallComponents(plane, w, h, std::max(w * h / 400, 16), std::max(w * h / 300, 16));

  const int selected = int(std::count(plane.begin(), plane.end(), std::uint8_t(255)));
  const double coverage = double(selected) / (double(w) * h);
  const bool ok = coverage >= 0.005 && coverage <= 0.97;
  // Written before the fallback, so the stats report the measured coverage even when the whole box
  // is selected instead.
  if (stats) {
    stats->coverage = coverage;
    stats->iterations = iterations;
    stats->cellSize = cell;
    stats->ok = ok;
  }
  if (!ok) {
    mask.fillRect(r);
    return mask;
  }
  for (int py = 0; py < h; ++py)
    for (int px = 0; px < w; ++px)
      if (plane[std::size_t(py) * w + px]) mask.set(r.left() + px, r.top() + py);
  return mask;
}

}  // namespace dravik::erase
