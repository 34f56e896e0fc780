/*
 * Keeps the newest frames of each display, finds the one a click belongs to, and cuts the step
 * picture and the click's place in it out of that frame. Frames enter through add(); frameAt() or
 * latestAt() hands a copy on to cropStepImage(), whose pixel results fit clickMarkerAnnotation().
 * Points, window rectangles and display geometry are compared in global logical coordinates, and
 * only the crop turns them into image pixels.
 */
#include "steps/stepframes.h"

#include "annotation/annotationeditor.h"
#include "annotation/tooltype.h"

#include <QtMath>

namespace dravik::steps {

// The reference points into m_queues and holds only until the next append.
FrameBuffer::Queue& FrameBuffer::queueFor(int displayIndex)
{
  for (Queue& q : m_queues) {
    if (q.displayIndex == displayIndex) return q;
  }
  m_queues.append(Queue{displayIndex, {}});
  return m_queues.last();
}

void FrameBuffer::add(StepFrame frame)
{
  // Numbers start at 1 and run on across displays and clear(), so two frames never share one.
  frame.number = ++m_counter;
  Queue& q = queueFor(frame.displayIndex);
  q.frames.push_back(std::move(frame));
  while (int(q.frames.size()) > m_capacity) q.frames.pop_front();
}

std::optional<StepFrame> FrameBuffer::frameAt(const QPointF& point, double time) const
{
  const StepFrame* best = nullptr;
  for (const Queue& q : m_queues) {
    if (q.frames.empty() || !displayContains(q.frames.back(), point)) continue;
    for (auto it = q.frames.rbegin(); it != q.frames.rend(); ++it) {
      // Walking back from the newest, the first hit is the latest frame not after the click: of
      // 100, 300 and 500 ms, a click at 350 gets 300.
      if (it->time <= time) {
        if (!best || it->time > best->time) best = &*it;
        break;
      }
    }
  }
  if (!best) return std::nullopt;
  return *best;
}

std::optional<StepFrame> FrameBuffer::latestAt(const QPointF& point) const
{
  for (const Queue& q : m_queues) {
    if (!q.frames.empty() && displayContains(q.frames.back(), point)) return q.frames.back();
  }
  return std::nullopt;
}

int FrameBuffer::frameCount() const
{
  int n = 0;
  for (const Queue& q : m_queues) n += int(q.frames.size());
  return n;
}

bool displayContains(const StepFrame& frame, const QPointF& point)
{
  // The added unit takes in points on the far edge; at a seam two displays may both match.
  return QRectF(frame.displayGeometry).adjusted(0, 0, 1, 1).contains(point);
}

int windowIndexAt(const QList<platform::WindowInfo>& windows, const QPointF& point)
{
  for (qsizetype i = 0; i < windows.size(); ++i) {
    if (windows.at(i).rect.contains(point)) return int(i);
  }
  return -1;
}

bool pointInProcess(const QList<platform::WindowInfo>& windows, qint64 pid, const QPointF& point)
{
  const int hit = windowIndexAt(windows, point);
  if (hit >= 0) return windows.at(hit).pid == pid;
  // Outside all listed windows the front-most one's process decides; an empty list gives false.
  return !windows.isEmpty() && windows.first().pid == pid;
}

StepCrop cropStepImage(const StepFrame& frame, const QPointF& click, int scope,
                       const std::optional<platform::WindowInfo>& window, double margin,
                       const QRectF& region)
{
  const QRectF display(frame.displayGeometry);
  QRectF crop = display;
  if (scope == 1 && window) {
    const QRectF bounds = window->rect;
    if (bounds.contains(click)) {
      crop = bounds.intersected(display);
    } else {
      // A click outside the window, as on a popup, widens the cut: window x 100 to 500, click at x
      // 600 and margin 320 give x 100 to 920.
      const QRectF square(click.x() - margin, click.y() - margin, 2 * margin, 2 * margin);
      crop = square.united(bounds).intersected(display);
    }
    if (crop.width() < 8 || crop.height() < 8) crop = display;
  } else if (scope == 2 && region.width() > 0 && region.height() > 0) {
    const QRectF part = region.intersected(display);
    if (part.width() >= 8 && part.height() >= 8) crop = part;
  }
  const double p = frame.pixelRatio > 0 ? frame.pixelRatio : 1.0;
  const QRectF pixelF((crop.left() - display.left()) * p, (crop.top() - display.top()) * p,
                      crop.width() * p, crop.height() * p);
  QRect pixels = pixelF.toAlignedRect().intersected(frame.image.rect());
  if (pixels.isEmpty()) {
    pixels = frame.image.rect();
    crop = display;
  }
  StepCrop result;
  result.image = frame.image.copy(pixels);
  result.image.setDevicePixelRatio(1.0);
  // Measured from the aligned pixel rectangle, not from crop, as toAlignedRect() may have moved
  // the edge outwards.
  result.click = QPointF((click.x() - display.left()) * p - pixels.left(),
                         (click.y() - display.top()) * p - pixels.top());
  result.cropRect = crop;
  return result;
}

double clickMarkerScale(const QSizeF& imageSize)
{
  // A 1920×1080 picture gives 1080 × 0.024 = 25.92.
  return qBound(18.0, qMin(imageSize.width(), imageSize.height()) * 0.024, 48.0);
}

QString clickMarkerAnnotation(const QPointF& click, double scale, QString* counters)
{
  AnnotationEditor editor;
  editor.setTool(ToolCircle);
  editor.setColor(QStringLiteral("#F93442"));
  editor.setThickness(qMax(3.0, scale * 0.14));
  const double r = qMax(6.0, scale);
  const double x0 = click.x() - r;
  const double y0 = click.y() - r;
  // Dragging between opposite corners of a square of side 2r centres the circle on the click.
  editor.pointerPress(x0, y0, 15);
  editor.pointerMove(x0, y0, click.x() + r, click.y() + r, false);
  editor.pointerRelease();
  if (counters) *counters = editor.sequenceCountersJson();
  return editor.toJson();
}

}  // namespace dravik::steps
