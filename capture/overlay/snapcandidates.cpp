/*
 * Merges rectangles from elements, image analysis and windows into one list to snap to, and steps
 * through such a list. Elements are clipped to the window under the pointer, or to the overlay if
 * there is none. Image candidates join when elements are absent or too coarse. The ascending order
 * by area matters beyond display, because stepSnapCandidate takes the first fit it meets as the
 * nearest size.
 */
#include "capture/overlay/snapcandidates.h"

#include <algorithm>
#include <cmath>

namespace dravik {

namespace {

double area(const QRectF& r)
{
  return r.width() * r.height();
}

struct Ranked {
  QRectF rect;
  int source = 0;  // element, image, window, whole overlay: ties sort in this order
};

}  // namespace

bool sameSnapRect(const QRectF& a, const QRectF& b)
{
  return std::abs(a.left() - b.left()) <= 1.5 && std::abs(a.top() - b.top()) <= 1.5 &&
         std::abs(a.right() - b.right()) <= 1.5 && std::abs(a.bottom() - b.bottom()) <= 1.5;
}

QList<QRectF> mergeSnapCandidates(const SnapSources& sources)
{
  std::optional<QRectF> windowClip;
  if (sources.windowRect) {
    const QRectF clip = sources.windowRect->intersected(sources.overlayBounds);
    // A window with less than 2 units visible in either direction is treated as no window at all.
    if (clip.width() >= 2 && clip.height() >= 2) windowClip = clip;
  }
  QList<QRectF> elements;
  const QRectF elementBounds = windowClip ? *windowClip : sources.overlayBounds;
  for (const QRectF& r : sources.elementChain) {
    const QRectF clipped = r.intersected(elementBounds);
    if (clipped.width() >= 2 && clipped.height() >= 2) elements.append(clipped);
  }
  std::stable_sort(elements.begin(), elements.end(),
                   [](const QRectF& a, const QRectF& b) { return area(a) < area(b); });
  if (!windowClip && elements.isEmpty()) {
    // Over the desktop the pixels alone may find a band whose edge runs through a window:
    // only rectangles that hold each window whole or leave it out are offered.
    QList<QRectF> kept;
    for (const QRectF& r : sources.imageCandidates) {
      const QRectF grown = r.adjusted(-1.5, -1.5, 1.5, 1.5);
      const bool crosses = std::any_of(sources.windows.cbegin(), sources.windows.cend(),
                                       [&](const QRectF& w) {
                                         // The margins forgive small misalignment: for a window
                                         // starting at 100, a rectangle ending at 101 stays clear
                                         // of the inner area at 101.5 and does not count as
                                         // crossing.
                                         const QRectF inner = w.adjusted(1.5, 1.5, -1.5, -1.5);
                                         return r.intersects(inner) && !grown.contains(w);
                                       });
      if (!crosses) kept.append(r);
    }
    return kept;
  }

  // Elements sort smallest first, so this asks whether even the finest one fills 60 percent of the
  // window. In a 1000 x 800 window that is an area of 480000 or more.
  const bool useImage =
      elements.isEmpty() || (windowClip && area(elements.first()) >= 0.6 * area(*windowClip));
  QList<Ranked> list;
  for (const QRectF& r : elements) list.append({r, 0});
  if (useImage) {
    const QRectF within =
        windowClip ? windowClip->adjusted(-1.5, -1.5, 1.5, 1.5) : sources.overlayBounds;
    for (const QRectF& r : sources.imageCandidates) {
      if (within.contains(r)) list.append({r, 1});
    }
  }
  if (windowClip) list.append({*windowClip, 2});
  if (sources.overlayBounds.width() > 0 && sources.overlayBounds.height() > 0)
    list.append({sources.overlayBounds, 3});
  // For equal areas the source decides, so when an element and the window coincide, the element's
  // rectangle comes first and the window's is dropped below as a duplicate.
  std::stable_sort(list.begin(), list.end(), [](const Ranked& a, const Ranked& b) {
    if (area(a.rect) != area(b.rect)) return area(a.rect) < area(b.rect);
    return a.source < b.source;
  });
  QList<QRectF> kept;
  for (const Ranked& r : list) {
    // Compares only with the rectangle kept last, which relies on the sorting above to bring
    // near-equal ones together.
    if (kept.isEmpty() || !sameSnapRect(kept.last(), r.rect)) kept.append(r.rect);
  }
  return kept;
}

std::optional<QRectF> stepSnapCandidate(const QRectF& current, const QList<QRectF>& candidates,
                                        bool outward)
{
  if (candidates.isEmpty() || current.width() <= 0 || current.height() <= 0) return std::nullopt;
  const double a = area(current);
  // Edges may be off by 1 unit, but the area must differ by more than 1, so the current rectangle
  // is not returned as its own neighbour. From 100 x 100, an outward step needs an area above
  // 10001.
  if (outward) {
    for (const QRectF& c : candidates) {
      if (c.left() <= current.left() + 1 && c.top() <= current.top() + 1 &&
          c.right() >= current.right() - 1 && c.bottom() >= current.bottom() - 1 &&
          area(c) > a + 1)
        return c;
    }
    return std::nullopt;
  }
  // Walks backwards so that the largest enclosed candidate is found first.
  for (auto it = candidates.crbegin(); it != candidates.crend(); ++it) {
    const QRectF& c = *it;
    if (c.left() >= current.left() - 1 && c.top() >= current.top() - 1 &&
        c.right() <= current.right() + 1 && c.bottom() <= current.bottom() + 1 && area(c) < a - 1)
      return c;
  }
  return std::nullopt;
}

}  // namespace dravik
