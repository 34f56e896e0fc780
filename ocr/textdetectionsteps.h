#pragma once

// What the files of text detection share, each part under the step that owns it. Not for use
// outside text detection.

#include "ocr/textdetection.h"

#include <QSize>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace dravik::ocr::detectionsteps {

// Reading the model's map (textdetection.cpp).

struct Region {
  int left, top, right, bottom;
  int count = 0;
  double sum = 0.0;
  float peak = 0.0f;
};

// Connected regions (8-neighbourhood) of the map's first size.width() columns and
// size.height() rows above `threshold`.
std::vector<Region> mapRegions(const float* map, int mapStride, QSize size, float threshold);

// Grows `into` over `piece`: their union, with the score weighted by their pixels.
void takeIn(TextBox* into, const TextBox& piece);

// The ink around a box (textdetectionfit.cpp).

constexpr int kInkContrast = 56;

inline int grayAt(const uint32_t* pixels, int stride, int x, int y)
{
  const uint32_t p = pixels[size_t(y) * size_t(stride) + size_t(x)];
  return int(((p >> 16) & 0xff) * 11 + ((p >> 8) & 0xff) * 16 + (p & 0xff) * 5) / 32;
}

// The background grey of a box whose edge is mostly one colour (in bins of 16), or -1.
int flatBackground(const uint32_t* pixels, int stride, const TextBox& box);

// The background of a box on a flat area; a box a little lower than its ink has ink on its top
// or bottom edge, and the rows just beyond show the background then. -1 on a busy area.
int backgroundAround(const uint32_t* pixels, int stride, int imageHeight, const TextBox& box);

// Glyphs detection passed over (textdetectionpassedover.cpp).

// A table's row holds cells far apart; detection can pass over a cell of one narrow glyph (a
// count of "1") whose stroke gave its map too little to keep. Between two boxes of one row such
// a cell gets a box of its own, and so does one narrow glyph after a row's last box (a count in
// the last column), where nothing else stands between it and the image's edge. Returns whether
// any was added.
bool addPassedOverGlyphs(const uint32_t* pixels, int stride, QSize image, QList<TextBox>* boxes);

}  // namespace dravik::ocr::detectionsteps
