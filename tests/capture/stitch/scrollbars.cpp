/*
 * Cuts a view out of a tall page and paints a scroll bar over one side of it, as a program's
 * window would show it. The columns barlessColumns reports have to agree with what
 * viewWithScrollBar paints, since a caller compares only those columns with the page; change a
 * bar's width or margin in both.
 */
#include "scrollbars.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace dravik::testing {

QString lookName(ScrollBarLook look)
{
  switch (look) {
    case ScrollBarLook::None:
      return QStringLiteral("no bar");
    case ScrollBarLook::Track:
      return QStringLiteral("track");
    case ScrollBarLook::Arrows:
      return QStringLiteral("arrows");
    case ScrollBarLook::Overlay:
      return QStringLiteral("overlay");
    case ScrollBarLook::LeftRounded:
      return QStringLiteral("left rounded");
  }
  return {};
}

QRect barlessColumns(ScrollBarLook look, int width)
{
  switch (look) {
    case ScrollBarLook::Track:
    case ScrollBarLook::Arrows:
      return QRect(0, 0, width - 15, 1);
    // The thumb is 6 wide and stands 3 from the right edge, so 9 columns go, the 3 beside it
    // included. On the left it is 2 plus 10.
    case ScrollBarLook::Overlay:
      return QRect(0, 0, width - 9, 1);
    case ScrollBarLook::LeftRounded:
      return QRect(12, 0, width - 12, 1);
    case ScrollBarLook::None:
      break;
  }
  return QRect(0, 0, width, 1);
}

QImage viewWithScrollBar(const QImage& page, int offset, int viewWidth, int viewHeight,
                         ScrollBarLook look, bool firstView)
{
  // A copy of its own, so painting the bar leaves the page untouched.
  QImage view = page.copy(0, offset, viewWidth, viewHeight);
  if (look == ScrollBarLook::None) return view;
  QPainter p(&view);
  const bool arrows = look == ScrollBarLook::Arrows;
  const int button = arrows ? 15 : 0;
  const int track = viewHeight - 2 * button;
  // Page 2000, view 500, no arrows: the track is 500, the thumb 125 and the travel 1500, so offset
  // 750 puts the thumb at 375 * 750 / 1500 = 187. The floor of 32 keeps the thumb visible on very
  // long pages.
  const int thumb = std::max(32, track * viewHeight / page.height());
  // At least 1, so a page no taller than the view does not divide by zero below.
  const int travel = std::max(1, page.height() - viewHeight);
  const int top = button + (track - thumb) * std::min(offset, travel) / travel;
  switch (look) {
    case ScrollBarLook::Track:
    case ScrollBarLook::Arrows: {
      const int x = viewWidth - 15;
      p.fillRect(x, 0, 15, viewHeight, QColor(0xf1, 0xf1, 0xf1));
      p.fillRect(x, 0, 1, viewHeight, QColor(0xe4, 0xe4, 0xe4));
      p.fillRect(x + 3, top, 9, thumb, QColor(0xc1, 0xc1, 0xc1));
      if (arrows) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x50, 0x50, 0x50));
        p.drawPolygon(QPolygonF({QPointF(x + 4, 10), QPointF(x + 11, 10), QPointF(x + 7.5, 5)}));
        // The arrows hang on the view's ends, not on top, so they stay put while the thumb moves.
        const int b = viewHeight;
        p.drawPolygon(
            QPolygonF({QPointF(x + 4, b - 10), QPointF(x + 11, b - 10), QPointF(x + 7.5, b - 5)}));
      }
      break;
    }
    case ScrollBarLook::Overlay:
    case ScrollBarLook::LeftRounded: {
      if (look == ScrollBarLook::Overlay && firstView) break;
      const bool left = look == ScrollBarLook::LeftRounded;
      const int width = left ? 10 : 6;
      const int x = left ? 2 : viewWidth - 3 - width;
      p.setRenderHint(QPainter::Antialiasing);
      p.setPen(Qt::NoPen);
      p.setBrush(left ? QColor(0x9a, 0xa0, 0xa6) : QColor(0x7f, 0x7f, 0x7f));
      p.drawRoundedRect(QRectF(x, top, width, thumb), width / 2.0, width / 2.0);
      break;
    }
    case ScrollBarLook::None:
      break;
  }
  return view;
}

}  // namespace dravik::testing
