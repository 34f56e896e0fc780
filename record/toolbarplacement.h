#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace dravik::record {

// Where the recording bar of a given size goes for a region on its screen (both in global
// coordinates): below the region, else above it, centred on it; else beside it on the right,
// else on the left, level with its bottom; inside the region at its bottom only when none of
// these fits on the screen. Everywhere but inside, the bar stays out of the recorded picture.
QPoint toolbarPosition(const QSize& bar, const QRect& region, const QRect& screen);

}  // namespace dravik::record
