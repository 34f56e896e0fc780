#pragma once

#include <QRect>
#include <QtGlobal>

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

// Where a thumb lies down its column: its rows top ... end - 1 of the region, and whether they
// reach the region's ends (where the selection may cut it).
struct ThumbPlace {
  bool found = false;
  int top = 0;
  int end = 0;
  bool atTop = false;
  bool atEnd = false;
};

// The colour of a thumb down column x of the region: a run of one colour, not the page's
// background, at least minRows tall and short of the region's height, that moved from earlier
// to rgba keeping its length, or that showed up (a bar shown only while the page scrolls).
// False when no run does.
bool findThumbColour(const QImage& earlier, const QImage& rgba, const QRect& region, int x,
                     int minRows, quint32* colour);
// The longest run of the thumb's colour down column x of the region, if at least minRows tall.
ThumbPlace findThumbPlace(const QImage& rgba, const QRect& region, int x, quint32 colour,
                          int minRows);
// How many rows (down positive) the thumb moved from earlier to later, read from its ends that
// the region does not cut. False when that does not tell (a thumb not found, or cut at both
// ends); *sameLength says whether both showed it whole at one length.
bool thumbShift(const ThumbPlace& earlier, const ThumbPlace& later, int* shift, bool* sameLength);

}  // namespace dravik
