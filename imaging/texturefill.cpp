/*
 * Fills the masked pixels with texture taken from the rest of the picture, working from coarse to
 * fine. textureFill builds a pyramid of halved images and masks, gives the coarsest hole smooth
 * starting colours, and passes colours and matches down from level to level. On each level
 * patchMatch alternates between finding a similar hole-free patch for every patch that touches the
 * hole and averaging the matched patches into the hole. The levels are working copies; the
 * caller's buffer changes only at the end and only under the mask.
 */
#include "imaging/texturefill.h"

#include "imaging/harmonicfill.h"

#include <algorithm>
#include <cmath>

namespace dravik::erase {

namespace {

// Patches are 7 by 7. The size is also written out as numbers in patchCount, in the 21-byte rows
// of patchDistance and in the loop bounds of patchMatch, which must change along with it.
constexpr int kHalfPatch = 3;
// Above any possible distance: 49 pixels of 3 channels give at most 147 * 255 * 255 = 9558675, so
// a comparison with this limit runs to the end.
constexpr int kCostLimit = 1 << 30;
// Above this many hole pixels the finest level gets a single pass: the coarse levels have
// already shaped the fill, and each pass costs a patch search per target.
constexpr int kLargeHole = 120000;

int roundHalfAway(float v)
{
  return int(std::lround(v));
}

}  // namespace

// Builds a summed-area table with an extra zero row and column. Each entry adds the current row's
// count to the entry above, so rows must be filled from top to bottom.
MaskIntegral::MaskIntegral(const Mask& mask)
    : m_width(mask.width),
      m_height(mask.height),
      m_sums(std::size_t(mask.width + 1) * std::size_t(mask.height + 1), 0)
{
  for (int y = 0; y < m_height; ++y) {
    int row = 0;
    for (int x = 0; x < m_width; ++x) {
      row += mask.data[std::size_t(y) * m_width + x] ? 1 : 0;
      m_sums[std::size_t(y + 1) * (m_width + 1) + x + 1] = at(x + 1, y) + row;
    }
  }
}

// Counts the hole pixels in the patch around (x, y) from four corners. The centre must lie at
// least 3 pixels inside the image: x = 3 reads columns 0 and 7 of the table.
int MaskIntegral::patchCount(int x, int y) const
{
  return at(x + 4, y + 4) - at(x - 3, y + 4) - at(x + 4, y - 3) + at(x - 3, y - 3);
}

PyramidLevel downsampleLevel(const PyramidLevel& fine)
{
  const int w = fine.image.width;
  const int h = fine.image.height;
  const int cw = (w + 1) / 2;
  const int ch = (h + 1) / 2;
  PyramidLevel coarse;
  coarse.image = PixelBuffer(cw, ch);
  coarse.mask = Mask(cw, ch);
  for (int cy = 0; cy < ch; ++cy) {
    for (int cx = 0; cx < cw; ++cx) {
      int known[3] = {0, 0, 0};
      int all[3] = {0, 0, 0};
      int knownCount = 0;
      bool selected = false;
      for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
          // Odd sizes round up and repeat the last column or row: width 5 becomes 3, and coarse
          // column 2 reads fine column 4 twice.
          const int x = std::min(2 * cx + dx, w - 1);
          const int y = std::min(2 * cy + dy, h - 1);
          const std::uint8_t* p = fine.image.pixel(x, y);
          const bool hole = fine.mask.at(x, y) != 0;
          for (int c = 0; c < 3; ++c) {
            all[c] += p[c];
            if (!hole) known[c] += p[c];
          }
          if (hole)
            selected = true;
          else
            ++knownCount;
        }
      std::uint8_t* out = coarse.image.pixel(cx, cy);
      // Only known pixels are averaged, so erased content does not bleed into the surroundings. If
      // all four are hole pixels, their plain average is just a placeholder.
      for (int c = 0; c < 3; ++c)
        out[c] = std::uint8_t(knownCount > 0 ? known[c] / knownCount : all[c] / 4);
      // One hole pixel among the four is enough, so the hole never shrinks on the way down and no
      // partly erased pixel passes as a source.
      if (selected) coarse.mask.set(cx, cy);
    }
  }
  return coarse;
}

void upsampleImage(const PyramidLevel& coarse, PyramidLevel& fine)
{
  const int cw = coarse.image.width;
  const int ch = coarse.image.height;
  if (cw <= 0 || ch <= 0) return;
  for (int y = 0; y < fine.image.height; ++y) {
    // Aligns pixel centres between the levels: fine row 3 maps to 1.25, three quarters of coarse
    // row 1 and one quarter of row 2.
    const float fy = (float(y) + 0.5f) / 2.0f - 0.5f;
    const int y0 = std::clamp(int(std::floor(fy)), 0, ch - 1);
    const int y1 = std::min(y0 + 1, ch - 1);
    const float ty = std::clamp(fy - float(y0), 0.0f, 1.0f);
    for (int x = 0; x < fine.image.width; ++x) {
      if (!fine.mask.at(x, y)) continue;
      const float fx = (float(x) + 0.5f) / 2.0f - 0.5f;
      const int x0 = std::clamp(int(std::floor(fx)), 0, cw - 1);
      const int x1 = std::min(x0 + 1, cw - 1);
      const float tx = std::clamp(fx - float(x0), 0.0f, 1.0f);
      const std::uint8_t* c00 = coarse.image.pixel(x0, y0);
      const std::uint8_t* c10 = coarse.image.pixel(x1, y0);
      const std::uint8_t* c01 = coarse.image.pixel(x0, y1);
      const std::uint8_t* c11 = coarse.image.pixel(x1, y1);
      std::uint8_t* out = fine.image.pixel(x, y);
      for (int c = 0; c < 3; ++c) {
        const float v =
            (1 - ty) * ((1 - tx) * c00[c] + tx * c10[c]) + ty * ((1 - tx) * c01[c] + tx * c11[c]);
        out[c] = std::uint8_t(std::clamp(roundHalfAway(v), 0, 255));
      }
    }
  }
}

void upsampleMatches(const PyramidLevel& coarse, PyramidLevel& fine)
{
  const int w = fine.image.width;
  const int h = fine.image.height;
  fine.matchX.assign(std::size_t(std::max(0, w)) * std::size_t(std::max(0, h)), -1);
  fine.matchY.assign(fine.matchX.size(), -1);
  const int cw = coarse.image.width;
  const int ch = coarse.image.height;
  // A coarse level that was left without a match table passes nothing on; all entries stay -1, and
  // patchMatch picks random starts.
  if (cw <= 0 || ch <= 0 || coarse.matchX.size() != std::size_t(cw) * std::size_t(ch)) return;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int cx = std::min(x / 2, cw - 1);
      const int cy = std::min(y / 2, ch - 1);
      const std::size_t c = std::size_t(cy) * cw + cx;
      if (coarse.matchX[c] < 0) continue;
      const std::size_t f = std::size_t(y) * w + x;
      // The odd or even position is kept, so neighbouring pixels continue the same source area:
      // with a coarse match at 10, fine column 6 gets 20 and column 7 gets 21. The result may
      // touch the finer hole, which patchMatch checks.
      fine.matchX[f] = 2 * coarse.matchX[c] + x % 2;
      fine.matchY[f] = 2 * coarse.matchY[c] + y % 2;
    }
}

// Sum of squared differences over both patches, whose centres must lie at least 3 pixels inside
// the image. A result at or above the limit may be a partial sum, good only for rejecting the
// candidate.
int patchDistance(const PyramidLevel& level, int tx, int ty, int sx, int sy, int limit)
{
  const PixelBuffer& image = level.image;
  int sum = 0;
  for (int dy = -kHalfPatch; dy <= kHalfPatch; ++dy) {
    const std::uint8_t* t = image.pixel(tx - kHalfPatch, ty + dy);
    const std::uint8_t* s = image.pixel(sx - kHalfPatch, sy + dy);
    // A row is 21 bytes: a 16-byte run the compiler turns into vector code, then five more.
    int row = 0;
    for (int i = 0; i < 16; ++i) {
      const int d = int(t[i]) - int(s[i]);
      row += d * d;
    }
    for (int i = 16; i < 21; ++i) {
      const int d = int(t[i]) - int(s[i]);
      row += d * d;
    }
    sum += row;
    if (sum >= limit) return sum;
  }
  return sum;
}

void patchMatch(PyramidLevel& level, int iterations, XorShift32& random)
{
  const int w = level.image.width;
  const int h = level.image.height;
  if (w < 9 || h < 9) return;
  const MaskIntegral integral(level.mask);
  std::vector<int> targets;
  std::vector<int> sources;
  std::vector<std::uint8_t> isTarget(std::size_t(w) * h, 0);
  // Centres closer than 3 pixels to the edge are left out, as their patch would leave the image.
  // Hole pixels there still get votes from patches centred farther in.
  for (int y = kHalfPatch; y <= h - 4; ++y)
    for (int x = kHalfPatch; x <= w - 4; ++x) {
      const int index = y * w + x;
      // A target may be centred on a known pixel as long as its patch touches the hole; those
      // patches tie the fill to its surroundings.
      if (integral.patchCount(x, y) > 0) {
        targets.push_back(index);
        isTarget[std::size_t(index)] = 1;
      } else {
        sources.push_back(index);
      }
    }
  // With no hole-free patch to copy from, the level keeps the colours it came with.
  if (targets.empty() || sources.empty()) return;
  if (level.matchX.size() != std::size_t(w) * h || level.matchY.size() != level.matchX.size()) {
    level.matchX.assign(std::size_t(w) * h, -1);
    level.matchY.assign(std::size_t(w) * h, -1);
  }
  // Every candidate of the search asks whether it is a source; one byte per pixel answers that
  // faster than the four table lookups.
  std::vector<std::uint8_t> isSource(std::size_t(w) * h, 0);
  for (int s : sources) isSource[std::size_t(s)] = 1;
  auto validSource = [&](int sx, int sy) {
    return sx >= kHalfPatch && sx < w - kHalfPatch && sy >= kHalfPatch && sy < h - kHalfPatch &&
           isSource[std::size_t(sy) * w + sx];
  };
  for (int t : targets) {
    const std::size_t ti = std::size_t(t);
    // Matches handed down are kept if they are still hole-free on this level, otherwise a random
    // source replaces them. Afterwards every target has a valid match, which the search and the
    // votes rely on.
    if (level.matchX[ti] >= 0 && validSource(level.matchX[ti], level.matchY[ti])) continue;
    const int e = sources[std::size_t(random.below(int(sources.size())))];
    level.matchX[ti] = e % w;
    level.matchY[ti] = e / w;
  }
  // One cost per target, in target-list order.
  std::vector<int> cost(targets.size(), 0);
  auto recomputeCosts = [&]() {
    for (std::size_t i = 0; i < targets.size(); ++i) {
      const std::size_t t = std::size_t(targets[i]);
      cost[i] = patchDistance(level, int(t) % w, int(t) / w, level.matchX[t], level.matchY[t],
                              kCostLimit);
    }
  };
  recomputeCosts();
  // The search radius starts at half the longer side and halves down to 1: a side of 100 gives 50,
  // 25, 12, 6, 3, 1.
  const int r0 = std::max(w, h) / 2;

  // Votes only land on hole pixels: number them so the sums stay as small as the hole.
  std::vector<int> holeIndex(std::size_t(w) * h, -1);
  std::vector<int> holePixels;
  for (std::size_t p = 0; p < level.mask.data.size(); ++p)
    if (level.mask.data[p]) {
      holeIndex[p] = int(holePixels.size());
      holePixels.push_back(int(p));
    }
  std::vector<int> sums(holePixels.size() * 3);
  std::vector<int> votes(holePixels.size());
  for (int k = 0; k < iterations; ++k) {
    // The scan direction alternates, so good matches spread right and down in one pass, left and
    // up in the next. The neighbours consulted are those already updated in the same pass.
    const bool forward = k % 2 == 0;
    const int count = int(targets.size());
    for (int step = 0; step < count; ++step) {
      const std::size_t index = std::size_t(forward ? step : count - 1 - step);
      const int t = targets[index];
      const std::size_t ti = std::size_t(t);
      int& bestCost = cost[index];
      const int x = t % w;
      const int y = t / w;
      auto tryCandidate = [&](int cx, int cy) {
        if (!validSource(cx, cy) || (cx == level.matchX[ti] && cy == level.matchY[ti])) return;
        // The best cost so far serves as the limit, so a worse candidate is dropped after a few
        // rows.
        const int d = patchDistance(level, x, y, cx, cy, bestCost);
        if (d < bestCost) {
          level.matchX[ti] = cx;
          level.matchY[ti] = cy;
          bestCost = d;
        }
      };
      const int nx = forward ? x - 1 : x + 1;
      if (nx >= 0 && nx < w && isTarget[std::size_t(y * w + nx)]) {
        const std::size_t ni = std::size_t(y * w + nx);
        // The neighbour's match is shifted by the step between the two pixels: if the left
        // neighbour matches column 40, this pixel tries column 41.
        tryCandidate(level.matchX[ni] + (x - nx), level.matchY[ni]);
      }
      const int ny = forward ? y - 1 : y + 1;
      if (ny >= 0 && ny < h && isTarget[std::size_t(ny * w + x)]) {
        const std::size_t ni = std::size_t(ny * w + x);
        tryCandidate(level.matchX[ni], level.matchY[ni] + (y - ny));
      }
      for (int r = r0; r >= 1; r /= 2) {
        const int dx = random.below(2 * r + 1);
        const int dy = random.below(2 * r + 1);
        // Offsets run from -r to r around the current best match, which may have moved at a larger
        // radius.
        tryCandidate(level.matchX[ti] + dx - r, level.matchY[ti] + dy - r);
      }
    }

    std::fill(sums.begin(), sums.end(), 0);
    std::fill(votes.begin(), votes.end(), 0);
    for (int t : targets) {
      const int x = t % w;
      const int y = t / w;
      const int mx = level.matchX[std::size_t(t)];
      const int my = level.matchY[std::size_t(t)];
      for (int dy = -kHalfPatch; dy <= kHalfPatch; ++dy)
        for (int dx = -kHalfPatch; dx <= kHalfPatch; ++dx) {
          // Every target patch votes for each hole pixel it covers with the colour at the same
          // place in its match. Known pixels have index -1 and are never repainted.
          const int k = holeIndex[std::size_t(y + dy) * w + (x + dx)];
          if (k < 0) continue;
          const std::uint8_t* s = level.image.pixel(mx + dx, my + dy);
          for (int c = 0; c < 3; ++c) sums[std::size_t(k) * 3 + std::size_t(c)] += s[c];
          ++votes[std::size_t(k)];
        }
    }
    for (std::size_t k = 0; k < holePixels.size(); ++k) {
      const int n = votes[k];
      if (n <= 0) continue;
      std::uint8_t* out = level.image.data.data() + std::size_t(holePixels[k]) * 3;
      for (int c = 0; c < 3; ++c)
        out[c] = std::uint8_t((sums[k * 3 + std::size_t(c)] + n / 2) / n);
    }
    // The votes changed the colours inside the target patches, so the stored costs no longer hold
    // for the next pass.
    recomputeCosts();
  }
}

void textureFill(PixelBuffer& buffer, const Mask& mask)
{
  if (buffer.isEmpty() || mask.isEmpty() || !mask.any()) return;
  // A mask of another geometry would select the wrong pixels, or read past the buffer.
  if (mask.width != buffer.width || mask.height != buffer.height) return;
  const QRect hole = mask.boundingRect();
  int a = std::max(1, std::min(hole.width(), hole.height()));
  int b = std::min(buffer.width, buffer.height);
  int levelCount = 1;
  // A level is added while the hole's shorter side is at least 28 and the picture's at least 56:
  // 120 and 400 shrink to 15 and 50, which gives four levels. Every added level thus stays large
  // enough for patchMatch.
  while (levelCount < 5 && a >= 28 && b >= 56) {
    a /= 2;
    b /= 2;
    ++levelCount;
  }
  std::vector<PyramidLevel> levels(static_cast<std::size_t>(levelCount));
  levels[0].image = buffer;
  levels[0].mask = mask;
  for (int k = 1; k < levelCount; ++k)
    levels[std::size_t(k)] = downsampleLevel(levels[std::size_t(k - 1)]);

  XorShift32 random;
  PyramidLevel& coarsest = levels[std::size_t(levelCount - 1)];
  // The first patch distances are measured on the hole's own colours, so the hole needs a
  // plausible fill before matching starts.
  harmonicFill(coarsest.image, coarsest.mask, 8);
  for (int k = levelCount - 1; k >= 0; --k) {
    PyramidLevel& level = levels[std::size_t(k)];
    if (k < levelCount - 1) {
      // Relies on the coarser level being finished, hence the descending loop. Colours and matches
      // are both handed down: one feeds the distances, the other gives the search its starting
      // points.
      upsampleImage(levels[std::size_t(k + 1)], level);
      upsampleMatches(levels[std::size_t(k + 1)], level);
    }
    int iterations = 4;
    // The large-hole case is tested first, so it also applies when the finest level is the only
    // one. Otherwise a single level gets the 6 passes of the coarsest.
    if (k == 0 && level.mask.count() > kLargeHole)
      iterations = 1;
    else if (k == levelCount - 1)
      iterations = 6;
    else if (k == 0)
      iterations = 2;
    patchMatch(level, iterations, random);
  }
  const PixelBuffer& filled = levels[0].image;
  for (std::size_t p = 0; p < mask.data.size(); ++p)
    if (mask.data[p])
      std::copy_n(filled.data.begin() + std::ptrdiff_t(p * 3), 3,
                  buffer.data.begin() + std::ptrdiff_t(p * 3));
}

}  // namespace dravik::erase
