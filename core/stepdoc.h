#pragma once

#include "core/guidecover.h"
#include "core/stepitem.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace dravik::steps {

// What a guide recording covered; stored as "screen", "app", "region".
enum CaptureScope : int {
  ScopeScreen = 0,
  ScopeApp = 1,
  ScopeRegion = 2,
};

// A step guide: title, when and how it was recorded, cover page and entries in reading order.
struct StepDoc {
  QString title;
  QDateTime createdAt;
  int scope = ScopeScreen;
  QString appName;
  GuideCover cover;
  QList<StepItem> steps;
};

}  // namespace dravik::steps
