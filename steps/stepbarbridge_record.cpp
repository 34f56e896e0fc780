/*
 * Connects the bridge calls to the real bar and region marker. Callers hold plain QWidget
 * pointers, which asBar turns back into the bar type; for null or another kind of widget the
 * setters do nothing and the rectangle is empty.
 */
#include "record/regionmarker.h"
#include "record/steprecordbar.h"
#include "steps/stepbarbridge.h"

namespace dravik::steps {

namespace {

ui::StepRecordBar* asBar(QWidget* widget)
{
  return qobject_cast<ui::StepRecordBar*>(widget);
}

}  // namespace

QWidget* createStepBar(const QString& scopeText, const StepBarActions& actions)
{
  // Has no parent, so the caller must delete it.
  auto* bar = new ui::StepRecordBar(nullptr);
  bar->setScopeText(scopeText);
  // An empty std::function would throw when called, so only filled actions are connected.
  if (actions.pauseToggled)
    QObject::connect(bar, &ui::StepRecordBar::pauseToggled, bar, actions.pauseToggled);
  if (actions.finishRequested)
    QObject::connect(bar, &ui::StepRecordBar::finishRequested, bar, actions.finishRequested);
  if (actions.discardConfirmed)
    QObject::connect(bar, &ui::StepRecordBar::discardConfirmed, bar, actions.discardConfirmed);
  return bar;
}

QWidget* createRegionMarker(const QRect& region)
{
  return new ui::RegionMarker(region, nullptr);
}

void setBarStepCount(QWidget* bar, int count)
{
  if (auto* b = asBar(bar)) b->setStepCount(count);
}

void setBarPaused(QWidget* bar, bool paused)
{
  if (auto* b = asBar(bar)) b->setPaused(paused);
}

void setBarIgnoredClicks(QWidget* bar, int count)
{
  if (auto* b = asBar(bar)) b->setIgnoredClicks(count);
}

QRect barContentRect(QWidget* bar)
{
  auto* b = asBar(bar);
  return b ? b->contentRect() : QRect();
}

}  // namespace dravik::steps
