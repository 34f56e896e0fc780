#pragma once

#include <QRect>

class QImage;

namespace dravik {

struct ScrollBarColumns {
  int left = 0;
  int right = 0;
  // Which way each thumb went from the earlier frame to the later one: +1 down, -1 up, 0 not
  // told (it stayed, or its column changed more than a thumb's move explains); a thumb that
  // was not there before (a bar shown only while the page scrolls) went either way: 2.
  int leftMotion = 0;
  int rightMotion = 0;
};

// How many columns at each side of region (in device pixels of an RGBA8888 frame) a scroll
// bar's thumb covers, counted from that side: a block of one colour unlike the page's
// background, at least minRows tall but short of the region's height, at least three columns
// wide, that ends within maxWidth of the side. Zero for a side without one.
ScrollBarColumns findScrollBarColumns(const QImage& rgba, const QRect& region, int maxWidth,
                                      int minRows);
// Fills in the thumbs' motion between earlier and rgba (both of the region's frame size).
void measureThumbMotion(ScrollBarColumns& bars, const QImage& earlier, const QImage& rgba,
                        const QRect& region, int maxWidth);

}  // namespace dravik
