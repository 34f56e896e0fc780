#pragma once

// Scroll bars as programs draw them beside a page: the thumb moves a little while the page
// under it moves a lot.

#include <QImage>
#include <QRect>
#include <QString>

namespace dravik::testing {

enum class ScrollBarLook {
  // No bar: the page alone.
  None,
  // A grey track with a square thumb (browsers, older toolkits).
  Track,
  // A track with arrow buttons at its ends, fixed while the page scrolls.
  Arrows,
  // A thin rounded thumb with no track that shows only once the page scrolls (GTK).
  Overlay,
  // A rounded thumb on the page's own background, at the view's left (right-to-left pages).
  LeftRounded,
};

QString lookName(ScrollBarLook look);
// The columns of a view width wide that the bar of that look leaves to the page (one row tall).
QRect barlessColumns(ScrollBarLook look, int width);
// The view of the page at offset with the scroll bar drawn over its side. pageHeight sets the
// thumb's length and place; the first view of an overlay bar shows none.
QImage viewWithScrollBar(const QImage& page, int offset, int viewWidth, int viewHeight,
                         ScrollBarLook look, bool firstView);

}  // namespace dravik::testing
