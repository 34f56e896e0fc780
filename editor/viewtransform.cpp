/*
 * Works out a view's scale and offset, either afresh from two rectangles or by rezooming around a
 * fixed point.
 */
#include "editor/viewtransform.h"

#include <algorithm>

namespace dravik::ui {

ViewTransform ViewTransform::fit(const QRectF& content, const QRectF& widgetRect, double margin)
{
  const double cw = content.width() > 0 ? content.width() : 1.0;
  const double ch = content.height() > 0 ? content.height() : 1.0;
  ViewTransform v;
  v.scale = std::min(widgetRect.width() * margin / cw, widgetRect.height() * margin / ch);
  // An empty widget gives 0 here; the negated test also catches NaN.
  if (!(v.scale > 0)) v.scale = 1.0;
  // Content 100 wide starting at 10, scaled by 2 in a 400 wide widget at 0: 100 - 20 = 80.
  v.offset = QPointF(widgetRect.left() + (widgetRect.width() - cw * v.scale) / 2 -
                         content.left() * v.scale,
                     widgetRect.top() + (widgetRect.height() - ch * v.scale) / 2 -
                         content.top() * v.scale);
  return v;
}

void ViewTransform::zoomAbout(const QPointF& anchor, double newScale, double minScale,
                              double maxScale)
{
  const QPointF doc = toDocument(anchor);
  scale = std::clamp(newScale, minScale, maxScale);
  offset = anchor - doc * scale;
}

}  // namespace dravik::ui
