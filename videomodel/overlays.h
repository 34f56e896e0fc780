#pragma once

// The input overlays of an edited frame: the re-drawn cursor with its trail, ripples, press
// line, bounce, idle fade and motion blur, and the key captions of the keys held at a moment.
// They follow the smart-zoom camera through the transform the compositor hands them.

#include "record/base/inputtracks.h"
#include "videomodel/framelayout.h"

#include <QList>
#include <QTransform>

class QPainter;

namespace dravik::edit {

// What the compositor knows about the frame being drawn.
struct OverlayFrame {
  FrameLayout layout;
  QSizeF source;
  double zoom = 1.0;
  QTransform toZoomed;  // unzoomed canvas point -> zoomed picture
  QRectF zoomed;        // the zoomed video rectangle, the overlays' clip
  double time = 0.0;
};

// A track point on the unzoomed canvas.
QPointF trackToCanvas(const record::InputTracks& tracks, const OverlayFrame& frame, double x,
                      double y);

void drawCursorLayer(QPainter& painter, const OverlayFrame& frame,
                     const record::InputTracks& tracks, const video::CursorEffects& cursor);

struct HeldKey {
  int key = 0;
  QString label;
  bool released = false;
};

// The keys held at a moment, replayed from the key track. Moving forward replays only the new
// events; moving backward restarts from the last moment before it when nothing was held, so a
// long recording costs a few events per frame instead of all of them. Not thread-safe: each
// renderer (the preview, an export) keeps its own.
class KeyCaptionReplay {
 public:
  // The captions' keys at t, in caption order (modifiers first).
  QList<HeldKey> heldAt(const record::InputTracks& tracks, double t);
  // For tests: events replayed since the last reset of the counter.
  int replayedEvents() const { return m_replayed; }
  void resetCounter() { m_replayed = 0; }

 private:
  void restart(int fromEvent);
  void apply(const record::InputTrackEvent& e);

  const record::InputTracks* m_tracks = nullptr;
  qsizetype m_eventCount = -1;
  int m_next = 0;  // index of the next event to replay
  double m_time = -1.0;
  QList<HeldKey> m_held;
  QList<int> m_emptyAfter;  // events after which nothing was held, ascending
  int m_replayed = 0;
};

void drawKeyCaptions(QPainter& painter, const FrameLayout& layout, const QList<HeldKey>& held,
                     const video::KeyEffects& keys);

}  // namespace dravik::edit
