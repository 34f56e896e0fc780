#pragma once

// Generated backgrounds: the picture of a background's generator fields (style, seed, colours,
// parameters) at a reduced size that callers stretch over their canvas. Runs a shader preset
// on the GPU when the style has one, and otherwise, or when the GPU path fails or is switched
// off with DRAVIK_NO_GPU_BG, draws a CPU approximation. May be called from any thread.

#include "core/editrecords.h"

#include <QImage>
#include <QString>
#include <QStringList>

namespace dravik::colorbg {

// Renders never exceed this on their longer side, whatever the caller asks: they are drawn
// blurred and enlarged, and a render handed to the GUI thread must stay short so that slider
// drags and thumbnails never wait behind a large one.
constexpr int kMaxBackgroundSide = 640;
// Caps on parameters read from stored documents, so a damaged project cannot make a render
// take minutes.
constexpr int kMaxMosaicCells = 512;
constexpr int kMaxDots = 1000;

// Opaque, in Format_ARGB32_Premultiplied, at most maxSide (and kMaxBackgroundSide) on its longer
// side and at least 8 on each; a null image only when the picture cannot be allocated.
QImage generateBackground(const edit::BackgroundSettings& settings, int width, int height,
                          int maxSide);
QSize backgroundRenderSize(int width, int height, int maxSide);
// The colours a render uses: the user's, cut or completed by the style's defaults.
QStringList effectiveColors(const edit::BackgroundSettings& settings);
// A genParams entry, or the fallback when there is none or it is not a finite number.
double paramValue(const edit::BackgroundSettings& settings, const QString& key, double fallback);
// The CPU approximation alone, for comparison and for benchmarks.
QImage renderOnCpu(const edit::BackgroundSettings& settings, int width, int height);

}  // namespace dravik::colorbg
