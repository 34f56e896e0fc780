/*
 * Converts Qt wheel and pinch events into signed amounts. Wheel results pass through wheelSign,
 * which combines the event's inverted flag with the process-wide setting. Pinches ignore both.
 */
#include "annotation/wheelsteps.h"

#include <QNativeGestureEvent>
#include <QWheelEvent>

#include <atomic>
#include <cmath>

namespace dravik {
namespace {

// A preference with no data to publish: relaxed order is enough.
std::atomic<bool> g_invertWheel{false};

double stepsOf(const QWheelEvent& event, bool dominantAxis)
{
  // Momentum after the fingers lift counts as zero steps.
  if (event.phase() == Qt::ScrollMomentum) return 0;
  const bool usePixels = !isNullDelta(event.pixelDelta());
  const QPoint d = usePixels ? event.pixelDelta() : event.angleDelta();
  const double unit = usePixels ? 30.0 : 120.0;
  double v = 0;
  // A tie goes to y; without dominantAxis, a mostly horizontal scroll gives 0.
  if (dominantAxis)
    v = (std::abs(d.x()) > std::abs(d.y()) ? d.x() : d.y()) / unit;
  else
    v = std::abs(d.x()) <= std::abs(d.y()) ? d.y() / unit : 0;
  return v * wheelSign(event);
}

}  // namespace

double wheelSign(const QWheelEvent& event)
{
  double sign = event.inverted() ? -1.0 : 1.0;
  // Two reversals cancel: an inverted event with the setting on gives +1.
  if (invertWheel()) sign = -sign;
  return sign;
}

double wheelVerticalSteps(const QWheelEvent& event)
{
  return stepsOf(event, false);
}

double wheelSteps(const QWheelEvent& event)
{
  return stepsOf(event, true);
}

double wheelDeltaY(const QWheelEvent& event)
{
  // Raw units, not steps: angle first, pixels only when the angle's y is 0.
  const double y = event.angleDelta().y() != 0 ? event.angleDelta().y() : event.pixelDelta().y();
  return y * wheelSign(event);
}

double nativeZoomSteps(const QNativeGestureEvent& event)
{
  if (event.gestureType() != Qt::ZoomNativeGesture) return 0;
  return event.value() / 0.03;
}

void setInvertWheel(bool invert)
{
  g_invertWheel.store(invert, std::memory_order_relaxed);
}

bool invertWheel()
{
  return g_invertWheel.load(std::memory_order_relaxed);
}

bool isNullDelta(const QPoint& delta)
{
  return delta.x() == 0 && delta.y() == 0;
}

}  // namespace dravik
