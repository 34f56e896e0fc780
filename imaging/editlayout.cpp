/*
 * Computes the geometry that painting relies on, then derives outlines and a flattened picture
 * from it. Padding is worked out for the base image alone; computeLayout then wraps those margins
 * around the united content. Frames within a small tolerance of each other are treated as joined,
 * which squares their shared corners or merges them all into one outline. The frame order set in
 * computeLayout carries over to the outlines, except when they merge.
 */
#include "imaging/editlayout.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace dravik::edit {
namespace {
// Edges up to this many pixels apart, with a gap or an overlap, still count as touching.
constexpr double kTouch = 2.0;

bool within(double v, double lo, double hi) { return v >= lo && v <= hi; }

// A side grown past the limit, or to something that is not a number, is brought back: the
// canvas shrinks in proportion but never below the picture it holds.
void capCanvas(double* W, double* H, double w, double h)
{
  const double limitW = std::max(kMaxCanvasSide, w);
  const double limitH = std::max(kMaxCanvasSide, h);
  // Replaced before the scale is worked out: an infinite side would give a factor of 0, and
  // infinity times 0 is not a number.
  if (!std::isfinite(*W)) *W = limitW;
  if (!std::isfinite(*H)) *H = limitH;
  if (*W <= limitW && *H <= limitH) return;
  // A 40000x20000 canvas around an 8000x6000 picture gets k = 0.4096 and becomes 16384x8192. Where
  // the picture's own size takes over on one side, the proportion is no longer kept.
  const double k = std::min(limitW / *W, limitH / *H);
  *W = std::max(*W * k, w);
  *H = std::max(*H * k, h);
}
}  // namespace

// Each padding step adds 5 px on the shorter side, and the longer side gets proportionally more,
// so the padded canvas keeps the picture's shape. An 800x400 picture with padding 10 gets 100 and
// 50 px, making 1000x500. An empty picture returns the default result, whose size is invalid.
PaddedCanvas paddedCanvasSize(const QSize& picture, const BackgroundSettings& bg)
{
  PaddedCanvas out;
  const double w = picture.width();
  const double h = picture.height();
  if (!(w > 0 && h > 0)) return out;
  const double p = bg.padding * 5.0;
  double padX = p;
  double padY = p;
  if (w > h)
    padX = p * w / h;
  else
    padY = p * h / w;
  double W = w + 2 * padX;
  double H = h + 2 * padY;
  const double r = bg.aspectRatioValue();
  // Only the side that is too short grows, so the padding is never reduced: ratio 1 turns 1000x500
  // into 1000x1000. A ratio of 0 or less leaves the canvas as it is.
  if (r > 0) {
    if (W / H > r)
      H = W / r;
    else
      W = H * r;
  }
  capCanvas(&W, &H, w, h);
  const double midX = (W - w) / 2;
  const double midY = (H - h) / 2;
  QPointF offset(midX, midY);
  switch (bg.position) {
    case BackgroundPosition::Center: break;
    case BackgroundPosition::TopLeft: offset = {0, 0}; break;
    case BackgroundPosition::Top: offset = {midX, 0}; break;
    case BackgroundPosition::TopRight: offset = {W - w, 0}; break;
    case BackgroundPosition::Left: offset = {0, midY}; break;
    case BackgroundPosition::Right: offset = {W - w, midY}; break;
    case BackgroundPosition::BottomLeft: offset = {0, H - h}; break;
    case BackgroundPosition::Bottom: offset = {midX, H - h}; break;
    case BackgroundPosition::BottomRight: offset = {W - w, H - h}; break;
    // The custom factors are fractions of the free space: 0.25 with 200 px to spare puts the
    // picture 50 px in. A value that is not finite centres it.
    case BackgroundPosition::Custom: {
      const auto unit = [](double v) { return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.5; };
      offset = {unit(bg.customFX) * std::max(W - w, 0.0), unit(bg.customFY) * std::max(H - h, 0.0)};
      break;
    }
  }
  out.size = QSizeF(W, H);
  out.imageOffset = offset;
  return out;
}

// Collects the frames and their united bounds, then adds the background margins. Without a
// background the canvas equals the content, and radius and shadow stay 0. With a null base image
// the empty rectangle adds nothing to the bounds, so the items alone decide them.
EditLayout computeLayout(const EditDocument& doc)
{
  EditLayout layout;
  const int w = doc.image.isNull() ? 0 : doc.image.width();
  const int h = doc.image.isNull() ? 0 : doc.image.height();
  layout.imageRect = QRectF(0, 0, w, h);
  QRectF bounds = layout.imageRect;
  if (doc.sections.isEmpty())
    layout.frames.append(layout.imageRect);
  else
    layout.frames = doc.sections;
  for (const QRectF& f : std::as_const(layout.frames)) bounds = bounds.united(f);
  for (const StitchItem& item : doc.items) {
    layout.frames.append(item.rect());
    bounds = bounds.united(item.rect());
  }
  layout.contentRect = bounds;
  layout.hasBackground = doc.background.type != BackgroundType::Transparent && w > 0 && h > 0;
  if (!layout.hasBackground) {
    layout.canvasRect = layout.contentRect;
    return layout;
  }
  layout.cornerRadius = doc.background.cornerRadius * 3.0;
  layout.shadowSize = doc.background.shadowSize * 4.0;
  const PaddedCanvas padded = paddedCanvasSize(QSize(w, h), doc.background);
  const QRectF& c = layout.contentRect;
  // The margins found for the base image are moved out to the content's edges. With 100 px either
  // side of an 800 px image and content reaching x = 1300, the canvas runs from -100 to 1400.
  const QPointF topLeft(c.left() - padded.imageOffset.x(), c.top() - padded.imageOffset.y());
  const QPointF bottomRight(
      c.right() + std::max(padded.size.width() - padded.imageOffset.x() - w, 0.0),
      c.bottom() + std::max(padded.size.height() - padded.imageOffset.y() - h, 0.0));
  layout.canvasRect = QRectF(topLeft, bottomRight);
  return layout;
}

// Uses the same limits as capCanvas, but is still needed after it because stitched items can widen
// the canvas further. Returns 0 for a canvas that is not finite, which canvasPixelSize turns into
// a single pixel.
double canvasPixelScale(const EditLayout& layout)
{
  const double cw = layout.canvasRect.width();
  const double ch = layout.canvasRect.height();
  if (!std::isfinite(cw) || !std::isfinite(ch)) return 0.0;
  const double limitW = std::max(kMaxCanvasSide, std::ceil(layout.imageRect.width()));
  const double limitH = std::max(kMaxCanvasSide, std::ceil(layout.imageRect.height()));
  if (cw <= limitW && ch <= limitH) return 1.0;
  return std::min(limitW / cw, limitH / ch);
}

QSize canvasPixelSize(const EditLayout& layout)
{
  const double k = canvasPixelScale(layout);
  if (k <= 0) return QSize(1, 1);
  const auto side = [k](double v) { return std::max(1, int(std::lround(v * k))); };
  return QSize(side(layout.canvasRect.width()), side(layout.canvasRect.height()));
}

// Walks clockwise from the top edge; each arc begins where the preceding line ends, and a square
// corner is formed by the lines alone. The radius is held to half the shorter side, so 30 on a
// 100x40 frame becomes 20. A tiny, negative or NaN radius gives a plain rectangle.
QPainterPath roundedFramePath(const QRectF& rect, double radius, bool sqTL, bool sqTR, bool sqBL,
                              bool sqBR)
{
  QPainterPath path;
  const double r = std::min(radius, std::min(rect.width(), rect.height()) / 2);
  if (!(r > 0.01)) {
    path.addRect(rect);
    return path;
  }
  const double rTL = sqTL ? 0 : r;
  const double rTR = sqTR ? 0 : r;
  const double rBL = sqBL ? 0 : r;
  const double rBR = sqBR ? 0 : r;
  const double l = rect.left(), t = rect.top(), rt = rect.right(), b = rect.bottom();
  path.moveTo(l + rTL, t);
  path.lineTo(rt - rTR, t);
  if (rTR > 0) path.arcTo(QRectF(rt - 2 * rTR, t, 2 * rTR, 2 * rTR), 90, -90);
  path.lineTo(rt, b - rBR);
  if (rBR > 0) path.arcTo(QRectF(rt - 2 * rBR, b - 2 * rBR, 2 * rBR, 2 * rBR), 0, -90);
  path.lineTo(l + rBL, b);
  if (rBL > 0) path.arcTo(QRectF(l, b - 2 * rBL, 2 * rBL, 2 * rBL), 270, -90);
  path.lineTo(l, t + rTL);
  if (rTL > 0) path.arcTo(QRectF(l, t, 2 * rTL, 2 * rTL), 180, -90);
  path.closeSubpath();
  return path;
}

// A corner is squared when a neighbour's edge touches its side and the corner lies within that
// neighbour's span. Beside a 50 px tall frame, a neighbour on the right that is 30 px tall with
// the same top squares the top-right corner only. Flags add up over all neighbours; an index out
// of range leaves them all false.
std::array<bool, 4> squareCorners(const QList<QRectF>& rects, int index)
{
  std::array<bool, 4> flags{false, false, false, false};
  if (index < 0 || index >= rects.size()) return flags;
  const QRectF& r = rects.at(index);
  for (int k = 0; k < rects.size(); ++k) {
    if (k == index) continue;
    const QRectF& o = rects.at(k);
    const bool inSpanX_L = within(r.left(), o.left() - kTouch, o.right() + kTouch);
    const bool inSpanX_R = within(r.right(), o.left() - kTouch, o.right() + kTouch);
    const bool inSpanY_T = within(r.top(), o.top() - kTouch, o.bottom() + kTouch);
    const bool inSpanY_B = within(r.bottom(), o.top() - kTouch, o.bottom() + kTouch);
    if (std::abs(o.bottom() - r.top()) <= kTouch) {
      flags[0] = flags[0] || inSpanX_L;
      flags[1] = flags[1] || inSpanX_R;
    }
    if (std::abs(o.top() - r.bottom()) <= kTouch) {
      flags[2] = flags[2] || inSpanX_L;
      flags[3] = flags[3] || inSpanX_R;
    }
    if (std::abs(o.right() - r.left()) <= kTouch) {
      flags[0] = flags[0] || inSpanY_T;
      flags[2] = flags[2] || inSpanY_B;
    }
    if (std::abs(o.left() - r.right()) <= kTouch) {
      flags[1] = flags[1] || inSpanY_T;
      flags[3] = flags[3] || inSpanY_B;
    }
  }
  return flags;
}

// True for a column of equal widths or a row of equal heights, without gaps. Sorting a copy makes
// the answer independent of list order. Sizes are compared with the first frame, so small
// differences cannot add up along the block, while positions are compared with the previous one.
bool formsSingleBlock(const QList<QRectF>& rects)
{
  if (rects.size() < 2) return false;
  QList<QRectF> sorted = rects;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const QRectF& a, const QRectF& b) { return a.top() < b.top(); });
  bool stack = true;
  for (int i = 0; i < sorted.size() && stack; ++i) {
    stack = std::abs(sorted[i].width() - sorted[0].width()) <= kTouch;
    if (stack && i > 0)
      stack = std::abs(sorted[i].top() - sorted[i - 1].bottom()) <= kTouch &&
              std::abs(sorted[i].left() - sorted[i - 1].left()) <= kTouch;
  }
  if (stack) return true;
  sorted = rects;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const QRectF& a, const QRectF& b) { return a.left() < b.left(); });
  for (int i = 0; i < sorted.size(); ++i) {
    if (std::abs(sorted[i].height() - sorted[0].height()) > kTouch) return false;
    if (i > 0 && (std::abs(sorted[i].left() - sorted[i - 1].right()) > kTouch ||
                  std::abs(sorted[i].top() - sorted[i - 1].top()) > kTouch))
      return false;
  }
  return true;
}

// Returns one outline per frame in the same order, or a single outline around everything when the
// frames form one block. Callers that index by frame must check for that case first.
QList<QPainterPath> framePaths(const EditLayout& layout)
{
  QList<QPainterPath> paths;
  const double radius = layout.hasBackground ? layout.cornerRadius : 0.0;
  if (layout.frames.size() >= 2 && radius > 0 && formsSingleBlock(layout.frames)) {
    QRectF all = layout.frames.first();
    for (const QRectF& f : layout.frames) all = all.united(f);
    paths.append(roundedFramePath(all, radius, false, false, false, false));
    return paths;
  }
  for (int i = 0; i < layout.frames.size(); ++i) {
    std::array<bool, 4> sq{false, false, false, false};
    if (radius > 0) sq = squareCorners(layout.frames, i);
    paths.append(roundedFramePath(layout.frames.at(i), radius, sq[0], sq[1], sq[2], sq[3]));
  }
  return paths;
}

// Without items the base image itself comes back, with its own format. Otherwise the bounds are
// widened to whole units: an item at x = -100.5 puts the left edge at -101, and the base is drawn
// at 101. If allocation fails the result is null and topLeft stays at the origin.
QImage stitchedImage(const EditDocument& doc, QPoint* topLeft)
{
  if (topLeft) *topLeft = QPoint(0, 0);
  if (doc.image.isNull() || doc.items.isEmpty()) return doc.image;
  const double d = doc.image.devicePixelRatio() > 0 ? doc.image.devicePixelRatio() : 1.0;
  const QSizeF baseSize(doc.image.width() / d, doc.image.height() / d);
  QRectF bounds(QPointF(0, 0), baseSize);
  for (const StitchItem& item : doc.items) bounds = bounds.united(item.rect());
  const QRect a = bounds.toAlignedRect();
  QImage out(int(std::lround(a.width() * d)), int(std::lround(a.height() * d)),
             QImage::Format_ARGB32_Premultiplied);
  if (out.isNull()) return QImage();
  // Set before the painter opens, so that drawing is done in units of the pixel ratio.
  out.setDevicePixelRatio(d);
  out.fill(Qt::transparent);
  QPainter painter(&out);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
  const QPointF o(-a.left(), -a.top());
  painter.drawImage(QRectF(o, baseSize), doc.image);
  for (const StitchItem& item : doc.items) painter.drawImage(item.rect().translated(o), item.image);
  painter.end();
  if (topLeft) *topLeft = a.topLeft();
  return out;
}

// One above the highest id, or 1 without items. Ids 1 and 4 give 5; once the highest item is
// removed, its id can be given out again.
int nextItemId(const EditDocument& doc)
{
  int top = 0;
  for (const StitchItem& item : doc.items) top = std::max(top, int(item.id));
  return top + 1;
}

}  // namespace dravik::edit
