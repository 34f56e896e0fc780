#pragma once

class QNativeGestureEvent;
class QPoint;
class QWheelEvent;

namespace dravik {

// Wheel notches, touchpad scrolls and pinches turned into comparable steps: 120 angle units,
// 30 pixels or a 0.03 zoom change make one step. One process-wide setting reverses the wheel.
double wheelSign(const QWheelEvent& event);
double wheelVerticalSteps(const QWheelEvent& event);
double wheelSteps(const QWheelEvent& event);
double wheelDeltaY(const QWheelEvent& event);
double nativeZoomSteps(const QNativeGestureEvent& event);
void setInvertWheel(bool invert);
bool invertWheel();
bool isNullDelta(const QPoint& delta);

}  // namespace dravik
