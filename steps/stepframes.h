#pragma once

#include "platform/windowinfo.h"

#include <QImage>
#include <QList>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <deque>
#include <optional>

namespace dravik::steps {

// One changed display picture as the frame source reported it, with the window list of the
// moment it arrived.
struct StepFrame {
  int displayIndex = 0;
  QRect displayGeometry;  // global logical
  double pixelRatio = 1.0;
  QImage image;       // whole display, physical pixels
  double time = 0.0;  // host ms
  qint64 number = 0;
  QList<platform::WindowInfo> windows;  // front-most first
};

// The newest few frames per display, so a click can be paired with the picture that was on
// screen when the button went down rather than the one after its effect.
class FrameBuffer {
 public:
  explicit FrameBuffer(int capacity = 3) : m_capacity(capacity < 1 ? 1 : capacity) {}

  void add(StepFrame frame);
  // The newest frame at or before `time` on the display holding the point.
  std::optional<StepFrame> frameAt(const QPointF& point, double time) const;
  // The newest frame of the display holding the point.
  std::optional<StepFrame> latestAt(const QPointF& point) const;
  void clear() { m_queues.clear(); }
  int frameCount() const;

 private:
  struct Queue {
    int displayIndex = 0;
    std::deque<StepFrame> frames;  // oldest first
  };
  Queue& queueFor(int displayIndex);

  int m_capacity;
  qint64 m_counter = 0;
  QList<Queue> m_queues;
};

struct StepCrop {
  QImage image;     // device pixel ratio 1
  QPointF click;    // in the cut-out's pixels
  QRectF cropRect;  // global logical rectangle shown
};

bool displayContains(const StepFrame& frame, const QPointF& point);
int windowIndexAt(const QList<platform::WindowInfo>& windows, const QPointF& point);
bool pointInProcess(const QList<platform::WindowInfo>& windows, qint64 pid, const QPointF& point);

// Cuts the step picture out of a frame by scope (0 screen, 1 application window, 2 region).
StepCrop cropStepImage(const StepFrame& frame, const QPointF& click, int scope,
                       const std::optional<platform::WindowInfo>& window, double margin,
                       const QRectF& region);

// Radius of the click marker for a picture: 2.4 % of its short side, within 18 to 48.
double clickMarkerScale(const QSizeF& imageSize);
// An annotation document holding one red circle around the click; `counters` receives the
// numbering counters of the editor that made it.
QString clickMarkerAnnotation(const QPointF& click, double scale, QString* counters = nullptr);

}  // namespace dravik::steps
