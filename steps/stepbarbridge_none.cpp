/*
 * Answers the bar calls without any window: both creators return null, the setters do nothing, the
 * rectangle is empty.
 */
#include "steps/stepbarbridge.h"

namespace dravik::steps {

QWidget* createStepBar(const QString&, const StepBarActions&)
{
  return nullptr;
}
QWidget* createRegionMarker(const QRect&)
{
  return nullptr;
}
void setBarStepCount(QWidget*, int) {}
void setBarPaused(QWidget*, bool) {}
void setBarIgnoredClicks(QWidget*, int) {}
QRect barContentRect(QWidget*)
{
  return {};
}

}  // namespace dravik::steps
