#pragma once

#include <QtGlobal>

#include <cstdint>
#include <vector>

namespace dravik {

// Grey signature of one frame's region: at most 480 grey cells per pixel row, plus how much
// each row differs from the row above. Matching works on this instead of the colour pixels,
// which keeps the per-frame search cheap even for 4K regions.
struct FrameSignature {
  int cols = 0;
  int rows = 0;
  int cellWidth = 1;
  std::vector<uint8_t> luma;
  std::vector<uint32_t> rowActivity;
  std::vector<uint64_t> activityPrefix;

  uint8_t grey(int row, int col) const { return luma[size_t(row) * size_t(cols) + size_t(col)]; }
  void clear();
};

// Fills out from the region (x, y, w, h) of an RGBA8888 frame whose rows are frameWidth * 4
// bytes. The caller keeps the region inside the frame; out stays empty on unusable input.
void buildFrameSignature(const uchar* rgba, int frameWidth, int x, int y, int w, int h,
                         FrameSignature& out);

}  // namespace dravik
