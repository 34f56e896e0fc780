#include "record/toolbarplacement.h"

#include <algorithm>

namespace dravik::record {

namespace {
constexpr int kGap = 12;          // between the region and the bar, clear of the region's frame
constexpr int kScreenMargin = 8;  // between the bar and the screen's edge
constexpr int kInsideLift = 24;   // above the region's bottom when the bar must go inside
}  // namespace

QPoint toolbarPosition(const QSize& bar, const QRect& region, const QRect& screen)
{
  const int w = bar.width();
  const int h = bar.height();
  const QRect& r = region;
  const QRect& s = screen;
  const int levelY = r.bottom() + 1 - h;
  int x = r.center().x() - w / 2;
  int y = r.bottom() + kGap;
  if (y + h > s.bottom() - kScreenMargin) {
    y = r.top() - h - kGap;
    if (y < s.top() + kScreenMargin) {
      const int right = r.right() + kGap;
      const int left = r.left() - w - kGap;
      if (right + w <= s.right() - kScreenMargin) {
        x = right;
        y = levelY;
      } else if (left >= s.left() + kScreenMargin) {
        x = left;
        y = levelY;
      } else {
        y = r.bottom() - h - kInsideLift;
      }
    }
  }
  x = std::clamp(x, s.left() + kScreenMargin,
                 std::max(s.left() + kScreenMargin, s.right() - w - kScreenMargin));
  y = std::clamp(y, s.top() + kScreenMargin,
                 std::max(s.top() + kScreenMargin, s.bottom() - h - kScreenMargin));
  return QPoint(x, y);
}

}  // namespace dravik::record
