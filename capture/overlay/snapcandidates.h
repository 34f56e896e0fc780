#pragma once

#include <QList>
#include <QRectF>

#include <optional>

namespace dravik {

// What the overlay knows about the pointer's surroundings, all in overlay coordinates.
struct SnapSources {
  QList<QRectF> imageCandidates;
  QList<QRectF> elementChain;
  std::optional<QRectF> windowRect;
  // Every window on the display, for a pointer over none of them (the desktop).
  QList<QRectF> windows;
  QRectF overlayBounds;
};

// Two rectangles whose four edges each differ by at most 1.5 are the same snap target.
bool sameSnapRect(const QRectF& a, const QRectF& b);

// One list of snap rectangles, smallest first, clipped and without near-duplicates.
QList<QRectF> mergeSnapCandidates(const SnapSources& sources);
// The next larger enclosing (outward) or smaller enclosed candidate; empty at either end.
std::optional<QRectF> stepSnapCandidate(const QRectF& current, const QList<QRectF>& candidates,
                                        bool outward);

}  // namespace dravik
