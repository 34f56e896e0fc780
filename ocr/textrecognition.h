#pragma once

#include <QList>

namespace dravik::ocr {

// One character decoded from the recognition model's output.
struct CtcToken {
  int index = 0;      // dictionary index, never the blank
  float prob = 0.0f;  // the model's top output at that time step
  float x = 0.0f;     // centre of the time step in pixels of the input tensor
};

// Greedy CTC decoding of T rows of C class scores: the best class per step, dropping blanks,
// repeats without a blank between them and indices outside the dictionary.
QList<CtcToken> ctcGreedyDecode(const float* scores, int steps, int classes, int tensorWidth,
                                int dictionarySize);

// The tensor geometry of one crop: the crop is resized to 48 rows and `resizedWidth` columns
// and padded to `tensorWidth` (at least 320, at most 3200).
struct CropGeometry {
  int resizedWidth = 0;
  int tensorWidth = 0;
};
CropGeometry cropGeometry(int width, int height);

// A window of a long line, read on its own, and the part of it whose tokens are kept (in source
// pixels relative to the window's left edge).
struct LineWindow {
  int offset = 0;
  int width = 0;
  double keepFrom = 0.0;
  double keepBefore = 0.0;
};

// Splits a line too wide for one model run into overlapping windows; a line that fits gives one
// window covering all of it.
QList<LineWindow> lineWindows(int width, int height);

}  // namespace dravik::ocr
