#pragma once

#include <QtGlobal>

#include <functional>

namespace dravik {

// Strips shifted by less than this are laid at whole rows.
constexpr double kMinSubRowShift = double(0.05f);
// Rows at each end of a frame resampled by a fraction of a row: they lack their neighbours on
// one side (the top ones blend in the edge of whatever lay above the view).
constexpr int kResampledEdgeRows = 2;

// Lays colour strips (rows of B, G, R, A bytes, packed) into an output of height x width
// pixels whose row y shows canvas row top + y. Strips come in acceptance order and a later
// strip overwrites an earlier one; strips with a fractional shift are resampled (Catmull-Rom)
// when resample is set. Rows no strip covers repeat the row above and are counted in
// filledRows. Returns the number of rows written by strips. stripDone, when given, hears of
// each strip once it is no longer read, so that its pixels can be given up at once.
// One strip for composeStripSpans: pixels point at the row shown at destRow; lead rows above
// it and tail rows below its rows are there only to be read by the resampling.
struct StripSpan {
  const uchar* pixels = nullptr;
  int destRow = 0;
  int rows = 0;
  double subRow = 0.0;
  int lead = 0;
  int tail = 0;
};

int composeStripSpans(const StripSpan* strips, int count, int top, int height, int width,
                      uchar* out, bool resample, int* filledRows,
                      const std::function<void(int)>& stripDone = {});

int composeStrips(const uchar* const* pixels, const int* destRow, const int* rows,
                  const double* subRow, int count, int top, int height, int width, uchar* out,
                  bool resample, int* filledRows, const std::function<void(int)>& stripDone = {});

}  // namespace dravik
