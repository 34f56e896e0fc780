#pragma once

#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>

namespace dravik::steps {

// The step recorder's floating bar and region frame belong to the recording package. The
// recorder reaches them only through these few calls, so it builds and is tested where the
// package does not bring them; it then simply records without a bar.
struct StepBarActions {
  std::function<void()> pauseToggled;
  std::function<void()> finishRequested;
  std::function<void()> discardConfirmed;
};

QWidget* createStepBar(const QString& scopeText, const StepBarActions& actions);
QWidget* createRegionMarker(const QRect& region);
void setBarStepCount(QWidget* bar, int count);
void setBarPaused(QWidget* bar, bool paused);
void setBarIgnoredClicks(QWidget* bar, int count);
// The bar's visible panel in global coordinates.
QRect barContentRect(QWidget* bar);

}  // namespace dravik::steps
